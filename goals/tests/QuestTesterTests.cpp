/*
 * Drives the QuestTester component through its two buttons and checks what comes out. The send
 * button turns the described event into a typed one on the static MEvent bus, where the test's
 * subscribers write it down as text; the start button hands a quest row to the current
 * QuestManager. Input that cannot be used must show up as a log line and nothing else. Clicks on
 * the same button are spaced by a second of harness time, since the button debounces them.
 */
#include "goals/quests/QuestTester.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "goals/quests/QuestManager.h"
#include "goals/tests/QuestWorld.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace quest_tester_tests {

using quest_world::QuestWorld;
using quest_world::Row;

// The tester with its two buttons on a scene object, over the quest world.
class QuestTesterTest : public ::testing::Test {
 protected:
  QuestTesterTest() {
    auto& object = engine::GameObject::Create("QuestTester");
    tester = &object.AddComponent<QuestTester>();
    tester->_sendEventButton = &MakeButton("Send");
    tester->_startQuestButton = &MakeButton("Start");
    // Both buttons are assigned before the first frame runs, so they are in place by the time the
    // tester starts.
    harness.RunFrames(1);
  }
  // The bus is static, so subscriptions left on it would outlive the fixture.
  ~QuestTesterTest() override { MEvent::ClearAll(); }

  // The scene keeps the object; the caller gets only a reference to its button.
  static ObservedButton& MakeButton(const char* name) {
    // Inactive while it is put together: the observed button takes its toolkit button when it wakes.
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    auto& toolkit = object.AddComponent<engine::ui::Button>();
    auto& button = object.AddComponent<ObservedButton>();
    button.Button = &toolkit;
    object.SetActive(true);
    return button;
  }

  testing_support::Harness harness;
  QuestWorld world;
  QuestTester* tester = nullptr;
};

TEST_F(QuestTesterTest, TheSendButtonPublishesTheDescribedEventAndAKindOrItemItCannotBuildPublishesNothing) {
  std::vector<std::string> seen;
  MEvent::Subscribe<PlayEvent_Collect>(this, [&](const PlayEvent_Collect& e) {
    seen.push_back("collect " + engine::Enum::ToString(e.entity) + " " + std::to_string(e.amount));
  });
  MEvent::Subscribe<PlayEvent_UpgradeDromak>(this, [&](const PlayEvent_UpgradeDromak& e) {
    seen.push_back("dromak " + std::to_string(e.dromakID) + " " + std::to_string(e.level));
  });
  MEvent::Subscribe<PlayEvent_SellGoods>(this, [&](const PlayEvent_SellGoods& e) {
    seen.push_back("sell " + e.goodID + " " + std::to_string(e.amount));
  });
  // Fight has a listener so that its case proves nothing was sent, and not merely that nobody
  // heard it.
  MEvent::Subscribe<PlayEvent_Fight>(this, [&](const PlayEvent_Fight&) { seen.push_back("fight"); });
  // Each case has either a published text or a warning, and the other is null. "rub" matches RUB
  // despite its case, while "Gold" names no collectable item. "7a" must be refused as a whole and
  // not read as 7.
  const struct {
    PlayEventType type;
    const char* item;
    int value;
    const char* published;
    const char* warning;
  } cases[] = {
      {PlayEventType::Collect, "rub", 50, "collect RUB 50", nullptr},
      {PlayEventType::UpgradeDromak, "7", 3, "dromak 7 3", nullptr},
      {PlayEventType::SellGoods, "Goods_1", 4, "sell Goods_1 4", nullptr},
      {PlayEventType::Collect, "Gold", 5, nullptr, "[QuestTester]: The item Gold does not fit the event Collect"},
      {PlayEventType::UpgradeDromak, "7a", 1, nullptr, "does not fit the event UpgradeDromak"},
      {PlayEventType::Fight, "", 0, nullptr, "[QuestTester]: The event Fight is not supported"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.published ? c.published : c.warning);
    seen.clear();
    tester->eventToSend = {c.type, c.item, c.value};
    engine::LogCapture log;
    harness.RunFor(1.0);  // past the button's debounce
    tester->_sendEventButton->Click();
    if (c.published) {
      EXPECT_EQ(seen, (std::vector<std::string>{c.published}));
    } else {
      EXPECT_TRUE(seen.empty());
      EXPECT_TRUE(log.ContainsPart(c.warning)) << log.Dump();
    }
  }
  // The handlers refer to the local list, which is gone before the fixture's destructor clears the
  // bus.
  MEvent::Unsubscribe(this);
}

TEST_F(QuestTesterTest, TheStartButtonAddsTheRowsQuestToTheManagerAndStartsItAndWithoutAManagerSaysSo) {
  // The trigger, ReachMap with 99, is not met in this test, so the quest can be started and still
  // be waiting. The first click comes before any manager exists and must only log the error.
  tester->questToStart = Row("TQ_0_01", "ReachMap", "", 99, "GetKiosk", "", 1);
  engine::LogCapture log;
  tester->_startQuestButton->Click();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[QuestTester]: QuestManager.inst is null"));

  auto& object = engine::GameObject::Create("QuestManager");
  auto* manager = &object.AddComponent<QuestManager>();
  manager->Construct(engine::di::Optional<IRewardController>(world.rewards));
  // The rows have to be in the world before Init, which builds the manager's own list from them.
  world.SetRows({Row("Q_0_01", "ReachMap", "", 99, "GetKiosk", "", 1)});
  manager->Init();
  harness.RunFor(1.0);
  tester->_startQuestButton->Click();
  harness.RunFrames(1);
  std::vector<std::string> listed;
  for (const auto& quest : manager->Quests()) listed.push_back(quest->info()->Id());
  // The tester's quest is added after the manager's own, so back() below is the one just started.
  EXPECT_EQ(listed, (std::vector<std::string>{"Q_0_01", "TQ_0_01"}));
  EXPECT_EQ(manager->Quests().back()->state(), EQuestState::Started) << "started, waiting for its trigger";
  EXPECT_NE(world.storage->Get("TQ_0_01"), nullptr) << "saved as the manager's own quests are";
}

}  // namespace quest_tester_tests
