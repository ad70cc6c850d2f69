#pragma once
// The SDL2 window with its OpenGL 3.3 core context.
#include <string>

#include "platform/ui/Sprite.h"

struct SDL_Window;

namespace platform::window {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool debugDraw = false;  // colliders and the navigation mesh over the picture
  int drawEvery = 1;       // frames per drawn picture: scripted runs that need no smooth motion skip the rest
  std::string title = "Nightsitter";
  std::string fontPath{};  // the interface font; empty: the system's DejaVu Sans
  SpritePtr icon{};        // the title bar's and task switcher's picture; none: the desktop's default
};

class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // False with `error` set when there is no display or no OpenGL 3.3 core context.
  bool Open(const WindowOptions& options, std::string& error);
  bool isOpen() const { return window_ != nullptr; }
  void SetIcon(const Sprite& icon);

  // Drawable size in pixels.
  int width() const;
  int height() const;
  // 0 = no vertical sync, 1 = every refresh; applied only when it changes.
  void SetSwapInterval(int interval);
  void Present();
  int refreshRate() const;
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int swapInterval_ = -100;
};

}  // namespace platform::window
