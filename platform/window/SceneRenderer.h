#pragma once
// Draws what a camera sees: lit primitives (forward shading with the picked lights, ambient, fog
// and the flashlight's shadow map of the frame before), blended meshes, particles and glow halos,
// the vignette (where the preset asks for it), then the flashlight's shadow map for the next frame.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/DrawList.h"
#include "platform/window/GlProgram.h"
#include "platform/window/LightPicker.h"
#include "platform/window/MeshBuffers.h"
#include "platform/window/QualityPreset.h"
#include "platform/window/ShadowMap.h"
#include "platform/window/SpotShadow.h"
#include "platform/window/SurfaceTextures.h"
#include "platform/window/Vignette.h"

namespace platform {
class Camera;
class RenderSettings;
class RenderWorld;
}  // namespace platform

namespace platform::window {

struct SceneView {
  const Camera* camera = nullptr;
  const RenderWorld* world = nullptr;
  const RenderSettings* settings = nullptr;
  QualityPreset quality{};
  double glowSeconds = 0;
  GLuint framebuffer = 0;     // drawn into
  int width = 0, height = 0;  // of that framebuffer
};

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Create(std::string& error);
  // Clears the view's framebuffer (bound by the caller) to the camera's background and draws the
  // scene.
  void Draw(const SceneView& view);
  // Of the last Draw, for the debug view and the frame statistics.
  const glm::mat4& viewProjection() const { return viewProjection_; }
  const DrawList& drawList() const { return list_; }
  int lightsUsed() const { return lightsUsed_; }
  size_t shadowCasters() const { return casters_.instances.size(); }

 private:
  GlProgram* Program(bool billboard, const SceneView& view);
  void SetMeshUniforms(const GlProgram& program, const SceneView& view, const PickedLights& picked);
  void SetFogUniforms(const GlProgram& program, const SceneView& view, bool displayColour);
  void DrawMeshes(const SceneView& view, const PickedLights& picked);
  // Draws the flashlight's depth map; false when this frame has none.
  bool DrawShadow(const SceneView& view, const PickedLights& picked);
  void DrawBillboards(const SceneView& view, const std::vector<BillboardInstance>& list, bool additive);

  // Shader variants by quality and fog mode, built when first needed.
  std::map<int, std::unique_ptr<GlProgram>> programs_;
  GlProgram depthOnly_;  // the shadow map
  MeshBuffers meshes_;
  SurfaceTextures surfaces_;
  ShadowMap shadow_;
  Vignette vignette_;
  ShadowCasters casters_;
  bool shadowThisFrame_ = false;
  bool lampConesThisFrame_ = true;  // a lit lamp is a spot
  bool mapReady_ = false;  // the map holds what the last frame's flashlight saw
  GLuint instanceBuffer_ = 0;
  GLuint billboardVao_ = 0, billboardCorners_ = 0, billboardBuffer_ = 0;
  bool reportedError_ = false;
  DrawList list_;
  std::vector<MeshInstance> upload_;
  glm::mat4 view_{1.0f}, projection_{1.0f}, viewProjection_{1.0f};
  int lightsUsed_ = 0;
};

}  // namespace platform::window
