/*
 * Finds sounds by name and builds each clip from its recipe on first request, then hands out the
 * same shared clip. One fixed table of names and recipes serves Get, Exists and Names.
 */
#include "platform/audio/Sounds.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <mutex>

#include "platform/audio/SoundRecipes.h"
#include "platform/core/Log.h"

namespace platform::Sounds {

namespace {
using Recipe = std::function<Samples()>;

// Built once and never changed afterwards, so pointers into it stay valid and reading it needs no
// lock.
const std::vector<std::pair<std::string, Recipe>>& Recipes() {
  static const auto table = [] {
    std::vector<std::pair<std::string, Recipe>> t = {
        {"click", recipes::Click},
        {"drone", recipes::Drone},
        {"menu_music", recipes::MenuMusic},
    };
    for (int i = 0; i < 4; ++i) {
      // Captures `i` by value because the recipe runs long after the loop; the names end in 0 to
      // 3.
      t.emplace_back(fmt::format("footstep_light_{}", i), [i] { return recipes::Footstep(false, i); });
      t.emplace_back(fmt::format("footstep_heavy_{}", i), [i] { return recipes::Footstep(true, i); });
    }
    t.insert(t.end(), {
        {"door_creak", recipes::DoorCreak},   {"door_close", recipes::DoorClose},
        {"door_locked", recipes::DoorLocked}, {"lock_click", recipes::LockClick},
        {"page_rustle", recipes::PageRustle}, {"book_close", recipes::BookClose},
        {"knock", recipes::Knock},            {"hit", recipes::Hit},
        {"crack", recipes::Crack},            {"sting", recipes::Sting},
        {"pickup", recipes::Pickup},          {"pop", recipes::Pop},
        {"danger_rise", recipes::DangerRise}, {"piano_note", recipes::PianoNote},
        {"piano_tune", recipes::PianoTune},   {"baby_cry", recipes::BabyCry},
        {"water_loop", recipes::WaterLoop},   {"start_game", recipes::StartGame},
        {"win", recipes::Win},                {"lose", recipes::Lose},
        {"rain_loop", recipes::RainLoop},     {"thunder", recipes::Thunder},
    });
    return t;
  }();
  return table;
}

const Recipe* FindRecipe(const std::string& name) {
  for (const auto& [key, recipe] : Recipes())
    if (key == name) return &recipe;
  return nullptr;
}
}  // namespace

ClipRef Get(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, ClipRef> built;
  // Held while the recipe runs, so a sound is not built twice; other callers wait meanwhile. A
  // recipe must not call Get, since this mutex cannot be locked again by its holder.
  std::lock_guard lock(mutex);
  if (auto it = built.find(name); it != built.end()) return it->second;
  const Recipe* recipe = FindRecipe(name);
  if (!recipe) {
    Debug::LogWarning("Sounds: no sound named '" + name + "'; using silence");
    // Not stored in `built`, so each request for an unknown name warns again and gets a new clip.
    return AudioClip::Silent(name, 0.1f);
  }
  ClipRef clip = AudioClip::Create(name, (*recipe)());
  built.emplace(name, clip);
  return clip;
}

// Only searches the table: builds nothing and logs nothing.
bool Exists(const std::string& name) { return FindRecipe(name) != nullptr; }

// In table order, which is not alphabetical.
const std::vector<std::string>& Names() {
  static const auto names = [] {
    std::vector<std::string> n;
    for (const auto& [key, recipe] : Recipes()) n.push_back(key);
    return n;
  }();
  return names;
}

}  // namespace platform::Sounds
