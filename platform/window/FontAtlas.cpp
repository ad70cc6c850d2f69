/*
 * Turns a font file into one 1024 by 1024 distance-field texture plus a glyph table, and decodes
 * the text to be drawn with it. Load comes first: it bakes the wanted characters, packs their
 * boxes, copies the bitmaps and keeps the font for kerning. Find then reads the glyph table, while
 * Kerning asks the font and fills a cache even though it is const. DecodeUtf8 needs no atlas and
 * yields the code points both take.
 */
#include "platform/window/FontAtlas.h"

#include <fstream>
#include <iterator>

// stb's packer and rasteriser live here only; static so no other copy can clash with them.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace platform::window {

namespace {
constexpr int kAtlasSide = 1024;

// ASCII, Latin-1 and the punctuation task texts use.
std::vector<uint32_t> Repertoire() {
  std::vector<uint32_t> set;
  for (uint32_t c = 32; c < 127; ++c) set.push_back(c);
  // Starts at 160 because 127 to 159 are control codes.
  for (uint32_t c = 160; c < 256; ++c) set.push_back(c);
  for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2715u, 0x25B6u})
    set.push_back(c);
  return set;
}

// Widened first, since shifting a 32-bit value by 32 is undefined. Order counts: (65, 86) and (86,
// 65) give different keys.
uint64_t PairKey(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
}  // namespace

struct FontAtlas::FontInfo {
  stbtt_fontinfo font;
  float scale;
};

bool FontAtlas::Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the font " + path;
    return false;
  }
  fontFile_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  stbtt_fontinfo font;
  if (fontFile_.empty() || !stbtt_InitFont(&font, fontFile_.data(), stbtt_GetFontOffsetForIndex(fontFile_.data(), 0))) {
    error = "not a font: " + path;
    return false;
  }
  // Makes ascent minus descent 48 pixels; the metrics below arrive in font units and need this
  // factor.
  const float scale = stbtt_ScaleForPixelHeight(&font, kBakePixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  ascent_ = ascent * scale;
  descent_ = descent * scale;
  lineGap_ = gap * scale;

  struct Baked {
    uint32_t codepoint;
    unsigned char* bitmap;
    Glyph glyph;
  };
  std::vector<Baked> baked;
  std::vector<stbrp_rect> rects;
  const std::vector<uint32_t> wanted = Repertoire();
  for (uint32_t c : wanted) {
    // Characters the font lacks are left out so that Find falls back to '?', which is itself kept
    // whatever the font has.
    if (c != '?' && !stbtt_FindGlyphIndex(&font, int(c))) continue;
    Baked b{c, nullptr, {}};
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline is stored as 128 and the value falls by 128 / 6, about 21.3, per pixel, reaching
    // 0 at 6 pixels outside. A character without an outline, such as a space, gives null.
    b.bitmap = stbtt_GetCodepointSDF(&font, scale, int(c), kPadding, 128, 128.0f / kPadding, &w, &h, &xoff, &yoff);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, int(c), &advance, &bearing);
    b.glyph = {0, 0, b.bitmap ? w : 0, b.bitmap ? h : 0, float(xoff), float(yoff), advance * scale};
    // The extra pixel keeps neighbours apart when the texture is filtered. The id leads from a
    // rectangle back to its entry in baked.
    rects.push_back({int(baked.size()), b.glyph.width + 1, b.glyph.height + 1, 0, 0, 0});
    baked.push_back(b);
  }
  stbrp_context packer;
  std::vector<stbrp_node> nodes(kAtlasSide);
  stbrp_init_target(&packer, kAtlasSide, kAtlasSide, nodes.data(), int(nodes.size()));
  stbrp_pack_rects(&packer, rects.data(), int(rects.size()));

  width_ = height_ = kAtlasSide;
  pixels_.assign(size_t(kAtlasSide) * kAtlasSide, 0);
  for (const stbrp_rect& r : rects) {
    Baked& b = baked[size_t(r.id)];
    if (r.was_packed && b.bitmap) {
      b.glyph.atlasX = r.x;
      b.glyph.atlasY = r.y;
      for (int y = 0; y < b.glyph.height; ++y)
        for (int x = 0; x < b.glyph.width; ++x)
          pixels_[size_t(r.y + y) * kAtlasSide + size_t(r.x + x)] = b.bitmap[y * b.glyph.width + x];
    } else {
      b.glyph.width = b.glyph.height = 0;  // nothing to draw (a space) or no room left
    }
    if (b.bitmap) stbtt_FreeSDF(b.bitmap, nullptr);
    // Stored even without a box, since the advance must still move the pen.
    glyphs_[b.codepoint] = b.glyph;
  }
  info_ = std::make_unique<FontInfo>(FontInfo{font, scale});
  return true;
}

const Glyph& FontAtlas::Find(uint32_t codepoint) const {
  static const Glyph none;
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  it = glyphs_.find('?');
  return it != glyphs_.end() ? it->second : none;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right) const {
  if (!info_) return 0.0f;
  // Asked per pair as text is laid out, and kept: few pairs ever occur.
  auto [it, added] = kerning_.try_emplace(PairKey(left, right), 0.0f);
  if (added) it->second = stbtt_GetCodepointKernAdvance(&info_->font, int(left), int(right)) * info_->scale;
  return it->second;
}

// Defined here because unique_ptr needs the complete FontInfo to destroy it.
FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    size_t extra = 0;
    uint32_t cp = c;
    if (c >= 0x80) {
      if ((c >> 5) == 6) {
        extra = 1, cp = c & 0x1F;
      } else if ((c >> 4) == 14) {
        extra = 2, cp = c & 0x0F;
      } else if ((c >> 3) == 30) {
        extra = 3, cp = c & 0x07;
      } else {
        // Makes the length test below fail for any i.
        extra = n;  // a stray continuation byte or worse
      }
    }
    bool ok = i + extra < n;
    // For E2 82 AC, cp runs 0x02, 0x82, 0x20AC, the euro sign.
    for (size_t k = 1; ok && k <= extra; ++k) {
      ok = (s[i + k] & 0xC0) == 0x80;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so C3 41 gives U+FFFD and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace platform::window
