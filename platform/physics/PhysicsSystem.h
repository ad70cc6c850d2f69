#pragma once
// The physics part of the frame loop, created with the first collider or body: steps the world
// of every loaded scene at each fixed step, then delivers trigger enter / stay / exit and
// contact-begin callbacks in a stable order; casts pointer presses that the interface did not
// take into the world as taps (OnMouseDown).
#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"

namespace platform {

class Engine;
class PhysicsWorld;
class Scene;

class PhysicsSystem : public EngineSystem {
 public:
  explicit PhysicsSystem(Engine& engine);
  ~PhysicsSystem() override;

  // After the interface's pointer routing.
  int order() const override { return 100; }
  void EarlyUpdate() override;
  void FixedStep(float dt) override;
  void OnSceneUnloading(Scene& scene) override;

  Vector3 gravity = {0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = false;

  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool LayersCollide(int layer1, int layer2) const;
  // Grows when the layer matrix changes, so worlds refilter their pairs.
  uint64_t layerMatrixVersion() const { return layerMatrixVersion_; }
  // Registration order of colliders: the stable order of callbacks.
  uint64_t NextSerial() { return ++serial_; }

  static PhysicsSystem& Get();

 private:
  void CastTap();
  void MoveStraysOut(PhysicsWorld& world);

  Engine& engine_;
  unsigned ignoredLayers_[32] = {};
  uint64_t layerMatrixVersion_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace platform
