#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/DromakPassScreenController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassScreenController.h"
#include "features/passes/dromakpass/ui/DromakPassQuestDrawerView.h"
#include "features/passes/dromakpass/ui/DromakPassQuestsPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "goals/dailies/DailiesScreenView.h"
#include "goals/dailies/DailyDrawerView.h"
#include "goals/dailies/DailyManager.h"
#include "goals/dailies/IDailiesScreenController.h"
#include "hud/GameUI.h"
#include "platform/notifications/NotificationsManager.h"
#include "sdk/notifications/LocalNotifications.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace dailies_in_game_test {

// The whole game over the shipped pass tables: the season of 2026's first quarter draws its daily, weekly and
// seasonal tasks, and the pass screen's quests tab shows and claims them.
class DailiesInGameTest : public BootedGameRuns {
 protected:
  static DromakPassScreenController* Presenter() {
    auto screen = ServiceLocator::Instance()->Get<IDromakPassScreenController>();
    return dynamic_cast<DromakPassScreenController*>(screen.get());
  }
  static std::vector<std::string> Ids(EDailyType type) {
    std::vector<std::string> ids;
    for (const auto& d : DailyManager::Inst()->GetDailies(type)) ids.push_back(d->info.DailyID);
    return ids;
  }
  static DailyRef Find(EDailyType type, const std::string& id) {
    for (const auto& d : DailyManager::Inst()->GetDailies(type))
      if (d->info.DailyID == id) return d;
    return nullptr;
  }
  static std::vector<std::string> SavedIds(const engine::Json& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry["DailyID"].get<std::string>());
    return ids;
  }
  // Opens the pass screen by its HUD button and switches it to its quests tab; the tab, or null.
  static DromakPassQuestsPanelView* OpenQuestsTab(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    if (!hud || !hud->dromakPassButton || !Presenter()) return nullptr;
    if (!h.RunUntil([&] { return hud->dromakPassButton->gameObject().activeInHierarchy(); }, 600)) return nullptr;
    if (!h.PumpRealTime([] { return Presenter()->IsReady(); }, 60)) return nullptr;
    Tap(h, *hud->dromakPassButton);
    DromakPassScreenView* screen = Presenter()->ScreenView();
    if (!screen || !h.RunUntil([&] { return screen->IsOpen(); }, 100)) return nullptr;
    h.RunFor(DromakPassScreenView::SlideSeconds + 0.7);
    if (!screen->_questsModeButton) return nullptr;
    Tap(h, *screen->_questsModeButton);
    h.RunFor(0.5);
    return screen->QuestsPanelView();
  }
};

TEST_F(DailiesInGameTest, AFreshStartDrawsEachPeriodPassingTilesCompletesATaskTheQuestsTabClaimsItAndADayLaterDrawsAnew) {
  engine::LogCapture log;
  const std::string passTile = "dp1_daily_2";
  std::string kept;
  std::int32_t passProgress = 0;
  {
    auto h = Boot(start);
    ASSERT_TRUE(DailyManager::Inst()) << log.Dump();
    // The limits of the pass's main table: three daily and five weekly tasks, and the season's eight.
    EXPECT_EQ(Ids(EDailyType::Common).size(), 3u);
    EXPECT_EQ(Ids(EDailyType::Weekly).size(), 5u);
    EXPECT_EQ(Ids(EDailyType::Seasonal).size(), 8u);
    EXPECT_TRUE(log.ContainsPart("[DailysDataProvider] Loaded 40 quests from BP_Quests config"));

    // The tester's reset draws the daily tasks anew until the one that counts passed tiles is among them.
    for (int i = 0; i < 60 && !Find(EDailyType::Common, passTile); ++i) DailyManager::Inst()->ForceReset(EDailyType::Common);
    const DailyRef walking = Find(EDailyType::Common, passTile);
    ASSERT_TRUE(walking);
    for (const auto& d : DailyManager::Inst()->GetDailies(EDailyType::Common))
      if (d != walking && kept.empty()) kept = d->info.DailyID;

    // The hero walks the board until twenty tiles are passed.
    auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    const std::vector<std::string> stops = {"B1_02", "T1_01", "B1_02", "T1_01", "B1_02", "T1_01"};
    for (const std::string& stop : stops) {
      if (walking->state == EDailyState::Completed) break;
      ASSERT_TRUE(console->Execute("map_goto " + stop).ok) << log.Dump();
      ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 60 * 60)) << log.Dump();
      h->RunFor(1);
    }
    ASSERT_EQ(walking->state, EDailyState::Completed) << walking->Progress();
    // A second task is completed by the tester and left unclaimed.
    const DailyRef other = Find(EDailyType::Common, kept);
    other->IsCompletedByCheat = true;
    DailyManager::Inst()->UpdateDaily(other);
    ASSERT_EQ(other->state, EDailyState::Completed);

    // The quests tab lists the tasks; the row's claim button pays the pass points.
    DromakPassQuestsPanelView* tab = OpenQuestsTab(*h);
    ASSERT_TRUE(tab) << log.Dump();
    ASSERT_EQ(tab->DailyDrawers().size(), 3u);
    EXPECT_EQ(tab->WeeklyDrawers().size(), 5u);
    DromakPassQuestDrawerView* row = nullptr;
    for (const auto& drawer : tab->DailyDrawers())
      if (drawer && drawer->Quest() == walking) row = drawer.get();
    ASSERT_TRUE(row && row->_claimButton) << log.Dump();
    const auto pass = ServiceLocator::Instance()->Get<IDromakPassController>();
    const std::int32_t before = pass->Progress();
    Tap(*h, *row->_claimButton);
    EXPECT_EQ(walking->state, EDailyState::Claimed);
    ASSERT_TRUE(h->RunUntil([&] { return pass->Progress() == before + 50; }, 600)) << log.Dump();
    passProgress = pass->Progress();
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("DailyModel");
  ASSERT_EQ(saved["DailiesData"].size(), 3u) << engine::json::Write(saved);
  EXPECT_EQ(saved["WeekliesData"].size(), 5u);
  EXPECT_EQ(saved["SeasonalsData"].size(), 8u);
  EXPECT_EQ(saved["CurrentEventId"], "dromakpass_2026_q1");
  // The start makes an entry for every achievement of the table.
  EXPECT_EQ(ReadSave("AchievementsModel")["AchievementsData"].size(), 48u);
  for (const auto& entry : saved["DailiesData"]) {
    if (entry["DailyID"] == passTile) {
      EXPECT_EQ(entry["State"], "Claimed");
    }
    if (entry["DailyID"] == kept) {
      EXPECT_EQ(entry["State"], "Completed");
    }
  }
  const std::vector<std::string> seasonal = SavedIds(saved["SeasonalsData"]);

  {
    // A day later the next start draws three new daily tasks; the unclaimed completed one stays until claimed.
    auto h = Boot(start + engine::TimeSpan::FromSeconds(86400 + 60));
    ASSERT_TRUE(DailyManager::Inst()) << log.Dump();
    const std::vector<std::string> ids = Ids(EDailyType::Common);
    EXPECT_EQ(ids.size(), 4u);
    const DailyRef carried = Find(EDailyType::Common, kept);
    ASSERT_TRUE(carried) << log.Dump();
    EXPECT_EQ(carried->state, EDailyState::Completed);
    EXPECT_TRUE(DailyManager::Inst()->HasUnclaimedDailies());
    EXPECT_EQ(Ids(EDailyType::Weekly).size(), 5u);
    EXPECT_EQ(Ids(EDailyType::Seasonal), seasonal) << "the season's tasks stay";
    DailyManager::Inst()->ClaimRewards(carried);
    EXPECT_EQ(Ids(EDailyType::Common).size(), 3u) << "the carried task leaves with its claim";
    h->RunFor(2);
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("DailyModel")["DailiesData"].size(), 3u);
  EXPECT_GE(ReadSave("BattlePassesModel").dump().size(), 1u);
  static_cast<void>(passProgress);
}

// The HUD's TASKS button, with the daily timer along it, opens the dailies screen over the board: a row for
// each of the day's three tasks, the count of the two done ones, a done row's claim, and the HUD in its tile
// state until the screen's close gives the board back.
TEST_F(DailiesInGameTest, TheTasksButtonOpensTheDailiesScreenWithItsRowsAndTheCountOfTheDoneTasks) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(DailyManager::Inst()) << log.Dump();
  const std::vector<DailyRef> dailies = DailyManager::Inst()->GetDailies(EDailyType::Common);
  ASSERT_EQ(dailies.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    dailies[i]->IsCompletedByCheat = true;
    DailyManager::Inst()->UpdateDaily(dailies[i]);
    ASSERT_EQ(dailies[i]->state, EDailyState::Completed);
  }
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->dailiesButton);
  ASSERT_TRUE(hud->dailiesButton->gameObject().activeInHierarchy() && hud->dailiesButton->interactable());
  h->RunFor(1.1);
  EXPECT_FALSE(hud->dailyTimer->text().empty()) << "the timer counts down to the reset";

  Tap(*h, *hud->dailiesButton);
  const auto screens = ServiceLocator::Instance()->Get<IDailiesScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return screens->View() && screens->View()->rootIsActive(); }, 60)) << log.Dump();
  h->RunFor(0.5);
  DailiesScreenView& screen = *screens->View();
  ASSERT_EQ(screen.dailyDrawers().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(screen.dailyDrawers()[i]->Shown(), dailies[i]);
  EXPECT_EQ(screen.progressText->text(), "2/3");
  EXPECT_FALSE(screen.completeGroup->activeSelf());
  EXPECT_FALSE(screen.remainingTimeText->text().empty());
  EXPECT_EQ(hud->state, EGameUIState::Tile);

  // A done row's claim takes the task's reward and shows the row claimed; the undone row cannot claim.
  DailyDrawerView& done = *screen.dailyDrawers()[0];
  EXPECT_FALSE(screen.dailyDrawers()[2]->_rewardButton->interactable());
  ASSERT_TRUE(done._rewardButton->interactable());
  Tap(*h, *done._rewardButton);
  EXPECT_EQ(dailies[0]->state, EDailyState::Claimed) << log.Dump();
  const std::string claimedId = dailies[0]->info.DailyID;
  EXPECT_FALSE(done._rewardButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(done.completeIcon->activeSelf());
  ASSERT_TRUE(done.completeLabel);
  EXPECT_EQ(done.completeLabel->text(), "CLAIMED") << "the claimed mark says so where the claim button stood";

  ASSERT_TRUE(screen.backButton);
  Tap(*h, *screen.backButton);
  ASSERT_TRUE(h->RunUntil([&] { return !screen.rootIsActive(); }, 120));
  h->RunFrames(2);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);
  h->RunFor(2);
  Quit(*h);
  const engine::Json saved = ReadSave("DailyModel");
  bool claimedSaved = false;
  for (const auto& entry : saved["DailiesData"])
    if (entry["DailyID"] == claimedId) claimedSaved = entry["State"] == "Claimed";
  EXPECT_TRUE(claimedSaved) << engine::json::Write(saved);
}

// A player of the single-file save: its dailies come over, then the new version draws both periods anew; its
// achievements come over with their progress.
// Losing focus schedules the daily tasks' reset reminder with its text; a run without a notifications
// manager schedules none and plays on.
TEST_F(DailiesInGameTest, LosingFocusSchedulesTheResetReminderOnlyWithANotificationsManager) {
  engine::LogCapture log;
  auto h = Boot(start);
  auto local = std::dynamic_pointer_cast<sdk::notifications::LocalNotifications>(
      h->AppContainer()->Resolve<sdk::notifications::ILocalNotifications>());
  ASSERT_TRUE(local);
  const auto resets = [&] {
    std::vector<std::string> texts;
    for (const auto& n : local->Scheduled())
      if (n.id == 41002) texts.push_back(n.text);
    return texts;
  };
  ASSERT_TRUE(NotificationsManager::Inst);
  const engine::Ref<NotificationsManager> manager = NotificationsManager::Inst;
  NotificationsManager::Inst = {};
  h->SetFocus(false);
  h->RunFrames(2);
  EXPECT_TRUE(resets().empty());
  h->SetFocus(true);
  h->RunFrames(2);

  NotificationsManager::Inst = manager;
  h->SetFocus(false);
  h->RunFrames(2);
  EXPECT_EQ(resets(), std::vector<std::string>{"New daily tasks are waiting for you!"}) << log.Dump();
  h->SetFocus(true);
  h->RunFrames(2);
  Quit(*h);
}

class LegacyDailiesInGameTest : public BootedGameRuns {
 protected:
  LegacyDailiesInGameTest() {
    WriteLegacySave(R"({"dailiesData": {"lastDailiesGenerated": "2026-03-10 08:00:00",
      "dailies": [{"dailyID": "D04", "state": 1, "goal": {"fights": {"Attack": 2}}}]},
      "achievementsData": {"achievements": [{"achievementID": "A01_1", "state": 1, "goal": {"fights": {"Attack": 4}}},
        {"achievementID": "A05_1", "state": 1, "goal": {}}, {"achievementID": "A09_2", "state": 2, "goal": "{}"}]}})");
  }
};

TEST_F(LegacyDailiesInGameTest, TheOldDailiesAndAchievementsAreImportedAndTheDailiesReplacedByANewDraw) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(DailyManager::Inst()) << log.Dump();
    EXPECT_EQ(DailyManager::Inst()->GetDailies(EDailyType::Common).size(), 3u);
    EXPECT_EQ(DailyManager::Inst()->GetDailies(EDailyType::Weekly).size(), 5u);
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("DailyModel");
  EXPECT_EQ(saved["Version"], "1.38.0");
  EXPECT_EQ(saved["DailiesData"].size(), 3u);
  EXPECT_FALSE(saved.contains("BonusRewardPackIndex"));
  EXPECT_FALSE(saved.contains("IsDailiesOpenedFirst"));
  const engine::Json achievements = ReadSave("AchievementsModel");
  // The imported entries keep their order ahead of the entries the start adds for the table's other achievements.
  ASSERT_EQ(achievements["AchievementsData"].size(), 48u) << engine::json::Write(achievements);
  EXPECT_EQ(achievements["AchievementsData"][0]["Id"], "A01_1");
  EXPECT_EQ(achievements["AchievementsData"][0]["GoalData"]["fights"]["Attack"], 4);
  EXPECT_EQ(achievements["AchievementsData"][1]["Id"], "A09_2");
  // It came over Completed with a record that never reached the district, so the start counts it again.
  EXPECT_EQ(achievements["AchievementsData"][1]["State"], "Active");
}

}  // namespace dailies_in_game_test
