/*
 * Holds GLSL 3.30 sources as string constants: lit meshes, a depth-only pass, billboards, the
 * interface, the vignette and debug geometry. The mesh sources take macros such as PIXEL_LAMPS,
 * FOG_MODE and SHADOW, and the billboard vertex takes FOG_MODE; whoever builds a program defines
 * them after the #version line, which has to stay first. Both mesh stages need the same values,
 * because the macros decide which varyings exist and what the vertex has already folded together.
 * Mesh colours stay linear until the square root at the end of the fragment stage, while
 * billboards, interface and debug geometry write display colours directly.
 */
#include "platform/window/Shaders.h"

namespace platform::window::shaders {

namespace {
// A software rasteriser reads a fragment shader's uniforms lane by lane, a dozen instructions
// each for every eight pixels; a flat value from the vertex it reads once. So the fragment
// shaders here read no uniforms: their vertex shaders hand them on flat.
// Shared by the mesh and billboard programs. FOG_MODE 0 off, 1 linear, 2 exponential,
// 3 exponential squared; `fog` holds the mode's factors (uFog: RenderSettings, prepared by the
// renderer).
#define NS_FOG_FUNCTION                                      \
  "float FogVisibility(float d, vec2 fog) {\n"               \
  "#if FOG_MODE == 1\n"                                      \
  "  return clamp(d * fog.x + fog.y, 0.0, 1.0);\n"           \
  "#elif FOG_MODE == 2\n"                                    \
  "  return exp2(-fog.x * d);\n"                             \
  "#elif FOG_MODE == 3\n"                                    \
  "  float k = fog.x * d;\n"                                 \
  "  return exp2(-k * k);\n"                                 \
  "#else\n"                                                  \
  "  return 1.0;\n"                                          \
  "#endif\n"                                                 \
  "}\n"
// A lamp's light on a point with normal n: `l` from the point to the lamp, `reach` 1 / range^4,
// `axis` the spot's direction and cone ramp scale (0: a point light), `coneOffset` the ramp's
// offset (1: a point light). LAMP_CONES 0 when no lit lamp is a spot.
#define NS_LAMP_FUNCTION                                                                    \
  "vec3 Lamp(vec3 l, float reach, vec3 color, vec4 axis, float coneOffset, vec3 n) {\n"     \
  "  float d2 = dot(l, l);\n"                                                                \
  "  l *= inversesqrt(max(d2, 1e-8));\n"                                                     \
  "  float window = clamp(1.0 - d2 * d2 * reach, 0.0, 1.0);\n"                               \
  "  float a = window * window * max(dot(n, l), 0.0) / (1.0 + d2);\n"                         \
  "#if LAMP_CONES\n"                                                                         \
  "  float cone = clamp(dot(-l, axis.xyz) * axis.w + coneOffset, 0.0, 1.0);\n"                \
  "  a *= cone * cone * (3.0 - 2.0 * cone);\n"                                               \
  "#endif\n"                                                                                 \
  "  return color * a;\n"                                                                    \
  "}\n"
// With no lamp or fog left to the pixel, the vertex hands on the light it knows already mixed
// with the albedo and the fog: fewer values to interpolate and less to do for every pixel.
#define NS_MESH_VARIANT "#define FOLDED (PIXEL_LAMPS == 0 && FOG_PER_VERTEX == 1)\n"
}  // namespace

// Model and normal matrices arrive as rows, so each world coordinate is one dot product: iModel0 =
// (2, 0, 0, 5) takes x = 0.5 to 2 * 0.5 + 5 = 6. vToEye runs from surface to eye, hence the minus
// signs in vAlong and PatternForms: dot(-u, vToEye) + dot(u, uCameraPosition) is dot(u, world).
// The vertex loop starts at PIXEL_LAMPS, where the fragment loop ends; moving one bound alone
// would light a lamp twice or drop it. Under FOLDED, vAlbedo already holds the unscaled facing, so
// the fragment multiplies only by the inverse distance.
const char* const kMeshVertex = "#version 330 core\n" NS_MESH_VARIANT R"(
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
layout(location = 10) in vec2 iSurface;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec4 uFlashDirection;  // xyz, cone ramp scale
uniform vec3 uFlashColor;      // black when there is no flashlight
uniform vec2 uFlashCone;       // cone ramp offset, 1 / range^4
uniform vec2 uFog;
uniform vec3 uFogColor;
// Lamps: the first PIXEL_LAMPS slots (the nearest) are lit per pixel, the rest per vertex.
// Unused slots hold black lamps out of reach.
uniform vec4 uLampPosition[LAMP_SLOTS];    // xyz, 1 / range^4
uniform vec3 uLampColor[LAMP_SLOTS];       // linear rgb times intensity
uniform vec4 uLampDirection[LAMP_SLOTS];   // xyz, cone ramp scale (0: point light)
uniform float uLampConeOffset[LAMP_SLOTS]; // cone ramp offset (1: point light)
out vec3 vToEye;
out float vAlong;  // how far along the flashlight's axis, from the eye, times its cone ramp scale
flat out float vAlpha;
flat out vec2 vFlash;  // cone ramp offset, 1 / range^4
flat out vec3 vFlashColor;
#if FOLDED
// Everything but the flashlight is known at the vertex, fog included:
// colour = detail * (vAlbedo * flashlight + vBase) + vGlow.
out vec3 vAlbedo;  // times the fog's visibility and the flashlight's facing
out vec3 vBase;    // albedo times ambient and lamps, fogged (with the emission unless patterned)
out vec2 vExtra;   // x: specular strength times the fog's visibility, y: the facing's dot product
#if SURFACES
out vec3 vGlow;    // the emission, fogged, and the fog's own colour
#endif
#else
// The same for every vertex of an instance: not interpolated.
flat out vec3 vAlbedo;
flat out vec3 vEmission;
out vec3 vNormal;
out vec3 vBase;   // the light of the ambient and the per-vertex lamps
out vec2 vExtra;  // x: specular strength, y: fog visibility (FOG_PER_VERTEX)
flat out vec3 vFogColor;
flat out vec2 vFogFactors;  // uFog
#if PIXEL_LAMPS > 0
flat out vec4 vLampReach[PIXEL_LAMPS];  // from the eye to the lamp, 1 / range^4
flat out vec4 vLampColor[PIXEL_LAMPS];  // rgb, cone ramp offset
flat out vec4 vLampAxis[PIXEL_LAMPS];   // direction, cone ramp scale
#endif
#endif
#if SURFACES
// The pattern's coordinates as two linear forms of the eye vector, u = dot(xyz, vToEye) + w:
// the same across a triangle, so nothing to interpolate and no choice left to the pixel.
flat out vec4 vPatternU;
flat out vec4 vPatternV;
flat out float vLayer;
#endif
#if SHADOW
uniform mat4 uShadowLookup;  // world to the flashlight's map
out vec4 vShadow;
#endif
)" NS_FOG_FUNCTION NS_LAMP_FUNCTION R"(
vec3 LampLight(int i, vec3 p, vec3 n) {
  return Lamp(uLampPosition[i].xyz - p, uLampPosition[i].w, uLampColor[i], uLampDirection[i], uLampConeOffset[i], n);
}
#if SURFACES
// iSurface: layer, repeats per metre (negative: per unit of the part's own mesh).
// Walls and floors take the world's plane the face turns to (its main axis), so surfaces of any
// size keep their scale; a triangle takes the plane of its last corner, exact on flat faces. Parts
// that move carry the pattern on their own mesh's (x + z, y), brought back from the world through
// the inverse of the model matrix (the transpose of the normal matrix).
void PatternForms(vec3 n) {
  vec3 u, v;
  float u0 = 0.0, v0 = 0.0;
  if (iSurface.y > 0.0) {
    vec3 axis = abs(n);
    bool horizontal = axis.y > max(axis.x, axis.z);
    u = horizontal || axis.x <= axis.z ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 0.0, 1.0);
    v = horizontal ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
    u *= iSurface.y;
    v *= iSurface.y;
  } else {
    u = -iSurface.y * vec3(iNormal0.x + iNormal0.z, iNormal1.x + iNormal1.z, iNormal2.x + iNormal2.z);
    v = -iSurface.y * vec3(iNormal0.y, iNormal1.y, iNormal2.y);
    vec3 origin = vec3(iModel0.w, iModel1.w, iModel2.w);
    u0 = -dot(u, origin);
    v0 = -dot(v, origin);
  }
  vPatternU = vec4(-u, dot(u, uCameraPosition) + u0);
  vPatternV = vec4(-v, dot(v, uCameraPosition) + v0);
  vLayer = iSurface.x;
}
#endif
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
  // Unit length here: scaled boxes would otherwise light many times too bright.
  vec3 n = normalize(vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal)));
  // Cold light from above, a little from below: shapes read even where no lamp reaches.
  vec3 light = uAmbient * (0.7 + 0.3 * n.y);
  for (int i = PIXEL_LAMPS; i < LAMP_SLOTS; ++i) light += LampLight(i, world, n);
  vToEye = uCameraPosition - world;
  vAlong = -dot(vToEye, uFlashDirection.xyz) * uFlashDirection.w;
  vAlpha = iColor.a;
  vFlash = uFlashCone;
  vFlashColor = uFlashColor;
#if FOLDED
  float visibility = FogVisibility(length(vToEye), uFog);
  // The flashlight's facing too, as the dot product with the eye vector the pixel scales: linear
  // across a flat face, so exact there, and smooth enough on round ones (the highlight's too).
  float facing = max(dot(n, vToEye), 0.0);
  vAlbedo = iColor.rgb * (visibility * facing);
#if SURFACES
  // The pattern darkens what the surface reflects, not its glow nor the fog in front of it.
  vBase = iColor.rgb * light * visibility;
  vGlow = mix(uFogColor, iEmission.rgb, visibility);
#else
  vBase = mix(uFogColor, iColor.rgb * light + iEmission.rgb, visibility);
#endif
  vExtra = vec2(iEmission.a * visibility, facing);
#else
  vNormal = n;
  vAlbedo = iColor.rgb;
  vEmission = iEmission.rgb;
  vBase = light;
  vExtra = vec2(iEmission.a, FOG_PER_VERTEX == 1 ? FogVisibility(length(vToEye), uFog) : 1.0);
  vFogColor = uFogColor;
  vFogFactors = uFog;
#if PIXEL_LAMPS > 0
  for (int i = 0; i < PIXEL_LAMPS; ++i) {
    vLampReach[i] = vec4(uLampPosition[i].xyz - uCameraPosition, uLampPosition[i].w);
    vLampColor[i] = vec4(uLampColor[i], uLampConeOffset[i]);
    vLampAxis[i] = uLampDirection[i];
  }
#endif
#endif
#if SURFACES
  PatternForms(n);
#endif
#if SHADOW
  vShadow = uShadowLookup * vec4(world, 1.0);
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Software rasterisers pay for every instruction of every pixel, so: loops of fixed length
// (unrolled, no branches), the flashlight placed at the eye (it shares the eye vector with the
// fog and its highlight needs no half vector), gamma 2 (one square root), and lamps beyond the
// nearest few lit per vertex.
const char* const kMeshFragment = "#version 330 core\n" NS_MESH_VARIANT R"(
in vec3 vToEye;
in float vAlong;
flat in float vAlpha;
in vec3 vBase;
in vec2 vExtra;
#if FOLDED
in vec3 vAlbedo;
#if SURFACES
in vec3 vGlow;
#endif
#else
flat in vec3 vAlbedo;
flat in vec3 vEmission;
in vec3 vNormal;
flat in vec3 vFogColor;
flat in vec2 vFogFactors;
#if PIXEL_LAMPS > 0
flat in vec4 vLampReach[PIXEL_LAMPS];
flat in vec4 vLampColor[PIXEL_LAMPS];
flat in vec4 vLampAxis[PIXEL_LAMPS];
#endif
#endif
#if SURFACES
flat in vec4 vPatternU;
flat in vec4 vPatternV;
flat in float vLayer;
#endif
flat in vec2 vFlash;
flat in vec3 vFlashColor;
uniform sampler2DArray uSurfaces;
out vec4 fragColor;
#if SHADOW
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
)" NS_FOG_FUNCTION NS_LAMP_FUNCTION R"(
void main() {
  float d2 = dot(vToEye, vToEye);
  float inv = inversesqrt(max(d2, 1e-8));
  // The eye vector is never made unit: each dot product with it is scaled instead, and the one
  // with the light's axis is linear across a triangle, so the vertex gives it.
#if FOLDED
  float facing = vExtra.y * inv;
#else
#if PIXEL_DETAIL
  vec3 n = normalize(vNormal);
#else
  vec3 n = vNormal;  // unit on flat faces, a little short between a sphere's vertices
#endif
  float facing = max(dot(n, vToEye), 0.0) * inv;
#endif
  float window = clamp(1.0 - d2 * d2 * vFlash.y, 0.0, 1.0);
  float cone = clamp(vAlong * inv + vFlash.x, 0.0, 1.0);
  // No brighter than at 1.5 m: what is held or leant over is lit like the room, not blown white.
  float flash = window * window * cone * cone * (3.0 - 2.0 * cone) / (1.0 + max(d2, 2.25));
#if SHADOW
  // Read everywhere, even outside the cone: a branch costs a software rasteriser more than the
  // reads it saves. The depth compared is clamped to the map's range by the sampler (a
  // fixed-point map), so beyond its far plane what the map holds is lit.
  flash *= textureProj(uShadowMap, vShadow);
#endif
#if SURFACES
  vec2 uv = vec2(dot(vPatternU.xyz, vToEye) + vPatternU.w, dot(vPatternV.xyz, vToEye) + vPatternV.w);
#if SURFACE_MIPMAPS
  float detail = texture(uSurfaces, vec3(uv, vLayer)).r;
#else
  // The full-size level filtered here: the nearest texel below and left of the point carries the
  // other three round it (green, blue, alpha).
  vec2 texel = uv * float(SURFACE_SIZE) - 0.5;
  vec2 f = fract(texel);
  vec4 corners = texture(uSurfaces, vec3((texel - f + 0.5) * (1.0 / float(SURFACE_SIZE)), vLayer));
  vec2 across = mix(corners.rb, corners.ga, f.x);
  float detail = mix(across.x, across.y, f.y);
#endif
#else
  float detail = 1.0;
#endif
#if FOLDED
  // The vertex put the facing's dot product into vAlbedo: only the eye vector's length is left.
  vec3 color = detail * (vAlbedo * (vFlashColor * (flash * inv)) + vBase);
#if SURFACES
  color += vGlow;
#endif
#else
  vec3 diffuse = vFlashColor * (flash * facing);
#if PIXEL_LAMPS > 0
  for (int i = 0; i < PIXEL_LAMPS; ++i)
    diffuse += Lamp(vLampReach[i].xyz + vToEye, vLampReach[i].w, vLampColor[i].rgb, vLampAxis[i], vLampColor[i].w, n);
#endif
  vec3 color = vAlbedo * detail * (diffuse + vBase) + vEmission;
#endif
#if SPECULAR
  // The flashlight's highlight on glossy things (lacquer, metal, glass).
  float s = facing * facing;
  s *= s;
  s *= s;
  color += vFlashColor * (flash * s * s * s * vExtra.x);
#endif
#if !FOLDED
#if FOG_PER_VERTEX
  float visibility = vExtra.y;
#else
  float visibility = FogVisibility(d2 * inv, vFogFactors);
#endif
  color = mix(vFogColor, color, visibility);
#endif
#if PIXEL_DETAIL
  // Soft shoulder so bright lamps do not clip hard.
  color = color / (1.0 + 0.35 * color);
#endif
  // Display gamma 2: one square root instead of three powers.
  fragColor = vec4(sqrt(color), vAlpha);
}
)";

// Places an instance in the world with the same row-by-row dot products as kMeshVertex, and reads
// them from the same attribute locations: 0 for the position, 2 to 4 for the model rows. Normals,
// colours and surfaces are not read, so their locations stay unused. With iModel0 = (1, 0, 0, 3),
// a corner at x = 0.5 lands at 3.5 in both programs. A change to the instance transform has to be
// made in both, or shadows come away from the things that cast them. For the shadow map,
// uViewProjection is the flashlight's, and the mesh's uShadowLookup must be derived from that same
// matrix.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
uniform mat4 uViewProjection;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// An empty main is enough, since the rasteriser supplies the fragment's depth itself and the depth
// test stores it: with GL's default depth range, a normalised depth of 0.5 is kept as 0.5 * 0.5 +
// 0.5 = 0.75. There is no discard and no write to gl_FragDepth, which leaves the driver free to
// test depth before running the shader. Colour and alpha are not looked at, so whatever is drawn
// with this program casts a solid shadow, however transparent it looks in the picture. Choosing
// the casters is therefore the caller's job.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// The centre goes to view space first and the corner offset is added there, along the camera's own
// x and y, so the quad faces the view plane however the camera turns. A centre at (2, 0, -10) with
// size 0.5 puts corner (1, -1) at (2.5, -0.5, -10); the size is thus a radius, matching the
// fragment's cut at r = 1. The fog distance has to be taken before that offset: here it is the
// square root of 104, about 10.2, for all the corners, as the flat varying needs. uFogColor must
// be a display colour because the fragment stage takes no square root.
const char* const kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in float iHalo;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uFogColor;  // display colour
uniform vec2 uFog;
uniform int uAdditive;
out vec2 vCorner;
out vec4 vColor;
out float vHalo;
// The whole quad stands at its centre's distance: one fog visibility for it.
flat out float vVisibility;
flat out vec3 vFogColor;
flat out float vAdded;  // 1 when added to the picture, 0 when blended over it
)" NS_FOG_FUNCTION R"(
void main() {
  vec4 p = uView * vec4(iPositionSize.xyz, 1.0);
  vVisibility = FogVisibility(length(p.xyz), uFog);
  vFogColor = uFogColor;
  vAdded = uAdditive == 1 ? 1.0 : 0.0;
  p.xy += aCorner * iPositionSize.w;
  vCorner = aCorner;
  vColor = iColor;
  vHalo = iHalo;
  gl_Position = uProjection * p;
}
)";

// Works out both results and lets vAdded, which is exactly 0 or 1, pick one, so a single program
// serves both blend modes. Fog acts differently on each: a blended particle turns towards the fog
// colour and keeps its alpha, while an added one only dims, since adding fog colour would brighten
// the picture behind. With shape 0.5, alpha 0.8 and visibility 0.25, the added colour is scaled by
// 0.1; the blended one is three quarters fog with alpha 0.4. The halo's factor 1 - r brings it to
// zero at the rim, so the cut at r = 1 leaves no edge: at r = 0.5 it is about 0.18.
const char* const kBillboardFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vHalo;
flat in float vVisibility;
flat in vec3 vFogColor;
flat in float vAdded;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  if (r >= 1.0) discard;
  float disc = smoothstep(1.0, 0.55, r);
  float halo = exp(-r * r * 4.0) * (1.0 - r);
  float shape = mix(disc, halo, vHalo);
  vec4 added = vec4(vColor.rgb * (shape * vColor.a * vVisibility), 1.0);
  vec4 blended = vec4(mix(vFogColor, vColor.rgb, vVisibility), vColor.a * shape);
  fragColor = mix(blended, added, vAdded);
}
)";

// Turns pixels into clip space: on a 1280 by 720 screen, (320, 180) becomes (-0.5, -0.5). uScreen
// must be non-zero in both directions. With w at 1 the varyings run linearly across the screen, so
// aUv can carry texture coordinates for kPainterFragment or pixel offsets for
// kPainterSolidFragment. aShape is interpolated too, so the corners of one shape must share it;
// the fragment stages test the mode against halves such as 0.5 and 2.5. For a rounded rectangle of
// half size (50, 20) and radius 8, offset (50, 0) gives q = (8, -12) and d = 0, hence half
// coverage on the edge.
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

// Modes (aShape.w): 0 texture times colour; 1 distance-field text, 3 the same in bold, both
// with a soft dark edge that keeps white text readable over the scene.
const char* const kPainterFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (vShape.w < 0.5) {
    fragColor = texture(uTexture, vUv) * vColor;
  } else {
    float d = texture(uTexture, vUv).r;
    float w = max(fwidth(d), 1e-3) * 0.7;
    float edge = vShape.w > 2.5 ? 0.43 : 0.5;
    float fill = smoothstep(edge - w, edge + w, d);
    float shade = smoothstep(edge - 0.24, edge - 0.02, d) * 0.55;
    float a = fill + shade * (1.0 - fill);
    fragColor = vec4(vColor.rgb * (fill / max(a, 1e-4)), a * vColor.a);
  }
}
)";

// Shapes without a texture, so a full-screen panel or fade samples nothing: mode 0 a plain
// rectangle, 2 a rounded one (vUv is the offset from its centre in pixels).
const char* const kPainterSolidFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
out vec4 fragColor;
void main() {
  if (vShape.w < 0.5) {
    fragColor = vColor;
  } else {
    vec2 q = abs(vUv) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
  }
}
)";

// On the far plane, so a depth test finds where something was drawn.
const char* const kVignetteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vFromCentre;  // in units of the ellipse's axes, linear across the screen
void main() {
  vFromCentre = (aPosition - 0.5) * vec2(1.25, 1.0);
  gl_Position = vec4(aPosition * 2.0 - 1.0, 1.0, 1.0);
}
)";

// A gentle vignette: 1 within the ellipse Vignette.cpp leaves clear, down to 0.55 at the
// corners. The picture is stored with gamma 2, so its square root.
const char* const kVignetteFragment = R"(#version 330 core
in vec2 vFromCentre;
out vec4 fragColor;
void main() {
  fragColor = vec4(vec3(sqrt(clamp(1.3 - 1.2 * dot(vFromCentre, vFromCentre), 0.55, 1.0))), 1.0);
}
)";

// Positions are already in world space, so there is no model matrix and one buffer can mix shapes
// from all over the scene. For them to line up with the picture, uViewProjection has to be the
// matrix that scene was drawn with, which SceneRenderer keeps from its last Draw. The colour is
// interpolated between vertices: a line from alpha 1 to alpha 0 has 0.5 at its middle in the
// world, so a plain line needs the same colour at both ends.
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

// Passes the colour through with no light, fog or square root, so the vertex colours are display
// values: 0.5 is stored as 0.5, whereas a mesh reaches that value from a linear 0.25. Feeding it
// linear colours would make the debug shapes darker than meant. Alpha goes out as given and
// changes the picture only when the caller has blending switched on; depth testing is likewise the
// caller's choice, deciding whether walls hide the shapes.
const char* const kDebugFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace platform::window::shaders
