// The game's own main menu in the window: a click sent through SDL's event queue on a menu
// button reaches that button.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "WindowFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace window_tests {
namespace {

class MainMenuWindowTest : public WindowTest {
 protected:
  void LoadMenu() {
    scenes::RegisterAll(engine->scenes());
    ASSERT_TRUE(engine->scenes().Exists("MainMenu"));
    engine->scenes().LoadScene("MainMenu");
    engine->RunSeconds(1.5);
  }
  void Click(platform::GameObject& button) { ClickAt(platform::RectTransform::Of(button).ScreenRect().center()); }
};

TEST_F(MainMenuWindowTest, AClickOnAMainMenuButtonReachesIt) {
  LoadMenu();
  platform::GameObject* button = platform::GameObject::Find("LevelsButton");
  ASSERT_NE(button, nullptr) << "the menu shows its buttons";
  Click(*button);
  // "Choose a night" swaps the main screen for the level list.
  EXPECT_FALSE(button->activeInHierarchy());
}

TEST_F(MainMenuWindowTest, ShareTellsThePlayerWhereThePictureWent) {
  std::string cache = OutputPath("share-" + std::to_string(::getpid()));
  engine->app().paths.cache = cache;
  LoadMenu();
  platform::GameObject* share = platform::GameObject::Find("ShareButton");
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(platform::GameObject::Find("ShareNotice"), nullptr) << "no notice before sharing";
  Click(*share);
  platform::GameObject* notice = platform::GameObject::Find("ShareNotice");
  ASSERT_NE(notice, nullptr) << "the notice shows once the picture is written";
  EXPECT_EQ(notice->GetComponent<platform::Text>()->text, "Picture saved to " + cache + "/shared img.png");
  std::filesystem::remove_all(cache);
}

}  // namespace
}  // namespace window_tests
