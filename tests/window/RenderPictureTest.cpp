// The renderer's pictures: something is drawn, and what should be seen is seen. No exact
// pixels: colours are read at the screen points of known objects and compared loosely.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "WindowFixture.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/Models.h"
#include "platform/render/Palette.h"
#include "platform/render/RenderSettings.h"
#include "tests/fixtures/FixtureRoom.h"

namespace window_tests {
namespace {
using platform::Vector3;
using platform::window::Picture;

struct Rgb {
  int r, g, b;
  int luma() const { return (r * 3 + g * 6 + b) / 10; }
};

// The colour at a world point, from the main camera (averaged over a few pixels).
Rgb ColourAt(const Picture& p, const Vector3& world) {
  Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
  int cx = int(s.x), cy = p.height - 1 - int(s.y);
  Rgb sum{0, 0, 0};
  int n = 0;
  for (int y = cy - 2; y <= cy + 2; ++y)
    for (int x = cx - 2; x <= cx + 2; ++x) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
      const uint8_t* px = &p.rgb[(size_t(y) * p.width + x) * 3];
      sum.r += px[0];
      sum.g += px[1];
      sum.b += px[2];
      ++n;
    }
  return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{0, 0, 0};
}

Vector3 PositionOf(const std::string& path) { return platform::GameObject::Find(path)->transform().position(); }

// No fog, a faint ambient and the flashlight of a camera at eye height looking along +z.
void LitByTheFlashlight(platform::Scene& scene, const platform::Color& ambient) {
  using namespace platform;
  RenderSettings::Of(scene).fogDensity = 0.0f;
  RenderSettings::Of(scene).ambientLight = ambient;
  GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.transform().SetPosition({0, 1.6f, 0});
  Models::Flashlight(camera);
}

class FixtureRoomTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("FixtureRoom", fixtures::BuildFixtureRoom);
    engine->RunFrames(10);
  }
};

TEST_F(FixtureRoomTest, EveryPartOfTheRoomCanBeSeen) {
  Picture picture = host->CapturePicture();
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  ASSERT_FALSE(picture.IsSingleColour());
  std::string error;
  EXPECT_TRUE(platform::window::WritePng(OutputPath("fixture-room.png"), picture, error)) << error;

  Rgb floor = ColourAt(picture, {0.3f, 0, -0.2f});
  Rgb backWall = ColourAt(picture, {0, 1.2f, 2.18f});
  Rgb ceilingCorner = ColourAt(picture, {-2.4f, 2.6f, 2.2f});
  Rgb lamp = ColourAt(picture, PositionOf("Lamp/Shade"));
  Rgb glow = ColourAt(picture, PositionOf("TaskBox/Glow"));
  // Dark, but nothing that matters is black: the flashlight reaches the floor and the far wall.
  EXPECT_GT(floor.luma(), 10);
  EXPECT_GT(backWall.luma(), 25);
  EXPECT_LT(ceilingCorner.luma(), backWall.luma());
  // The lamp glows warm, and the task highlight is the brightest warm thing in the room.
  EXPECT_GT(lamp.luma(), 130);
  EXPECT_GT(lamp.r, lamp.b + 40);
  EXPECT_GT(glow.luma(), 130);
  EXPECT_GT(glow.r, glow.b + 60);
  EXPECT_GT(glow.luma(), floor.luma() * 3);
}

TEST_F(FixtureRoomTest, EveryQualityLevelDrawsTheRoom) {
  Rgb reference{0, 0, 0};
  for (int level = 0; level < 4; ++level) {
    engine->app().SetQualityLevel(level);
    engine->Frame();
    Picture picture = host->CapturePicture();
    ASSERT_EQ(picture.width, 1280) << "level " << level;
    EXPECT_FALSE(picture.IsSingleColour()) << "level " << level;
    Rgb glow = ColourAt(picture, PositionOf("TaskBox/Glow"));
    EXPECT_GT(glow.luma(), 110) << "level " << level;
    if (level == 0) reference = glow;
    EXPECT_NEAR(glow.luma(), reference.luma(), 40) << "the presets change detail, not the look";
  }
}

TEST_F(FixtureRoomTest, HidingTheLampsLightDarkensItsSurroundings) {
  Vector3 nearLamp = PositionOf("Lamp/Light") + Vector3(-0.6f, 0.5f, 0.35f);
  engine->app().SetQualityLevel(3);  // the lamp per pixel
  Rgb lit = ColourAt(host->CapturePicture(), nearLamp);
  platform::GameObject::Find("Lamp/Light")->SetActive(false);
  Rgb dark = ColourAt(host->CapturePicture(), nearLamp);
  EXPECT_LT(dark.luma() + 10, lit.luma());
}

// Mean difference per channel of two pictures over a square about a world point's pixel.
double DifferenceAround(const Picture& a, const Picture& b, const Vector3& world) {
  Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
  int cx = int(s.x), cy = a.height - 1 - int(s.y);
  double sum = 0;
  int n = 0;
  for (int y = std::max(cy - 30, 0); y <= std::min(cy + 30, a.height - 1); ++y)
    for (int x = std::max(cx - 30, 0); x <= std::min(cx + 30, a.width - 1); ++x)
      for (int c = 0; c < 3; ++c, ++n) {
        size_t at = (size_t(y) * a.width + x) * 3 + c;
        sum += std::abs(int(a.rgb[at]) - int(b.rgb[at]));
      }
  return n ? sum / n : std::nan("off the picture");
}

// A tiled wall in the flashlight's beam, no lamp and no fog: the presets from 2 up draw the
// tiles' grout, and level 2, which works the light out at the vertex and filters the pattern in
// the shader, draws the wall as level 3 does per pixel with the sampler's filter.
class PatternWallTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("PatternWall", [](platform::Scene& scene) {
      using namespace platform;
      Models::Part(Models::Group(scene, nullptr, "Wall"), "Tiles", PrimitiveType::Box, {0, 1.6f, 2.05f}, {8, 5, 0.1f},
                   Material::Solid(Palette::kPastelCream, 0.0f).Textured(Surface::Tiles));
      LitByTheFlashlight(scene, {0.05f, 0.05f, 0.06f, 1});
    });
    engine->RunFrames(3);
  }
  struct Look {
    double mean;      // luma over the middle of the picture
    double contrast;  // mean luma step between pixels six apart along a row
  };
  static Look LookAt(const Picture& p) {
    double sum = 0, steps = 0;
    int n = 0;
    for (int y = p.height / 2 - 60; y < p.height / 2 + 60; ++y)
      for (int x = p.width / 2 - 200; x < p.width / 2 + 200; ++x) {
        auto luma = [&](int px) {
          const uint8_t* c = &p.rgb[(size_t(y) * p.width + px) * 3];
          return Rgb{c[0], c[1], c[2]}.luma();
        };
        sum += luma(x);
        steps += std::abs(luma(x) - luma(x + 6));
        ++n;
      }
    return {sum / n, steps / n};
  }
};

TEST_F(PatternWallTest, PatternsShowFromQualityTwoAndLightAsAtThree) {
  Look looks[4];
  Picture pictures[4];
  for (int level = 0; level < 4; ++level) {
    engine->app().SetQualityLevel(level);
    engine->Frame();
    pictures[level] = host->CapturePicture();
    looks[level] = LookAt(pictures[level]);
    EXPECT_GT(looks[level].mean, 30) << "level " << level;
  }
  for (int level : {2, 3}) EXPECT_GT(looks[level].contrast, looks[1].contrast * 3 + 0.5) << "level " << level;
  EXPECT_NEAR(looks[2].mean, looks[3].mean, 3);
  // Level 2 filters the pattern itself, level 3 leaves it to the sampler: the same tiles.
  EXPECT_LT(DifferenceAround(pictures[2], pictures[3], {0, 1.6f, 2.0f}), 0.5);
}

// A knitted board and a tiled one carried with the camera: when all three turn and move together,
// the knit stays on its board (the picture of it holds still) and the tiles stay with the house.
TEST_F(WindowTest, AMovingPartCarriesItsOwnPatternAndWallsKeepTheHouses) {
  LoadScene("CarriedPatterns", [](platform::Scene& scene) {
    using namespace platform;
    LitByTheFlashlight(scene, {0.05f, 0.05f, 0.06f, 1});
    GameObject& rig = Models::Group(scene, nullptr, "Rig");
    for (auto [name, x, surface] : {std::tuple{"Knit", -0.3f, Surface::Knit}, {"Tiles", 0.3f, Surface::Tiles}})
      Models::Part(rig, name, PrimitiveType::Box, {x, 1.6f, 1.2f}, {0.5f, 0.6f, 0.05f},
                   Material::Solid(Palette::kPastelCream, 0.0f).Textured(surface));
  });
  platform::GameObject::Find("Main Camera")->transform().SetParent(&platform::GameObject::Find("Rig")->transform());
  engine->app().SetQualityLevel(2);
  engine->RunFrames(3);
  Picture before = host->CapturePicture();
  platform::GameObject::Find("Rig")->transform().SetPositionAndRotation({0.37f, 0, 0.21f},
                                                                       platform::Quaternion::Euler({0, 30, 0}));
  engine->Frame();
  Picture after = host->CapturePicture();
  EXPECT_LT(DifferenceAround(before, after, PositionOf("Rig/Knit")), 0.4);
  EXPECT_GT(DifferenceAround(before, after, PositionOf("Rig/Tiles")), 3.0);
}

TEST_F(WindowTest, WithoutACameraTheWindowIsClearedAndTheGameRuns) {
  LoadScene("Empty", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
  engine->RunFrames(3);
  Picture picture = host->CapturePicture();
  ASSERT_EQ(picture.width, 1280);
  EXPECT_TRUE(picture.IsSingleColour());
}

// A crate held up between the flashlight and a wall: the crate's shadow falls on the wall beside
// it (the light is held below and right of the eye), where the same light would otherwise be as
// bright as on the mirror point across the beam.
class FlashlightShadowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    LoadScene("ShadowWall", [](platform::Scene& scene) {
      using namespace platform;
      Models::Part(Models::Group(scene, nullptr, "Wall"), "Plaster", PrimitiveType::Box, {0, 1.6f, 4.05f},
                   {8, 5, 0.1f}, Material::Solid(Palette::kNurseryWall, 0.0f));
      Models::Part(Models::Group(scene, nullptr, "Crate"), "Box", PrimitiveType::Box, {0, 1.6f, 1.0f},
                   {0.25f, 0.25f, 0.25f}, Material::Solid(Palette::kPaleWood, 0.0f));
      LitByTheFlashlight(scene, {0.02f, 0.02f, 0.03f, 1});
    });
    engine->RunFrames(3);
  }
  // Where the crate's centre throws its shadow on the wall, and the point mirrored across the beam.
  static std::pair<Vector3, Vector3> ShadowAndMirror() {
    Vector3 light = PositionOf("Main Camera/Flashlight"), crate = PositionOf("Crate/Box");
    Vector3 ray = crate - light;
    Vector3 onWall = light + ray * ((4.0f - light.z) / ray.z);
    Vector3 eye = PositionOf("Main Camera");
    return {onWall, Vector3(2 * eye.x - onWall.x, 2 * eye.y - onWall.y, onWall.z)};
  }
};

TEST_F(FlashlightShadowTest, TheFlashlightCastsAShadowFromQualityOneOn) {
  auto [shadow, mirror] = ShadowAndMirror();
  Rgb unshadowedMirror{0, 0, 0};
  for (int level = 0; level < 4; ++level) {
    engine->app().SetQualityLevel(level);
    engine->Frame();
    Picture picture = host->CapturePicture();
    if (level == 1) {
      std::string error;
      EXPECT_TRUE(platform::window::WritePng(OutputPath("flashlight-shadow.png"), picture, error)) << error;
    }
    Rgb inShadow = ColourAt(picture, shadow), lit = ColourAt(picture, mirror);
    EXPECT_GT(lit.luma(), 40) << "level " << level;
    if (level == 0) {
      EXPECT_NEAR(inShadow.luma(), lit.luma(), 12) << "no shadow map at the lowest quality";
      unshadowedMirror = lit;
      continue;
    }
    EXPECT_LT(inShadow.luma() * 2, lit.luma()) << "level " << level;
    // Lit faces are not darkened by their own depth (shadow acne).
    EXPECT_NEAR(lit.luma(), unshadowedMirror.luma(), 25) << "level " << level;
  }
}

}  // namespace
}  // namespace window_tests
