#pragma once
// Composite models built from primitives: each is a tree of child objects with mesh renderers.
// Every model's root stands on the floor at its own origin and faces +Z; scale and place the
// root. Children that games animate have fixed names (listed per model). Colliders, sounds and
// behaviour are the scene's to add.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Primitive.h"

namespace platform::Models {

// One primitive child: local position, scale (see Primitive.h for the unit sizes) and angles.
GameObject& Part(GameObject& parent, const std::string& name, PrimitiveType type, const Vector3& position,
                 const Vector3& scale, const Material& material, const Vector3& euler = Vector3::zero());
// An empty object to group parts or to act as a hinge.
GameObject& Group(Scene& scene, Transform* parent, const std::string& name, const Vector3& position = Vector3::zero());

// A wall from floor point `from` to floor point `to`, `height` tall, with skirting on both faces.
GameObject& Wall(Scene& scene, Transform* parent, const Vector3& from, const Vector3& to, float height = 2.6f,
                 float thickness = 0.12f, Color color = Color{0.40f, 0.42f, 0.47f, 1});
// A spot light on a camera object that follows the view: the player's flashlight.
Light& Flashlight(GameObject& camera);

// People. Baby: about 0.5 m sitting; "Figure" holds every part, "Figure/Head". Enemy: 2.15 m tall and thin; "Head" (pivot at the
// neck, for the look-at), "LeftArm"/"RightArm" (at the shoulders), "LeftLeg"/"RightLeg" (at the
// hips), "LeftEye"/"RightEye" (faint green).
GameObject& Baby(Scene& scene, Transform* parent = nullptr);
GameObject& Enemy(Scene& scene, Transform* parent = nullptr);

// Furniture. Crib 1.3 x 0.7 with bars ("Mattress" at 0.45 m). Chair ("Seat" at 0.46 m).
// BabyChair (high chair, "Seat" at 0.75 m). ChangingTable ("Top" at 0.9 m). Bed 2 x 1.4
// ("Blanket"). Chest ("Lid": hinge at the back edge, opens by a negative local X angle).
// Piano (upright with keys, legs and pedals; "Keys"). Basin on a cabinet ("Spout": where the
// water runs from). Sofa 1.9 x 0.85 and Armchair 0.72 x 0.66, with cushions and arms (seats at 0.45 m). Bench for the
// piano (0.8 x 0.35, seat at 0.5 m).
GameObject& Crib(Scene& scene, Transform* parent = nullptr);
GameObject& Chair(Scene& scene, Transform* parent = nullptr);
GameObject& BabyChair(Scene& scene, Transform* parent = nullptr);
GameObject& ChangingTable(Scene& scene, Transform* parent = nullptr);
GameObject& Bed(Scene& scene, Transform* parent = nullptr);
GameObject& Chest(Scene& scene, Transform* parent = nullptr);
GameObject& Piano(Scene& scene, Transform* parent = nullptr);
GameObject& Basin(Scene& scene, Transform* parent = nullptr);
GameObject& Sofa(Scene& scene, Transform* parent = nullptr);
GameObject& Armchair(Scene& scene, Transform* parent = nullptr);
GameObject& Bench(Scene& scene, Transform* parent = nullptr);

// A standing book with `leaves` leaves "Leaf0".."LeafN", each a hinge at the spine turning about
// its vertical axis (0 = closed on the right, +170 = open on the left) with a child "Page".
GameObject& Book(Scene& scene, Transform* parent = nullptr, int leaves = 6);
// A door in its frame, 0.9 x 2.1 m: "Leaf" is the hinge at the left jamb (turn it about Y),
// holding "Panel" and "Handle".
GameObject& Door(Scene& scene, Transform* parent = nullptr, float width = 0.9f, float height = 2.1f);

// Lamps: a table lamp (0.55 m) and a ceiling lamp hanging from y = 0 (put its root at the
// ceiling). Both carry a warm point light in a child "Light"; hide that child to switch off.
GameObject& TableLamp(Scene& scene, Transform* parent = nullptr);
GameObject& CeilingLamp(Scene& scene, Transform* parent = nullptr);
// A wall plate with a rocker at 1.2 m ("Rocker"); place its root at the wall surface.
GameObject& LightSwitch(Scene& scene, Transform* parent = nullptr);

// Items, resting on their bottom: a baby bottle and a folded nappy.
GameObject& Bottle(Scene& scene, Transform* parent = nullptr);
GameObject& Nappy(Scene& scene, Transform* parent = nullptr);

// The highlight of a task target: a glowing shell of `size` around the parent's origin.
GameObject& Highlight(Scene& scene, Transform* parent, const Vector3& size, PrimitiveType shape = PrimitiveType::Sphere);

}  // namespace platform::Models
