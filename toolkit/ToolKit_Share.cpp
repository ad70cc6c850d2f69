/*
 * Writes the game icon to a picture file from a routine, so a press returns before the file exists
 * and the outcome appears only in the log.
 */
#include "toolkit/ToolKit_Share.h"

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "toolkit/PngFile.h"

namespace game {

using namespace platform;

namespace {
// The icon is taken by value because the routine outlives the call that starts it.
Routine WriteIconAtEndOfFrame(SpritePtr icon) {
  co_await EndOfFrame();
  std::string path = ToolKit_Share::SharedImagePath();
  std::error_code ec;
  // The error code keeps a failure from throwing; the write below then reports the problem.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::string error;
  if (WritePngAtomically(path, icon->width, icon->height, icon->pixels, error))
    Debug::Log("shared picture written to " + path);
  else
    Debug::LogError("ToolKit_Share: the shared picture was not written: " + error);
}
}  // namespace

void ToolKit_Share::Share_Share_Btn() {
  if (!GameIcon || GameURL.empty() || Subject.empty() || Content.empty()) return;
  StartRoutine(WriteIconAtEndOfFrame(GameIcon));
}

std::string ToolKit_Share::SharedImagePath() { return Application::temporaryCachePath() + "/shared img.png"; }

}  // namespace game
