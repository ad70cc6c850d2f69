#pragma once
// The build's addresses and share texts, and the share button: it writes the game icon as
// "shared img.png" in the temporary cache folder after the end of the frame.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace game {

class ToolKit_Share : public platform::Component {
 public:
  platform::SpritePtr GameIcon;
  std::string GameURL;       // store page, opened by the rate-us handler
  std::string MoreGamesURL;
  std::string PrivacyUrl;
  std::string Subject;
  std::string Content;

  // Starts the icon write when the icon, GameURL, Subject and Content are all set; otherwise
  // does nothing.
  void Share_Share_Btn();

  // Where the picture goes: the temporary cache folder + "/shared img.png".
  static std::string SharedImagePath();
};

}  // namespace game

// The file is replaced atomically (temporary file, flush, rename): a failed write is logged and
// leaves the previous picture in place. Nothing is handed on to a system share sheet.
