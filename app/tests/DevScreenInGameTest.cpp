/*
 * Runs a booted headless game and works the developer screen as a player would, by taps, with
 * console commands where a test needs them. The tests take controllers and stores from the service
 * locator, pump the game until a screen's root is active, and then compare what the controls show
 * with the state of the game behind them. Screens are created on demand, so their pointers are
 * tested for null inside the waits. After a screen opens, TapGuardFrames + 1 frames are run before
 * the first tap on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/EItemType.h"
#include "core/ServiceLocator.h"
#include "core/qa/QaTrace.h"
#include "core/playevents/EFightType.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/backend/FrameMonitor.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "hud/dev/DataScreen.h"
#include "hud/dev/DevScreen.h"
#include "hud/dev/DevScreenController.h"
#include "hud/dev/FPSCounter.h"
#include "hud/settings/SettingsScreen.h"
#include "hud/settings/SettingsScreenController.h"
#include "platform/MusicManager.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/MButton.h"
#include "ui/Old_MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreen.h"
#include "ui/components/MDropdown.h"
#include "ui/components/MToggle.h"
#include "ui/screens/IDevScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/screens/MessageScreen.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/GoodsData.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"

namespace dev_screen_in_game_test {

// Splits at newlines and keeps blank lines, so an index into the result is the row on the screen.
// A newline at the very end adds no extra row, and empty text gives an empty vector: "a\n\nb\n"
// becomes "a", "", "b".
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
    // The game lives in this inner block, so it is torn down at the closing brace. The checks of
    // the save folder after the block therefore also cover whatever is written during teardown.
    auto h = Boot(start);
    const auto settings = Service<ISettingsScreenController>();
    ASSERT_TRUE(settings);
    // The instance may not exist on the first pumped frames, so it is tested for null before its
    // flag is read.
    ASSERT_TRUE(h->PumpRealTime([&] { return MusicManager::inst && MusicManager::inst->didInit; }, 30)) << log.Dump();
    h->RunFor(1);
    // Loads the settings' content on demand and opens the screen once it is ready.
    engine::Task<> opening = settings->ShowAsync();
    // The test body cannot await the task, so it lets it go and learns from IsVisible that the
    // opening has come through.
    opening.Forget();
    ASSERT_TRUE(h->PumpRealTime([&] { return settings->IsVisible(); }, 60)) << log.Dump();
    // A cast to a reference throws if the service is another type, while the pointer cast used for
    // the developer screen's controller gives null, which is why only that one is followed by a
    // null check.
    Settings::SettingsScreen& screen = *dynamic_cast<Settings::SettingsScreenController&>(*settings).View();
    ASSERT_TRUE(screen.devButton->gameObject().activeInHierarchy()) << "the shipped build is a developer's";
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    Tap(*h, *screen.devButton);
    auto* dev = dynamic_cast<DevScreenController*>(Service<IDevScreenController>().get());
    ASSERT_NE(dev, nullptr);
    ASSERT_TRUE(h->PumpRealTime([&] { return dev->Screen() && dev->Screen()->rootIsActive(); }, 60)) << log.Dump();
    DevScreen& panel = *dev->Screen();
    h->RunFrames(UIScreen::TapGuardFrames + 1);

    // The counter has no reading to show at first, so the test waits for the suffix and leaves the
    // number open, since it depends on the machine.
    EXPECT_TRUE(h->PumpRealTime([&] { return panel.fpsCounter->fPSText->text().find(" FPS") != std::string::npos; },
                                10));
    const auto experience = Service<IPlayerExperienceController>();
    const auto energy = Service<IEnergyController>();
    // Each row points to members of DevScreen, so one loop can serve all the buttons. The balances
    // are returned as 64-bit values, which keeps the sum of balance and amount from overflowing 32
    // bits. The experience and energy rows capture their service handles by copy.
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
      // With an amount of zero the balance check below would hold without any grant, so the row
      // stops here instead.
      ASSERT_GT(amount, 0);
      EXPECT_EQ(button.buttonText->text(), std::to_string(amount));
      // Read anew for each row, just before its tap. The wait asks for the exact sum: with 500
      // before and an amount of 100, it ends at 600 and neither 599 nor 601 would do.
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
    // Three fights here (2 won, 1 lost), one won fight in the next district, and goods in the next
    // district alone. The two views must then differ in both attacks and goods, so a switch that
    // changed nothing would be noticed.
    battles->AddBattleData(here, EFightType::Attack, BattleData(2, 1));
    battles->AddBattleData(here + 1, EFightType::Attack, BattleData(1, 0));
    goods->AddGoodsData(here + 1, "G1", GoodsData(3, 1));
    Tap(*h, *panel.dataButton);
    ASSERT_TRUE(h->PumpRealTime([&] { return dev->Data() && dev->Data()->rootIsActive(); }, 60)) << log.Dump();
    DataScreen& stats = *dev->Data();
    std::vector<std::string> lines = Lines(stats.dataText->text());
    // Stops the test if the row count is off, because the fixed indexes below would otherwise read
    // past the end of the vector.
    ASSERT_EQ(lines.size(), 16u) << stats.dataText->text();
    // rfind with position 0 can match only at the start, so this is a prefix test. The sums after
    // the labels depend on the run and are not compared.
    EXPECT_EQ(lines[0].rfind("Earned: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Spent: ", 0), 0u);
    EXPECT_EQ(lines[3], "Attacks: 3 (Won: 2, Lost: 1)");
    // The fights added above are all attacks, so none of them may be counted as a claim.
    EXPECT_EQ(lines[4], "Claims: 0 (Won: 0, Lost: 0)");
    EXPECT_EQ(lines[14], "Goods bought: 0");
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    // No frames are run after this tap, so the flag, the caption and the text must all have
    // changed by the time Tap returns.
    Tap(*h, *stats.globalMapSwitchButton);
    EXPECT_TRUE(stats.global);
    EXPECT_EQ(stats.globalMapSwitchButton->buttonText->text(), "global");
    lines = Lines(stats.dataText->text());
    ASSERT_EQ(lines.size(), 16u);
    // Both districts added up: 2 + 1 won and 1 + 0 lost make 4 attacks. The goods rows now show
    // the 3 bought and 1 sold next door.
    EXPECT_EQ(lines[3], "Attacks: 4 (Won: 3, Lost: 1)");
    EXPECT_EQ(lines[14], "Goods bought: 3");
    EXPECT_EQ(lines[15], "Goods sold: 1");
    Tap(*h, *stats.globalMapSwitchButton);
    EXPECT_EQ(stats.globalMapSwitchButton->buttonText->text(), "map");
    // The statistics are hidden again so that the next tap is made on the developer screen alone.
    stats.Show(false);
    h->RunFrames(2);

    // The wipe asks first; its yes removes every save and ends the game.
    ASSERT_TRUE(std::filesystem::exists(data.Path() + "/PlayerData"));
    Tap(*h, *panel.removeAllDataButton);
    MessageScreen& dialog = *OverlayUI::inst().messageScreen;
    ASSERT_TRUE(dialog.rootIsActive());
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    // The button at index 1 is the confirming one. The inner dereference reaches the list of
    // buttons, the outer one the button itself.
    Tap(*h, *(*dialog.buttons)[1]);
    EXPECT_TRUE(h->PumpRealTime([&h] { return h->player().HasQuit(); }, 20));
  }
  // The folder may be gone or merely empty, and both leave this string empty. Iterating a missing
  // folder would throw, hence the existence check. Collecting names makes a failure say which
  // files stayed.
  std::string left;
  if (std::filesystem::exists(data.Path() + "/PlayerData"))
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() + "/PlayerData"))
      left += entry.path().filename().string() + " ";
  EXPECT_EQ(left, "");
  EXPECT_FALSE(std::filesystem::exists(data.Path() + "/data.json"));
}

// The capture button gives the kiosk under the hero a defence gang and captures it, and leaves the board as
// it is off a trade tile; the overlay's console commands and the screen's button switch the overlay, and the
// mode command steps through its module sets.
TEST_F(DevScreenInGameTest, TheCaptureButtonTakesTheKioskUnderTheHeroAndTheOverlayCommandsStepItsModes) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->PumpRealTime([&] { return MusicManager::inst && MusicManager::inst->didInit; }, 30)) << log.Dump();
  h->RunFor(1);
  auto* dev = dynamic_cast<DevScreenController*>(Service<IDevScreenController>().get());
  ASSERT_NE(dev, nullptr);
  // Opens the screen straight from its controller, since the way through the settings belongs to
  // the first test.
  engine::Task<> opening = dev->ShowAsync();
  opening.Forget();
  ASSERT_TRUE(h->PumpRealTime([&] { return dev->Screen() && dev->Screen()->rootIsActive(); }, 60)) << log.Dump();
  DevScreen& panel = *dev->Screen();
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  ASSERT_TRUE(panel.configVariantsDropdown);
  MDropdown& variants = *panel.configVariantsDropdown;
  std::vector<std::string> captions;
  for (const DropdownOption& option : variants.options) captions.push_back(option.text);
  EXPECT_EQ(captions, (std::vector<std::string>{"Dev", "Stage", "Prod"}));
  // The running configuration is selected by code when the screen opens; setting it by code raises nothing,
  // a tap on an option raises it once.
  EXPECT_EQ(variants.selectedText->text(), "Dev");
  std::vector<EBuildEnvironment> chosen;
  // The payload arrives without its type, so the cast must name the type the options carry, here
  // EBuildEnvironment. The handler writes to a local vector by reference, which goes out of scope
  // before the game does, so it is unsubscribed further down.
  const auto chosenToken = variants.OnSelect.Subscribe([&chosen](const std::shared_ptr<const void>& data) {
    chosen.push_back(*static_cast<const EBuildEnvironment*>(data.get()));
  });
  // Id 1 is the second caption, "Stage". The list of choices must still be empty after it.
  variants.SelectOptionByID(1);
  EXPECT_EQ(variants.selectedText->text(), "Stage");
  EXPECT_TRUE(chosen.empty());
  Tap(*h, *variants.dropdownButton);
  h->RunFrames(2);
  ASSERT_TRUE(variants.isUnfolded);
  // Guards the index 2 used next, which is the drawer for "Prod".
  ASSERT_EQ(variants.optionDrawers.size(), 3u);
  Tap(*h, *variants.optionDrawers[2]);
  h->RunFrames(2);
  EXPECT_EQ(chosen, std::vector<EBuildEnvironment>{EBuildEnvironment::Prod});
  EXPECT_EQ(variants.selectedText->text(), "Prod");
  EXPECT_FALSE(variants.isUnfolded);
  variants.OnSelect.Unsubscribe(chosenToken);
  EXPECT_EQ(Game::config->BuildEnvironment, EBuildEnvironment::Dev) << "a choice is shown only";
  h->RunFrames(UIScreen::TapGuardFrames + 1);

  MapBehaviour& map = *Game::inst->map;
  HeroBehaviour& hero = *Game::inst->hero;
  const std::vector<MapTile_Kiosk*> kiosks = map.GetTiles<MapTile_Kiosk>(ETileType::Trade);
  // Takes the states in the fixed order of the kiosk list, so two snapshots can be compared as
  // whole vectors.
  auto states = [&kiosks] {
    std::vector<ETileState> all;
    for (const MapTile_Kiosk* kiosk : kiosks) all.push_back(kiosk->GetTileState());
    return all;
  };
  MapTile* elsewhere = nullptr;
  for (MapTile* tile : map.tiles)
    if (!elsewhere && tile->type() != ETileType::Trade) elsewhere = tile;
  MapTile_Kiosk* kiosk = nullptr;
  // Takes the first kiosk not yet captured; on a captured one the wait for the Captured state
  // would pass without the button doing anything.
  for (MapTile_Kiosk* candidate : kiosks)
    if (!kiosk && candidate->GetTileState() != ETileState::Captured) kiosk = candidate;
  ASSERT_NE(elsewhere, nullptr);
  ASSERT_NE(kiosk, nullptr);
  // Clears the gang first, so one found after the capture must have come from the button.
  kiosk->SetMobData(std::nullopt);

  // The hero is put on the tile directly, without a dice roll or a walk.
  hero.SetTile(elsewhere);
  const std::vector<ETileState> before = states();
  Tap(*h, *panel.captureButton);
  // There is no change to wait for here, so a couple of frames give a wrong capture the chance to
  // show.
  h->RunFrames(2);
  EXPECT_EQ(states(), before) << "off a trade tile";
  EXPECT_FALSE(kiosk->GetMobData().has_value());

  hero.SetTile(kiosk);
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  Tap(*h, *panel.captureButton);
  EXPECT_TRUE(h->PumpRealTime([&] { return kiosk->GetTileState() == ETileState::Captured; }, 10));
  EXPECT_TRUE(kiosk->GetMobData().has_value()) << "the captured kiosk has its defence gang";

  // The overlay of a backend that draws one; the developer settings allow it, and the stored switch is on.
  auto backend = std::make_shared<engine::HeadlessBackend>();
  // The backend is installed before the setting is applied, because the monitor examined below
  // belongs to it.
  h->player().SetBackend(backend);
  engine::Prefs::SetInt(Game::FrameRateMonitorPrefKey, 2);
  Game::inst->UpdateFrameRateMonitor();
  // A reference to the live monitor, so the later checks see each change without fetching it
  // again.
  const engine::FrameMonitor& monitor = backend->monitor();
  ASSERT_TRUE(monitor.IsEnabled());
  ASSERT_EQ(monitor.mode(), engine::FrameMonitor::Mode::FrameRate);
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  using Mode = engine::FrameMonitor::Mode;
  // The rows run in order on one monitor, each starting from the state the last one left. The mode
  // command goes from frame rate to memory to everything, then off with the mode unchanged, then
  // on again at frame rate. The plain command flips the overlay and keeps the mode.
  const struct {
    const char* command;
    bool enabled;
    Mode mode;
  } steps[] = {{"perf_overlay_mode", true, Mode::FrameRateAndMemory}, {"perf_overlay_mode", true, Mode::Everything},
               {"perf_overlay_mode", false, Mode::Everything},        {"perf_overlay_mode", true, Mode::FrameRate},
               {"perf_overlay", false, Mode::FrameRate},              {"perf_overlay", true, Mode::FrameRate}};
  for (const auto& step : steps) {
    ASSERT_TRUE(console->Execute(step.command).ok) << step.command;
    EXPECT_EQ(monitor.IsEnabled(), step.enabled) << step.command;
    EXPECT_EQ(monitor.mode(), step.mode) << step.command;
  }
  ASSERT_TRUE(panel.performanceOverlayToggle);
  // The last row above left the overlay on, so the toggle and the monitor agree before the tap and
  // one tap must turn both off.
  EXPECT_TRUE(panel.performanceOverlayToggle->isOn) << "on as the stored switch was at the opening";
  Tap(*h, *panel.performanceOverlayToggle);
  EXPECT_FALSE(monitor.IsEnabled()) << "the screen's switch turns it off as the command does";
  EXPECT_FALSE(panel.performanceOverlayToggle->isOn);
  Tap(*h, *panel.performanceOverlayToggle);
  EXPECT_TRUE(monitor.IsEnabled());
  // Detaches the backend while the game still runs; the local handle to it was declared after the
  // game and is released first.
  h->player().SetBackend(nullptr);
}

// With the trace on, the console's UI listing names the developer screen's configuration picker by its test
// id with the selected configuration's caption, and the frame-rate switch with its state, which a tap flips.
TEST_F(DevScreenInGameTest, WithTheTraceOnTheUiListingNamesTheConfigPickerWithItsChoiceAndTheFrameRateSwitch) {
  // The skip returns from the test at once, before a game is booted.
  if (!engine::kQaTraceCompiled) GTEST_SKIP() << "the listing is written only in a build with the QA trace";
  engine::LogCapture log;
  auto h = Boot(start);
  // The trace's switch is the process's: it goes back off when the test ends, whichever way it ends. The
  // controls carry their test ids when they are built with it on, so it is on before the screen is made.
  struct TraceOff {
    // Declared after the game, so the trace is reset before the game is torn down.
    ~TraceOff() { QaTrace::Testing::Reset(); }
  } traceOff;
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console && console->Execute("qa_trace on").ok);
  auto* dev = dynamic_cast<DevScreenController*>(Service<IDevScreenController>().get());
  ASSERT_NE(dev, nullptr);
  engine::Task<> opening = dev->ShowAsync();
  opening.Forget();
  ASSERT_TRUE(h->PumpRealTime([&] { return dev->Screen() && dev->Screen()->rootIsActive(); }, 60)) << log.Dump();
  DevScreen& panel = *dev->Screen();
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  ASSERT_TRUE(panel.performanceOverlayToggle);
  // The listed line of the control with test id `id`, from a fresh listing; empty when none names it.
  const auto listed = [&](const std::string& id) {
    // Drops earlier listings, or the search below would return the stale line of a previous call.
    // A log dump printed afterwards therefore holds just the latest listing.
    log.Clear();
    // A fatal assertion returns without a value, which does not compile in a lambda that returns a
    // string, so this one is non-fatal.
    EXPECT_TRUE(console->Execute("qa_ui").ok);
    // The id is matched with a space on both sides, so a longer id that starts with the same text
    // is not taken for it. The first matching line wins.
    for (const std::string& line : log.Lines())
      if (line.rfind("[QAUI] ui_el ", 0) == 0 && line.find(" qa=" + id + " ") != std::string::npos) return line;
    return std::string();
  };
  const std::string picker = listed("dev_config_variants");
  EXPECT_NE(picker.find(" label=\"Dev\""), std::string::npos) << picker << log.Dump();
  EXPECT_NE(picker.find(" hit=1"), std::string::npos) << picker;
  // A configuration picked by taps is the caption listed next.
  MDropdown& variants = *panel.configVariantsDropdown;
  ASSERT_TRUE(TapControl(*h, *variants.dropdownButton));
  h->RunFrames(2);
  ASSERT_EQ(variants.optionDrawers.size(), 3u);
  // Index 2 is the third option, whose caption "Prod" is expected in the next listing.
  Tap(*h, *variants.optionDrawers[2]);
  h->RunFrames(2);
  const std::string picked = listed("dev_config_variants");
  EXPECT_NE(picked.find(" label=\"Prod\""), std::string::npos) << picked;
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  // The starting state is read, not assumed, so the checks hold either way: if it is on, the
  // listing must go from on=1 to on=0.
  const bool on = panel.performanceOverlayToggle->isOn;
  const std::string before = listed("dev_PerformanceOverlayToggle");
  EXPECT_NE(before.find(on ? " on=1" : " on=0"), std::string::npos) << before << log.Dump();
  ASSERT_TRUE(TapControl(*h, *panel.performanceOverlayToggle));
  ASSERT_NE(panel.performanceOverlayToggle->isOn, on) << "the tap flips the switch";
  const std::string after = listed("dev_PerformanceOverlayToggle");
  EXPECT_NE(after.find(on ? " on=0" : " on=1"), std::string::npos) << after;
}


}  // namespace dev_screen_in_game_test
