// The splash: the game's title over the nursery, and the bar that loads the main menu.
#include "frontend/SceneTarget.h"
#include "frontend/ToolKit_Privacy_Policy.h"
#include "frontend/ToolKit_Splash.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/prefabs/Look.h"
#include "scenes/start/StartParts.h"

namespace scenes::start {

using namespace platform;
using Events = game::ToolKit_Firebase_Events::Events;

namespace {
// Handed to the loader as its wait time.
constexpr float kSplashSeconds = 3.0f;

void AddTitle(GameObject& canvas) {
  // Created before the texts so that it lies behind them. Its height of 320 reaches past the
  // tagline, which ends 240 below the top edge.
  look::Shade(canvas, "SplashShade", true, 320, 0.8f);
  Text& title = UI::CreateText(canvas, "SplashTitle", UI::kTop, {1000, 120}, {0, -70}, "Nightsitter", 92);
  title.fontStyle = FontStyle::Bold;
  title.raycastTarget = false;
  Text& tagline = UI::CreateText(canvas, "SplashTagline", UI::kTop, {1000, 44}, {0, -196},
                                 "Keep the baby safe until morning.", 30);
  tagline.fontStyle = FontStyle::Italic;
  tagline.color = look::kMuted;
  tagline.raycastTarget = false;
}
}  // namespace

GameObject& AddSplash(Scene& scene) {
  GameObject& canvas = UI::CreateCanvas(scene, "SplashCanvas");
  AddTitle(canvas);
  look::Shade(canvas, "SplashFooter", false, 240, 0.85f);
  // Only the caption and the bar live under this object. The title and shades are its siblings on
  // the canvas, so they stay visible while it is hidden.
  GameObject& splash = UI::CreateElement(canvas, "Splash", UI::kBottom, {800, 120}, {0, 30}).gameObject();
  Text& caption = UI::CreateText(splash, "SplashCaption", UI::kTop, {760, 40}, {0, 0}, "Getting the house ready", 26);
  caption.color = look::kMuted;
  auto& loader = splash.AddComponent<game::ToolKit_Splash>();
  loader.splash_SceneName = game::kMainMenuScene;
  loader.waitTime = kSplashSeconds;
  // The offset is from the centre of the 120 tall element, which puts the bar 66 to 90 below its
  // top, clear of the caption that ends at 40. The loader drives the returned fill image.
  loader.progressBar = look::Bar(splash, "SplashBar", {0, -18}, 620);
  look::ScreenEvent(splash, Events::SplashScreen);
  // The bar waits for the player's consent; accepting shows it.
  splash.SetActive(game::ToolKit_Privacy_Policy::Accepted());
  // AddConsent needs this object to show it when the player accepts.
  return splash;
}

}  // namespace scenes::start
