#pragma once
// Draws the interface from the UI model's snapshot: canvases in order, images (plain, with a
// sprite, filled), texts laid out with the font atlas, buttons and sliders in the tint of their
// state (normal, pressed, disabled). Sprites become textures the first time they are drawn and
// are released once nothing holds them any more.
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "platform/ui/UILayout.h"
#include "platform/window/SpriteCoverage.h"

namespace platform::window {

class FontAtlas;
class Painter2D;

class UiRenderer {
 public:
  UiRenderer() = default;
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  void Draw(const UILayout& layout, Painter2D& painter, const FontAtlas& font);
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Cached {
    std::weak_ptr<Sprite> sprite;
    GLuint texture = 0;
    bool solid = false;  // one colour all over: drawn as a plain rectangle, nothing sampled
    Color colour;
    SpriteCoverage coverage;  // only the parts that show anything are drawn
  };
  const Cached* TextureFor(const SpritePtr& sprite);
  void ReleaseUnused();

  std::unordered_map<const Sprite*, Cached> textures_;
};

}  // namespace platform::window
