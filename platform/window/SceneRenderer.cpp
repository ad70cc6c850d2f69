#include "platform/window/SceneRenderer.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/Frustum.h"
#include "platform/window/LightPicker.h"
#include "platform/window/Shaders.h"

namespace platform::window {

namespace {
glm::vec3 Linear(const Color& c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

int ProgramKey(const QualityPreset& q) { return (q.fog == FogQuality::PerVertex ? 1 : 0) | (q.specular ? 2 : 0); }

void Upload(GLuint buffer, const void* data, size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);  // orphan last frame's
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
}

glm::vec4 FogUniform(const RenderSettings& s) {
  return {float(int(s.fogMode)), s.fogDensity, s.fogStartDistance, s.fogEndDistance};
}
}  // namespace

SceneRenderer::~SceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
  if (billboardCorners_) glDeleteBuffers(1, &billboardCorners_);
  if (billboardBuffer_) glDeleteBuffers(1, &billboardBuffer_);
}

bool SceneRenderer::Create(std::string& error) {
  if (!billboards_.Build(shaders::kBillboardVertex, shaders::kBillboardFragment, "", error)) return false;
  if (!MeshProgram(QualityFor(1))) {
    error = lastError_;
    return false;
  }
  meshes_.Create();
  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &billboardVao_);
  glBindVertexArray(billboardVao_);
  const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenBuffers(1, &billboardCorners_);
  glBindBuffer(GL_ARRAY_BUFFER, billboardCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &billboardBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, billboardBuffer_);
  const GLsizei stride = sizeof(BillboardInstance);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, position)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, halo)));
  for (GLuint a = 1; a <= 3; ++a) glVertexAttribDivisor(a, 1);
  glBindVertexArray(0);
  return true;
}

GlProgram* SceneRenderer::MeshProgram(const QualityPreset& quality) {
  int key = ProgramKey(quality);
  auto it = meshPrograms_.find(key);
  if (it != meshPrograms_.end()) return it->second.get();
  auto program = std::make_unique<GlProgram>();
  std::string defines = "#define MAX_LIGHTS " + std::to_string(kMaxLights) + "\n#define FOG_PER_VERTEX " +
                        std::to_string(key & 1) + "\n#define SPECULAR " + std::to_string((key >> 1) & 1) + "\n";
  if (!program->Build(shaders::kMeshVertex, shaders::kMeshFragment, defines, lastError_)) {
    Debug::LogError("renderer: " + lastError_);
    return nullptr;
  }
  return meshPrograms_.emplace(key, std::move(program)).first->second.get();
}

void SceneRenderer::SetMeshUniforms(const GlProgram& program, const SceneView& view) {
  const RenderSettings& s = *view.settings;
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
  Vector3 eye = view.camera->transform().position();
  glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  glm::vec3 ambient = Linear(s.ambientLight), fog = Linear(s.fogColor);
  glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(fog));
  glm::vec4 fogParams = FogUniform(s);
  glUniform4fv(program.Uniform("uFog"), 1, glm::value_ptr(fogParams));
  glUniform2f(program.Uniform("uViewport"), float(view.width), float(view.height));

  Frustum frustum = Frustum::FromViewProjection(viewProjection_);
  PickedLights picked = PickLights(view.world->lights(), *view.camera, frustum, view.quality.lightCount);
  glm::vec4 position[kMaxLights], color[kMaxLights], direction[kMaxLights];
  float inner[kMaxLights];
  int count = 0;
  for (const Light* light : picked.lights) {
    if (count == kMaxLights) break;
    Vector3 p = light->transform().position(), d = light->transform().forward();
    glm::vec3 c = Linear(light->color) * light->intensity;
    bool spot = light->type == LightType::Spot;
    position[count] = {p.x, p.y, p.z, light->range};
    color[count] = {c, spot ? 1.0f : 0.0f};
    direction[count] = {d.x, d.y, d.z, std::cos(0.5f * light->spotAngle * Mathf::Deg2Rad)};
    inner[count] = std::cos(0.35f * light->spotAngle * Mathf::Deg2Rad);
    ++count;
  }
  lightsUsed_ = count;
  glUniform1i(program.Uniform("uLightCount"), count);
  if (count == 0) return;
  glUniform4fv(program.Uniform("uLightPosition"), count, glm::value_ptr(position[0]));
  glUniform4fv(program.Uniform("uLightColor"), count, glm::value_ptr(color[0]));
  glUniform4fv(program.Uniform("uLightDirection"), count, glm::value_ptr(direction[0]));
  glUniform1fv(program.Uniform("uLightInner"), count, inner);
}

void SceneRenderer::DrawMeshes(const SceneView& view) {
  GlProgram* program = MeshProgram(view.quality);
  if (!program) return;
  program->Use();
  SetMeshUniforms(*program, view);

  // Everything goes into one buffer: solid, mirrored, then blended instances.
  upload_.clear();
  struct Run {
    PrimitiveType type;
    size_t first, count;
  };
  std::vector<Run> solid, mirrored, blended;
  for (int t = 0; t < kPrimitiveTypeCount; ++t) {
    solid.push_back({PrimitiveType(t), upload_.size(), list_.solid[t].size()});
    upload_.insert(upload_.end(), list_.solid[t].begin(), list_.solid[t].end());
    mirrored.push_back({PrimitiveType(t), upload_.size(), list_.mirrored[t].size()});
    upload_.insert(upload_.end(), list_.mirrored[t].begin(), list_.mirrored[t].end());
  }
  for (const TransparentInstance& t : list_.transparent) {
    // Neighbours of one type share a draw; the far-to-near order stays.
    if (blended.empty() || blended.back().type != t.type)
      blended.push_back({t.type, upload_.size(), 0});
    ++blended.back().count;
    upload_.push_back(t.instance);
  }
  if (upload_.empty()) return;
  Upload(instanceBuffer_, upload_.data(), upload_.size() * sizeof(MeshInstance));

  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // our world is left-handed: outward triangles turn clockwise on screen
  for (const Run& r : solid) meshes_.Draw(r.type, instanceBuffer_, r.first, r.count);
  glFrontFace(GL_CCW);
  for (const Run& r : mirrored) meshes_.Draw(r.type, instanceBuffer_, r.first, r.count);
  glFrontFace(GL_CW);
  if (!blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Run& r : blended) meshes_.Draw(r.type, instanceBuffer_, r.first, r.count);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

void SceneRenderer::DrawBillboards(const SceneView& view, const std::vector<BillboardInstance>& list, bool additive) {
  if (list.empty()) return;
  billboards_.Use();
  glUniformMatrix4fv(billboards_.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view_));
  glUniformMatrix4fv(billboards_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection_));
  const Color& fog = view.settings->fogColor;
  glUniform3f(billboards_.Uniform("uFogColor"), fog.r, fog.g, fog.b);
  glm::vec4 fogParams = FogUniform(*view.settings);
  glUniform4fv(billboards_.Uniform("uFog"), 1, glm::value_ptr(fogParams));
  glUniform1i(billboards_.Uniform("uAdditive"), additive ? 1 : 0);
  glBindVertexArray(billboardVao_);
  Upload(billboardBuffer_, list.data(), list.size() * sizeof(BillboardInstance));
  glEnable(GL_BLEND);
  if (additive)
    glBlendFunc(GL_ONE, GL_ONE);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(list.size()));
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::Draw(const SceneView& view) {
  const Color& bg = view.camera->backgroundColor;
  glViewport(0, 0, view.width, view.height);
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);

  view_ = view.camera->viewMatrix();
  projection_ = view.camera->projectionMatrix();
  viewProjection_ = projection_ * view_;
  BuildDrawList(*view.world, *view.camera, Frustum::FromViewProjection(viewProjection_), view.glowSeconds, list_);
  DrawMeshes(view);
  DrawBillboards(view, list_.blended, false);
  DrawBillboards(view, list_.additive, true);
  glBindVertexArray(0);
}

}  // namespace platform::window
