/*
 * Keeps the book's whole state in one number, page, and lets the leaves follow it. Turn requests
 * only change page and play a sound; Update then swings leaves up to page towards open and later
 * ones towards closed. Start must run first, since it sizes the arrays that share the leaf index
 * and reads the closed angles.
 */
#include "care/Book.h"

#include <algorithm>

#include "care/CareReport.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"

namespace game {

using namespace platform;

namespace {
constexpr float kOpenSwing = 170;  // degrees past the closed angle
constexpr float kPageAnimSpeed = 2;
constexpr int kReadPage = 3;  // the forward turn from here reads the book
}  // namespace

void Book::Awake() {
  RegisterMessage("TurnPage", [this](int direction) { TurnPage(direction); });
  RegisterMessage("TurnToPage", [this](int num) { TurnToPage(num); });
}

void Book::Start() {
  myAudio = GetComponent<AudioSource>();
  totalPages = int32_t(pageLeaf.size());
  // Sized for all leaves, missing ones included, so that one index fits every array; a missing
  // leaf keeps its defaults and is skipped.
  pageAnim.assign(totalPages, nullptr);
  pageAngle.assign(totalPages, 0.0f);
  pageAngleMin.assign(totalPages, 0.0f);
  pageAngleMax.assign(totalPages, 0.0f);
  for (int i = 0; i < totalPages; ++i) {
    Transform* leaf = pageLeaf[i].Get();
    if (!leaf) continue;
    // The authored angle counts as closed: a leaf placed at 10 degrees opens to 180. Its running
    // angle starts at 0, and the first clamp in Update brings it into this range.
    pageAngleMin[i] = leaf->localEulerAngles().y;
    pageAngleMax[i] = pageAngleMin[i] + kOpenSwing;
    Transform* child = leaf->Find("Page");
    Animation* animation = child ? child->GetComponent<Animation>() : nullptr;
    if (!animation) continue;
    pageAnim[i] = animation;
    (*animation)["RL"].speed = kPageAnimSpeed;
    (*animation)["LR"].speed = kPageAnimSpeed;
  }
}

void Book::Update() {
  float step = Time::deltaTime() * speed;
  // The arrays are sized at start; a pageLeaf changed since then is only walked as far as both go.
  int leaves = int(std::min(pageAngle.size(), pageLeaf.size()));
  for (int i = 0; i < leaves; ++i) {
    Transform* leaf = pageLeaf[i].Get();
    if (!leaf) continue;
    bool closing = i > page;
    // Runs every frame, even for leaves at rest, and the clamp below stops them at either end. At
    // 150 degrees per second the full swing takes about 1.13 seconds.
    pageAngle[i] += closing ? -step : step;
    if (Animation* animation = pageAnim[i].Get()) animation->Play(closing ? "LR" : "RL");
    pageAngle[i] = Mathf::Clamp(pageAngle[i], pageAngleMin[i], pageAngleMax[i]);
    leaf->SetLocalEulerAngles({0, pageAngle[i], 0});
  }
}

void Book::TurnPage(int direction) {
  int moving;
  if (direction == 1) {
    if (page < 0) return;
    moving = page;
    --page;
  } else if (direction == -1) {
    // Stops at the last leaf. With five leaves and page at 3, a forward turn moves leaf 4, reports
    // the task and plays the cover sound, since 4 is also the last index.
    if (page >= totalPages - 1) return;
    int old = page++;
    moving = page;
    if (old >= kReadPage) {
      ReportTask(TaskState::bookRead);
      StartRoutine(turnoffBook());
    }
  } else {
    return;
  }
  PlaySound(moving == 0 || moving == totalPages - 1 ? openCloseSound : pageTurnSound);
}

// Leaves between the old and new page swing together. Unlike TurnPage, this reports no task and
// uses the page sound even for a cover.
void Book::TurnToPage(int num) {
  page = num;
  PlaySound(pageTurnSound);
}

void Book::PlaySound(const ClipRef& clip) {
  AudioSource* source = myAudio.Get();
  if (source && clip) source->PlayOneShot(clip);
}

Routine Book::turnoffBook() {
  co_await WaitSeconds(2);
  // Update now swings all leaves shut, so BookClose runs as the closing begins, not when it has
  // finished.
  page = -1;
  BookClose.Invoke();
}

}  // namespace game
