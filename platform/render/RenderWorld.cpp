/*
 * Keeps unordered lists of pointers to drawable components, which it does not own, and steps the
 * particle systems each PreRender. Add and Remove go through Insert and Erase, which rely on the
 * slot_ stored in each component.
 */
#include "platform/render/RenderWorld.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {}

RenderWorld& RenderWorld::Of(Engine& engine) { return engine.System<RenderWorld>(); }

template <class T>
void RenderWorld::Insert(std::vector<T*>& list, T& item) {
  // The slot alone proves nothing, so the pointer is compared too; adding twice is harmless.
  if (item.slot_ < list.size() && list[item.slot_] == &item) return;
  item.slot_ = list.size();
  list.push_back(&item);
}

template <class T>
void RenderWorld::Erase(std::vector<T*>& list, T& item) {
  size_t slot = item.slot_;
  if (slot >= list.size() || list[slot] != &item) return;
  list[slot] = list.back();
  list[slot]->slot_ = slot;
  list.pop_back();
  // Must come last: when item is itself the last entry, the line that updates the moved entry
  // writes to the same slot_.
  item.slot_ = size_t(-1);
}

void RenderWorld::Add(MeshRenderer& r) { Insert(renderers_, r); }
void RenderWorld::Remove(MeshRenderer& r) { Erase(renderers_, r); }
void RenderWorld::Add(Light& l) { Insert(lights_, l); }
void RenderWorld::Remove(Light& l) { Erase(lights_, l); }
void RenderWorld::Add(ParticleSystem& p) { Insert(particles_, p); }
void RenderWorld::Remove(ParticleSystem& p) { Erase(particles_, p); }

void RenderWorld::PreRender() {
  float dt = engine_.time().deltaTime;
  // Simulate runs no game code, so the list cannot change during the pass.
  for (ParticleSystem* p : particles_) p->Simulate(dt);
}

}  // namespace platform
