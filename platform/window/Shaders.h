#pragma once
// GLSL sources of the renderer (OpenGL 3.3 core).
namespace platform::window::shaders {

// Lit primitives. Defines: LAMP_SLOTS, PIXEL_LAMPS (the first slots, lit per pixel; the others
// per vertex), FOG_MODE (0..3), FOG_PER_VERTEX (0/1), SPECULAR (0/1), PIXEL_DETAIL (0/1: normals
// renormalised per pixel and a soft shoulder for bright light), SURFACES (0/1), SHADOW (0/1: the
// flashlight's depth map), LAMP_CONES (0/1: 0 when every lit lamp shines all round).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Depth only, for the flashlight's shadow map (the mesh instances' layout).
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// Camera-facing quads for particles and halos. Defines: FOG_MODE.
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;
// The interface: textured quads and text (distance-field glyphs); plain and rounded rectangles.
extern const char* const kPainterVertex;
extern const char* const kPainterFragment;
extern const char* const kPainterSolidFragment;
// The darkening towards the picture's edges, multiplied over it (positions in screen units).
extern const char* const kVignetteVertex;
extern const char* const kVignetteFragment;
// Lines and triangles in world space for the debug view.
extern const char* const kDebugVertex;
extern const char* const kDebugFragment;

}  // namespace platform::window::shaders
