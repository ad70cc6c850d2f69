// Furniture, the book and the door.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/ModelParts.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"

namespace platform::Models {

using namespace parts;

namespace {
// Assembles props from boxes, rods, balls and pills at fixed sizes in metres. A builder makes a
// root with Group, hangs parts on it at positions local to that root and returns the root, so a
// caller moves one object. Parts that turn on their own, such as the chest's lid or the door's
// leaf, hang under a further Group placed on the hinge line, with their contents offset from it.
// Heights are worked out so that neighbouring parts meet or sink slightly into each other;
// changing one usually means changing the parts above it. Nothing is kept between calls.
Material DarkWood() { return Material::Solid(Palette::kDarkWood, 0.2f).Textured(Surface::Wood); }

// Four legs under a top of `w` x `d` at height `h`.
void Legs(GameObject& parent, float w, float d, float h, float thickness, const Material& m) {
  // The signs pick the four corners. Moving a centre in by half the thickness keeps the outer
  // faces flush with the footprint: for w = 1.4 and thickness 0.08 the centre is at 0.66 and the
  // face at 0.70. Centring at h / 2 puts the foot at y = 0.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      Box(parent, "Leg", {x * (w * 0.5f - thickness * 0.5f), h * 0.5f, z * (d * 0.5f - thickness * 0.5f)},
          {thickness, h, thickness}, m);
}
}  // namespace

GameObject& Crib(Scene& scene, Transform* parent) {
  GameObject& crib = Group(scene, parent, "Crib");
  const float w = 1.3f, d = 0.7f, top = 0.95f;
  Material white = Material::Solid(Palette::kPastelCream, 0.2f);
  // The legs run to the full 0.95 m, so they double as the corner posts that the rails end in.
  Legs(crib, w, d, top, 0.06f, white);
  Box(crib, "Base", {0, 0.38f, 0}, {w - 0.04f, 0.05f, d - 0.04f}, white);
  // Spans 0.40 to 0.50 m, its underside 5 mm inside the base, whose top is at 0.405. It is 8 cm
  // smaller than the crib both ways, which keeps it clear of the bars.
  Box(crib, "Mattress", {0, 0.45f, 0}, {w - 0.08f, 0.1f, d - 0.08f}, Material::Solid(Palette::kPastelMint, 0.05f));
  Box(crib, "Pillow", {-0.45f, 0.52f, 0}, {0.25f, 0.05f, 0.4f}, Material::Solid(Palette::kPastelPink, 0.05f));
  for (float z : {-1.0f, 1.0f}) {
    Box(crib, "Rail", {0, top - 0.02f, z * (d * 0.5f - 0.02f)}, {w, 0.04f, 0.04f}, white);
    // Counting from 1 to 10 skips positions 0 and 11, where the corner posts stand. Bars span 0.46
    // to 0.94 m: they start below the mattress top and end inside the rail, which begins at 0.91.
    for (int i = 1; i < 11; ++i)
      Rod(crib, "Bar", {-w * 0.5f + w * float(i) / 11.0f, 0.7f, z * (d * 0.5f - 0.02f)}, 0.012f, 0.48f, white);
  }
  for (float x : {-1.0f, 1.0f}) {
    Box(crib, "Rail", {x * (w * 0.5f - 0.02f), top - 0.02f, 0}, {0.04f, 0.04f, d}, white);
    // Five bars at 0.7 / 6 = 0.117 m match the long sides' 1.3 / 11 = 0.118 m, so the gaps look
    // even all round. Change both divisors together with the crib's size.
    for (int i = 1; i < 6; ++i)
      Rod(crib, "Bar", {x * (w * 0.5f - 0.02f), 0.7f, -d * 0.5f + d * float(i) / 6.0f}, 0.012f, 0.48f, white);
  }
  return crib;
}

GameObject& Chair(Scene& scene, Transform* parent) {
  GameObject& chair = Group(scene, parent, "Chair");
  Legs(chair, 0.45f, 0.45f, 0.44f, 0.04f, DarkWood());
  Box(chair, "Seat", {0, 0.46f, 0}, {0.47f, 0.04f, 0.47f}, DarkWood());
  Box(chair, "Cushion", {0, 0.49f, 0}, {0.4f, 0.03f, 0.4f}, Material::Solid(Palette::kFabric, 0.05f).Textured(Surface::Fabric));
  // The posts start at 0.46 m, inside the seat, and rise to 0.98. Their outer faces at 0.215 +
  // 0.02 = 0.235 are flush with the seat's edge.
  for (float x : {-1.0f, 1.0f}) Box(chair, "Post", {x * 0.215f, 0.72f, -0.215f}, {0.04f, 0.52f, 0.04f}, DarkWood());
  Box(chair, "Back", {0, 0.86f, -0.215f}, {0.43f, 0.16f, 0.025f}, DarkWood());
  return chair;
}

GameObject& BabyChair(Scene& scene, Transform* parent) {
  GameObject& chair = Group(scene, parent, "BabyChair");
  Material frame = Material::Solid(Palette::kPastelCream, 0.25f);
  // Splayed legs from under the seat's corners to a wider stance, braced by a footrest and rails.
  // The feet's centres stand a little up, so the tilted bars' corners stay above the floor.
  auto foot = [](float x, float z) { return Vector3(x * 0.27f, 0.01f, z * 0.27f); };
  // The upper ends stop at 0.74 m, inside the seat slab, which spans 0.725 to 0.775. The arguments
  // are the corner's signs, -1 or 1, not metres.
  auto top = [](float x, float z) { return Vector3(x * 0.17f, 0.74f, z * 0.17f); };
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) Strut(chair, "Leg", foot(x, z), top(x, z), 0.04f, frame);
  // Finds the point on a leg's centre line `y` above the foot's centre; 0.73 is the rise from 0.01
  // to 0.74 and must follow those two. For y = 0.36 the fraction is 0.493, giving x = 0.27 - 0.1 *
  // 0.493 = 0.221 at a height of 0.37, so braces meet the slanted legs.
  auto onLeg = [&](float x, float z, float y) { return foot(x, z) + (top(x, z) - foot(x, z)) * (y / 0.73f); };
  Strut(chair, "Footrest", onLeg(-1, 1, 0.36f), onLeg(1, 1, 0.36f), 0.035f, frame);
  for (float x : {-1.0f, 1.0f}) Strut(chair, "Rail", onLeg(x, -1, 0.2f), onLeg(x, 1, 0.2f), 0.03f, frame);
  Box(chair, "Seat", {0, 0.75f, 0}, {0.4f, 0.05f, 0.4f}, Material::Solid(Palette::kPastelPink, 0.1f));
  Box(chair, "Back", {0, 1.0f, -0.19f}, {0.4f, 0.5f, 0.04f}, Material::Solid(Palette::kPastelPink, 0.1f));
  Box(chair, "Tray", {0, 0.95f, 0.22f}, {0.46f, 0.03f, 0.2f}, frame);
  for (float x : {-1.0f, 1.0f}) Box(chair, "Arm", {x * 0.2f, 0.9f, 0.02f}, {0.04f, 0.04f, 0.4f}, frame);
  return chair;
}

GameObject& ChangingTable(Scene& scene, Transform* parent) {
  GameObject& table = Group(scene, parent, "ChangingTable");
  Material white = Material::Solid(Palette::kPastelCream, 0.2f);
  Box(table, "Cabinet", {0, 0.42f, 0}, {0.9f, 0.84f, 0.55f}, white);
  for (int i = 0; i < 3; ++i) {
    // Centres at 0.15, 0.41 and 0.67 m with fronts 0.22 tall leave 4 cm between drawers. The
    // fronts reach 5 mm into the cabinet, whose face is at z = 0.275, and stand 15 mm out of it.
    Box(table, "Drawer", {0, 0.15f + 0.26f * float(i), 0.28f}, {0.8f, 0.22f, 0.02f}, Material::Solid(Palette::kPastelMint, 0.2f));
    Ball(table, "Knob", {0, 0.15f + 0.26f * float(i), 0.3f}, {0.04f, 0.04f, 0.03f}, Material::Solid(Palette::kMetal, 0.5f));
  }
  Box(table, "Top", {0, 0.9f, 0}, {0.86f, 0.1f, 0.5f}, Material::Solid(Palette::kPastelBlue, 0.05f));
  // The guards reach 1.03 m, 8 cm above the top's surface, at the sides and back; the +Z side
  // stays open.
  for (float x : {-1.0f, 1.0f}) Box(table, "Guard", {x * 0.44f, 0.98f, 0}, {0.03f, 0.1f, 0.55f}, white);
  Box(table, "Guard", {0, 0.98f, -0.27f}, {0.9f, 0.1f, 0.03f}, white);
  return table;
}

GameObject& Bed(Scene& scene, Transform* parent) {
  GameObject& bed = Group(scene, parent, "Bed");
  // The bed's length runs along Z with the head at -Z, so the width goes in as `w` and the length
  // as `d`.
  Legs(bed, 1.4f, 2.0f, 0.3f, 0.08f, DarkWood());
  Box(bed, "Frame", {0, 0.3f, 0}, {1.44f, 0.1f, 2.04f}, DarkWood());
  Box(bed, "Mattress", {0, 0.43f, 0}, {1.36f, 0.18f, 1.96f}, Material::Solid({0.85f, 0.84f, 0.82f, 1}, 0.05f).Textured(Surface::Fabric));
  Box(bed, "Headboard", {0, 0.7f, -1.02f}, {1.44f, 0.8f, 0.06f}, DarkWood());
  Box(bed, "Pillow", {0, 0.56f, -0.78f}, {0.9f, 0.1f, 0.32f}, Material::Solid(Palette::kPastelCream, 0.05f));
  // The bedding widens layer by layer, 1.46, 1.47 and 1.5 m, so the side faces of the blanket,
  // turndown and throw never share a plane. The turndown spans z = -0.50 to -0.34 and so hides the
  // blanket's edge at -0.475.
  Box(bed, "Blanket", {0, 0.54f, 0.25f}, {1.46f, 0.06f, 1.45f}, Material::Solid({0.36f, 0.33f, 0.5f, 1}, 0.05f).Textured(Surface::Fabric));
  Box(bed, "Turndown", {0, 0.575f, -0.42f}, {1.47f, 0.03f, 0.16f}, Material::Solid(Palette::kPastelCream, 0.05f).Textured(Surface::Fabric));
  Box(bed, "Throw", {0, 0.58f, 0.78f}, {1.5f, 0.035f, 0.38f}, Material::Solid({0.55f, 0.3f, 0.28f, 1}, 0.05f).Textured(Surface::Fabric));
  for (float x : {-1.0f, 1.0f}) Box(bed, "Post", {x * 0.7f, 0.45f, 1.0f}, {0.07f, 0.3f, 0.07f}, DarkWood());
  return bed;
}

GameObject& Sofa(Scene& scene, Transform* parent) {
  GameObject& sofa = Group(scene, parent, "Sofa");
  Material fabric = Material::Solid(Palette::kFabric, 0.05f).Textured(Surface::Fabric);
  Material cushion = Material::Solid({0.47f, 0.45f, 0.53f, 1}, 0.05f).Textured(Surface::Fabric);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) Rod(sofa, "Foot", {x * 0.86f, 0.04f, z * 0.34f}, 0.03f, 0.08f, DarkWood());
  Box(sofa, "Base", {0, 0.2f, 0}, {1.9f, 0.24f, 0.82f}, fabric);
  Box(sofa, "BackFrame", {0, 0.6f, -0.35f}, {1.9f, 0.56f, 0.14f}, fabric);
  for (float x : {-1.0f, 1.0f}) {
    // Two cushions of 0.79 m centred at 0.4 leave 1 cm between them in the middle and 15 mm to the
    // arms. Their tops are at 0.385 + 0.065 = 0.45 m, the seat height.
    Box(sofa, "SeatCushion", {x * 0.4f, 0.385f, 0.06f}, {0.79f, 0.13f, 0.66f}, cushion);
    // A negative X angle leans the cushion's top back towards -Z, the same sense in which the
    // chest's lid opens.
    Box(sofa, "BackCushion", {x * 0.4f, 0.65f, -0.22f}, {0.79f, 0.4f, 0.16f}, cushion, {-10, 0, 0});
    Box(sofa, "Arm", {x * 0.88f, 0.44f, 0.02f}, {0.14f, 0.3f, 0.8f}, fabric);
    // Turned 90 degrees about X, the upright pill lies along Z and rounds off the arm, whose flat
    // top at 0.59 m is buried in it.
    Pill(sofa, "ArmRoll", {x * 0.88f, 0.6f, 0.02f}, 0.085f, 0.8f, fabric, {90, 0, 0});
  }
  Box(sofa, "Pillow", {0.6f, 0.58f, -0.1f}, {0.34f, 0.32f, 0.1f}, Material::Solid(Palette::kPastelPink, 0.05f).Textured(Surface::Fabric),
      {-12, -18, 4});
  return sofa;
}

GameObject& Armchair(Scene& scene, Transform* parent) {
  GameObject& chair = Group(scene, parent, "Armchair");
  Material fabric = Material::Solid({0.36f, 0.22f, 0.2f, 1}, 0.05f).Textured(Surface::Fabric);
  Material cushion = Material::Solid({0.42f, 0.27f, 0.24f, 1}, 0.05f).Textured(Surface::Fabric);
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f}) Rod(chair, "Foot", {x * 0.3f, 0.04f, z * 0.26f}, 0.025f, 0.08f, DarkWood());
  Box(chair, "Base", {0, 0.21f, 0}, {0.72f, 0.26f, 0.66f}, fabric);
  // The back starts at 0.32 m, a little below the base's top at 0.34, which hides the joint when
  // it is tilted.
  Box(chair, "Back", {0, 0.62f, -0.27f}, {0.72f, 0.6f, 0.12f}, fabric, {-6, 0, 0});
  Box(chair, "Cushion", {0, 0.39f, 0.04f}, {0.5f, 0.11f, 0.54f}, cushion);
  for (float x : {-1.0f, 1.0f}) {
    Box(chair, "Arm", {x * 0.31f, 0.45f, 0.02f}, {0.1f, 0.26f, 0.62f}, fabric);
    Pill(chair, "ArmRoll", {x * 0.31f, 0.58f, 0.02f}, 0.06f, 0.62f, fabric, {90, 0, 0});
  }
  return chair;
}

GameObject& Bench(Scene& scene, Transform* parent) {
  GameObject& bench = Group(scene, parent, "Bench");
  Material lacquer = Material::Solid({0.05f, 0.04f, 0.04f, 1}, 0.7f);
  // The legs end at 0.44 m, 5 mm inside the seat, and the seat overhangs them by 1 cm on all
  // sides.
  Legs(bench, 0.8f, 0.34f, 0.44f, 0.04f, lacquer);
  Box(bench, "Seat", {0, 0.46f, 0}, {0.82f, 0.05f, 0.36f}, lacquer);
  Box(bench, "Pad", {0, 0.495f, 0}, {0.74f, 0.03f, 0.3f}, Material::Solid({0.3f, 0.12f, 0.12f, 1}, 0.05f).Textured(Surface::Fabric));
  return bench;
}

GameObject& Chest(Scene& scene, Transform* parent) {
  GameObject& chest = Group(scene, parent, "Chest");
  const float w = 1.1f, d = 0.6f, h = 0.55f;
  Box(chest, "Body", {0, h * 0.5f, 0}, {w, h, d}, DarkWood());
  for (float x : {-1.0f, 1.0f}) Box(chest, "Band", {x * 0.35f, h * 0.5f, 0}, {0.05f, h, d + 0.01f}, Material::Solid(Palette::kMetal, 0.6f));
  // The hinge lies on the body's top back edge, so the lid's parts are offset by half the depth or
  // more towards +Z. Centring them on this group instead would spin the lid about its middle.
  GameObject& lid = Group(scene, &chest.transform(), "Lid", {0, h, -d * 0.5f});
  Box(lid, "Top", {0, 0.04f, d * 0.5f}, {w + 0.02f, 0.08f, d + 0.02f}, DarkWood());
  // Hangs from the lid, so it swings up with it. Closed, it covers 7 cm of the body's front and
  // clears the metal bands, which stand 5 mm proud.
  Box(lid, "Lock", {0, -0.02f, d + 0.015f}, {0.08f, 0.1f, 0.02f}, Material::Solid(Palette::kMetal, 0.6f));
  return chest;
}

GameObject& Piano(Scene& scene, Transform* parent) {
  GameObject& piano = Group(scene, parent, "Piano");
  Material lacquer = Material::Solid({0.05f, 0.04f, 0.04f, 1}, 0.7f);
  Box(piano, "Case", {0, 0.65f, -0.15f}, {1.5f, 1.3f, 0.3f}, lacquer);
  for (float x : {-1.0f, 1.0f}) Box(piano, "Cheek", {x * 0.73f, 0.77f, 0.14f}, {0.06f, 0.22f, 0.3f}, lacquer);
  Box(piano, "Shelf", {0, 0.7f, 0.12f}, {1.42f, 0.06f, 0.28f}, lacquer);
  Box(piano, "Top", {0, 1.32f, -0.15f}, {1.56f, 0.04f, 0.34f}, lacquer);
  Box(piano, "Fallboard", {0, 0.86f, 0.03f}, {1.4f, 0.16f, 0.025f}, lacquer, {-10, 0, 0});
  // Turned legs under the keys' ends on toe blocks, and the three pedals.
  for (float x : {-1.0f, 1.0f}) {
    // Spans 0.05 to 0.66 m: from the top of the toe block to the underside of the cheek.
    Rod(piano, "Leg", {x * 0.72f, 0.355f, 0.22f}, 0.035f, 0.61f, lacquer);
    Box(piano, "ToeBlock", {x * 0.72f, 0.025f, 0.13f}, {0.08f, 0.05f, 0.28f}, lacquer);
  }
  Material brass = Material::Solid({0.78f, 0.62f, 0.32f, 1}, 0.8f);
  for (float x : {-0.1f, 0.0f, 0.1f}) Box(piano, "Pedal", {x, 0.07f, 0.07f}, {0.035f, 0.015f, 0.11f}, brass);
  GameObject& keys = Group(scene, &piano.transform(), "Keys", {0, 0.74f, 0.18f});
  const int whites = 28;
  // The white keys fill x = -0.68 to 0.68, between the cheeks' inner faces at 0.70. One key takes
  // 1.36 / 28 = 0.0486 m, and the 0.92 used below leaves a gap of about 4 mm.
  const float keyWidth = 1.36f / whites;
  Material ivory = Material::Solid({0.93f, 0.91f, 0.86f, 1}, 0.4f);
  for (int i = 0; i < whites; ++i) {
    float x = -0.68f + keyWidth * (float(i) + 0.5f);
    Box(keys, "Key" + std::to_string(i), {x, 0, 0}, {keyWidth * 0.92f, 0.02f, 0.15f}, ivory);
    int inOctave = i % 7;
    // Counted from C, keys 2 and 6 are E and B, which have no sharp after them. The last test
    // keeps a sharp from overhanging the end; with 28 keys the last is a B anyway, so it matters
    // only if the count stops being a multiple of 7.
    if (inOctave != 2 && inOctave != 6 && i + 1 < whites)
      Box(keys, "Sharp", {x + keyWidth * 0.5f, 0.018f, -0.03f}, {keyWidth * 0.55f, 0.02f, 0.09f}, lacquer);
  }
  return piano;
}

GameObject& Basin(Scene& scene, Transform* parent) {
  GameObject& basin = Group(scene, parent, "Basin");
  Material white = Material::Solid({0.9f, 0.91f, 0.92f, 1}, 0.5f);
  Box(basin, "Cabinet", {0, 0.4f, 0}, {0.7f, 0.8f, 0.45f}, Material::Solid(Palette::kPastelMint, 0.2f));
  Box(basin, "Counter", {0, 0.82f, 0}, {0.74f, 0.04f, 0.5f}, white);
  Rod(basin, "Bowl", {0, 0.86f, 0.02f}, 0.19f, 0.06f, Material::Solid({0.75f, 0.78f, 0.8f, 1}, 0.6f));
  Rod(basin, "Tap", {0, 0.97f, -0.18f}, 0.015f, 0.22f, Material::Solid(Palette::kMetal, 0.8f));
  Rod(basin, "Neck", {0, 1.07f, -0.1f}, 0.012f, 0.16f, Material::Solid(Palette::kMetal, 0.8f), {90, 0, 0});
  // An empty marker just under the neck's front end and above the bowl; it draws nothing.
  Group(scene, &basin.transform(), "Spout", {0, 1.05f, -0.03f});
  return basin;
}

GameObject& Book(Scene& scene, Transform* parent, int leaves) {
  GameObject& book = Group(scene, parent, "Book");
  const float w = 0.2f, h = 0.28f;
  Material cover = Material::Solid({0.55f, 0.25f, 0.28f, 1}, 0.2f);
  Box(book, "Spine", {0, h * 0.5f, 0}, {0.02f, h, 0.03f}, cover);
  Box(book, "BackCover", {w * 0.5f, h * 0.5f, 0.012f}, {w, h, 0.006f}, cover);
  Material paper = Material::Solid(Palette::kPastelCream, 0.05f);
  // A count of zero or less leaves just the spine and back cover.
  for (int i = 0; i < leaves; ++i) {
    bool isCover = i == 0;
    // The hinge sits at mid-height on the spine, and the page is shifted by half its width so that
    // it turns about its inner edge. The 2 mm step equals a paper page's thickness, so
    // neighbouring pages touch without overlapping.
    GameObject& leaf = Group(scene, &book.transform(), "Leaf" + std::to_string(i), {0, h * 0.5f, -0.002f * float(i)});
    // The front cover is leaf 0: it opens first and closes last.
    Box(leaf, "Page", {w * 0.5f, 0, -0.003f}, {w - (isCover ? 0 : 0.01f), h - (isCover ? 0 : 0.01f), isCover ? 0.006f : 0.002f},
        isCover ? cover : paper);
  }
  return book;
}

GameObject& Door(Scene& scene, Transform* parent, float width, float height) {
  GameObject& door = Group(scene, parent, "Door");
  Material frame = Material::Solid(Palette::kSkirting, 0.2f);
  // The frame stands 5 mm proud of the wall's cut faces all round the opening: faces that share
  // a plane flicker as the depth test picks one, then the other.
  const float proud = 0.005f;
  for (float x : {-1.0f, 1.0f})
    Box(door, "Jamb", {x * (width * 0.5f + 0.04f - proud * 0.5f), (height - proud) * 0.5f, 0}, {0.08f + proud, height - proud, 0.16f},
        frame);
  // Its underside is at height - proud, exactly where the jambs end, and its ends line up with
  // their outer faces: 0.53 m from the centre for a 0.9 m door.
  Box(door, "Lintel", {0, height + 0.04f - proud * 0.5f, 0}, {width + 0.16f, 0.08f + proud, 0.16f}, frame);
  GameObject& leaf = Group(scene, &door.transform(), "Leaf", {-width * 0.5f, 0, 0});
  // Leaves 1 cm of clearance all round: at the default size it spans 0.015 to 0.885 m from the
  // hinge and 0.01 to 2.085 m in height, against jambs at 0.005 and 0.895 and a lintel at 2.095.
  Box(leaf, "Panel", {width * 0.5f, (height - proud) * 0.5f, 0}, {width - 0.03f, height - proud - 0.02f, 0.045f},
      Material::Solid({0.5f, 0.36f, 0.26f, 1}, 0.15f).Textured(Surface::Wood));
  // One knob per side, sunk 5 mm into the panel. Its height stays 1 m whatever the door's height.
  for (float z : {-1.0f, 1.0f})
    Ball(leaf, "Handle", {width - 0.09f, 1.0f, z * 0.045f}, {0.055f, 0.055f, 0.055f}, Material::Solid({0.75f, 0.62f, 0.35f, 1}, 0.8f));
  return door;
}

}  // namespace platform::Models
