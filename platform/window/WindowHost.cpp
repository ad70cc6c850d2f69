/*
 * Connects the engine to the window: it opens the GL objects, draws each frame, times it, and
 * takes pictures. Render sets vertical sync, draws, swaps the buffers, records the time since
 * EarlyUpdate and then pumps input. DrawScene either draws straight to the window or goes through
 * the off-screen target at a reduced size. Captures use the same drawing path but read the result
 * back instead of swapping.
 */
#include "platform/window/WindowHost.h"

#include <chrono>
#include <cmath>

#include <epoxy/gl.h>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/InputMapper.h"
#include "platform/window/QualityPreset.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/SceneTarget.h"
#include "platform/window/Screenshot.h"

namespace platform::window {

WindowHost::WindowHost(Engine& engine) : engine_(engine), input_(std::make_unique<InputMapper>()) {}

WindowHost::~WindowHost() {
  // GL objects go before their context, which the window owns.
  renderer_.reset();
  target_.reset();
}

bool WindowHost::Open(const WindowOptions& options, std::string& error) {
  options_ = options;
  if (!window_.Open(options, error)) return false;
  // Both objects make GL calls in Create, so they have to wait for the window's context; the
  // engine learns of the screen only once everything has succeeded.
  renderer_ = std::make_unique<SceneRenderer>();
  target_ = std::make_unique<SceneTarget>();
  if (!renderer_->Create(error) || !target_->Create(error)) return false;
  AppServices& app = engine_.app();
  app.headless = false;
  app.screenWidth = window_.width();
  app.screenHeight = window_.height();
  app.refreshRate = window_.refreshRate();
  return true;
}

namespace {
// A steady clock cannot jump when the system time is changed, so frame times do not turn negative.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

void WindowHost::EarlyUpdate() { frameStart_ = Now(); }

void WindowHost::Render() {
  if (!isOpen()) return;
  window_.SetSwapInterval(engine_.app().vSyncCount > 0 ? 1 : 0);
  DrawFrame(window_.width(), window_.height());
  window_.Present();
  // Measured after the swap, so any wait for vertical sync is included, while input handling is
  // not.
  if (frameStart_ >= 0) stats_.Add(Now() - frameStart_);
  input_->Pump(engine_, window_.handle());
}

void WindowHost::DrawScene(int width, int height) {
  Camera* camera = Camera::main();
  // Without a camera the window is cleared to black, so no stale picture remains.
  if (!camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  SceneView view;
  view.camera = camera;
  view.world = &RenderWorld::Of(engine_);
  view.settings = &RenderSettings::Of(engine_.scenes().GetActiveScene());
  view.quality = QualityFor(engine_.app().qualityLevel());
  view.glowSeconds = engine_.time().unscaledTime;
  // The margin below 1 keeps rounding in the scale from causing a needless off-screen pass.
  bool scaled = view.quality.resolutionScale < 0.999f;
  // At scale 0.75, 1280 x 720 becomes 960 x 540; the minimum of 1 stops a tiny window from
  // rounding to an empty target.
  view.width = scaled ? std::max(1, int(std::lround(width * view.quality.resolutionScale))) : width;
  view.height = scaled ? std::max(1, int(std::lround(height * view.quality.resolutionScale))) : height;
  if (scaled)
    target_->Bind(view.width, view.height);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_->Draw(view);
  // Also leaves framebuffer 0 bound, which CapturePicture reads from.
  if (scaled) target_->PresentTo(width, height);
}

void WindowHost::DrawFrame(int width, int height) {
  if (width <= 0 || height <= 0) return;
  DrawScene(width, height);
}

Picture WindowHost::CapturePicture() {
  if (!isOpen()) return {};
  int w = window_.width(), h = window_.height();
  // Draws afresh because the back buffer's contents are undefined after a swap, and reads before
  // the next one.
  DrawFrame(w, h);
  return ReadFramebuffer(w, h);
}

bool WindowHost::Capture(const std::string& path, std::string& error) {
  if (!isOpen()) {
    error = "there is no window to take a picture of";
    return false;
  }
  return WritePng(path, CapturePicture(), error);
}

}  // namespace platform::window
