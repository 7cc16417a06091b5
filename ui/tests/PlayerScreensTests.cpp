/*
 * Drives the portrait drawer, the menu and the enemy screen as a player would, by drawing data and
 * sending pointer events to their own controls. Screens are created by their Build functions under
 * an empty layer and start closed. Errors are captured from the log, which also makes sounds
 * observable because the registry holds none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "tests/support/Harness.h"
#include "ui/DromakProfileData.h"
#include "ui/MButton.h"
#include "ui/UIEventsListener.h"
#include "ui/screens/EnemyScreen.h"
#include "ui/screens/HeroSelectDrawer.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ProfileDrawer.h"

namespace player_screens_tests {

using engine::GameObject;

class PlayerScreensTest : public ::testing::Test {
 protected:
  PlayerScreensTest() {
    h.Boot();
    // A registry without sounds: every sound played by name shows as its error line.
    MSound::Init(std::make_shared<MSound>());
  }
  // The registry is a process-wide pointer, so it is released here and does not reach later tests.
  ~PlayerScreensTest() override { MSound::inst.reset(); }

  testing_support::Harness h;
};

// The first Draw puts "hero" on the image, and both faulty calls must leave it there.
TEST_F(PlayerScreensTest, AHeroPortraitTakesItsIconAndAMissingIconOrImageIsLoggedAndChangesNothing) {
  auto& drawer = GameObject::CreateUI("Portrait").AddComponent<HeroSelectDrawer>();
  auto& image = drawer.gameObject().AddComponent<engine::ui::Image>();
  drawer.image = &image;
  const auto hero = engine::Sprites::Get("hero");
  ASSERT_TRUE(hero);
  drawer.Draw(hero);
  EXPECT_EQ(image.sprite(), hero);

  struct Case {
    bool withIcon;
    bool withImage;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{{false, true, "HeroSelectDrawer.Draw: icon is null"},
                                         {true, false, "HeroSelectDrawer.Draw: image is null"}}) {
    engine::LogCapture log;
    // Either the image or the icon is missing in a case, not both, so each expects exactly one
    // error line.
    drawer.image = c.withImage ? &image : nullptr;
    drawer.Draw(c.withIcon ? engine::Sprites::Get("tree") : nullptr);
    EXPECT_EQ(log.Lines(engine::LogType::Error), std::vector<std::string>{c.error});
    EXPECT_EQ(image.sprite(), hero);
  }
}

TEST_F(PlayerScreensTest, TheMenuStartsClosedAndItsSettingsButtonLeavesItOpen) {
  auto& layer = GameObject::CreateUI("MenuUI");
  MenuScreen& menu = MenuScreen::Build(layer.transform());
  EXPECT_FALSE(menu.rootIsActive());
  engine::LogCapture log;
  menu.Show(true);
  EXPECT_TRUE(menu.rootIsActive());
  ASSERT_TRUE(menu.settingsButton);
  engine::ui::PointerEventData e;
  // A full press is sent, down and then click, because the button may react to either.
  menu.settingsButton->OnPointerDown(e);
  menu.settingsButton->OnPointerClick(e);
  EXPECT_TRUE(menu.rootIsActive());
  // With no sounds registered, a sound played by name would count as an error, so zero also says
  // the press played none.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// Draw both opens the screen and stores the callback. A tap closes the screen, stops the animator
// and uses the callback up.
TEST_F(PlayerScreensTest, TheEnemyScreenShowsTheCardClosesOnATapAndRunsItsCallbackOnce) {
  auto& layer = GameObject::CreateUI("Layer");
  EnemyScreen& screen = EnemyScreen::Build(layer.transform());
  EXPECT_FALSE(screen.rootIsActive());
  DromakProfileData enemy;
  enemy.enemyId = 12;
  enemy.name = "Gang of the Docks";
  enemy.profileIcon = engine::Sprites::Get("hero");
  enemy.level = 4;
  int closed = 0;
  screen.Draw(enemy, [&closed] { ++closed; });
  EXPECT_TRUE(screen.rootIsActive());
  EXPECT_TRUE(screen.animator->enabled());
  ASSERT_TRUE(screen.profileDrawer);
  EXPECT_EQ(screen.profileDrawer->nameText->text(), "Gang of the Docks");

  const auto tap = [&screen] {
    engine::ui::PointerEventData e;
    screen.clickListener->OnPointerClick(e);
  };
  tap();
  EXPECT_FALSE(screen.rootIsActive());
  EXPECT_FALSE(screen.animator->enabled());
  EXPECT_EQ(closed, 1);
  // Reopened without a new Draw, the screen has no callback left, so the second tap closes it and
  // the count stays 1.
  screen.Show(true);
  tap();
  EXPECT_EQ(closed, 1);  // run at most once per Draw
}

}  // namespace player_screens_tests
