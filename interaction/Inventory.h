#pragma once
// The player's hand: holds at most one object.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace game {

class BabyBehaviour;
class Interact;
class ItemsDatabase;

class Inventory : public platform::Component {
 public:
  platform::Ref<platform::Camera> cam;  // its forward is the throw direction
  platform::Ref<Interact> interact;
  std::vector<platform::Ref<platform::Transform>> handsPos;
  platform::Ref<ItemsDatabase> database;
  int32_t CurrentItemID = -1;
  platform::Ref<platform::GameObject> CurrentItem;
  int32_t itemCameraLayerID = 0;  // layer of a held object
  int32_t itemLayerID = 0;        // layer of a dropped object
  int32_t currentHandPos = 0;
  platform::Ref<platform::Image> DropButton;
  platform::Ref<platform::GameObject> nappy;  // shown on the changing table

  void Awake() override;
  // Keeps what is carried on the near side of walls, and lets go of it when it is hidden.
  void LateUpdate() override;

  // Pick up; ignored while something is held.
  void AddItem(int32_t ID, platform::GameObject& ItemGO);
  // Destroys the held object.
  void RemoveItem();
  // Drops the held object (the "Drop" button, a catch, a vanish trigger).
  void DropingItems();
  // The same, for the on-screen drop button.
  void DropItem();
  void PlayItemAnim(const std::string& animName);
  // Index of the first record with that id, or -1.
  int GetDatabaseID(int32_t id) const;

 private:
  void PickUpBaby(BabyBehaviour& baby);
  void DropBaby(platform::GameObject& baby);
  // Whether the baby takes the dropped bottle or nappy: only then is it used up.
  bool BabyTakes(const platform::GameObject& careItem) const;
  void UseOnBaby(platform::GameObject& careItem);
  // A toss along the camera's forward at the same speed whatever the mass.
  void Throw(platform::GameObject& object);
  void KeepHeldClearOfWalls();
  // Empties the hand of an object that something else hid.
  void LetGoOfHidden(platform::GameObject& held);
};

}  // namespace game
