#pragma once
// The interface font: DejaVu Sans baked once into a distance-field atlas with stb_truetype, so
// one texture draws crisp text at every size. Glyph metrics are in atlas pixels at kBakePixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::window {

struct Glyph {
  int atlasX = 0, atlasY = 0, width = 0, height = 0;  // the glyph's box in the atlas (y down)
  float offsetX = 0, offsetY = 0;  // from the pen on the baseline to the box's top-left (y down)
  float advance = 0;
};

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  static constexpr float kBakePixels = 48.0f;
  static constexpr int kPadding = 6;  // distance-field reach around each glyph, in atlas pixels
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // False (logged by the caller) when the font file is missing or unreadable; the atlas is then
  // empty and text is not drawn.
  bool Load(const std::string& path, std::string& error);
  bool loaded() const { return !pixels_.empty(); }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }  // one byte a pixel, row 0 at the top

  // The glyph of a code point; characters the font lacks show as '?'.
  const Glyph& Find(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;
  // Line metrics at kBakePixels.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative
  float lineGap() const { return lineGap_; }

 private:
  struct FontInfo;
  std::vector<uint8_t> fontFile_;  // stb_truetype reads the font in place
  std::unique_ptr<FontInfo> info_;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  mutable std::unordered_map<uint64_t, float> kerning_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD, so bad text never stops drawing.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace platform::window
