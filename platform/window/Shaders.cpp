#include "platform/window/Shaders.h"

namespace platform::window::shaders {

namespace {
// Shared by the mesh and billboard programs: uFog = (mode, density, start, end) with mode
// 0 off, 1 linear, 2 exponential, 3 exponential squared.
#define NS_FOG_FUNCTION                                                      \
  "uniform vec4 uFog;\n"                                                     \
  "float FogVisibility(float d) {\n"                                         \
  "  if (uFog.x < 0.5) return 1.0;\n"                                        \
  "  if (uFog.x < 1.5) return clamp((uFog.w - d) / max(uFog.w - uFog.z, 1e-4), 0.0, 1.0);\n" \
  "  if (uFog.x < 2.5) return exp(-uFog.y * d);\n"                           \
  "  float k = uFog.y * d;\n"                                                \
  "  return exp(-k * k);\n"                                                  \
  "}\n"
}  // namespace

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec3 iNormal0;
layout(location = 6) in vec3 iNormal1;
layout(location = 7) in vec3 iNormal2;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
out float vFog;
)" NS_FOG_FUNCTION R"(
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vWorld = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
  vNormal = vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal));
  vColor = iColor;
  vEmission = iEmission;
#if FOG_PER_VERTEX
  vFog = FogVisibility(distance(vWorld, uCameraPosition));
#else
  vFog = 1.0;
#endif
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
in float vFog;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uViewport;
uniform int uLightCount;
uniform vec4 uLightPosition[MAX_LIGHTS];  // xyz, range
uniform vec4 uLightColor[MAX_LIGHTS];     // linear rgb times intensity, 1 for spot lights
uniform vec4 uLightDirection[MAX_LIGHTS]; // xyz, cosine of the cone's edge
uniform float uLightInner[MAX_LIGHTS];    // cosine of the cone's full-strength part
out vec4 fragColor;
)" NS_FOG_FUNCTION R"(
float Falloff(float d, float range) {
  float ratio = d / range;
  float window = clamp(1.0 - ratio * ratio * ratio * ratio, 0.0, 1.0);
  return window * window / (1.0 + d * d);
}
void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = uCameraPosition - vWorld;
  float eyeDistance = length(toEye);
  vec3 v = toEye / max(eyeDistance, 1e-4);
  // Cold light from above, a little from below: shapes read even where no lamp reaches.
  vec3 diffuse = uAmbient * (0.7 + 0.3 * n.y);
  vec3 specular = vec3(0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l = uLightPosition[i].xyz - vWorld;
    float d = length(l);
    l /= max(d, 1e-4);
    float a = Falloff(d, uLightPosition[i].w);
    if (uLightColor[i].w > 0.5) {
      float c = dot(-l, uLightDirection[i].xyz);
      float t = clamp((c - uLightDirection[i].w) / max(uLightInner[i] - uLightDirection[i].w, 1e-4), 0.0, 1.0);
      a *= t * t * (3.0 - 2.0 * t);
    }
    if (a <= 0.0) continue;
    float ndl = max((dot(n, l) + 0.1) / 1.1, 0.0);
    diffuse += uLightColor[i].rgb * (a * ndl);
#if SPECULAR
    vec3 h = normalize(l + v);
    specular += uLightColor[i].rgb * (a * ndl * pow(max(dot(n, h), 0.0), 24.0));
#endif
  }
  vec3 color = vColor.rgb * diffuse + specular * vEmission.a + vEmission.rgb;
#if FOG_PER_VERTEX
  float visibility = vFog;
#else
  float visibility = FogVisibility(eyeDistance);
#endif
  color = mix(uFogColor, color, visibility);
  // Soft shoulder so bright lamps do not clip hard, then a gentle vignette.
  color = color / (1.0 + 0.35 * color);
  vec2 q = gl_FragCoord.xy / uViewport - 0.5;
  color *= 1.0 - 0.45 * smoothstep(0.25, 0.75, length(q * vec2(1.25, 1.0)));
  fragColor = vec4(pow(color, vec3(1.0 / 2.2)), vColor.a);
}
)";

const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iHalo;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
out float vHalo;
out float vDistance;
void main() {
  vec4 p = uView * vec4(iPositionSize.xyz, 1.0);
  vDistance = length(p.xyz);
  p.xy += aCorner * iPositionSize.w;
  vCorner = aCorner;
  vColor = iColor;
  vHalo = iHalo;
  gl_Position = uProjection * p;
}
)";

const char* const kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vHalo;
in float vDistance;
uniform vec3 uFogColor;   // display colour
uniform int uAdditive;
out vec4 fragColor;
)" NS_FOG_FUNCTION R"(
void main() {
  float r = length(vCorner);
  if (r >= 1.0) discard;
  float disc = smoothstep(1.0, 0.55, r);
  float halo = exp(-r * r * 4.0) * (1.0 - r);
  float shape = mix(disc, halo, vHalo);
  float visibility = FogVisibility(vDistance);
  if (uAdditive == 1) {
    fragColor = vec4(vColor.rgb * (shape * vColor.a * visibility), 1.0);
  } else {
    fragColor = vec4(mix(uFogColor, vColor.rgb, visibility), vColor.a * shape);
  }
}
)";

const char* const kPainterVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;     // rounded rectangle: half size, corner radius, mode
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes (aShape.w): 0 texture times colour; 1 distance-field text; 2 rounded rectangle, where
// vUv is the offset from its centre in pixels.
const char* const kPainterFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (vShape.w < 0.5) {
    fragColor = texture(uTexture, vUv) * vColor;
  } else if (vShape.w < 1.5) {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d), 1e-3) * 0.7;
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(0.5 - w, 0.5 + w, d));
  } else {
    vec2 q = abs(vUv) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
  }
}
)";

const char* const kDebugVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kDebugFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* const kPresentVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace platform::window::shaders
