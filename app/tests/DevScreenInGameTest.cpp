#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/EItemType.h"
#include "core/ServiceLocator.h"
#include "core/playevents/EFightType.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "hud/dev/DataScreen.h"
#include "hud/dev/DevScreen.h"
#include "hud/dev/DevScreenController.h"
#include "hud/dev/FPSCounter.h"
#include "hud/settings/SettingsScreen.h"
#include "hud/settings/SettingsScreenController.h"
#include "platform/MusicManager.h"
#include "player/IPlayerExperienceController.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreen.h"
#include "ui/screens/IDevScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/screens/MessageScreen.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/GoodsData.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"

namespace dev_screen_in_game_test {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// In a developer build the settings' developer button opens the developer screen: its buttons grant their
// amounts, its data button shows the district statistics, and its wipe, once confirmed, deletes every save
// and ends the game.
using DevScreenInGameTest = BootedGameRuns;

TEST_F(DevScreenInGameTest, TheSettingsOpenTheDeveloperScreenItsButtonsGrantTheirAmountsAndItsWipeDeletesEverySave) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    const auto settings = Service<ISettingsScreenController>();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(h->PumpRealTime([&] { return MusicManager::inst && MusicManager::inst->didInit; }, 30)) << log.Dump();
    h->RunFor(1);
    // Loads the settings' content on demand and opens the screen once it is ready.
    engine::Task<> opening = settings->ShowAsync();
    opening.Forget();
    ASSERT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 60)) << log.Dump();
    Settings::SettingsScreen& screen = *dynamic_cast<Settings::SettingsScreenController&>(*settings).View();
    ASSERT_TRUE(screen.devButton->gameObject().activeInHierarchy()) << "the shipped build is a developer's";
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    Tap(*h, *screen.devButton);
    auto* dev = dynamic_cast<DevScreenController*>(Service<IDevScreenController>().get());
    ASSERT_NE(dev, nullptr);
    ASSERT_TRUE(h->PumpRealTime([&] { return dev->Screen() && dev->Screen()->rootIsActive(); }, 60)) << log.Dump();
    DevScreen& panel = *dev->Screen();
    h->RunFrames(UIScreen::TapGuardFrames + 1);

    EXPECT_TRUE(h->PumpRealTime([&] { return panel.fpsCounter->fPSText->text().find(" FPS") != std::string::npos; },
                                10));
    const auto experience = Service<IPlayerExperienceController>();
    const auto energy = Service<IEnergyController>();
    const struct {
      const char* name;
      engine::Ref<MButton_Click> DevScreen::*button;
      std::int32_t DevScreen::*amount;
      std::function<std::int64_t()> balance;
    } amounts[] = {
        {"roubles", &DevScreen::rubButton, &DevScreen::rubAmount, [] { return Economy::Get(EItemType::RUB).amount; }},
        {"dollars", &DevScreen::usdButton, &DevScreen::usdAmount, [] { return Economy::Get(EItemType::USD).amount; }},
        {"seeds", &DevScreen::seedsButton, &DevScreen::seedsAmount,
         [] { return Economy::Get(EItemType::Seeds).amount; }},
        {"experience", &DevScreen::experienceButton, &DevScreen::experienceAmount,
         [experience] { return experience->Experience(); }},
        {"energy", &DevScreen::energyButton, &DevScreen::energyAmount, [energy] { return energy->Energy(); }},
    };
    for (const auto& c : amounts) {
      SCOPED_TRACE(c.name);
      const MButton_Click& button = *(panel.*c.button);
      const std::int32_t amount = panel.*c.amount;
      ASSERT_GT(amount, 0);
      EXPECT_EQ(button.buttonText->text(), std::to_string(amount));
      const std::int64_t before = c.balance();
      Tap(*h, button);
      // Currencies fly to the bar first and are credited when they land.
      EXPECT_TRUE(h->PumpRealTime([&] { return c.balance() == before + amount; }, 20))
          << before << " -> " << c.balance();
    }

    // The statistics of the current district, then of all districts.
    const auto districts = Service<IDistrictsStorage>();
    const auto battles = Service<IDistrictsBattleDataController>();
    const auto goods = Service<IDistrictsGoodsDataController>();
    const std::int32_t here = districts->DistrictIndex();
    battles->AddBattleData(here, EFightType::Attack, BattleData(2, 1));
    battles->AddBattleData(here + 1, EFightType::Attack, BattleData(1, 0));
    goods->AddGoodsData(here + 1, "G1", GoodsData(3, 1));
    Tap(*h, *panel.dataButton);
    ASSERT_TRUE(h->PumpRealTime([&] { return dev->Data() && dev->Data()->rootIsActive(); }, 60)) << log.Dump();
    DataScreen& stats = *dev->Data();
    std::vector<std::string> lines = Lines(stats.dataText->text());
    ASSERT_EQ(lines.size(), 16u) << stats.dataText->text();
    EXPECT_EQ(lines[0].rfind("Earned: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Spent: ", 0), 0u);
    EXPECT_EQ(lines[3], "Attacks: 3 (Won: 2, Lost: 1)");
    EXPECT_EQ(lines[4], "Claims: 0 (Won: 0, Lost: 0)");
    EXPECT_EQ(lines[14], "Goods bought: 0");
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    Tap(*h, *stats.globalMapSwitchButton);
    EXPECT_TRUE(stats.global);
    EXPECT_EQ(stats.globalMapSwitchButton->buttonText->text(), "global");
    lines = Lines(stats.dataText->text());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], "Attacks: 4 (Won: 3, Lost: 1)");
    EXPECT_EQ(lines[14], "Goods bought: 3");
    EXPECT_EQ(lines[15], "Goods sold: 1");
    Tap(*h, *stats.globalMapSwitchButton);
    EXPECT_EQ(stats.globalMapSwitchButton->buttonText->text(), "map");
    stats.Show(false);
    h->RunFrames(2);

    // The wipe asks first; its yes removes every save and ends the game.
    ASSERT_TRUE(std::filesystem::exists(data.Path() + "/PlayerData"));
    Tap(*h, *panel.removeAllDataButton);
    MessageScreen& dialog = *OverlayUI::inst().messageScreen;
    ASSERT_TRUE(dialog.rootIsActive());
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    Tap(*h, *(*dialog.buttons)[1]);
    EXPECT_TRUE(h->PumpRealTime([&h] { return h->player().HasQuit(); }, 20));
  }
  std::string left;
  if (std::filesystem::exists(data.Path() + "/PlayerData"))
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() + "/PlayerData"))
      left += entry.path().filename().string() + " ";
  EXPECT_EQ(left, "");
  EXPECT_FALSE(std::filesystem::exists(data.Path() + "/data.json"));
}

}  // namespace dev_screen_in_game_test
