#pragma once
// The player's text size, the int preference "TextSize": 0 normal, 1 large, 2 larger. A stored value
// out of range reads as the nearest size. `PreferredTextSize` keeps a text, and the height of its
// rectangle (room for the lines it wraps to), at their authored sizes times the player's choice,
// following a change at once.
#include "platform/core/Component.h"

namespace platform {

class Text;

namespace TextSize {
inline constexpr const char kPrefKey[] = "TextSize";
inline constexpr int kLargest = 2;
int Stored();            // 0..kLargest
float Scale();           // 1, 1.3 or 1.6
int Sized(int fontSize);  // fontSize at the player's size
}  // namespace TextSize

class PreferredTextSize : public Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  int authored_ = 0;
  float authoredHeight_ = 0;
};

}  // namespace platform
