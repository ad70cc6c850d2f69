#pragma once
// The build's addresses and share texts, and the share button: it writes the game icon as
// "shared img.png" in the temporary cache folder after the end of the frame, and tells the player
// where it went on its notice for a few seconds.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class ToolKit_Share : public platform::Component {
 public:
  platform::SpritePtr GameIcon;
  std::string GameURL;       // store page, opened by the rate-us handler
  std::string MoreGamesURL;
  std::string PrivacyUrl;
  std::string Subject;
  std::string Content;
  // "Picture saved to PATH" or why not; optional (shown on its object, hidden after NoticeSeconds).
  platform::Ref<platform::Text> Notice;
  float NoticeSeconds = 4;

  // Starts the icon write when the icon, GameURL, Subject and Content are all set; otherwise
  // does nothing.
  void Share_Share_Btn();

  // Where the picture goes: the temporary cache folder + "/shared img.png".
  static std::string SharedImagePath();

 private:
  platform::Routine WriteIconAtEndOfFrame(platform::SpritePtr icon);
  void ShowNotice(std::string text);
  platform::Routine HideNoticeLater();

  platform::RoutineId noticeRoutine_{};
};

}  // namespace game

// The file is replaced atomically (temporary file, flush, rename): a failed write is logged and
// leaves the previous picture in place. Nothing is handed on to a system share sheet.
