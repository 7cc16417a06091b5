/*
 * Checks what ProfileDrawer::Draw puts into its portrait and text parts, for testers and other
 * players, with a missing icon and with missing parts. The fixture builds a drawer and its four
 * parts as scene objects and wires them by hand; SetTester swaps the static game config that
 * decides which power line is drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "ui/screens/ProfileDrawer.h"

namespace profile_drawer_tests {

using engine::GameObject;

class ProfileDrawerTest : public ::testing::Test {
 protected:
  ProfileDrawerTest() {
    h.Boot();
    drawer.profileImage = &image;
    drawer.powerText = &power;
    drawer.levelText = &level;
    drawer.nameText = &name;
  }
  // Game::config is static, so the config found before the test is put back; otherwise the tester
  // flag would reach later tests.
  ~ProfileDrawerTest() override { Game::config = previousConfig; }

  void SetTester(bool tester) {
    // A new config each time leaves the one held in previousConfig untouched.
    auto config = std::make_shared<GameConfigSO>();
    config->IAmTester = tester;
    Game::config = config;
  }

  testing_support::Harness h;
  std::shared_ptr<GameConfigSO> previousConfig = Game::config;
  ProfileDrawer& drawer = GameObject::CreateUI("Card").AddComponent<ProfileDrawer>();
  engine::ui::Image& image = GameObject::CreateUI("Portrait").AddComponent<engine::ui::Image>();
  engine::ui::Text& power = GameObject::CreateUI("Power").AddComponent<engine::ui::Text>();
  engine::ui::Text& level = GameObject::CreateUI("Level").AddComponent<engine::ui::Text>();
  engine::ui::Text& name = GameObject::CreateUI("Name").AddComponent<engine::ui::Text>();
};

TEST_F(ProfileDrawerTest, ThePowerLineShowsTheEDpsAndOnlyTestersSeeThePower) {
  const auto portrait = engine::Sprites::Get("hero");
  // The numbers all differ, so a field drawn in the wrong place shows: level 12, power 5600 and
  // eDPS 830 are the ones expected below.
  const DromakProfileData data{17, "Gang of Lyokha", portrait, 12, 340, 5600, 830};
  struct Case {
    bool tester;
    std::string power;
  };
  for (const Case& c :
       {Case{false, "830\n"}, Case{true, "eDPS: 830\n\nPower: <sprite name=\"Power_Circle\" >5600"}}) {
    SetTester(c.tester);
    engine::LogCapture log;
    drawer.Draw(data);
    EXPECT_EQ(power.text(), c.power);
    EXPECT_EQ(name.text(), "Gang of Lyokha");
    EXPECT_EQ(level.text(), "12");
    EXPECT_EQ(image.sprite(), portrait);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  }
}

TEST_F(ProfileDrawerTest, AMissingIconIsLoggedAndClearsThePortraitAndMissingPartsAreSkipped) {
  SetTester(false);
  // A portrait is drawn first, so the null sprite checked below proves that the second draw
  // cleared it.
  drawer.Draw({-1, "Hero", engine::Sprites::Get("hero"), 3, 0, 10, 20});
  engine::LogCapture log;
  drawer.Draw({42, "Nameless", nullptr, 1, 0, 10, 20});
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            std::vector<std::string>{"No profile icon is set for enemy with ID: 42"});
  EXPECT_EQ(image.sprite(), nullptr);

  drawer.profileImage = nullptr;
  drawer.levelText = nullptr;
  engine::LogCapture quiet;
  drawer.Draw({43, "Card without portrait", nullptr, 9, 0, 1, 2});
  EXPECT_EQ(quiet.Count(engine::LogType::Error), 0u);
  EXPECT_EQ(name.text(), "Card without portrait");
  // The detached level text keeps the 1 of the previous draw and does not take this card's 9.
  EXPECT_EQ(level.text(), "1");
  EXPECT_EQ(power.text(), "2\n");
}

}  // namespace profile_drawer_tests
