#pragma once
// The book read to the baby: a row of leaves that swing open up to `page` and closed after it,
// with page and cover sounds. Turning from the fourth leaf to the fifth reports the book task,
// and the book closes itself two seconds later. Turn requests arrive by name ("TurnPage",
// "TurnToPage") from page buttons and controls on this object or below it.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace platform {
class Animation;
class AudioSource;
}  // namespace platform

namespace game {

class Book : public platform::Component {
 public:
  platform::EventList BookClose;  // run when the book closes itself after the task
  std::vector<platform::Ref<platform::Transform>> pageLeaf;  // in page order
  platform::ClipRef openCloseSound, pageTurnSound;
  int32_t page = -1;  // last leaf turned open; -1 = closed
  int32_t totalPages = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // -1 turns the next leaf open, 1 turns the last open leaf back; anything else does nothing.
  void TurnPage(int direction);
  void TurnToPage(int num);

 private:
  void PlaySound(const platform::ClipRef& clip);
  platform::Routine turnoffBook();

  float speed = 150;  // degrees per second
  std::vector<platform::Ref<platform::Animation>> pageAnim;  // each leaf's "Page" child
  std::vector<float> pageAngle, pageAngleMin, pageAngleMax;
  platform::Ref<platform::AudioSource> myAudio;
};

}  // namespace game
