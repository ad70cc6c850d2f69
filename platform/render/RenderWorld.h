#pragma once
// What there is to draw right now: every shown mesh renderer, light and particle system of the
// loaded scenes. Components add themselves when enabled and leave when disabled, so hidden
// objects are never visited. The render world also steps the particles (after animation, before
// the window draws), which keeps headless runs and windowed runs alike.
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class CellPlan;
class Engine;
class Light;
class MeshRenderer;
class ParticleSystem;

class RenderWorld : public EngineSystem {
 public:
  explicit RenderWorld(Engine& engine);
  static RenderWorld& Of(Engine& engine);

  int order() const override { return 500; }
  void PreRender() override;

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particles_; }
  // The rooms and doorways of the loaded scene, if it has them.
  const CellPlan* cellPlan() const { return cellPlan_; }
  void SetCellPlan(const CellPlan* plan) { cellPlan_ = plan; }

  void Add(MeshRenderer& r);
  void Remove(MeshRenderer& r);
  void Add(Light& l);
  void Remove(Light& l);
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);

 private:
  // Each component keeps its index in the list (slot_), so removal is a swap with the last.
  template <class T> static void Insert(std::vector<T*>& list, T& item);
  template <class T> static void Erase(std::vector<T*>& list, T& item);

  Engine& engine_;
  std::vector<MeshRenderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<ParticleSystem*> particles_;
  const CellPlan* cellPlan_ = nullptr;
};

}  // namespace platform
