#pragma once
// Writes the saveable objects of the gameplay scene and the lives to <persistent data>/save.xml
// when the player saves and leaves, and puts them back when the player continues. Sits on the
// game controller's object.
//
// A save names the level it was written in and lists every saveable object that still exists,
// shown or not yet shown; it is restored once ("LoadGame" is cleared at every level start) and
// only into that level. An object first shown after the restore takes its saved state then, or
// is removed when the save no longer lists it (it was used up).
//
// A save replaces the file whole and atomically; a failed one keeps the old file, says so on the
// controller's info bar and stays in the level. A damaged or foreign file restores nothing (the
// whole file is checked before the scene is touched), is reported once and moved to
// save.xml.bad (.bad.2, ... when one is kept already), so the next start plays as authored
// instead of failing again. A file that cannot be read (no permission, a FIFO or a device in
// its place) is reported and left alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "save/ObjectSaveID.h"

namespace platform {
class Button;
class Scene;
}  // namespace platform

namespace game {

class Night;

class SaveGameManager : public platform::Component {
 public:
  static constexpr const char kSaveFailedText[] = "The game could not be saved!";
  static constexpr double kSaveFailedSeconds = 3.0;  // real time the info bar holds the message

  // Registered objects, in registration order.
  std::vector<platform::Ref<ObjectSaveID>> objectsToSave;
  // Where saved objects may stand (the house with a margin), authored by the scene; without it
  // any finite position not absurdly far out is taken.
  std::optional<SaveArea> houseArea;
  // Offered (interactable) only while the night may be saved.
  platform::Ref<platform::Button> saveButton;

  // The scene's manager (looked up once per scene), or nullptr when it has none.
  static SaveGameManager* Of(platform::Scene& scene);

  void Awake() override;
  // Continues the saved game when "LoadGame" is 1 and the file exists, then clears "LoadGame".
  void Start() override;
  void Update() override;

  // Adds an object shown for the first time; after a restore it is restored as it comes. An id
  // another registered object already has is named in an error line.
  void Register(ObjectSaveID& object);
  // The level index a save file names; none for a file without one (or without a file).
  static std::optional<int32_t> SavedLevel(const std::string& path);
  static std::string DefaultPath();

  // Writes the file, then leaves for the main menu; on failure stays in the level.
  void Save();
  // Reads the file and restores the scene; false when nothing was restored.
  bool Load();
  // Restores every registered object and the lives from the root "gen". Returns what is wrong
  // with it, or an empty string once everything is restored; on a problem nothing changed.
  std::string LoadSceneData(pugi::xml_node gen);
  // The first "instance" of `gen` whose "id" is the objectID of objectsToSave[index].
  pugi::xml_node CheckObjectID(int index, pugi::xml_node gen);

  const std::string& path() const { return path_; }
  SaveRules Rules() const { return SaveRules{houseArea}; }

 private:
  const ObjectSaveID* RegisteredWithId(int32_t id) const;
  bool IsForThisLevel(pugi::xml_node gen, std::string& problem) const;
  void AddUnshownObjects(pugi::xml_node gen) const;
  void RestoreLateComer(ObjectSaveID& object, pugi::xml_node gen, int index, bool removeWhenMissing);
  void RejectFile(const std::string& problem);
  void ShowSaveFailed();
  platform::Routine HoldSaveFailedMessage();

  std::string path_;
  platform::Ref<Night> controller_;
  SaveIndex index_;  // of the "gen" being restored
  // The file the level was continued from, for objects shown later.
  std::unique_ptr<pugi::xml_document> restored_;
  bool restoredListsUnshown_ = false;  // written with the level index: lists unshown objects too
  platform::RoutineId messageHold_;
};

}  // namespace game
