/*
 * Turns one engine frame into a picture in the window. Open creates the window first and then the
 * GL objects that draw into it. From then on Render draws the scene, the debug view and the
 * overlays in that order, presents them, and pumps input afterwards. EarlyUpdate leaves a start
 * time that Render reads for the frame statistics. Captures go through the same DrawFrame as the
 * screen and read the pixels back without presenting.
 */
#include "platform/window/WindowHost.h"

#include <chrono>
#include <cmath>

#include <epoxy/gl.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/UISystem.h"
#include "platform/window/AdOverlay.h"
#include "platform/window/AudioDevice.h"
#include "platform/window/DebugDraw.h"
#include "platform/window/FontAtlas.h"
#include "platform/window/InputMapper.h"
#include "platform/window/Painter2D.h"
#include "platform/window/QualityPreset.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/SceneTarget.h"
#include "platform/window/Screenshot.h"
#include "platform/window/UiRenderer.h"

namespace platform::window {

// These three exist from construction on, so ads() and input() can dereference theirs before Open;
// the GL objects have to wait for a window.
WindowHost::WindowHost(Engine& engine)
    : engine_(engine),
      font_(std::make_unique<FontAtlas>()),
      ads_(std::make_unique<AdOverlay>()),
      input_(std::make_unique<InputMapper>()) {
  input_->SetOverlay(ads_.get());
}

WindowHost::~WindowHost() {
  // The sound stops before the mixer goes; GL objects go before their context (the window's).
  sound_.reset();
  renderer_.reset();
  target_.reset();
  painter_.reset();
  ui_.reset();
  debug_.reset();
}

bool WindowHost::Open(const WindowOptions& options, std::string& error) {
  options_ = options;
  if (!window_.Open(options, error)) return false;
  renderer_ = std::make_unique<SceneRenderer>();
  target_ = std::make_unique<SceneTarget>();
  painter_ = std::make_unique<Painter2D>();
  ui_ = std::make_unique<UiRenderer>();
  if (!renderer_->Create(error) || !painter_->Create(error)) return false;
  if (options.debugDraw) {
    debug_ = std::make_unique<DebugDraw>();
    if (!debug_->Create(error)) return false;
  }
  std::string fontError;
  const std::string fontPath = options.fontPath.empty() ? FontAtlas::kDefaultPath : options.fontPath;
  // A font that fails to load is not fatal: the painter gets no atlas and Open still succeeds.
  if (font_->Load(fontPath, fontError)) {
    painter_->SetFontAtlas(font_->width(), font_->height(), font_->pixels().data());
    Debug::Log("interface font: " + fontPath);
  } else {
    Debug::LogError(fontError + "; texts are not drawn (install fonts-dejavu-core)");
  }
  AppServices& app = engine_.app();
  // Reached only once the GL objects are created, so a failed Open leaves these application values
  // untouched.
  app.headless = false;
  app.screenWidth = window_.width();
  app.screenHeight = window_.height();
  app.refreshRate = window_.refreshRate();
  OpenSound();
  input_->StartGamepads();
  return true;
}

void WindowHost::OpenSound() {
  sound_ = std::make_unique<AudioDevice>();
  std::string error;
  // A device that fails to open is dropped again, so soundOpen() gives false and the window opens
  // all the same.
  if (!sound_->Open(engine_.System<AudioSystem>().mixer(), error)) {
    Debug::LogWarning(error + "; the game runs silently");
    sound_.reset();
  }
}

bool WindowHost::soundOpen() const { return sound_ && sound_->isOpen(); }

namespace {
// The steady clock does not jump when the system time is set. Its zero point is arbitrary, so only
// differences mean anything.
double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

void WindowHost::EarlyUpdate() { frameStart_ = Now(); }

void WindowHost::Render() {
  if (!isOpen()) return;
  ads_->Update(engine_);
  // With drawEvery at 3 the counter reads 1, 2, 3: the third frame is drawn and the count
  // restarts. A value of 1 or less draws every frame.
  if (++framesSinceDrawn_ >= options_.drawEvery) {
    framesSinceDrawn_ = 0;
    window_.SetSwapInterval(engine_.app().vSyncCount > 0 ? 1 : 0);
    DrawFrame(window_.width(), window_.height());
    window_.Present();
    // Taken after Present, so time spent presenting counts too. The start is empty if Render runs
    // before the first EarlyUpdate.
    if (frameStart_) stats_.Add(Now() - *frameStart_);
  }
  input_->Pump(engine_, window_.handle());
}

void WindowHost::DrawScene(int width, int height) {
  Camera* camera = Camera::main();
  // Without a camera the renderer does not run, so the window is cleared here to give the overlays
  // a defined background.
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
  // A scale of 0.5 on 1281 by 720 gives 641 by 360, and neither side falls below 1. From 0.999 up
  // the scene goes straight to the window.
  bool scaled = view.quality.resolutionScale < 0.999f;
  view.width = scaled ? std::max(1, int(std::lround(width * view.quality.resolutionScale))) : width;
  view.height = scaled ? std::max(1, int(std::lround(height * view.quality.resolutionScale))) : height;
  if (scaled)
    view.framebuffer = target_->Bind(view.width, view.height);
  else
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  renderer_->Draw(view);
  DrawDebug();
  // The overlays are drawn after this step at window size, so the scene's scale does not blur
  // them.
  if (scaled) target_->PresentTo(width, height);
}

void WindowHost::DrawDebug() {
  if (!debug_) return;
  // Takes the matrix from the renderer, so it must follow that frame's Draw.
  debug_->Draw(renderer_->viewProjection(), Physics::DebugLines(), NavMesh::DebugTriangles());
}

void WindowHost::DrawOverlays(int width, int height) {
  painter_->Begin(width, height);
  // The ads come after the interface and so lie on top of it.
  if (auto* ui = engine_.FindSystem<UISystem>()) ui_->Draw(ui->Snapshot(), *painter_, *font_);
  ads_->Draw(*painter_, *font_);
  painter_->End();
}

void WindowHost::DrawFrame(int width, int height) {
  if (width <= 0 || height <= 0) return;
  DrawScene(width, height);
  DrawOverlays(width, height);
}

Picture WindowHost::CapturePicture() {
  if (!isOpen()) return {};
  int w = window_.width(), h = window_.height();
  // A buffer's content is undefined after a swap, so the picture is drawn again before it is read.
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
