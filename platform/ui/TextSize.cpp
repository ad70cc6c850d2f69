/*
 * Scales texts by the stored size choice, working each frame from the font size and height
 * captured in Awake rather than from the last result, so the scaling never compounds.
 */
#include "platform/ui/TextSize.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace TextSize {

// The clamp also keeps the result a valid index into kScales.
int Stored() { return std::clamp(PlayerPrefs::GetInt(kPrefKey, 0), 0, kLargest); }

float Scale() {
  static constexpr float kScales[kLargest + 1] = {1.0f, 1.3f, 1.6f};
  return kScales[Stored()];
}

// Rounds to the nearest whole unit: 28 at scale 1.3 is 36.4, which gives 36.
int Sized(int fontSize) { return int(std::lround(float(fontSize) * Scale())); }

}  // namespace TextSize

void PreferredTextSize::Awake() {
  if (Text* text = GetComponent<Text>()) authored_ = text->fontSize;
  authoredHeight_ = RectTransform::Of(gameObject()).sizeDelta.y;
}

void PreferredTextSize::Update() {
  Text* text = GetComponent<Text>();
  if (!text) return;
  text->fontSize = TextSize::Sized(authored_);
  RectTransform::Of(gameObject()).sizeDelta.y = authoredHeight_ * TextSize::Scale();
}

}  // namespace platform
