/*
 * Draws one frame of the 3D world into the caller's framebuffer. Draw computes the camera
 * matrices, collects the instances to draw in list_ and picks the lights, then paints meshes,
 * blended billboards, additive billboards and the vignette, and last renders the shadow map for
 * the next frame. Program compiles a shader variant for each combination of quality, fog, shadow
 * and lamp cones it meets and keeps it in programs_; the shadow and cone flags feed that choice,
 * so they are set before the meshes are drawn. Create must succeed first, with a GL context
 * current.
 */
#include "platform/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/window/Frustum.h"
#include "platform/window/LightPicker.h"
#include "platform/window/Shaders.h"

namespace platform::window {

namespace {
glm::vec3 Linear(const Color& c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

// The null call lets the driver give the buffer new storage while queued draws still read the old
// one. That matters within a frame too, as DrawBillboards fills the same buffer for the blended
// and then the additive list. The buffer is left bound.
void Upload(GLuint buffer, const void* data, size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);  // orphan last frame's
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
}

// The fog's two factors for the shader's FogVisibility (see Shaders.cpp).
glm::vec2 FogFactors(const RenderSettings& s) {
  // This is log2(e), which lets a power of two stand in for one of e: 2^(-1.4427 x) equals e^(-x).
  constexpr float kLog2e = 1.4426950f;
  float density = std::max(s.fogDensity, 0.0f);
  switch (s.fogMode) {
    case FogMode::Linear: {
      // Visibility is distance * x + y: fog from 10 to 30 has span 20 and factors -0.05 and 1.5,
      // which give 1 at 10 and 0 at 30. The floor avoids dividing by zero when start and end meet.
      float span = std::max(s.fogEndDistance - s.fogStartDistance, 1e-4f);
      return {-1.0f / span, s.fogEndDistance / span};
    }
    case FogMode::Exponential: return {density * kLog2e, 0};
    // This mode squares the product with the distance, so the square root here leaves one whole
    // log2(e) in the exponent.
    case FogMode::ExponentialSquared: return {density * std::sqrt(kLog2e), 0};
    case FogMode::Off: break;
  }
  return {0, 0};
}

// A spot cone's ramp (cos - outer) / (inner - outer) as one multiply-add: {scale, offset}.
glm::vec2 ConeRamp(const Light& light) {
  // A light that is not a spot gets a ramp of constant 1, so the same formula serves it.
  if (light.type != LightType::Spot) return {0, 1};
  // spotAngle is the full cone, so half of it is the edge; full brightness starts at 70 percent of
  // that half. For 60 degrees: outer is cos 30 = 0.866, inner cos 21 = 0.934, scale about 14.8 and
  // offset about -12.8, giving 0 at the edge and 1 at the inner angle.
  float outer = std::cos(0.5f * light.spotAngle * Mathf::Deg2Rad);
  float inner = std::cos(0.35f * light.spotAngle * Mathf::Deg2Rad);
  float scale = 1.0f / std::max(inner - outer, 1e-4f);
  return {scale, -outer * scale};
}

// A software rasteriser starts on what it has at a flush while this thread goes on with the
// rest of the frame; a GPU driver merely submits a little earlier.
constexpr size_t kRunsPerFlush = 8;

// Multiplied by the fourth power of the distance, this gives (distance / range)^4 without a
// division. A range of 10 gives 0.0001; the floor keeps a range of 0 from dividing by zero.
float InverseRange4(const Light& light) {
  float r = std::max(light.range, 1e-3f);
  return 1.0f / (r * r * r * r);
}
}  // namespace

SceneRenderer::~SceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (billboardVao_) glDeleteVertexArrays(1, &billboardVao_);
  if (billboardCorners_) glDeleteBuffers(1, &billboardCorners_);
  if (billboardBuffer_) glDeleteBuffers(1, &billboardBuffer_);
}

bool SceneRenderer::Create(std::string& error) {
  // The usual variants are built now, so a driver that cannot compile them fails at start.
  const std::string everything =
      "#define FOG_MODE 2\n#define LAMP_SLOTS 4\n#define PIXEL_LAMPS 1\n#define FOG_PER_VERTEX 0\n#define SPECULAR 1\n"
      "#define PIXEL_DETAIL 1\n#define SURFACES 1\n#define SURFACE_MIPMAPS 0\n#define SHADOW 1\n#define LAMP_CONES 1\n"
      "#define SURFACE_SIZE " + std::to_string(kSurfaceTextureSize) + "\n";
  // These programs are dropped at the end of each pass; the build only proves that the sources
  // compile. Program builds the variants that frames use, on first need.
  for (bool billboard : {false, true}) {
    auto program = std::make_unique<GlProgram>();
    if (!program->Build(billboard ? shaders::kBillboardVertex : shaders::kMeshVertex,
                        billboard ? shaders::kBillboardFragment : shaders::kMeshFragment, everything, error))
      return false;
  }
  if (!depthOnly_.Build(shaders::kDepthVertex, shaders::kDepthFragment, "", error)) return false;
  if (!vignette_.Create(error)) return false;
  shadow_.Create();
  meshes_.Create();
  surfaces_.Create();
  glGenBuffers(1, &instanceBuffer_);

  glGenVertexArrays(1, &billboardVao_);
  glBindVertexArray(billboardVao_);
  // Strip order: bottom-left, bottom-right, top-left, top-right, as the four-vertex draw in
  // DrawBillboards needs.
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
  // Unlike the meshes' instance attributes, these are set once: DrawBillboards starts at instance
  // 0 and refills this same buffer object, so the pointers stay valid.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, position)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BillboardInstance, halo)));
  for (GLuint a = 1; a <= 3; ++a) glVertexAttribDivisor(a, 1);
  glBindVertexArray(0);
  return true;
}

GlProgram* SceneRenderer::Program(bool billboard, const SceneView& view) {
  const QualityPreset& q = view.quality;
  int fogMode = int(view.settings->fogMode);
  bool perVertexFog = q.fog == FogQuality::PerVertex;
  // Packs what the defines depend on into one number: the fog mode in bits 0 and 1, the lamp
  // counts in four bits each from bits 5 and 9, and single-bit flags. A mode must therefore stay
  // below 4 and a count below 16; four pixel and four vertex lamps add 128 + 2048. Billboards vary
  // by fog mode alone, and bit 20 keeps their keys apart. A new varying define needs its own bits
  // here, or two variants would share a program.
  int key = billboard ? (1 << 20) | fogMode
                      : fogMode | (perVertexFog << 2) | (q.specular << 3) | (q.pixelDetail << 4) | (q.pixelLamps << 5) |
                            (q.vertexLamps << 9) | (q.surfaces << 13) | (shadowThisFrame_ << 14) |
                            (lampConesThisFrame_ << 15) | (q.mipmaps << 16);
  auto it = programs_.find(key);
  if (it != programs_.end()) return it->second.get();
  std::string defines;
  auto define = [&defines](const char* name, int value) {
    defines += std::string("#define ") + name + " " + std::to_string(value) + "\n";
  };
  define("FOG_MODE", fogMode);
  if (!billboard) {
    // At least one, because a shader array cannot have length zero.
    define("LAMP_SLOTS", std::max(q.lampCount(), 1));
    define("PIXEL_LAMPS", q.pixelLamps);
    define("FOG_PER_VERTEX", perVertexFog);
    define("SPECULAR", q.specular);
    define("PIXEL_DETAIL", q.pixelDetail);
    define("SURFACES", q.surfaces);
    define("SURFACE_MIPMAPS", q.mipmaps);
    define("SURFACE_SIZE", kSurfaceTextureSize);
    define("SHADOW", shadowThisFrame_);
    define("LAMP_CONES", lampConesThisFrame_);
  }
  auto program = std::make_unique<GlProgram>();
  std::string error;
  if (!program->Build(billboard ? shaders::kBillboardVertex : shaders::kMeshVertex,
                      billboard ? shaders::kBillboardFragment : shaders::kMeshFragment, defines, error)) {
    if (!reportedError_) Debug::LogError("renderer: " + error);
    reportedError_ = true;
    program.reset();
  }
  // A failed build is stored as null, so it is not tried again every frame; the callers test for
  // null and skip their drawing.
  return (programs_[key] = std::move(program)).get();
}

// displayColour picks the form of the fog colour: meshes take it linear, billboards as stored.
void SceneRenderer::SetFogUniforms(const GlProgram& program, const SceneView& view, bool displayColour) {
  const RenderSettings& s = *view.settings;
  glm::vec3 fog = displayColour ? glm::vec3(s.fogColor.r, s.fogColor.g, s.fogColor.b) : Linear(s.fogColor);
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(fog));
  glm::vec2 factors = FogFactors(s);
  glUniform2fv(program.Uniform("uFog"), 1, glm::value_ptr(factors));
}

void SceneRenderer::SetMeshUniforms(const GlProgram& program, const SceneView& view, const PickedLights& picked) {
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
  Vector3 eye = view.camera->transform().position();
  glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
  glm::vec3 ambient = Linear(view.settings->ambientLight);
  glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
  SetFogUniforms(program, view, false);

  const int slots = std::clamp(view.quality.lampCount(), 1, kMaxLamps);
  glm::vec3 flashColor(0);
  // The w component holds the cone ramp's scale; flashCone holds its offset and the inverse fourth
  // power of the range. The values set here go out with a black colour when there is no
  // flashlight.
  glm::vec4 flashDirection(0, 0, 1, 0);
  glm::vec2 flashCone(1, 1);
  if (const Light* f = picked.flashlight) {
    // Lit from the eye: the shader shares the eye vector with the fog.
    Vector3 d = f->transform().forward();
    glm::vec2 ramp = ConeRamp(*f);
    flashColor = Linear(f->color) * f->intensity;
    flashDirection = {d.x, d.y, d.z, ramp.x};
    flashCone = {ramp.y, InverseRange4(*f)};
  }
  glUniform3fv(program.Uniform("uFlashColor"), 1, glm::value_ptr(flashColor));
  glUniform4fv(program.Uniform("uFlashDirection"), 1, glm::value_ptr(flashDirection));
  glUniform2fv(program.Uniform("uFlashCone"), 1, glm::value_ptr(flashCone));

  // Empty slots stay black and out of reach.
  glm::vec4 position[kMaxLamps], direction[kMaxLamps];
  glm::vec3 color[kMaxLamps];
  float coneOffset[kMaxLamps];
  for (int i = 0; i < slots; ++i) {
    const Light* lamp = i < int(picked.lamps.size()) ? picked.lamps[i] : nullptr;
    if (!lamp) {
      // 10000 units down, with w = 1 standing for a range of 1.
      position[i] = {0, -1e4f, 0, 1};
      color[i] = glm::vec3(0);
      direction[i] = {0, 0, 1, 0};
      coneOffset[i] = 1;
      continue;
    }
    Vector3 p = lamp->transform().position(), d = lamp->transform().forward();
    glm::vec2 ramp = ConeRamp(*lamp);
    position[i] = {p.x, p.y, p.z, InverseRange4(*lamp)};
    color[i] = Linear(lamp->color) * lamp->intensity;
    direction[i] = {d.x, d.y, d.z, ramp.x};
    coneOffset[i] = ramp.y;
  }
  lightsUsed_ = int(picked.lamps.size()) + (picked.flashlight ? 1 : 0);
  glUniform4fv(program.Uniform("uLampPosition"), slots, glm::value_ptr(position[0]));
  glUniform3fv(program.Uniform("uLampColor"), slots, glm::value_ptr(color[0]));
  glUniform4fv(program.Uniform("uLampDirection"), slots, glm::value_ptr(direction[0]));
  glUniform1fv(program.Uniform("uLampConeOffset"), slots, coneOffset);
}

bool SceneRenderer::DrawShadow(const SceneView& view, const PickedLights& picked) {
  casters_.Clear();
  if (view.quality.shadowSize <= 0 || !picked.flashlight) return false;
  SpotShadowView light = SpotShadowOf(*picked.flashlight);
  SelectShadowCasters(list_, light, casters_);
  shadow_.Render(casters_, light.viewProjection, view.quality.shadowSize, view.quality.smoothShadow, depthOnly_,
                 meshes_);
  glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
  glViewport(0, 0, view.width, view.height);
  return true;
}

void SceneRenderer::DrawMeshes(const SceneView& view, const PickedLights& picked) {
  GlProgram* program = Program(false, view);
  if (!program) return;
  program->Use();
  SetMeshUniforms(*program, view, picked);
  surfaces_.Bind(GL_TEXTURE0, view.quality.mipmaps);
  glUniform1i(program->Uniform("uSurfaces"), 0);
  if (shadowThisFrame_) {
    shadow_.Bind(GL_TEXTURE1);
    glUniform1i(program->Uniform("uShadowMap"), 1);
    glUniformMatrix4fv(program->Uniform("uShadowLookup"), 1, GL_FALSE, glm::value_ptr(shadow_.lookup()));
  }

  // Everything goes into one buffer: the solid instances in their order, then the blended ones.
  upload_.assign(list_.solid.begin(), list_.solid.end());
  struct Run {
    PrimitiveType type;
    size_t first, count;
  };
  // With 100 solid instances and blended types A, A, B, the runs are A at 100 for 2 and B at 102
  // for 1. A, B, A stays three runs, because merging would break the order.
  std::vector<Run> blended;
  for (const TransparentInstance& t : list_.transparent) {
    // Neighbours of one type share a draw; the far-to-near order stays.
    if (blended.empty() || blended.back().type != t.type) blended.push_back({t.type, upload_.size(), 0});
    ++blended.back().count;
    upload_.push_back(t.instance);
  }
  if (upload_.empty()) return;
  Upload(instanceBuffer_, upload_.data(), upload_.size() * sizeof(MeshInstance));

  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our world is left-handed: outward triangles turn clockwise on screen, mirrored ones the other way.
  for (size_t i = 0; i < list_.solidRuns.size(); ++i) {
    const MeshRun& r = list_.solidRuns[i];
    glFrontFace(r.mirrored ? GL_CCW : GL_CW);
    meshes_.Draw(r.type, r.detail, instanceBuffer_, r.first, r.count);
    if ((i + 1) % kRunsPerFlush == 0) glFlush();
  }
  // The last solid run may have left the mirrored winding set.
  glFrontFace(GL_CW);
  if (!blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against the solid ones but write no depth, so they do not hide
    // each other or the billboards drawn later.
    glDepthMask(GL_FALSE);
    for (const Run& r : blended) meshes_.Draw(r.type, MeshDetail::Full, instanceBuffer_, r.first, r.count);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

void SceneRenderer::DrawBillboards(const SceneView& view, const std::vector<BillboardInstance>& list, bool additive) {
  if (list.empty()) return;
  GlProgram* program = Program(true, view);
  if (!program) return;
  program->Use();
  glUniformMatrix4fv(program->Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view_));
  glUniformMatrix4fv(program->Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection_));
  SetFogUniforms(*program, view, true);
  glUniform1i(program->Uniform("uAdditive"), additive ? 1 : 0);
  glBindVertexArray(billboardVao_);
  Upload(billboardBuffer_, list.data(), list.size() * sizeof(BillboardInstance));
  glEnable(GL_BLEND);
  if (additive)
    glBlendFunc(GL_ONE, GL_ONE);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // DrawMeshes leaves culling on with clockwise fronts, while the strip's corners run
  // counter-clockwise in their own plane.
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(list.size()));
  // This matters beyond the pass: glClear leaves the depth buffer alone while depth writes are
  // off, so the next frame would keep this one's depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void SceneRenderer::Draw(const SceneView& view) {
  view_ = view.camera->viewMatrix();
  projection_ = view.camera->projectionMatrix();
  viewProjection_ = projection_ * view_;
  const Frustum frustum = Frustum::FromViewProjection(viewProjection_);
  BuildDrawList(*view.world, *view.camera, frustum, view.glowSeconds, list_);
  const int slots = std::clamp(view.quality.lampCount(), 1, kMaxLamps);
  PickedLights picked = PickLights(view.world->lights(), *view.camera, frustum, slots);
  // The map drawn after the last frame's picture: drawn first, the rasteriser would have to
  // finish it before it could start on the picture.
  shadowThisFrame_ = mapReady_ && view.quality.shadowSize > 0 && picked.flashlight;
  // Most lamps are bulbs that shine all round: their cones need not be worked out per pixel.
  lampConesThisFrame_ = std::any_of(picked.lamps.begin(), picked.lamps.end(),
                                    [](const Light* lamp) { return lamp->type == LightType::Spot; });

  const Color& bg = view.camera->backgroundColor;
  // view.framebuffer must already be bound: Draw itself does not bind it before clearing and
  // painting.
  glViewport(0, 0, view.width, view.height);
  glClearColor(bg.r, bg.g, bg.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  DrawMeshes(view, picked);
  DrawBillboards(view, list_.blended, false);
  DrawBillboards(view, list_.additive, true);
  if (view.quality.vignette) vignette_.Draw();
  // False without a flashlight or with shadows off, so the first frame after either comes on has
  // no shadow, and the shadow appears from the next one.
  mapReady_ = DrawShadow(view, picked);
  glBindVertexArray(0);
}

}  // namespace platform::window
