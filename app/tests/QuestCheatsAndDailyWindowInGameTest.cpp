#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "goals/dailies/DailyManager.h"
#include "goals/quests/DailyScreenView.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/QuestTester.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace quest_cheats_and_daily_window_in_game_test {

class QuestCheatsAndDailyWindowInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<Quest> Listed(const std::string& id) {
    for (const auto& quest : QuestManager::inst()->Quests())
      if (quest->info()->Id() == id) return quest;
    return nullptr;
  }
  // A button put together inactive: the observed button takes its toolkit button when it wakes.
  static ObservedButton& Button(const char* name) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    auto& toolkit = object.AddComponent<engine::ui::Button>();
    auto& button = object.AddComponent<ObservedButton>();
    button.Button = &toolkit;
    object.SetActive(true);
    return button;
  }
  static QuestScreenView* OpenQuestWindow() {
    QuestScreenView* view = nullptr;
    auto* locator = ServiceLocator::Instance();
    if (!locator || !locator->Get<IViewProvider>()->TryGet(view) || !view->rootIsActive()) return nullptr;
    return view;
  }
};

// The developer build's quest commands act on the running quest line, and the quest window's tester
// button claims its quest through them.
TEST_F(QuestCheatsAndDailyWindowInGameTest, TheQuestCommandsListStartAndClaimAndTheWindowsTesterButtonClaimsItsQuest) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFor(1.0);
  ASSERT_TRUE(QuestManager::inst()) << log.Dump();
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console);

  engine::LogCapture listing;
  ASSERT_TRUE(console->Execute("q_list").ok);
  const std::vector<std::string> lines = listing.Lines(engine::LogType::Log);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Список доступных квестов:");
  std::vector<std::string> expected = {"Список доступных квестов:"};
  for (const auto& quest : QuestManager::inst()->Quests()) expected.push_back(quest->info()->Id());
  EXPECT_EQ(lines, expected);
  ASSERT_TRUE(Listed("Q_0_01"));

  // The HUD entry opens the window; the tester's button claims the quest and closes the window.
  ASSERT_FALSE(GameUI::inst()->questDrawers.empty());
  GameUI::inst()->questDrawers[0]->_button->Click();
  QuestScreenView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (window = OpenQuestWindow()) != nullptr; }, 60 * 10)) << log.Dump();
  h->RunFrames(5);
  ASSERT_TRUE(window->_devCompleteButton && window->_devCompleteButton->gameObject().activeInHierarchy());
  window->_devCompleteButton->Click();
  h->RunFor(2.0);
  EXPECT_EQ(OpenQuestWindow(), nullptr);
  // The claim plays the end dialogue, then the next quest's start dialogue.
  TapThroughDialogues(*h);
  h->RunFor(1.0);
  TapThroughDialogues(*h);
  h->RunFor(1.0);
  EXPECT_EQ(Listed("Q_0_01"), nullptr) << "claimed and gone from the list";

  ASSERT_TRUE(Listed("Q_0_02")) << log.Dump();
  ASSERT_TRUE(console->Execute("q_complete Q_0_02").ok);
  h->RunFor(2.0);
  TapThroughDialogues(*h);
  EXPECT_EQ(Listed("Q_0_02"), nullptr);
  ASSERT_TRUE(console->Execute("q_start Q_9_99").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find quest info for id: Q_9_99"));
  Quit(*h);
}

// The daily task window of the running game: the view its installer binds comes from the shipped content,
// shows the task's picture, and the tester's button completes the task in the daily manager.
TEST_F(QuestCheatsAndDailyWindowInGameTest, TheDailyWindowShowsTheTasksPictureAndTheTestersButtonCompletesTheTask) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(DailyManager::Inst()) << log.Dump();
  const std::vector<DailyRef> tasks = DailyManager::Inst()->GetDailies(EDailyType::Common);
  ASSERT_FALSE(tasks.empty());
  const DailyRef task = tasks[0];
  ASSERT_NE(task->state, EDailyState::Completed);

  engine::Task<DailyScreenView*> getting = Service<IViewProvider>()->GetAsync<DailyScreenView>();
  ASSERT_TRUE(h->RunUntil([&] { return getting.IsCompleted(); }, 60 * 10)) << log.Dump();
  DailyScreenView* window = getting.Result();
  ASSERT_TRUE(window) << log.Dump();
  ScreenWithRewardsData data;
  data.Id = task->info.DailyID;
  data.eventType = task->info.Goal.type;
  data.goal = task->Goal();
  data.progress = task->Progress();
  data.image = "daily_" + engine::Enum::ToString(task->info.Goal.type);
  window->Open(data);
  h->RunFrames(5);
  ASSERT_TRUE(window->rootIsActive());
  ASSERT_TRUE(window->questImage->sprite()) << log.Dump();
  EXPECT_EQ(window->questImage->sprite()->name(), data.image);
  EXPECT_EQ(window->questImage->sprite()->rect().width, 240) << "the drawn picture, not a placeholder";
  EXPECT_FALSE(window->claimRewardButton->gameObject().activeSelf());

  ASSERT_TRUE(window->_devCompleteButton->gameObject().activeInHierarchy()) << "the developer build is a tester's";
  window->_devCompleteButton->Click();
  h->RunFrames(3);
  EXPECT_EQ(task->state, EDailyState::Completed);
  EXPECT_TRUE(window->rootIsActive()) << "shown again";
  EXPECT_TRUE(window->claimRewardButton->gameObject().activeSelf());
  window->Hide();
  h->RunFrames(2);
  Quit(*h);
}

// The quest tester put on the running game's scene: its start button adds a quest of its row to the running
// quest line, and its send button publishes the described event on the game's bus.
TEST_F(QuestCheatsAndDailyWindowInGameTest, TheQuestTestersButtonsStartAQuestOfItsRowAndPublishTheDescribedEvent) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFor(1.0);
  ASSERT_TRUE(QuestManager::inst()) << log.Dump();
  auto& object = engine::GameObject::Create("QuestTester");
  auto* tester = &object.AddComponent<QuestTester>();
  tester->_sendEventButton = &Button("SendEvent");
  tester->_startQuestButton = &Button("StartQuest");
  QuestDataRaw row;
  row.Id = "TQ_0_01";
  row.MapId = "0";
  // A trigger that never fires by itself: the quest waits, started.
  row.Trigger = "ReachMap";
  row.TriggerValue = 99;
  row.Goal = "PassTile";
  row.GoalValue = 2;
  row.QuestDescShort = "QDS_GetKiosk";
  tester->questToStart = row;
  h->RunFrames(2);

  tester->_startQuestButton->Click();
  h->RunFor(1.0);
  const auto quest = Listed("TQ_0_01");
  ASSERT_TRUE(quest) << log.Dump();
  EXPECT_EQ(quest->state(), EQuestState::Started);
  EXPECT_EQ(quest->info()->Goal().type, EEventTrackerType::PassTile);

  std::vector<std::string> passed;
  MEvent::Subscribe<PlayEvent_PassTile>(this, [&](const PlayEvent_PassTile& e) { passed.push_back(e.tileID); });
  tester->eventToSend = {PlayEventType::PassTile, "T1_01", 0};
  tester->_sendEventButton->Click();
  h->RunFor(1.0);
  tester->_sendEventButton->Click();
  h->RunFor(1.0);
  MEvent::Unsubscribe<PlayEvent_PassTile>(this);
  EXPECT_EQ(passed, (std::vector<std::string>{"T1_01", "T1_01"}));
  engine::Object::Destroy(&object);
  h->RunFrames(2);
  Quit(*h);
}

}  // namespace quest_cheats_and_daily_window_in_game_test
