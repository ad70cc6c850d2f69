#pragma once
// The running night as the subsystems see it: what they report to it, what they ask of it and the
// few scene objects they act on. The game controller implements it; the subsystems sit below the
// controller and reach it only through here.
#include <string>

#include "night/LevelData.h"
#include "night/TaskState.h"
#include "platform/core/EventList.h"
#include "platform/core/GameObject.h"

namespace platform {
class Collider;
}

namespace game {

class BabyBehaviour;

// Where the night stands. A catch and the win exclude each other: no catch starts once the win
// is under way, and a win that falls due during a catch waits for its end (never after game over).
enum class NightState { Playing, Caught, Winning, Won, Lost };

// What ScreenFade does: show the screen again, darken it, or start the death sequence after the
// catch delay of a strike in the open (3 s) or in a bed (4 s).
enum class FadeStep { FadeOut, FadeIn, DeathInTheOpen, DeathInABed };
// What ScreenBlood does with the overlay of broken legs.
enum class BloodStep { Fade, Pulse };

// The places the baby is put down at; each has a collider the interaction ray sees.
enum class PutDownPlace { Chair, Cot, ChangingTable };

class Night : public platform::Component {
 public:
  // The night of the scene being played, or nullptr outside a night.
  static Night* Current() { return current_.Get(); }

  // Tasks. A care action reports the kind it has done; the current task completes if it is of it.
  virtual void ReportTask(TaskState done) = 0;
  // The current task, or nullptr when the level is complete.
  virtual const Tasks* CurrentTask() const = 0;
  virtual Tasks* CurrentTask() = 0;
  // The current task's place in the night's list (the list's length once all are done).
  virtual int TaskIndex() const = 0;
  virtual int Level() const = 0;
  virtual bool Completed() const = 0;

  virtual NightState State() const = 0;
  // The enemy may start a catch only while the night is simply being played.
  bool CatchAllowed() const { return State() == NightState::Playing; }
  // Nothing is saved from a catch on until the respawn, nor after a game over.
  bool SaveAllowed() const { return State() != NightState::Caught && State() != NightState::Lost; }

  // Lives, the catch and the respawn.
  virtual int Lives() const = 0;
  virtual void SetLives(int lives) = 0;
  virtual void PlayerCaught() = 0;
  virtual void ScreenFade(FadeStep step) = 0;
  virtual void ScreenBlood(BloodStep step) = 0;
  // Called after every respawn.
  virtual platform::EventList& RespawnEvents() = 0;
  // Leaves for the main menu; 1 keeps the saved night to continue, 0 drops it.
  virtual void MainMenuExit(int saveGame) = 0;

  // The info bar; false when the scene has no bar (or no text on it) to show.
  virtual bool ShowInfo(const std::string& text) = 0;
  virtual void HideInfo() = 0;
  virtual std::string InfoText() const = 0;

  // The sitter and the hands.
  virtual platform::Transform* SitterBody() const = 0;
  virtual platform::GameObject* Carried() const = 0;
  // Lets go of what is carried, the way the drop button does; false without hands.
  virtual bool DropCarried() = 0;
  virtual void ShowDropButton(bool shown) = 0;
  virtual void ForgetPutIn() = 0;
  // The night's guides move on after the sitter picked up `item`.
  virtual void PickedUp(platform::GameObject& item) = 0;

  // The baby and its places.
  virtual BabyBehaviour* Baby() const = 0;
  virtual platform::Collider* PutDownCollider(PutDownPlace place) const = 0;
  virtual void ShowBabyGuide(bool shown) = 0;
  virtual void BabyVanish(platform::Transform& pos) = 0;
  virtual bool BabyVanishesRegularly() const = 0;
  virtual void SetBabyVanishesRegularly(bool vanishing) = 0;
  virtual void Piano() = 0;

 protected:
  void BecomeCurrent() { current_ = this; }

 private:
  static inline platform::Ref<Night> current_;
};

}  // namespace game
