/*
 * Writes the game icon to a picture file from a routine and reports the result in the log and on
 * an optional notice. A second routine hides that notice later.
 */
#include "toolkit/ToolKit_Share.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "toolkit/PngFile.h"

namespace game {

using namespace platform;

// The icon is taken by value, so the routine keeps its own reference while it waits for the end of
// the frame.
Routine ToolKit_Share::WriteIconAtEndOfFrame(SpritePtr icon) {
  co_await EndOfFrame();
  std::string path = SharedImagePath();
  std::error_code ec;
  // With ec passed, a folder that cannot be created does not throw; the write below then reports
  // the failure.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string error;
  if (WritePngAtomically(path, icon->width, icon->height, icon->pixels, error)) {
    Debug::Log("shared picture written to " + path);
    ShowNotice("Picture saved to " + path);
  } else {
    Debug::LogError("ToolKit_Share: the shared picture was not written: " + error);
    ShowNotice("The picture could not be saved: " + error);
  }
}

void ToolKit_Share::ShowNotice(std::string text) {
  Text* notice = Notice.Get();
  if (!notice) return;
  notice->text = std::move(text);
  notice->gameObject().SetActive(true);
  // A second share restarts the time instead of being hidden early by the first one's end.
  StopRoutine(noticeRoutine_);
  noticeRoutine_ = StartRoutine(HideNoticeLater());
}

Routine ToolKit_Share::HideNoticeLater() {
  co_await WaitSeconds(NoticeSeconds);
  // The notice is looked up again because it may have gone during the wait.
  if (Text* notice = Notice.Get()) notice->gameObject().SetActive(false);
}

void ToolKit_Share::Share_Share_Btn() {
  if (!GameIcon || GameURL.empty() || Subject.empty() || Content.empty()) return;
  StartRoutine(WriteIconAtEndOfFrame(GameIcon));
}

std::string ToolKit_Share::SharedImagePath() { return Application::temporaryCachePath() + "/shared img.png"; }

}  // namespace game
