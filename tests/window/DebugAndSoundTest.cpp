// The debug view draws colliders and the navigation mesh; the sound device opens on the dummy
// driver and a missing one leaves the game silent, not stopped; sprite textures are released.
#include <cstdlib>

#include "WindowFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/window/AudioDevice.h"
#include "platform/window/FontAtlas.h"
#include "platform/window/Painter2D.h"
#include "platform/window/UiRenderer.h"

namespace window_tests {
namespace {
using platform::window::Picture;

// A floor and a crate, both solid, seen from above at an angle; nothing is drawn but colliders.
void BuildColliders(platform::Scene& scene) {
  platform::GameObject& floor = scene.CreateObject("Floor");
  floor.AddComponent<platform::BoxCollider>().size = {8, 0.2f, 8};
  // The floor is 0.2 thick, so a centre at -0.1 puts its top at y = 0. The crate, 1 high with its
  // centre at 0.5, stands exactly on it.
  floor.transform().SetPosition({0, -0.1f, 4});
  platform::GameObject& crate = scene.CreateObject("Crate");
  crate.AddComponent<platform::BoxCollider>().size = {1, 1, 1};
  crate.transform().SetPosition({0, 0.5f, 4});
  platform::GameObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<platform::Camera>();
  camera.transform().SetPosition({0, 4, 0});
  // Looking 40 degrees down from a height of 4 meets the floor about 4.8 ahead, close to the crate
  // at z = 4.
  camera.transform().SetEulerAngles({40, 0, 0});
}

// Walks the packed RGB bytes three at a time; the i + 2 bound keeps a match function from reading
// past the end. Each match adds 1, since true converts to 1.
int CountPixels(const Picture& p, bool (*match)(const uint8_t*)) {
  int n = 0;
  for (size_t i = 0; i + 2 < p.rgb.size(); i += 3) n += match(&p.rgb[i]);
  return n;
}
// The bytes are promoted to int before the addition, so a bright channel plus 60 does not wrap
// round at 255. The margins ask for a clear lead of one channel and so reject greys.
bool Green(const uint8_t* px) { return px[1] > px[0] + 60 && px[1] > px[2] + 30; }
bool Blue(const uint8_t* px) { return px[2] > px[0] + 40 && px[2] > 40; }

class DebugViewTest : public WindowTest {
 protected:
  // Changes only the debug switch; the other window options keep their defaults.
  platform::window::WindowOptions Options() const override {
    platform::window::WindowOptions o;
    o.debugDraw = true;
    return o;
  }
};

TEST_F(DebugViewTest, CollidersAndTheNavigationMeshAreDrawn) {
  LoadScene("Colliders", BuildColliders);
  engine->RunFrames(2);
  Picture picture = host->CapturePicture();
  EXPECT_GT(CountPixels(picture, Green), 500) << "collider wireframes";
  // The walkable floor is a filled area, hence a far higher bound than for the thin collider
  // lines.
  EXPECT_GT(CountPixels(picture, Blue), 20000) << "the walkable floor";
}

// Uses the same scene with the fixture's own options. Its objects have colliders but no renderers,
// so the picture must be one flat colour.
TEST_F(WindowTest, WithoutTheDebugViewCollidersAreInvisible) {
  LoadScene("Colliders", BuildColliders);
  engine->RunFrames(2);
  Picture picture = host->CapturePicture();
  EXPECT_EQ(CountPixels(picture, Green), 0);
  EXPECT_TRUE(picture.IsSingleColour());
}

TEST_F(WindowTest, SoundOpensOnTheDummyDriverAndAMissingDeviceIsSilent) {
  EXPECT_TRUE(host->soundOpen());
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // A separate device, so the one the host already opened is not touched by the failing Open.
  platform::window::AudioDevice device;
  std::string error;
  EXPECT_FALSE(device.Open(platform::AudioSystem::Current().mixer(), error));
  EXPECT_FALSE(error.empty());
  setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  // The game goes on.
  LoadScene("Quiet", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
  engine->RunFrames(3);
}

TEST_F(WindowTest, SpriteTexturesAreReleasedWithTheirSprites) {
  platform::window::Painter2D painter;
  std::string error;
  ASSERT_TRUE(painter.Create(error)) << error;
  platform::window::FontAtlas font;
  platform::window::UiRenderer ui;
  platform::UIDrawItem item;
  item.sprite = platform::Sprites::Circle("dot", 16, platform::Color::white());
  item.drawRect = {10, 10, 16, 16};
  item.uv = {0, 0, 1, 1};
  platform::UILayout layout(1);
  // The layout gets its own copy of the item, so the sprite now has two holders: this copy and the
  // local item.
  layout[0].items.push_back(item);
  painter.Begin(1280, 720);
  ui.Draw(layout, painter, font);
  painter.End();
  EXPECT_EQ(ui.textureCount(), 1u);
  layout[0].items.clear();
  // Both holders must let go, the layout by clear and the item by reset, or the sprite would live
  // on and its texture with it.
  item.sprite.reset();
  painter.Begin(1280, 720);
  // Drawing an empty layout gives the renderer a pass after the sprite has gone; the texture count
  // is checked after it.
  ui.Draw(layout, painter, font);
  painter.End();
  EXPECT_EQ(ui.textureCount(), 0u);
}

}  // namespace
}  // namespace window_tests
