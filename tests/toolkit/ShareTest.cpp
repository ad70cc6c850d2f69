/*
 * Checks that a share writes the game icon as a PNG into the cache folder, reports the result in a
 * notice, and keeps the previous picture when the write fails. Pressing the button only starts the
 * share; the file appears at the end of the frame, so the tests press, run a frame and then look
 * at the folder. Each test works in a temporary folder of its own, which the fixture removes
 * before and after. Pictures are decoded again, so that pixels are compared and not file bytes.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ToolKitTestScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "toolkit/PngFile.h"
#include "support/TextComparison.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

using namespace platform;
using namespace game;
namespace fs = std::filesystem;

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Asks for four channels whatever the file holds, so a decoded picture has width x height x 4
// bytes. A file that cannot be read gives an empty pixel list, and the comparison in the test then
// fails.
Decoded ReadPng(const fs::path& path) {
  Decoded d;
  int channels = 0;
  if (stbi_uc* pixels = stbi_load(path.c_str(), &d.width, &d.height, &channels, 4)) {
    d.rgba.assign(pixels, pixels + size_t(d.width) * size_t(d.height) * 4);
    stbi_image_free(pixels);
  }
  return d;
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The order of a directory listing is not specified, so comparing the result with a list is
// dependable only while one entry is expected, as in these tests.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

class ShareTest : public toolkit_test::ToolKitTest {
 protected:
  ShareTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep tests that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() /
          (std::string("nightsitter-share-") + std::to_string(::getpid()) + "-" + info->name());
    // Removes what an earlier run that ended before its destructor may have left under the same
    // name.
    fs::remove_all(dir);
    engine->app().paths.cache = (dir / "cache").string();  // missing until the first share
  }
  ~ShareTest() override { fs::remove_all(dir); }
  fs::path Picture() const { return dir / "cache" / "shared img.png"; }
  void PutOldPicture() {
    // The stream does not create folders, so without this line the old picture would silently not
    // be written.
    fs::create_directories(dir / "cache");
    std::ofstream(Picture()) << "old picture";
  }

  fs::path dir;
};

TEST_F(ShareTest, TheIconIsWrittenAsPngAfterTheEndOfTheFrame) {
  LoadKit();
  EXPECT_EQ(ToolKit_Share::SharedImagePath(), Picture().string());
  PutOldPicture();
  toolBox->ToolBox_Share_Btn(0);
  EXPECT_TRUE(testing_support::SameText(ReadText(Picture()), "old picture")) << "nothing is written before the frame ends";
  engine->Frame();
  Decoded png = ReadPng(Picture());
  EXPECT_EQ(png.width, share->GameIcon->width);
  EXPECT_EQ(png.height, share->GameIcon->height);
  EXPECT_TRUE(png.rgba == share->GameIcon->pixels) << "the picture is the icon, top row first";
  EXPECT_EQ(Entries(dir / "cache"), (std::vector<std::string>{"shared img.png"})) << "no temporary file is left";
}

TEST_F(ShareTest, TheNoticeTellsWhereThePictureWentAndHidesAfterItsTime) {
  Ref<Text> notice;
  LoadKit([&](Scene& s, toolkit::ToolKitRig& kit) {
    GameObject& object = s.CreateObject("Notice");
    notice = object.AddComponent<Text>();
    object.SetActive(false);
    kit.share.Notice = notice;
    kit.share.NoticeSeconds = 1;
  });
  toolBox->ToolBox_Share_Btn(0);
  engine->Frame();
  EXPECT_EQ(notice->text, "Picture saved to " + Picture().string());
  EXPECT_TRUE(notice->gameObject().activeSelf());
  // The notice lasts 1 second. The second share comes at 0.6 seconds, so at 1.2 seconds the first
  // period would be over, but the second runs to about 1.6. At 1.8 seconds the notice must be
  // gone.
  engine->RunSeconds(0.6);
  toolBox->ToolBox_Share_Btn(0);
  engine->RunSeconds(0.6);
  EXPECT_TRUE(notice->gameObject().activeSelf()) << "a second share starts the time again";
  engine->RunSeconds(0.6);
  EXPECT_FALSE(notice->gameObject().activeSelf());

  // The sprite keeps its width and height but no longer has the bytes for them, so the writer
  // refuses it and the notice gives both numbers.
  share->GameIcon->pixels.resize(10);
  toolBox->ToolBox_Share_Btn(0);
  engine->Frame();
  EXPECT_EQ(notice->text, "The picture could not be saved: the picture has 10 bytes, expected " +
                              std::to_string(share->GameIcon->width * share->GameIcon->height * 4));
}

TEST_F(ShareTest, NothingIsWrittenWhenASettingIsMissing) {
  struct Case {
    const char* what;
    void (*clear)(ToolKit_Share&);
  };
  const Case cases[] = {
      {"icon", [](ToolKit_Share& s) { s.GameIcon.reset(); }},
      {"store address", [](ToolKit_Share& s) { s.GameURL.clear(); }},
      {"subject", [](ToolKit_Share& s) { s.Subject.clear(); }},
      {"content", [](ToolKit_Share& s) { s.Content.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadKit(c.what);
    c.clear(*share);
    share->Share_Share_Btn();
    // One frame more than a successful share needs, so that a late write would be seen too.
    engine->RunFrames(2);
    EXPECT_FALSE(fs::exists(Picture()));
  }
  LoadKit("without the more-games address");
  share->MoreGamesURL.clear();
  share->Share_Share_Btn();
  engine->Frame();
  EXPECT_TRUE(fs::exists(Picture())) << "only the four share settings are needed";
}

TEST_F(ShareTest, AFailedWriteIsLoggedAndLeavesThePreviousPicture) {
  LoadKit();
  PutOldPicture();
  share->GameIcon = std::make_shared<Sprite>("broken", 8, 8);
  share->GameIcon->pixels.resize(10);  // not 8 x 8 pixels any more
  share->Share_Share_Btn();
  engine->Frame();
  // 8 x 8 pixels of 4 bytes make the 256 expected bytes.
  EXPECT_TRUE(Logged("ToolKit_Share: the shared picture was not written: the picture has 10 bytes, expected 256"));
  EXPECT_TRUE(testing_support::SameText(ReadText(Picture()), "old picture"));
}

TEST_F(ShareTest, AtomicWriteCleansUpWhenTheTargetCannotBeReplaced) {
  fs::create_directories(dir / "out" / "taken.png");  // a folder where the file should go
  // 3 x 2 pixels of 4 bytes are 24 bytes. The alpha value is 200 as well, so the last comparison
  // also shows that transparency is kept.
  std::vector<uint8_t> pixels(4 * 3 * 2, 200);
  std::string error;
  EXPECT_FALSE(WritePngAtomically((dir / "out" / "taken.png").string(), 3, 2, pixels, error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_EQ(Entries(dir / "out"), (std::vector<std::string>{"taken.png"})) << "the temporary file is gone";

  error.clear();
  EXPECT_FALSE(WritePngAtomically((dir / "missing" / "a.png").string(), 3, 2, pixels, error));
  EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos) << error;

  // The 24 bytes suit none of these sizes: a zero width, a negative height, and 100000 x 1, which
  // would need 400000 bytes.
  for (auto [w, h] : {std::pair{0, 2}, std::pair{3, -1}, std::pair{100000, 1}}) {
    error.clear();
    EXPECT_FALSE(WritePngAtomically((dir / "out" / "b.png").string(), w, h, pixels, error)) << w << " x " << h;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(WritePngAtomically((dir / "out" / "b.png").string(), 3, 2, pixels, error));
  Decoded png = ReadPng(dir / "out" / "b.png");
  EXPECT_EQ(png.width, 3);
  EXPECT_TRUE(png.rgba == pixels);
}

}  // namespace
