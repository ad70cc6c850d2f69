/*
 * Lays out, draws and takes input for ads shown over the game. Update must run each frame before
 * the rest: it fetches the ad service, rebuilds layout_ from the ads now visible, and pauses and
 * mutes the game while a full-screen ad is open. Draw, TakePress and TakeKey all read that stored
 * layout, so what is hit matches what is drawn. Closing or clicking goes to the ad service, and
 * the layout follows at the next Update.
 */
#include "platform/window/AdOverlay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/window/FontAtlas.h"
#include "platform/window/Painter2D.h"
#include "platform/window/TextLayout.h"

namespace platform::window {

namespace {
using sdk::AdFormat;
using sdk::AdPosition;

constexpr Color kBadge{0.98f, 0.8f, 0.25f, 1};
constexpr Color kInk{0.05f, 0.05f, 0.06f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Splits the position into a column and a row, then places each axis on its own. A 320 by 50 box
// at TopRight of a 1280 by 720 screen with margin 0 gets x = 960 and y = 670, since y grows
// upwards.
Rect Anchored(AdPosition position, Vector2 screen, float w, float h, float margin) {
  int column = 1, row = 1;  // 0 left / bottom, 1 centre, 2 right / top
  switch (position) {
    case AdPosition::TopLeft: column = 0, row = 2; break;
    case AdPosition::TopCenter: row = 2; break;
    case AdPosition::TopRight: column = 2, row = 2; break;
    case AdPosition::Centered: break;
    case AdPosition::CenterLeft: column = 0; break;
    case AdPosition::CenterRight: column = 2; break;
    case AdPosition::BottomLeft: column = 0, row = 0; break;
    case AdPosition::BottomCenter: row = 0; break;
    case AdPosition::BottomRight: column = 2, row = 0; break;
  }
  float x = column == 0 ? margin : column == 1 ? (screen.x - w) * 0.5f : screen.x - w - margin;
  float y = row == 0 ? margin : row == 1 ? (screen.y - h) * 0.5f : screen.y - h - margin;
  // Rounding to whole pixels keeps the edges sharp.
  return {std::round(x), std::round(y), std::round(w), std::round(h)};
}

Color Tone(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return {0.3f, 0.2f, 0.45f, 1};
    case AdFormat::AppOpen: return {0.45f, 0.28f, 0.16f, 1};
    default: return {0.14f, 0.3f, 0.34f, 1};
  }
}

const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::AppOpen: return "Welcome back";
    default: return "Interstitial";
  }
}

void Label(Painter2D& painter, const FontAtlas& font, const std::string& text, const Rect& rect, float pixels,
           TextAnchor anchor, const Color& color, bool bold = false) {
  TextStyle style;
  style.fontPixels = pixels;
  style.alignment = anchor;
  painter.Text(LayoutText(font, text, rect, style).glyphs, color, bold);
}

// The yellow "Ad" badge at the top-left corner of `area`.
void Badge(Painter2D& painter, const FontAtlas& font, const Rect& area, float s) {
  // The origin is bottom-left, so the badge's own height is subtracted as well as the 6 unit gap
  // below the top edge.
  Rect badge{area.x + 6 * s, area.y + area.height - 6 * s - 22 * s, 36 * s, 22 * s};
  painter.RoundedRect(badge, 5 * s, kBadge);
  Label(painter, font, "Ad", badge, 16 * s, TextAnchor::MiddleCenter, kInk, true);
}
}  // namespace

AdOverlayLayout LayoutAds(const sdk::AdMediation& ads, Vector2 screen) {
  AdOverlayLayout layout;
  layout.screen = screen;
  // Sizes below are multiplied by this scale, so banners, buttons and text grow together with the
  // screen.
  layout.scale = Canvas::ScaleFactorFor(screen, {1280, 720}, 0.5f);
  const float s = layout.scale;
  for (const sdk::BannerView& b : ads.VisibleBanners()) {
    bool mrec = b.format == AdFormat::MRec;
    // A background with zero alpha counts as not set and gets the dark grey.
    Color background = b.background.a > 0 ? Color{b.background.r, b.background.g, b.background.b, b.background.a}
                                          : Color{0.16f, 0.17f, 0.2f, 1};
    layout.banners.push_back({b.unit, Anchored(b.position, screen, b.width * s, b.height * s, 0), background,
                              b.networkName, mrec});
  }
  if (std::optional<sdk::FullscreenView> view = ads.CurrentFullscreen()) {
    AdOverlayLayout::Fullscreen f;
    // On a 1280 by 720 screen the card is 921.6 by 489.6, rounded to 922 by 490 at (179, 115).
    f.card = Anchored(AdPosition::Centered, screen, screen.x * 0.72f, screen.y * 0.68f, 0);
    float side = 64 * s;  // a comfortable thumb target
    f.closeButton = {screen.x - side - 20 * s, screen.y - side - 20 * s, side, side};
    f.title = FormatTitle(view->format);
    f.subtitle = "A test ad from " + view->networkName;
    f.tone = Tone(view->format);
    // Only a rewarded ad can be unfinished, and an earned reward ends that state even with seconds
    // left on the clock.
    bool unfinished = view->format == AdFormat::Rewarded && view->secondsLeft > 0 && !view->rewardEarned;
    f.closeLabel = unfinished ? "Skip" : "Close";
    // For other formats countdown stays empty, which is how Draw knows to leave the line out.
    // Seconds are rounded up, so 2.3 left reads "Reward in 3 s" and 0 is not shown while time
    // remains.
    if (view->format == AdFormat::Rewarded)
      f.countdown = unfinished ? fmt::format("Reward in {} s", int(std::ceil(view->secondsLeft)))
                               : std::string("Reward earned");
    layout.fullscreen = f;
  }
  return layout;
}

void AdOverlay::Update(Engine& engine) {
  auto* sdk = engine.FindSystem<sdk::SdkSystem>();
  // The service is looked up anew each frame; without it the layout is empty, which also ends a
  // pause in progress below.
  ads_ = sdk ? &sdk->ads() : nullptr;
  layout_ = ads_ ? LayoutAds(*ads_, {float(engine.app().screenWidth), float(engine.app().screenHeight)})
                 : AdOverlayLayout{};
  bool open = layout_.fullscreen.has_value();
  TimeState& time = engine.time();
  if (open) {
    // A scale the game sets while the ad is open is the one it gets back afterwards.
    if (!pausing_ || time.timeScale != 0) savedTimeScale_ = time.timeScale;
    // From the second frame on, a scale of 0 is taken as this pause and not saved. With the game
    // at 0.5, opening saves 0.5 and sets 0; if the game then sets 1, that is saved and 0 is set
    // again, and closing restores 1. A game already at 0 when the ad opens goes back to 0.
    pausing_ = true;
    time.timeScale = 0;
  } else if (pausing_) {
    pausing_ = false;
    time.timeScale = savedTimeScale_;
  }
  // Sent every frame, open or not, so the mute ends in the same Update that finds the ad gone.
  if (auto* audio = engine.FindSystem<AudioSystem>()) audio->SetMuted(open);
}

bool AdOverlay::TakePress(Vector2 point) {
  if (!ads_) return false;
  if (const auto& f = layout_.fullscreen) {
    if (f->closeButton.Contains(point))
      ads_->CloseFullscreen();
    else if (f->card.Contains(point))
      ads_->ClickFullscreen();
    // A press that misses both the button and the card is still taken, so it cannot reach the game
    // or a banner behind the ad.
    return true;
  }
  for (const AdOverlayLayout::Banner& b : layout_.banners)
    if (b.rect.Contains(point)) {
      ads_->ClickBanner(b.unit);
      return true;
    }
  return false;
}

bool AdOverlay::TakeKey(bool escape) {
  // Without a full-screen ad keys pass through to the game, even when banners are showing.
  if (!ads_ || !layout_.fullscreen) return false;
  if (escape) ads_->CloseFullscreen();
  return true;
}

void AdOverlay::Draw(Painter2D& painter, const FontAtlas& font) const {
  const float s = layout_.scale;
  for (const AdOverlayLayout::Banner& b : layout_.banners) {
    painter.Fill(b.rect, b.background);
    painter.Fill({b.rect.x, b.rect.y + b.rect.height - 2 * s, b.rect.width, 2 * s}, {1, 1, 1, 0.25f});
    Label(painter, font, std::string(b.mrec ? "Test ad" : "Test banner") + " \u00b7 " + b.network, b.rect,
          (b.mrec ? 18 : 15) * s, TextAnchor::MiddleCenter, kWhite);
    // The smaller banners get a badge at 0.7 of the size so that it fits their height.
    Badge(painter, font, b.rect, s * (b.mrec ? 1.0f : 0.7f));
  }
  if (!layout_.fullscreen) return;
  const AdOverlayLayout::Fullscreen& f = *layout_.fullscreen;
  const Rect screen{0, 0, layout_.screen.x, layout_.screen.y};
  // Filled after the banners, so this nearly opaque backdrop covers them too.
  painter.Fill(screen, {0.01f, 0.01f, 0.02f, 0.97f});
  painter.RoundedRect(f.card, 18 * s, f.tone);
  // The title takes the band from 45% to 85% of the card's height and the subtitle the one from
  // 22% to 42%, so the two do not overlap.
  Rect inner{f.card.x, f.card.y + f.card.height * 0.45f, f.card.width, f.card.height * 0.4f};
  Label(painter, font, f.title, inner, 56 * s, TextAnchor::MiddleCenter, kWhite, true);
  Rect lower{f.card.x, f.card.y + f.card.height * 0.22f, f.card.width, f.card.height * 0.2f};
  Label(painter, font, f.subtitle, lower, 26 * s, TextAnchor::MiddleCenter, {1, 1, 1, 0.85f});
  // Anchored to the whole screen, not to the card, hence the larger scale.
  Badge(painter, font, screen, s * 1.4f);
  if (!f.countdown.empty())
    Label(painter, font, f.countdown, {0, screen.height - 100 * s, screen.width, 80 * s}, 30 * s,
          TextAnchor::MiddleCenter, kWhite);
  // The close control: a round button with a cross, and its word beside it.
  painter.RoundedRect(f.closeButton, f.closeButton.width * 0.5f, {1, 1, 1, 0.92f});
  Label(painter, font, "\u00d7", f.closeButton, 44 * s, TextAnchor::MiddleCenter, kInk, true);
  // The word's box ends 10 units left of the button and is right-aligned, so "Skip" and "Close"
  // both end at the same distance from it.
  Rect word{f.closeButton.x - 130 * s, f.closeButton.y, 120 * s, f.closeButton.height};
  Label(painter, font, f.closeLabel, word, 28 * s, TextAnchor::MiddleRight, kWhite, true);
}

}  // namespace platform::window
