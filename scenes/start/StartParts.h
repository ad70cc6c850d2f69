#pragma once
// The pieces of the start scene, built in this order by BuildStartScene.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes::start {

// The no-connection panel on its own canvas, above every other screen.
void AddConnectionGate(platform::Scene& scene);
// The title over the nursery and the splash bar that loads the main menu; returns "Splash",
// hidden until the privacy policy is accepted.
platform::GameObject& AddSplash(platform::Scene& scene);
// The first-run consent and age screen, over the splash; accepting shows `splash`.
void AddConsent(platform::Scene& scene, platform::GameObject& splash);

}  // namespace scenes::start
