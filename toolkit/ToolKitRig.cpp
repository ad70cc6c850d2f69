/*
 * Builds the toolkit's object for a scene and fills it with clips, audio sources and share texts.
 * AddToolKit creates the components first, then points the toolbox at the others, and only then
 * sets up sound and sharing. AddSwitchIcon is a separate, later step, since it needs both a button
 * and the sound manager that AddToolKit returned.
 */
#include "toolkit/ToolKitRig.h"

#include <string>

#include "platform/audio/Sounds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Icons.h"
#include "platform/ui/UIFactory.h"
#include "toolkit/GameIcon.h"
#include "toolkit/ToolKitBuildSettings.h"

namespace game::toolkit {

using namespace platform;

namespace {
// The order sets the effect numbers: entry i becomes clip i and the child "Sound i", so moving an
// entry changes which sound a number plays.
const char* const kEffectClips[] = {"click", "pickup", "start_game"};

// Turning playOnAwake off keeps the source silent until something plays it.
AudioSource& AddSource(GameObject& parent, const std::string& name, ClipRef clip) {
  AudioSource& source = parent.scene().CreateObject(name, parent).AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.SetClip(std::move(clip));
  return source;
}

void SetUpSoundManager(ToolKit_SoundManager& sound, GameObject& root) {
  sound.SoundManager_MenuMusicClip = Sounds::Get("menu_music");
  sound.SoundManager_GamePlayMusicClip = Sounds::Get("drone");
  sound.SoundManager_GameCompleteMusicClip = Sounds::Get("win");
  sound.SoundManager_GameOverMusicClip = Sounds::Get("lose");
  AudioSource& music = AddSource(root, "Music", sound.SoundManager_MenuMusicClip);
  music.loop = true;
  // Puts the source on the bus whose volume the music level and switch control.
  music.bus = AudioBus::Music;
  sound.SoundManager_Music_AudioSource = music;
  for (int i = 0; i < int(std::size(kEffectClips)); ++i) {
    // The clip is pushed before its source is made, because the source takes it from back(). Both
    // lists grow by one each turn, so clip i and source i stay a pair.
    sound.SoundManager_SoundClips.push_back(Sounds::Get(kEffectClips[i]));
    sound.SoundManager_Sound_AudioSource.push_back(
        AddSource(root, "Sound " + std::to_string(i), sound.SoundManager_SoundClips.back()));
  }
}

void SetUpShare(ToolKit_Share& share) {
  share.GameIcon = GameIcon();
  share.GameURL = build_settings::kGameURL;
  share.MoreGamesURL = build_settings::kMoreGamesURL;
  share.PrivacyUrl = build_settings::kPrivacyUrl;
  share.Subject = build_settings::kShareSubject;
  share.Content = build_settings::kShareContent;
}
}  // namespace

ToolKitRig AddToolKit(Scene& scene) {
  GameObject& root = scene.CreateObject("ToolKit");
  // The rig holds references and owns nothing: the components belong to the "ToolKit" object, so
  // the rig must not be used after that object is gone.
  ToolKitRig kit{root.AddComponent<ToolKit_ToolBox>(), root.AddComponent<ToolKit_DB>(),
                 root.AddComponent<ToolKit_SoundManager>(), root.AddComponent<ToolKit_Share>()};
  kit.toolBox.DB = kit.db;
  kit.toolBox.SoundManager = kit.soundManager;
  kit.toolBox.Share = kit.share;
  SetUpSoundManager(kit.soundManager, root);
  SetUpShare(kit.share);
  return kit;
}

void AddSwitchIcon(ToolKit_SoundManager& sound, Button& button, Switch which) {
  const Color on = Color::white(), off{0.55f, 0.57f, 0.62f, 1.0f};
  bool isSound = which == Switch::Sound;
  // Index 0 is the off sprite and 1 the on sprite. The note has the same shape in both, so only
  // the grey tells them apart, while the speaker also changes to its muted shape.
  std::array<SpritePtr, 2> sprites{Sprites::Icon(isSound ? IconShape::SpeakerMuted : IconShape::MusicNote, 64, off),
                                   Sprites::Icon(isSound ? IconShape::Speaker : IconShape::MusicNote, 64, on)};
  // The icon starts with the on sprite; the stored switch is not read here.
  Image& icon = UI::CreateImage(button.gameObject(), "Icon", UI::kLeft, {48, 48}, {16, 0}, sprites[1]);
  // The icon lies over the button, so it must not take the pointer in the button's place.
  icon.raycastTarget = false;
  (isSound ? sound.Sound_Manager_Sound_Image : sound.Sound_Manager_Music_Image) = icon;
  (isSound ? sound.Sound_Manager_Sound_On_Off_Btn_Image : sound.Sound_Manager_Music_On_Off_Btn_Image) = sprites;
}

}  // namespace game::toolkit
