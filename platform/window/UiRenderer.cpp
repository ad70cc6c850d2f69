/*
 * Walks the layout in order and turns each item into painter calls. Images go through a texture
 * cache keyed by the sprite's address: a sprite of one colour becomes a tinted fill, others are
 * drawn in the parts their coverage grid reports. Other items are laid out as text. After the last
 * item, entries whose sprite has gone are dropped with their textures.
 */
#include "platform/window/UiRenderer.h"

#include <cstring>
#include <vector>

#include "platform/window/FontAtlas.h"
#include "platform/window/Painter2D.h"
#include "platform/window/TextLayout.h"

namespace platform::window {

UiRenderer::~UiRenderer() {
  for (auto& [key, cached] : textures_)
    if (cached.texture) glDeleteTextures(1, &cached.texture);
}

namespace {
// Compares every later pixel with the first, alpha included.
bool OneColour(const std::vector<uint8_t>& pixels) {
  for (size_t i = 4; i + 3 < pixels.size(); i += 4)
    if (std::memcmp(&pixels[i], &pixels[0], 4) != 0) return false;
  return true;
}

// The corners of the part `part` of an image whose whole `uv` is drawn at `corners`.
Painter2D::Corners PartOf(const Painter2D::Corners& corners, const Rect& uv, const Rect& part) {
  // Also keeps a uv of zero width or height from the divisions below, since VisibleParts returns
  // such a uv unchanged.
  if (part.x == uv.x && part.y == uv.y && part.width == uv.width && part.height == uv.height) return corners;
  // Corners run bottom left, bottom right, top right, top left. The point is blended along the
  // bottom and top edges by s, then between them by t: for a uv from 0 to 1, u = 0.25 lies a
  // quarter of the way along both edges.
  auto at = [&](float u, float v) {
    float s = (u - uv.x) / uv.width, t = (v - uv.y) / uv.height;
    Vector2 bottom = corners[0] + (corners[1] - corners[0]) * s, top = corners[3] + (corners[2] - corners[3]) * s;
    return bottom + (top - bottom) * t;
  };
  const float u1 = part.x + part.width, v1 = part.y + part.height;
  return {at(part.x, part.y), at(u1, part.y), at(u1, v1), at(part.x, v1)};
}
}  // namespace

// Pixels are read only when an entry is made; later calls with the same live sprite return that
// entry. The pointer leads into the map and holds until the entry is erased.
const UiRenderer::Cached* UiRenderer::TextureFor(const SpritePtr& sprite) {
  auto it = textures_.find(sprite.get());
  // A new sprite at the address of a freed one is not the old picture.
  if (it != textures_.end() && it->second.sprite.lock() == sprite) return &it->second;
  if (it != textures_.end()) {
    // Cached doesn't free its texture itself, so it is deleted before the entry goes.
    if (it->second.texture) glDeleteTextures(1, &it->second.texture);
    textures_.erase(it);
  }
  const int w = sprite->width, h = sprite->height;
  // With no size or too few pixels nothing is cached, and Draw falls back to a plain fill in the
  // item's colour.
  if (w <= 0 || h <= 0 || sprite->pixels.size() < size_t(w) * size_t(h) * 4) return nullptr;
  if (OneColour(sprite->pixels)) {
    const uint8_t* p = sprite->pixels.data();
    Cached& cached = textures_[sprite.get()] = {sprite, 0, true, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, {}};
    return &cached;
  }
  // Sprites list their top row first; textures start at the bottom, where uv (0, 0) is.
  std::vector<uint8_t> rows(sprite->pixels.size());
  const size_t row = size_t(w) * 4;
  // With h = 4, texture row 0 is copied from sprite row 3.
  for (int y = 0; y < h; ++y) std::memcpy(&rows[size_t(y) * row], &sprite->pixels[size_t(h - 1 - y) * row], row);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // There are no mipmaps, and the default minifying filter would need them for the texture to be
  // complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage is built from the flipped rows, so its row 0 matches v = 0 like the texture's.
  return &(textures_[sprite.get()] = {sprite, texture, false, Color::white(), SpriteCoverage(w, h, rows.data())});
}

void UiRenderer::ReleaseUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sprite.expired()) {
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      // erase returns the next entry, so the loop advances here without ++it.
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiRenderer::Draw(const UILayout& layout, Painter2D& painter, const FontAtlas& font) {
  for (const UICanvasLayer& canvas : layout)
    for (const UIDrawItem& item : canvas.items) {
      if (item.kind == UIDrawItem::Kind::Image) {
        const Cached* cached = item.sprite ? TextureFor(item.sprite) : nullptr;
        if (cached && !cached->solid) {
          // A sprite that is clear all over but not of one colour yields no parts, so nothing is
          // drawn.
          for (const Rect& part : cached->coverage.VisibleParts(item.uv))
            painter.Textured(PartOf(item.corners, item.uv, part), part, cached->texture, item.color);
        } else {
          // White leaves the item's colour unchanged when there is no usable sprite. A solid
          // sprite multiplies it: red 0.5 under a tint of 0.5 gives 0.25.
          const Color& c = cached ? cached->colour : Color::white();
          painter.Fill(item.corners, {item.color.r * c.r, item.color.g * c.g, item.color.b * c.b, item.color.a * c.a});
        }
        continue;
      }
      TextStyle style;
      style.fontPixels = item.fontPixels;
      style.alignment = item.alignment;
      style.wrap = item.wrap;
      style.lineSpacing = item.lineSpacing;
      bool bold = item.fontStyle == FontStyle::Bold || item.fontStyle == FontStyle::BoldItalic;
      bool italic = item.fontStyle == FontStyle::Italic || item.fontStyle == FontStyle::BoldItalic;
      painter.Text(LayoutText(font, item.text, item.rect, style).glyphs, item.color, bold, italic);
    }
  ReleaseUnused();
}

}  // namespace platform::window
