#include "VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace window_tests {

namespace {
class XvfbServer : public ::testing::Environment {
 public:
  void Start() {
    if (started_) return;
    started_ = true;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      error_ = "cannot make a pipe for Xvfb";
      return;
    }
    // Xvfb picks a free display itself and writes its number to the pipe. It must not outlive
    // this program, even one that crashes, nor hold on to its output.
    const std::string fd = std::to_string(pipeFds[1]);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(pipeFds[0]);
      int devNull = open("/dev/null", O_RDWR);
      for (int stdio : {0, 1, 2}) dup2(devNull, stdio);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeFds[1]);
    if (pid_ < 0) {
      close(pipeFds[0]);
      error_ = "cannot start Xvfb";
      pid_ = 0;
      return;
    }
    std::string number;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) {
      error_ = "Xvfb did not start (install the package xvfb)";
      return;
    }
    display_ = ":" + number;
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // SDL probes EGL on X11 although the window uses GLX; Mesa's EGL probe loads and unloads a
    // driver that keeps an allocation, which the leak checker can then only report as an
    // unknown module. With no EGL vendor listed the probe ends at once.
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/dev/null", 0);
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

XvfbServer* server = static_cast<XvfbServer*>(::testing::AddGlobalTestEnvironment(new XvfbServer));
}  // namespace

const std::string& VirtualDisplay(std::string* error) {
  server->Start();
  if (error) *error = server->error();
  return server->display();
}

}  // namespace window_tests
