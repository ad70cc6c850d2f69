/*
 * Owns the SDL video subsystem, a window and its GL context, and wraps size queries, buffer swaps
 * and vertical sync. Open acquires the three in that order, and the destructor gives back
 * whichever of them were obtained, in reverse. A failed Open therefore needs no cleanup of its
 * own, but the window may already exist then, so isOpen alone does not prove that a context does.
 */
#include "platform/window/SdlWindow.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace platform::window {

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  videoInitialised_ = true;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  // The version query needs a current context, which SDL_GL_CreateContext provides; the short
  // circuit skips the query when creation failed.
  if (!context_ || epoxy_gl_version() < 33) {
    error = std::string("no OpenGL 3.3 core context: ") + (context_ ? "version too old" : SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  return true;
}

int SdlWindow::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlWindow::SetSwapInterval(int interval) {
  // The field starts at -100, so the first request, even for 0, reaches SDL.
  if (interval == swapInterval_) return;
  swapInterval_ = interval;
  SDL_GL_SetSwapInterval(interval);
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode;
  // SDL reports a rate of 0 when it is unspecified, so 60 stands in for that and for a failed
  // query.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace platform::window
