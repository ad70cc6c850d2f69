#pragma once
// The local ad service's ads as real overlays over the game: banners and the medium rectangle
// at their anchors, and the full-screen interstitial, app-open and rewarded ads, each labelled
// "Ad" and each full-screen one with a close button (a rewarded video shows its countdown and
// may be skipped early). While a full-screen ad is open the game is paused (time scale 0,
// restored on close) and muted; presses and key strokes go to the ad, Esc closes it.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Engine;
namespace sdk {
class AdMediation;
}
}  // namespace platform

namespace platform::window {

class FontAtlas;
class Painter2D;

struct AdOverlayLayout {
  struct Banner {
    std::string unit;
    Rect rect;
    Color background;
    std::string network;
    bool mrec = false;
  };
  struct Fullscreen {
    Rect card;
    Rect closeButton;
    std::string title;     // what the ad shows
    std::string subtitle;
    std::string closeLabel;  // "Close" or, for an unfinished rewarded video, "Skip"
    std::string countdown;   // rewarded videos only
    Color tone;
  };
  std::vector<Banner> banners;
  std::optional<Fullscreen> fullscreen;
  float scale = 1;  // pixels per point
  Vector2 screen;
};

// Where everything goes on a screen of `screen` pixels.
AdOverlayLayout LayoutAds(const sdk::AdMediation& ads, Vector2 screen);

class AdOverlay {
 public:
  // Once per frame: lays the ads out and pauses / mutes the game around a full-screen ad.
  void Update(Engine& engine);
  void Draw(Painter2D& painter, const FontAtlas& font) const;

  // A pointer press at `point` (pixels, origin bottom-left). True when the ads took it: any
  // press while a full-screen ad is open (its close button closes it, the card counts as a
  // click), a press on a banner.
  bool TakePress(Vector2 point);
  // A key going down. True when the ads took it (while a full-screen ad is open; Esc closes it).
  bool TakeKey(bool escape);

  const AdOverlayLayout& layout() const { return layout_; }
  bool fullscreenOpen() const { return layout_.fullscreen.has_value(); }

 private:
  sdk::AdMediation* ads_ = nullptr;
  AdOverlayLayout layout_;
  bool pausing_ = false;
  float savedTimeScale_ = 1;
};

}  // namespace platform::window
