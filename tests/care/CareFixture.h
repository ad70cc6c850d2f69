#pragma once
// The gameplay scene of the game's suites with a level 0 of chosen tasks, started and past its
// respawn, plus what the care tests share: carrying the baby, trigger volumes, a book.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "care/Book.h"
#include "common/PrefKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Prefs.h"
#include "support/GameplayFixture.h"

namespace care_test {

using platform::GameObject;
using platform::Scene;
using platform::Vector3;
using game::TaskState;

constexpr int32_t kBabyItemId = 1;
// Outside every volume the care tests build.
inline const Vector3 kHall{0, 1, 0};

// A trigger box that the player's capsule mover sets off.
inline GameObject& AddVolume(Scene& s, const std::string& name, const Vector3& position, const Vector3& size) {
  GameObject& volume = s.CreateObject(name);
  volume.transform().SetPosition(position);
  platform::BoxCollider& box = volume.AddComponent<platform::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return volume;
}

inline GameObject& AddMarker(Scene& s, const std::string& name, const Vector3& position, float yaw = 0) {
  GameObject& marker = s.CreateObject(name);
  marker.transform().SetPosition(position);
  marker.transform().SetEulerAngles({0, yaw, 0});
  return marker;
}

// A book of `leaves` leaves, each with a "Page" child that has the "RL" and "LR" clips, the
// cover clip "cover" and the page clip "page", and an audio source to play them.
inline game::Book& AddBook(Scene& s, int leaves, const std::string& name = "Book") {
  GameObject& book = s.CreateObject(name);
  book.AddComponent<platform::AudioSource>().playOnAwake = false;
  game::Book& component = book.AddComponent<game::Book>();
  component.openCloseSound = platform::AudioClip::Silent("cover", 1.0f);
  component.pageTurnSound = platform::AudioClip::Silent("page", 1.0f);
  for (int i = 0; i < leaves; ++i) {
    GameObject& leaf = s.CreateObject("Leaf" + std::to_string(i), book);
    GameObject& paper = s.CreateObject("Page", leaf);
    platform::Animation& bend = paper.AddComponent<platform::Animation>();
    bend.playAutomatically = false;
    bend.AddClip(testing_support::EmptyClip("RL", 1.0f, platform::WrapMode::ClampForever));
    bend.AddClip(testing_support::EmptyClip("LR", 1.0f, platform::WrapMode::ClampForever));
    component.pageLeaf.push_back(leaf.transform());
  }
  return component;
}

// Names of the clips that started sounding during `action` and the frame after it, joined by
// spaces ("" when nothing started).
template <class Action>
std::string SoundsStartedBy(platform::Engine& engine, Action action) {
  std::set<uint64_t> before;
  for (const platform::MixVoice& v : platform::AudioSystem::Current().mixer()->voices()) before.insert(v.id);
  action();
  engine.Frame();
  std::string started;
  for (const platform::MixVoice& v : platform::AudioSystem::Current().mixer()->voices())
    if (!before.count(v.id)) started += (started.empty() ? "" : " ") + v.clip->name();
  return started;
}

class CareTest : public testing_support::GameplayTest {
 protected:
  // Level 0 of the given kinds, set up and past the respawn that frees the player.
  testing_support::Gameplay Level(std::initializer_list<TaskState> kinds, Customize more = {}) {
    platform::PlayerPrefs::SetInt(game::keys::k1stTime, 1);
    g = BuildGameplay([&](Scene& s, testing_support::Gameplay& gp) {
      gp.controller->Levelmanger.levelData.resize(5);
      gp.controller->Levelmanger.levelData[0].tasks = testing_support::TasksOf(s, kinds);
      gp.inventory->database->Items.push_back({"Baby", kBabyItemId, nullptr, 0});
      if (more) more(s, gp);
    });
    engine->RunSeconds(3.1);
    return g;
  }

  game::Tasks& Task(int index) { return g.controller->Levelmanger.levelData[0].tasks[size_t(index)]; }

  void CarryBaby() {
    g.inventory->AddItem(kBabyItemId, *g.baby);
    ASSERT_EQ(g.inventory->CurrentItem.Get(), g.baby.Get());
  }

  // Puts the player's body at `position` (the capsule mover is teleported) and lets a few
  // physics steps see it there.
  void Teleport(const Vector3& position) {
    g.player->transform().SetPosition(position);
    engine->RunFrames(4);
  }

  bool Shown(const std::string& name) { return engine->scenes().GetActiveScene().Find(name)->activeSelf(); }

  int LoggedCount(const std::string& text) const {
    const auto& lines = platform::CurrentLog().lines();
    return int(std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) { return l.text == text; }));
  }

  testing_support::Gameplay g;
};

}  // namespace care_test
