/*
 * Hides its own object once the words have stood long enough or the view has turned too far; new
 * words restart both measures.
 */
#include "interaction/ShortNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace game {

using namespace platform;

void ShortNotice::Update() {
  // Without a text the words count as unchanged, and without a view the angle stays zero.
  const std::string& now = text ? text->text : words_;
  Vector3 forward = view ? view->forward() : aim_;
  if (!showing_ || now != words_) {
    showing_ = true;
    words_ = now;
    shownFor_ = 0;
    aim_ = forward;
    return;
  }
  shownFor_ += Time::deltaTime();
  if (shownFor_ >= seconds || Vector3::Angle(aim_, forward) > turnDegrees) gameObject().SetActive(false);
}

}  // namespace game
