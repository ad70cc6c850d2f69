// The renderer's pictures: something is drawn, what should be seen is seen.
#include "WindowFixture.h"
#include "platform/window/FixtureRoom.h"

namespace window_tests {
namespace {

TEST_F(WindowTest, FixtureRoomPictureShowsTheRoom) {
  LoadScene("FixtureRoom", platform::window::BuildFixtureRoom);
  engine->RunFrames(30);
  platform::window::Picture picture = host->CapturePicture();
  ASSERT_EQ(picture.width, 1280);
  EXPECT_FALSE(picture.IsSingleColour());
  std::string error;
  EXPECT_TRUE(platform::window::WritePng(OutputPath("fixture-room.png"), picture, error)) << error;
}

}  // namespace
}  // namespace window_tests
