#pragma once
// A module's part in the frame loop (physics, navigation, tweens, animation, audio, UI). The
// engine creates a system on first use and calls its phases in the frame order:
//   input -> EarlyUpdate -> Starts -> FixedStep* -> Update -> routines -> LateSimulation
//   -> LateUpdate -> PreRender -> Render -> end-of-frame routines -> EndFrame
//   -> destruction -> scene switch
namespace platform {

class Engine;
class Scene;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Order among systems within a phase; lower runs first.
  virtual int order() const { return 0; }

  virtual void EarlyUpdate() {}             // pointer routing to the interface and to colliders
  virtual void FixedStep(float dt) {}       // physics, then its trigger and contact callbacks
  virtual void LateSimulation(float dt) {}  // tweens and navigation agents
  virtual void PreRender() {}               // animation sampling and the look-at pass
  virtual void Render() {}
  virtual void EndFrame() {}                // audio playback clocks
  // A scene finished building (for example: bake its navigation mesh). Counts as load work.
  virtual void OnSceneBuilt(Scene& scene) {}
  virtual void OnSceneUnloading(Scene& scene) {}
};

}  // namespace platform
