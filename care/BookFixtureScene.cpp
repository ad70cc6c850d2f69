/*
 * Builds a complete playable room in code, so the book can be tried without an authored scene. The
 * player and the book come first, then the controller that refers to them, and last the link from
 * the player back to the controller. Object names and clip names matter here, because Book and the
 * builder look things up by them.
 */
#include "care/BookFixtureScene.h"

#include <memory>
#include <string>

#include "care/Book.h"
#include "care/BookControl.h"
#include "care/PageTurn.h"
#include "gamecontrol/GameControll.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/PlayerController.h"

namespace game {

using namespace platform;

namespace {
// The fewest leaves with which the book task can be done: Book reports it on the forward turn from
// leaf 3, which needs a leaf 4 to turn to.
constexpr int kLeaves = 5;

// Leaves gameControll unset, since the controller does not exist yet; BuildBookFixture fills it
// in.
PlayerController& AddPlayer(Scene& s) {
  GameObject& player = s.CreateObject("Player");
  player.tag = "Player";
  player.transform().SetPosition({0, 1, 0});
  CharacterController& mover = player.AddComponent<CharacterController>();
  mover.height = 1.8f;
  mover.radius = 0.3f;
  player.AddComponent<AudioSource>().playOnAwake = false;
  PlayerController& controller = player.AddComponent<PlayerController>();
  controller.walkSpeed = 3;
  GameObject& camera = s.CreateObject("PlayerCamera", player);
  camera.tag = "MainCamera";
  // Local to the player, so the eye is at 1 + 0.7 = 1.7, which is 0.6 above the book at 1.1 and
  // 0.8 behind it.
  camera.transform().SetLocalPosition({0, 0.7f, 0});
  camera.AddComponent<Camera>();
  camera.AddComponent<AudioListener>();
  controller.cameraTransform = camera.transform();
  return controller;
}

// A leaf with the "Page" child whose clips bend the paper while it swings.
Transform& AddLeaf(Scene& s, GameObject& book, int index) {
  GameObject& leaf = s.CreateObject("Leaf" + std::to_string(index), book);
  // Raises each leaf 0.002 above the one before, so leaf 4 lies at 0.008 and no two leaves share a
  // plane.
  leaf.transform().SetLocalPosition({0, 0.002f * float(index), 0});
  // Book::Start finds this child by the name Page; under another name the leaf would still swing,
  // but without its animation.
  GameObject& paper = s.CreateObject("Page", leaf);
  Animation& bend = paper.AddComponent<Animation>();
  bend.playAutomatically = false;
  // Book sets the speed of both clips and plays them by these names, so both must exist. At its
  // speed of 2 the one-second length lasts half a second, and ClampForever then holds the end
  // pose.
  for (const char* name : {"RL", "LR"}) {
    auto clip = std::make_shared<AnimationClip>(name, WrapMode::ClampForever);
    clip->SetLength(1.0f);
    bend.AddClip(clip);
  }
  return leaf.transform();
}

// The button has to be a child of the book, because turn requests travel upwards by name. The
// direction has the meaning it has in Book::TurnPage: -1 opens the next leaf, 1 turns one back.
GameObject& AddPageButton(Scene& s, GameObject& book, const char* name, float x, int direction) {
  GameObject& button = s.CreateObject(name, book);
  button.transform().SetLocalPosition({x, 0.02f, 0});
  button.AddComponent<BoxCollider>().size = Vector3(0.2f, 0.02f, 0.28f);
  button.AddComponent<PageTurn>().direction = direction;
  return button;
}

Book& AddBook(Scene& s) {
  GameObject& book = s.CreateObject("Book");
  book.transform().SetPosition({0, 1.1f, 0.8f});
  AudioSource& audio = book.AddComponent<AudioSource>();
  audio.playOnAwake = false;
  Book& component = book.AddComponent<Book>();
  component.openCloseSound = Sounds::Get("book_close");
  component.pageTurnSound = Sounds::Get("page_rustle");
  // Added in index order, since Book takes a leaf's place in this list as its page number.
  for (int i = 0; i < kLeaves; ++i) component.pageLeaf.push_back(AddLeaf(s, book, i));
  BookControl& control = book.AddComponent<BookControl>();
  control.controlWithKeys = true;
  // Without this the key control would read the virtual page buttons instead of w, s and the
  // arrows.
  control.isVertical = true;
  // Left turns forward and right turns back, as the virtual page buttons do.
  GameObject& left = AddPageButton(s, book, "BookLeftPage", -0.12f, -1);
  // At 0.12 to either side and 0.2 wide, the buttons cover -0.22 to -0.02 and 0.02 to 0.22, so a
  // tap near the middle falls on neither.
  GameObject& right = AddPageButton(s, book, "BookRightPage", 0.12f, 1);
  // The handler keeps Refs, not plain references, and tests them when the book closes, so it does
  // not rely on the buttons still being there.
  Ref<GameObject> leftRef(left), rightRef(right);
  component.BookClose.Add([leftRef, rightRef] {
    Debug::Log("Book closed");
    for (const Ref<GameObject>& button : {leftRef, rightRef})
      if (GameObject* b = button.Get()) b->SetActive(false);
  });
  return component;
}
}  // namespace

void BuildBookFixture(Scene& s) {
  GameObject& floor = s.CreateObject("Floor");
  floor.AddComponent<BoxCollider>().size = Vector3(10, 1, 10);
  // The box is 1 thick, so its top is at y = 0.
  floor.transform().SetPosition({0, -0.5f, 0});
  GameObject& spawn = s.CreateObject("playerSpawnPoint");
  spawn.transform().SetPosition({0, 1, 0});

  PlayerController& player = AddPlayer(s);
  Book& book = AddBook(s);

  GameObject& controllerObject = s.CreateObject("GameController");
  GameControll& controller = controllerObject.AddComponent<GameControll>();
  controller.player = player;
  controller.playerSpawnPoint = spawn.transform();
  controller.lifeCount = 3;
  controller.book = book.gameObject();
  // Found by name, so these strings must match the ones given to AddPageButton.
  controller.BookLeftPage = s.Find("BookLeftPage");
  controller.BookRightPage = s.Find("BookRightPage");
  player.gameControll = controller;
  // The book first; a second task keeps the level from being won (and the book hidden) meanwhile.
  Tasks read, sit;
  read.taskState = TaskState::bookRead;
  read.taskdes = "Read the book to the baby";
  sit.taskState = TaskState::PlayerSitting;
  sit.taskdes = "Sit down";
  // The first entry in levelData, so it is level 0; the reading task stands before the sitting
  // one.
  controller.Levelmanger.levelData.push_back({{read, sit}});
}

}  // namespace game
