/*
 * Starts one Xvfb server on the first request and keeps it for the rest of the test program. The
 * server reports its display number through a pipe, and the environment variables set from it
 * reach SDL in this process and in any child started later. googletest's global teardown stops the
 * server.
 */
#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace window_tests {

namespace {
class XvfbServer : public ::testing::Environment {
 public:
  void Start() {
    if (started_) return;
    // Set before the attempt, so a failed start is not repeated; later callers get the stored
    // error and an empty display name.
    started_ = true;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      error_ = "cannot make a pipe for Xvfb";
      return;
    }
    // Xvfb picks a free display itself and writes its number to the pipe.
    std::string fd = std::to_string(pipeFds[1]);
    // -noreset keeps the server going after its last client leaves, which happens between tests
    // that open and close their windows.
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read below would wait forever if Xvfb
    // died without writing.
    close(pipeFds[1]);
    if (failed) {
      close(pipeFds[0]);
      error_ = "cannot start Xvfb (install the package xvfb)";
      pid_ = 0;
      return;
    }
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) {
      error_ = "Xvfb did not report a display";
      return;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The 0 keeps an audio driver chosen by the caller, while the display and video driver above
    // are overwritten.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  void TearDown() override {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  const std::string& display() const { return display_; }
  const std::string& error() const { return error_; }

 private:
  bool started_ = false;
  pid_t pid_ = 0;
  std::string display_, error_;
};

// Registered during static initialization, before the tests run; googletest owns the object and
// deletes it.
XvfbServer* server = static_cast<XvfbServer*>(::testing::AddGlobalTestEnvironment(new XvfbServer));
}  // namespace

const std::string& VirtualDisplay(std::string* error) {
  server->Start();
  if (error) *error = server->error();
  return server->display();
}

}  // namespace window_tests
