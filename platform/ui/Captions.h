#pragma once
// Words for what is heard: caption lines at the bottom of the screen, newest lowest, each for a few
// seconds, on a dark backing so they read over the dark house. The preference "Captions" (1 when
// absent) switches them; "TextSize" sizes them (see TextSize.h). One per scene, on its interface
// canvas; with none, or with captions off, a caption is simply not shown.
//
//   Captions::Show("[door opens]");                      // heard wherever the player is
//   Captions::ShowFrom("[door opens]", door.position()); // only within earshot of the main camera
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Text;

class Captions : public Component {
 public:
  static constexpr const char kPrefKey[] = "Captions";
  static constexpr float kEarshot = 12.0f;  // metres from the main camera

  static void Show(const std::string& line);
  static void ShowFrom(const std::string& line, const Vector3& where, float earshot = kEarshot);
  // The live captions component of the running scenes, or null.
  static Captions* instance();
  static bool enabledByPlayer();
  // The captions element at the bottom centre of `canvas`, with its lines built hidden.
  static Captions& AddTo(GameObject& canvas);

  float seconds = 4;
  int baseFontSize = 26;  // at text size 0

  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // Shown lines, oldest first.
  std::vector<std::string> lines() const;

 private:
  struct Line {
    std::string words;
    float age = 0;
  };
  static constexpr int kMaxLines = 3;

  void Add(const std::string& words);
  void Layout();

  std::vector<Line> shown_;
  std::vector<Ref<GameObject>> rows_;  // a backing each, with its text as the first child
  int laidOutFontSize_ = 0;
};

}  // namespace platform
