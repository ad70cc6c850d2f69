// The living room, behind the key-locked door: the piano with its music stand, and the armchair
// the sitter rests in.
#include "care/BabyDisappear.h"
#include "care/ChairSit.h"
#include "care/ChairUse.h"
#include "interaction/InteractCallEvent.h"
#include "interaction/ItemHolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sounds.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshIgnore.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Models.h"
#include "player/PlayerController.h"
#include "scenes/gameplay/PlayerRig.h"
#include "scenes/gameplay/PropParts.h"
#include "scenes/gameplay/Props.h"

namespace scenes {

using namespace platform;

namespace {

void Piano(Scene& scene, PlayerRig& rig, Props& props) {
  Vector3 at{-7.6f, 0, -3.6f};
  GameObject& piano = parts::Place(Models::Piano(scene), "Piano", at, 90);
  parts::Solid(piano, {0, 0.65f, -0.05f}, {1.52f, 1.3f, 0.55f});
  AudioSource& music = piano.AddComponent<AudioSource>();
  music.SetClip(Sounds::Get("piano_tune"));
  music.spatialBlend = 1;
  music.minDistance = 2;
  music.SetEnabled(false);
  props.pianoPlay = music;

  GameObject& seat = parts::Spot(scene, "PianoBench", at + Vector3(0.75f, 0.5f, 0), 90);
  props.pianoSeat = seat.transform();
  parts::Place(Models::Bench(scene), "PianoStool", at + Vector3(0.75f, 0, 0), 90);

  // Playing: the keys answer only once the music sheet stands on the rack.
  GameObject& keys = parts::Spot(scene, "PianoKeys", at + Vector3(0.25f, 0.8f, 0), 90);
  keys.AddComponent<SphereCollider>().radius = 0.3f;
  game::BabyDisappear& play = keys.AddComponent<game::BabyDisappear>();
  play.Piano = seat.transform();
  game::InteractCallEvent& press = keys.AddComponent<game::InteractCallEvent>();
  press.interactEvent.Add(Ref<game::BabyDisappear>(play), &game::BabyDisappear::onpianoPlay);
  // Played (the keys put themselves away), the tune ends the vanishing for good: the volumes that
  // take the baby away go too, or carrying it to bed would send it off again.
  Ref<GameObject> keysRef(keys);
  Ref<GameObject> volumes(props.vanishVolumes);
  press.interactEvent.Add([keysRef, volumes] {
    if (keysRef && !keysRef->activeSelf() && volumes) volumes->SetActive(false);
  });
  parts::Interactable(keys, "Piano");
  keys.SetActive(false);

  GameObject& stand = parts::Spot(scene, "Music script holder", at + Vector3(0.12f, 1.38f, 0), 90);
  parts::Solid(stand, {0, 0, 0}, {0.5f, 0.08f, 0.12f});
  game::ItemHolder& holder = stand.AddComponent<game::ItemHolder>();
  holder.inventory = rig.inventory;
  holder.needItem = items::kMusicSheet;
  holder.placeforMenuscript = true;
  holder.rot = parts::Spot(scene, "PianoPlayerSpot", at + Vector3(1.1f, 0.92f, 0), -90).transform();
  holder.Music.Add([keysRef] {
    if (keysRef) keysRef->SetActive(true);
  });
  parts::Interactable(stand, "Music script holder", "The rack is empty. There must be sheet music somewhere.");
  props.targets["Piano"] = keys.transform();
  props.targets["MusicStand"] = stand.transform();
}

void Armchair(Scene& scene, PlayerRig& rig, Props& props) {
  Vector3 at{-3.0f, 0, -5.0f};
  GameObject& chair = parts::Place(Models::Armchair(scene), "Armchair", at, 0);
  parts::Solid(chair, {0, 0.45f, 0}, {0.5f, 0.9f, 0.5f});
  game::ChairSit& sit = chair.AddComponent<game::ChairSit>();
  sit.Player = rig.player->gameObject();
  sit.SitTransform = parts::Spot(scene, "ArmchairSeat", at + Vector3(0, 0.75f, 0.05f), 0).transform();
  sit.StandTransform = parts::Spot(scene, "ArmchairStand", at + Vector3(0, 0.92f, 0.9f), 0).transform();
  sit.IsTasking = true;
  game::ChairUse& use = chair.AddComponent<game::ChairUse>();
  use.chair = sit;
  chair.AddComponent<game::InteractCallEvent>().interactEvent.Add(Ref<game::ChairUse>(use), &game::ChairUse::Toggle);
  parts::Interactable(chair, "Armchair");
  props.targets["Armchair"] = chair.transform();
}

// Against the south wall, facing the room: the way in from the door stays clear.
constexpr Vector3 kSofaAt{-5.2f, 0, -5.4f};

void Sofa(Scene& scene) {
  GameObject& sofa = parts::Place(Models::Sofa(scene), "Sofa", kSofaAt, 0);
  parts::Solid(sofa, {0, 0.42f, -0.05f}, {1.9f, 0.85f, 0.85f});
}

}  // namespace

void BuildLivingRoom(Scene& scene, PlayerRig& rig, Props& props) {
  Piano(scene, rig, props);
  Armchair(scene, rig, props);
  Sofa(scene);
  props.babyPlaces["LivingRoom"] = parts::Spot(scene, "BabyPlaceLivingRoom", kSofaAt + Vector3(0, 0.5f, 0)).transform();
  props.waypoints.push_back(parts::Spot(scene, "WaypointLivingRoom", {-4.5f, 0, -3.8f}).transform());
}

}  // namespace scenes
