#pragma once
// Front-end tests: the seeded ad services in a start scene (from the ads tests), plus small
// target scenes whose builds are counted, so a test sees which scene a component loaded and how
// often.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

namespace frontend_test {

class FrontendTest : public ads_test::AdsTest {
 protected:
  // Registers `name` as an empty scene built in `steps` steps (an async load runs one a frame).
  void AddTarget(const std::string& name, int steps = 1) {
    std::vector<platform::SceneBuildStep> build;
    for (int i = 0; i < steps; ++i)
      build.push_back([this, name, i](platform::Scene& scene) {
        if (i == 0) ++builds[name];
        scene.CreateObject(name + " marker");
      });
    engine->scenes().Register(name, std::move(build));
  }
  // A scene built by `build`, after the start scene with the services.
  platform::Scene& LoadWithServices(const std::string& name, platform::SceneBuildStep build) {
    LoadStart();
    return LoadScene(name, std::move(build));
  }
  std::string ActiveScene() { return engine->scenes().GetActiveScene().name(); }
  // A filled bar image on a fresh canvas of `scene`.
  static platform::Image& AddBar(platform::Scene& scene, const std::string& name, float fill = 0.0f) {
    platform::GameObject& canvas = platform::UI::CreateCanvas(scene, name + " canvas");
    platform::Image& bar = platform::UI::CreateImage(canvas, name, platform::UI::kCenter, {100, 10}, {}, nullptr);
    bar.type = platform::Image::Type::Filled;
    bar.SetFillAmount(fill);
    return bar;
  }
  int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int frames = 1; frames <= limit; ++frames) {
      engine->Frame();
      if (done()) return frames;
    }
    return -1;
  }

  std::map<std::string, int> builds;
};

}  // namespace frontend_test
