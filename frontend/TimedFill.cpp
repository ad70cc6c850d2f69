/*
 * Adds up frame time and shows it as a share of seconds.
 */
#include "frontend/TimedFill.h"

#include "platform/core/Time.h"

namespace game {

void TimedFill::OnEnable() {
  elapsed_ = 0.0f;
  if (platform::Image* image = bar.Get()) image->SetFillAmount(0.0f);
}

void TimedFill::Update() {
  elapsed_ += platform::Time::deltaTime();
  // A length of 0 or less shows a full bar, avoiding the division.
  if (platform::Image* image = bar.Get()) image->SetFillAmount(seconds > 0.0f ? elapsed_ / seconds : 1.0f);
}

}  // namespace game
