#include "save/SaveGameManager.h"

#include <pugixml.hpp>

#include <filesystem>
#include <optional>

#include "common/PrefKeys.h"
#include "common/SceneRefs.h"
#include "night/Night.h"
#include "platform/core/Application.h"
#include "platform/core/KeptAside.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "save/AtomicFile.h"
#include "save/SaveValues.h"

namespace game {

using namespace platform;
namespace sv = savevalues;

namespace {

// Which manager a scene's ObjectSaveIDs register with. Objects earlier in the hierarchy than the
// controller are shown before the manager wakes up, so the first lookup searches the scene.
struct SaveManagerSlot : SceneExtension {
  explicit SaveManagerSlot(Scene&) {}
  Ref<SaveGameManager> manager;
  bool searched = false;
};

struct TextWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string SaveText(const pugi::xml_document& document) {
  TextWriter writer;
  document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.text);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

SaveGameManager* SaveGameManager::Of(Scene& scene) {
  SaveManagerSlot& slot = scene.Extension<SaveManagerSlot>();
  if (!slot.manager && !slot.searched) {
    slot.searched = true;
    for (GameObject* object : scene.ObjectsInHierarchyOrder())
      if (SaveGameManager* manager = object->GetComponent<SaveGameManager>()) {
        slot.manager = manager;
        break;
      }
    if (!slot.manager) Debug::LogWarning("scene " + scene.name() + " has no SaveGameManager; its objects are not saved");
  }
  return slot.manager.Get();
}

std::string SaveGameManager::DefaultPath() { return Application::persistentDataPath() + "/save.xml"; }

void SaveGameManager::Awake() {
  path_ = DefaultPath();
  controller_ = GetComponent<Night>();
  gameObject().scene().Extension<SaveManagerSlot>().manager = this;
}

void SaveGameManager::Start() {
  bool continuing = PlayerPrefs::HasKey(keys::kLoadGame) && PlayerPrefs::GetInt(keys::kLoadGame) == 1;
  // A save is continued once: trying again, the next level and level selection start afresh.
  if (continuing) PlayerPrefs::SetInt(keys::kLoadGame, 0);
  if (continuing && FileExists(path_) && Load()) Debug::Log("GameLoaded!");
}

void SaveGameManager::Update() {
  Button* button = saveButton.Get();
  Night* controller = controller_.Get();
  if (button && controller) button->interactable = controller->SaveAllowed();
}

const ObjectSaveID* SaveGameManager::RegisteredWithId(int32_t id) const {
  for (const Ref<ObjectSaveID>& registered : objectsToSave)
    if (const ObjectSaveID* o = registered.Get(); o && o->objectID == id) return o;
  return nullptr;
}

void SaveGameManager::Register(ObjectSaveID& object) {
  // Both stay registered, and a restore gives both the first element with the id; the line
  // names the scene's mistake.
  if (const ObjectSaveID* owner = RegisteredWithId(object.objectID))
    Debug::LogError("save id " + sv::FormatInt(object.objectID) + " of " + object.name() + " is already " +
                    owner->name() + "'s; a restore gives both the first saved state with that id");
  objectsToSave.emplace_back(&object);
  if (restored_)
    RestoreLateComer(object, restored_->document_element(), int(objectsToSave.size()) - 1, restoredListsUnshown_);
}

void SaveGameManager::Save() {
  Night* controller = controller_.Get();
  if (!controller) {
    ReportMissing(*this, "GameControll");
    return;
  }
  if (!controller->SaveAllowed()) {
    Debug::LogWarning("Not saved: a catch is under way or the level is lost");
    return;
  }
  pugi::xml_document document;
  pugi::xml_node gen = document.append_child("gen");
  gen.append_attribute("level").set_value(sv::FormatInt(controller->Level()).c_str());
  for (const Ref<ObjectSaveID>& object : objectsToSave)
    if (const ObjectSaveID* o = object.Get()) o->GetElement(gen);
  AddUnshownObjects(gen);
  gen.append_child("lifes").text().set(sv::FormatInt(controller->Lives()).c_str());

  std::string error;
  if (!atomicfile::Replace(path_, SaveText(document), error)) {
    Debug::LogError("The game could not be saved, the previous save is kept: " + error);
    StopRoutine(messageHold_);
    messageHold_ = StartRoutine(HoldSaveFailedMessage());
    return;
  }
  Debug::Log(path_);
  controller->MainMenuExit(1);
}

// Objects not shown yet (a key that appears once a puzzle is solved) are listed too, so that on
// continuing one missing from the file can only have been used up.
void SaveGameManager::AddUnshownObjects(pugi::xml_node gen) const {
  for (GameObject* object : gameObject().scene().ObjectsInHierarchyOrder())
    if (const ObjectSaveID* saveId = object->GetComponent<ObjectSaveID>(); saveId && !saveId->shownOnce())
      saveId->GetElement(gen);
}

bool SaveGameManager::IsForThisLevel(pugi::xml_node gen, std::string& problem) const {
  pugi::xml_attribute level = gen.attribute("level");
  if (!level) return true;  // written before saves named their level: the selected one
  std::optional<int32_t> saved = sv::ParseInt(level.value());
  if (!saved) {
    problem = "\"level\" is not an integer: \"" + std::string(level.value()) + "\"";
    return false;
  }
  int32_t selected = PlayerPrefs::GetInt(keys::kSelectedLevel);
  if (*saved == selected) return true;
  Debug::Log("The save is of level " + sv::FormatInt(*saved) + ", not of level " + sv::FormatInt(selected) +
             "; the level starts as authored");
  return false;
}

std::optional<int32_t> SaveGameManager::SavedLevel(const std::string& path) {
  std::string error;
  atomicfile::ReadFailure failure{};
  std::optional<std::string> text =
      FileExists(path) ? atomicfile::Read(path, savefile::kMaxBytes, error, failure) : std::nullopt;
  if (!text) return std::nullopt;
  pugi::xml_document document;
  std::string problem;
  pugi::xml_node gen = savefile::ParseRoot(*text, document, problem);
  return gen ? sv::ParseInt(gen.attribute("level").value()) : std::nullopt;
}

bool SaveGameManager::Load() {
  restored_.reset();
  if (!FileExists(path_)) {
    Debug::Log("Save file not found!");
    return false;
  }
  std::string error;
  atomicfile::ReadFailure failure{};
  std::optional<std::string> text = atomicfile::Read(path_, savefile::kMaxBytes, error, failure);
  if (!text && failure != atomicfile::ReadFailure::TooLarge) {
    Debug::LogError("The save file could not be read, nothing restored: " + error);
    return false;
  }
  // On the heap: objects shown later are restored from it, through nodes that must stay put.
  auto document = std::make_unique<pugi::xml_document>();
  std::string problem;
  pugi::xml_node gen = text ? savefile::ParseRoot(*text, *document, problem) : pugi::xml_node();
  if (!text) {
    problem = error;
  } else if (gen && IsForThisLevel(gen, problem)) {
    problem = LoadSceneData(gen);
  } else if (gen && problem.empty()) {
    return false;  // another level's save stays for that level
  }
  if (problem.empty()) {
    restoredListsUnshown_ = bool(gen.attribute("level"));
    restored_ = std::move(document);
    return true;
  }
  RejectFile(problem);
  return false;
}

std::string SaveGameManager::LoadSceneData(pugi::xml_node gen) {
  // The index points into the caller's document, so it must not outlive this call.
  struct ForgetIndex {
    SaveIndex& index;
    ~ForgetIndex() { index.Clear(); }
  } forget{index_};

  // Everything is parsed and checked first: a bad file must leave the scene as authored.
  std::vector<Ref<ObjectSaveID>> objects;
  std::vector<RestoreTarget> targets;
  for (const Ref<ObjectSaveID>& ref : objectsToSave)
    if (ObjectSaveID* object = ref.Get()) {
      objects.push_back(ref);
      targets.push_back(object->Target());
    }
  std::string problem;
  std::optional<CheckedSave> save = savefile::Check(gen, targets, Rules(), index_, problem);
  if (!save) return problem;

  Debug::Log(sv::FormatInt(save->lifes));
  if (Night* controller = controller_.Get()) controller->SetLives(save->lifes);
  else ReportMissing(*this, "GameControll");
  const size_t registered = objectsToSave.size();
  for (size_t i = 0; i < objects.size(); ++i) {
    ObjectSaveID* object = objects[i].Get();
    if (!object) continue;
    // Removal happens at the end of the frame, so the list keeps its length meanwhile.
    if (save->states[i]) object->Restore(*save->states[i]);
    else Destroy(object->gameObject());
  }
  // Restore hooks may show objects that register only now; they are restored as they come.
  for (size_t i = registered; i < objectsToSave.size(); ++i)
    if (ObjectSaveID* object = objectsToSave[i].Get()) RestoreLateComer(*object, gen, int(i), true);
  return {};
}

void SaveGameManager::RestoreLateComer(ObjectSaveID& object, pugi::xml_node gen, int index, bool removeWhenMissing) {
  pugi::xml_node element = CheckObjectID(index, gen);
  if (!element) {
    if (removeWhenMissing) Destroy(object.gameObject());
    return;
  }
  SavedState state;
  std::string problem;
  if (savefile::ReadInstance(element, object.Target(), Rules(), state, problem)) object.Restore(state);
  else Debug::LogError("The save file is damaged: " + problem + "; " + object.name() + " keeps its state");
}

pugi::xml_node SaveGameManager::CheckObjectID(int index, pugi::xml_node gen) {
  if (index < 0 || size_t(index) >= objectsToSave.size()) return {};
  const ObjectSaveID* object = objectsToSave[size_t(index)].Get();
  if (!object) return {};
  if (index_.Indexes(gen)) return index_.Find(object->objectID);
  // Outside a restore there is no index: the same search, element by element.
  for (pugi::xml_node instance : gen.children("instance"))
    if (sv::ParseInt(instance.attribute("id").value()) == object->objectID) return instance;
  return {};
}

void SaveGameManager::RejectFile(const std::string& problem) {
  // Moved rather than copied: a copy would leave the bad file in place to fail again at every
  // level start (continuing stays on until a new game), and a rename cannot half-happen.
  std::string error;
  std::optional<std::string> kept = MoveAside(path_, ".bad", error);
  const std::string where = kept ? "the file is kept as " + *kept : "it stays at " + path_ + " (" + error + ")";
  Debug::LogError("The save file is damaged: " + problem + "; nothing restored, " + where);
}

void SaveGameManager::ShowSaveFailed() {
  Night* controller = controller_.Get();
  if (controller && !controller->ShowInfo(kSaveFailedText)) ReportMissing(*controller, "infoBar");
}

// The interaction ray hides the info bar in every frame it points at nothing, so the message is
// put back after each Update for a few seconds; real time, as the game may be paused.
Routine SaveGameManager::HoldSaveFailedMessage() {
  const double until = Time::unscaledTime() + kSaveFailedSeconds;
  do {
    ShowSaveFailed();
    co_await NextFrame();
  } while (Time::unscaledTime() < until);
  Night* controller = controller_.Get();
  if (controller && controller->InfoText() == kSaveFailedText) controller->HideInfo();
}

}  // namespace game
