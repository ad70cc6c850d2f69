#pragma once
// The game in a window: an engine system that draws every frame, or one in `drawEvery` (Render
// phase, after the other systems): the scene from the main camera, the debug view, the interface,
// the ads; presents; then takes the window's events into the engine's input for the next frame
// (every frame, drawn or not). It also opens the sound device on the game's mixer.
//
//   auto& host = engine.System<platform::window::WindowHost>();
//   std::string error;
//   if (!host.Open({1280, 720}, error)) { /* no display: run headless */ }
//   platform::window::RunWindowed(engine, host, seconds);   // RunLoop.h
//
// Scripts may drive a windowed engine with Engine::Frame() as well; each frame is drawn.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/window/FrameStats.h"
#include "platform/window/SdlWindow.h"

namespace platform {
class Engine;
}

namespace platform::window {

class AdOverlay;
class AudioDevice;
class DebugDraw;
class FontAtlas;
class InputMapper;
class Painter2D;
class SceneRenderer;
class SceneTarget;
class UiRenderer;
struct Picture;

class WindowHost : public EngineSystem {
 public:
  explicit WindowHost(Engine& engine);
  ~WindowHost() override;

  bool Open(const WindowOptions& options, std::string& error);
  bool isOpen() const { return window_.isOpen(); }
  const WindowOptions& options() const { return options_; }

  int order() const override { return 1000; }
  void EarlyUpdate() override;
  void Render() override;

  // Work time of each frame, from its first system step to the presented picture (--stats).
  // Draws the current state again and writes it as a PNG; false with `error` set on failure.
  bool Capture(const std::string& path, std::string& error);
  // Draws the current state again and returns the picture.
  Picture CapturePicture();

  FrameStats& stats() { return stats_; }
  SdlWindow& window() { return window_; }
  InputMapper& input() { return *input_; }
  const AdOverlay& ads() const { return *ads_; }
  bool soundOpen() const;

 private:
  void DrawFrame(int width, int height);
  void DrawScene(int width, int height);
  void DrawDebug();
  void DrawOverlays(int width, int height);
  void OpenSound();

  Engine& engine_;
  WindowOptions options_;
  SdlWindow window_;
  std::unique_ptr<SceneRenderer> renderer_;
  std::unique_ptr<SceneTarget> target_;
  std::unique_ptr<Painter2D> painter_;
  std::unique_ptr<FontAtlas> font_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<DebugDraw> debug_;
  std::unique_ptr<AdOverlay> ads_;
  std::unique_ptr<AudioDevice> sound_;
  std::unique_ptr<InputMapper> input_;
  FrameStats stats_;
  std::optional<double> frameStart_;  // from the first frame's first step on
  int framesSinceDrawn_ = 0;
};

}  // namespace platform::window
