#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/MapQuestProgressView.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace quests_in_game_test {

class QuestsInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<Quest> Listed(const std::string& id) {
    for (const auto& quest : QuestManager::inst()->Quests())
      if (quest->info()->Id() == id) return quest;
    return nullptr;
  }
  // "Speaker: line" of the open dialogue, on whichever side the line stands; empty with no dialogue open.
  static std::string ShownLine() {
    const DialogueWindow* window = DialogueWindow::Current();
    if (!window || !window->IsInDialogue()) return {};
    const std::string left = window->_dialogueLText->text();
    if (!left.empty()) return window->_nameLText->text() + ": " + left;
    return window->_nameRText->text() + ": " + window->_dialogueRText->text();
  }
  // Taps the skip button until no dialogue is open, waiting out each change of speaker; the lines read.
  static std::vector<std::string> SkipDialogues(testing_support::Harness& h) {
    std::vector<std::string> lines;
    for (int taps = 0; taps < 20; ++taps) {
      DialogueWindow* window = DialogueWindow::Current();
      if (!window || !window->IsInDialogue()) break;
      h.RunFor(0.5);
      lines.push_back(ShownLine());
      engine::ui::PointerEventData tap;
      window->_skipButton->OnPointerClick(tap);
    }
    h.RunFor(0.5);
    return lines;
  }
  // The quest window once the view provider holds it and it is open; null until then.
  static QuestScreenView* OpenWindow() {
    QuestScreenView* view = nullptr;
    auto* locator = ServiceLocator::Instance();
    if (!locator || !locator->Get<IViewProvider>()->TryGet(view) || !view->rootIsActive()) return nullptr;
    return view;
  }
  static MapQuestProgressView* Line() {
    return GameUI::inst() ? GameUI::inst()->gameObject().GetComponentInChildren<MapQuestProgressView>() : nullptr;
  }
  static std::vector<std::string> Drawn() {
    std::vector<std::string> ids;
    for (const auto& drawer : GameUI::inst()->questDrawers)
      if (drawer) ids.push_back(drawer->QuestId());
    return ids;
  }
};

// A fresh start triggers the first quest of the line at once, a bought kiosk completes it, its claim pays and
// starts the next one, and a restart reads both back.
TEST_F(QuestsInGameTest, TheFirstQuestRunsFromAFreshStartToItsClaimAndTheNextOneIsActiveAfterARestart) {
  engine::LogCapture log;
  {
    auto h = Boot(start, false);
    h->RunFor(1.0);
    ASSERT_TRUE(QuestManager::inst());
    EXPECT_TRUE(log.Contains("[Quest] Q_0_01 init"));
    EXPECT_TRUE(log.Contains("[QuestManager] quest: Q_0_01 has been triggered! Is in dialogue: False"));
    ASSERT_TRUE(DialogueWindow::Current());
    EXPECT_EQ(DialogueWindow::Current()->data.info->dialogueID, "DQ_0_01_start");
    EXPECT_EQ(SkipDialogues(*h), (std::vector<std::string>{"Granny: Welcome to the street. Let's get to work!",
                                                           "You: Got it.", "Granny: First, get yourself a kiosk."}));
    ASSERT_TRUE(Listed("Q_0_01"));
    EXPECT_EQ(Listed("Q_0_01")->state(), EQuestState::Active);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Q_0_01"}));

    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    h->RunFor(1.0);
    EXPECT_TRUE(log.Contains("[QuestManager]: quest Q_0_01 has been completed!"));
    EXPECT_EQ(Listed("Q_0_01")->state(), EQuestState::Completed);

    QuestManager::inst()->CompleteQuest("Q_0_01", true, false);
    h->RunFor(1.0);
    ASSERT_TRUE(DialogueWindow::Current()->IsInDialogue()) << "the claim plays the end dialogue";
    EXPECT_EQ(DialogueWindow::Current()->data.info->dialogueID, "DQ_0_01_end");
    // The next quest's start dialogue follows the end one.
    EXPECT_EQ(SkipDialogues(*h), (std::vector<std::string>{"Granny: Well done, here is your share.", "You: Thanks!",
                                                           "Granny: Welcome to the street. Let's get to work!"}));
    EXPECT_EQ(Listed("Q_0_01"), nullptr);
    const auto& done = Service<IDistrictsCompletedDataController>()->GetCompletedQuestsSum();
    EXPECT_NE(std::find(done.begin(), done.end(), "Q_0_01"), done.end());
    ASSERT_TRUE(Listed("Q_0_02"));
    EXPECT_EQ(Listed("Q_0_02")->state(), EQuestState::Active);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Q_0_02"}));
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(SaveFile("QuestsModel")));
  const engine::Json saved = ReadSave("QuestsModel");
  EXPECT_EQ(saved["Version"], "1.36.0");
  std::vector<std::string> ids;
  for (const auto& record : saved["QuestsData"]) ids.push_back(record["Id"].get<std::string>());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "Q_0_01"), 0) << "a claimed quest leaves the save";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Q_0_02"), ids.end());

  auto h = Boot(start.AddSeconds(600));
  h->RunFor(1.0);
  ASSERT_TRUE(Listed("Q_0_02"));
  EXPECT_EQ(Listed("Q_0_02")->state(), EQuestState::Active);
  EXPECT_EQ(Listed("Q_0_01"), nullptr) << "a claimed quest is never made again";
  Quit(*h);
}

// The HUD lists the first quest under the district's line; its entry opens the quest window, which the
// background closes; once the quest is done the window offers the claim, and the claim moves the line on.
TEST_F(QuestsInGameTest, TheHudEntryOpensTheQuestWindowWhoseClaimCompletesTheQuestAndMovesTheDistrictLine) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFor(1.0);
  ASSERT_EQ(Drawn(), (std::vector<std::string>{"Q_0_01"}));
  QuestDrawerView* entry = GameUI::inst()->questDrawers[0].get();
  EXPECT_EQ(entry->_descText->text(), "Get 1 kiosk(s)\nID: Q_0_01") << "the developer build is a tester's";
  EXPECT_FLOAT_EQ(entry->_progressbar->fillAmount(), 0);
  EXPECT_FALSE(entry->_completeGroup->activeSelf());
  ASSERT_TRUE(entry->_icon->sprite());
  ASSERT_TRUE(Line());
  EXPECT_EQ(Line()->_text->text(), "Old Harbour 0 / 8");

  entry->_button->Click();
  QuestScreenView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (window = OpenWindow()) != nullptr; }, 60 * 10)) << log.Dump();
  h->RunFrames(5);
  EXPECT_EQ(window->nameText->text(), "Get 1 kiosk(s)");
  EXPECT_EQ(window->progressText->text(), "0 / 1");
  EXPECT_EQ(window->descrText->text(), "Get 1 kiosk(s) to earn this quest's reward.");
  EXPECT_FALSE(window->rewardText->text().empty());
  EXPECT_FALSE(window->claimRewardButton->gameObject().activeSelf());
  ASSERT_TRUE(window->questImage->sprite());
  EXPECT_EQ(window->questImage->sprite()->name(), "quest_q_0_01");
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Tile);
  // Its close button in the card's corner shows an X, and a tap on it closes the window.
  const engine::Transform* closeX = window->transform().Find("Content/Card/CloseButton");
  ASSERT_TRUE(closeX && closeX->gameObject().activeInHierarchy());
  const engine::Transform* x = closeX->Find("X");
  ASSERT_TRUE(x);
  EXPECT_EQ(x->gameObject().GetComponent<engine::ui::Text>()->text(), "X");
  Tap(*h, *closeX);
  h->RunFrames(3);
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);

  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  h->RunFor(1.0);
  ASSERT_EQ(Drawn(), (std::vector<std::string>{"Q_0_01"}));
  EXPECT_EQ(GameUI::inst()->questDrawers[0].get(), entry) << "the entry is redrawn, not made again";
  EXPECT_TRUE(entry->_completeGroup->activeSelf());
  entry->_button->Click();
  ASSERT_TRUE(h->RunUntil([&] { return (window = OpenWindow()) != nullptr; }, 60 * 10));
  h->RunFrames(5);
  EXPECT_EQ(window->progressText->text(), "1 / 1");
  ASSERT_TRUE(window->claimRewardButton->gameObject().activeSelf());
  window->claimRewardButton->Click();
  h->RunFor(2.0);
  // The claim closes the window and plays the end dialogue, then the next quest's start dialogue.
  EXPECT_FALSE(SkipDialogues(*h).empty());
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_EQ(Listed("Q_0_01"), nullptr);
  EXPECT_TRUE(Listed("Q_0_02"));
  EXPECT_EQ(Line()->_text->text(), "Old Harbour 1 / 8");

  h->RunFor(21.0);
  EXPECT_TRUE(log.Contains("[FeatureUnload] 'feature_quests' teardown NOW")) << log.Dump();
  Quit(*h);
}

}  // namespace quests_in_game_test
