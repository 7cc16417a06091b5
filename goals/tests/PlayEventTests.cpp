/*
 * Covers play events from three sides: the type number, name and tag each event class answers, the
 * static bus that delivers them, and the factory that builds an event from a type, an item and a
 * value. The bus tests record listener names in a shared log, so the order of delivery can be
 * compared as a list. The factory tests pair each description with a check on the concrete class
 * that comes out.
 */
#include "core/playevents/PlayEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "goals/PlayEventInfo.h"

namespace play_event_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TypeRow {
  PlayEventType type;
  std::int32_t tag;
  int number;
  const char* name;
};

// Reads type and tag from a default-built object, so a row shows what the class itself answers and
// not what the table claims.
template <typename T>
TypeRow Row(int number, const char* name) {
  const T event;
  return {event.type(), event.tag(), number, name};
}

TEST(PlayEventTypeTest, EachClassAnswersItsNumberedConstantAndTheQuestTag) {
  const std::vector<TypeRow> rows = {
      Row<PlayEvent_None>(0, "None"),
      Row<PlayEvent_ReachLevel>(1, "ReachLevel"),
      Row<PlayEvent_QuestComplete>(2, "QuestComplete"),
      Row<PlayEvent_Collect>(3, "Collect"),
      Row<PlayEvent_ReachMap>(4, "ReachMap"),
      Row<PlayEvent_ReachTile>(5, "ReachTile"),
      Row<PlayEvent_PassTile>(6, "PassTile"),
      Row<PlayEvent_BuyTile>(7, "BuyTile"),
      Row<PlayEvent_UpgradeTile>(8, "UpgradeTile"),
      Row<PlayEvent_GetKiosk>(9, "GetKiosk"),
      Row<PlayEvent_ClaimKiosk>(10, "ClaimKiosk"),
      Row<PlayEvent_ReclaimKiosk>(11, "ReclaimKiosk"),
      Row<PlayEvent_RecieveDromak>(12, "RecieveDromak"),
      Row<PlayEvent_UpgradeDromak>(13, "UpgradeDromak"),
      Row<PlayEvent_MergeDromak>(14, "MergeDromak"),
      Row<PlayEvent_Fight>(15, "Fight"),
      Row<PlayEvent_BuyInShop>(16, "BuyInShop"),
      Row<PlayEvent_UpgradeHome>(17, "UpgradeHome"),
      Row<PlayEvent_BuyGoods>(18, "BuyGoods"),
      Row<PlayEvent_SellGoods>(19, "SellGoods"),
      Row<PlayEvent_EscapeJail>(20, "EscapeJail"),
      Row<PlayEvent_RollDice>(21, "RollDice"),
      Row<PlayEvent_UpgradeStat>(22, "UpgradeStat"),
      Row<PlayEvent_AchievementComplete>(23, "AchievementComplete"),
      Row<PlayEvent_DailyComplete>(24, "DailyComplete"),
      Row<PlayEvent_ClaimReward>(25, "ClaimReward"),
      Row<PlayEvent_BuyKiosk>(26, "BuyKiosk"),
      Row<PlayEvent_BuyBusiness>(27, "BuyBusiness"),
      Row<PlayEvent_ConquereKiosk>(28, "ConquereKiosk"),
      Row<PlayEvent_WinBoss>(29, "WinBoss"),
      Row<PlayEvent_CloseTile>(30, "CloseTile"),
      Row<PlayEvent_CloseChanceEvent>(31, "CloseChanceEvent"),
      Row<PlayEvent_PlayMinigames>(32, "PlayMinigames"),
      Row<PlayEvent_WinSmall>(33, "WinSmall"),
      Row<PlayEvent_UpgradeDromak_Levels>(34, "UpgradeDromak_Levels"),
      Row<PlayEvent_Upgrade_N_Dromaks_Levels>(35, "Upgrade_N_Dromaks_Levels"),
      Row<PlayEvent_GetVovurido>(36, "GetVovurido"),
      Row<PlayEvent_Spend>(37, "Spend"),
      Row<PlayEvent_SpendShop>(38, "SpendShop"),
      Row<PlayEvent_ThrowDouble>(39, "ThrowDouble"),
      Row<PlayEvent_OwnANDPay>(40, "OwnANDPay"),
      Row<PlayEvent_UpgradeKioskbyGoodsID>(41, "UpgradeKioskbyGoodsID"),
      Row<PlayEvent_PassTutor>(42, "PassTutor"),
      Row<PlayEvent_Authority>(43, "Authority"),
      Row<PlayEvent_QuestReadyToComplete>(44, "QuestReadyToComplete"),
      Row<PlayEvent_QuestStarted>(45, "QuestStarted"),
      Row<PlayEvent_BattlePassHUDButtonFirstShow>(46, "BattlePassHUDButtonFirstShow"),
      Row<PlayEvent_OpenDistrictSelection>(47, "OpenDistrictSelection"),
      Row<PlayEvent_DiceRolled>(48, "DiceRolled"),
      Row<PlayEvent_EnemyDefeat>(49, "EnemyDefeat"),
  };
  // The rows carry the numbers 0 to 49 without a gap or repeat. Comparing their count with the
  // enum's values makes a newly added type fail here until it gets a row.
  ASSERT_EQ(rows.size(), engine::Enum::GetValues<PlayEventType>().size());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<int>(row.type), row.number);
    EXPECT_EQ(engine::Enum::ToString(row.type), row.name);
    EXPECT_EQ(row.tag, 1);
  }
}

// A goods event that nobody fills in counts as one item, whereas Spend starts from 0. Code that
// publishes without setting the amount depends on this difference.
TEST(PlayEventTypeTest, NewEventsStartEmptyExceptTheGoodsCounts) {
  EXPECT_EQ(PlayEvent_BuyGoods().amount, 1);
  EXPECT_EQ(PlayEvent_SellGoods().amount, 1);
  EXPECT_EQ(PlayEvent_Spend().amount, 0);
  EXPECT_EQ(PlayEvent_Collect().entity, Collectable::None);
  EXPECT_FALSE(PlayEvent_PassTutor().forced);
  EXPECT_TRUE(PlayEvent_PassTutor().tutorialName.empty());
  EXPECT_FALSE(PlayEvent_BuyInShop().productInfo.Enabled);
}

class PlayEventBusTest : public ::testing::Test {
 protected:
  // The subscriptions are static and outlive a test, while the listeners capture this fixture.
  // Clearing before keeps out leftovers of other tests; clearing after prevents calls into a
  // destroyed fixture.
  void SetUp() override { MEvent::ClearAll(); }
  void TearDown() override { MEvent::ClearAll(); }

  template <typename T>
  void On(const void* listener, std::string name, std::function<void()> also = {}) {
    // The name is logged before the extra action runs. A listener that throws therefore still
    // appears in the log, and events it publishes are logged after it.
    MEvent::Subscribe<T>(listener, [this, name = std::move(name), also = std::move(also)](const T&) {
      log.push_back(name);
      if (also) also();
    });
  }

  std::vector<std::string> log;
  // Only the addresses are used, never the values. One address may listen to several event types,
  // and unsubscribing names both the type and the address.
  int a = 0, b = 0, c = 0, d = 0;  // listener identities
};

TEST_F(PlayEventBusTest, DeliversByExactClassOnly) {
  EXPECT_NO_THROW(MEvent::Trigger(PlayEvent_Collect()));  // no list at all: dropped

  On<AppEvent>(&a, "app");
  On<PlayEvent>(&a, "play");
  On<PlayEvent_Spend>(&a, "spend");
  MEvent::Subscribe<PlayEvent_Collect>(&a, [this](const PlayEvent_Collect& e) {
    log.push_back("collect " + engine::Enum::ToString(e.entity) + " " + std::to_string(e.amount));
  });

  PlayEvent_Collect collected;
  collected.entity = Collectable::RUB;
  collected.amount = -100;
  // Publishing through a base reference must still find the PlayEvent_Collect list, so the lookup
  // goes by the object's runtime class. The AppEvent and PlayEvent listeners stay silent although
  // both are subscribed.
  const PlayEvent& asBase = collected;
  MEvent::Trigger(asBase);

  EXPECT_THAT(log, ElementsAre("collect RUB -100"));
}

TEST_F(PlayEventBusTest, ADeliveryWalksTheListAsItWasWhenItBegan) {
  On<PlayEvent_ReachTile>(&a, "a", [this] {
    // The running delivery keeps its own view of the list: b is still called after being removed,
    // and d, added here, has to wait. The second trigger then finds c and d.
    MEvent::Unsubscribe<PlayEvent_ReachTile>(&a);  // itself
    MEvent::Unsubscribe<PlayEvent_ReachTile>(&b);  // a later listener
    On<PlayEvent_ReachTile>(&d, "d");
  });
  On<PlayEvent_ReachTile>(&b, "b");
  On<PlayEvent_ReachTile>(&c, "c");

  MEvent::Trigger(PlayEvent_ReachTile());
  EXPECT_THAT(log, ElementsAre("a", "b", "c"));

  log.clear();
  MEvent::Trigger(PlayEvent_ReachTile());
  EXPECT_THAT(log, ElementsAre("c", "d"));
}

// Delivery is synchronous and nested, with no queue: both ready listeners run inside collect a,
// before collect b gets its turn. A listener must therefore expect state to change under it
// whenever it publishes.
TEST_F(PlayEventBusTest, AnEventPublishedByAListenerIsDeliveredWholeBeforeTheOuterGoesOn) {
  On<PlayEvent_Collect>(&a, "collect a", [] {
    PlayEvent_QuestReadyToComplete ready;
    ready.questID = "q1";
    ready.progress = 1.0f;
    MEvent::Trigger(ready);
  });
  On<PlayEvent_Collect>(&b, "collect b");
  On<PlayEvent_QuestReadyToComplete>(&a, "ready a");
  On<PlayEvent_QuestReadyToComplete>(&b, "ready b");

  MEvent::Trigger(PlayEvent_Collect());

  EXPECT_THAT(log, ElementsAre("collect a", "ready a", "ready b", "collect b"));
}

TEST_F(PlayEventBusTest, AFailingListenerIsLoggedAndSparesTheOthersAndThePublisher) {
  engine::LogCapture capture;
  On<PlayEvent_ReachTile>(&a, "a", [] { throw std::runtime_error("tracker broke"); });
  // An int is thrown to show that exceptions not derived from std::exception are caught as well.
  On<PlayEvent_ReachTile>(&b, "b", [] { throw 42; });
  On<PlayEvent_ReachTile>(&c, "c", [] {
    // A failure inside a nested delivery stays there too.
    MEvent::Trigger(PlayEvent_PassTile());
  });
  On<PlayEvent_PassTile>(&a, "pass a", [] { throw engine::InvalidOperation("nested"); });
  On<PlayEvent_PassTile>(&b, "pass b");
  On<PlayEvent_ReachTile>(&d, "d");

  EXPECT_NO_THROW(MEvent::Trigger(PlayEvent_ReachTile()));

  EXPECT_THAT(log, ElementsAre("a", "b", "c", "pass a", "pass b", "d"));
  // The three errors come from a, b and the nested pass a. Listener c adds none, because the
  // failure was already handled inside the inner delivery and did not reach it.
  EXPECT_EQ(capture.Count(engine::LogType::Error), 3u) << capture.Dump();
  EXPECT_TRUE(capture.ContainsPart("PlayEvent_ReachTile failed: tracker broke")) << capture.Dump();
  EXPECT_TRUE(capture.ContainsPart("PlayEvent_PassTile failed: nested")) << capture.Dump();
}

// What a described event must carry; the default leaves every field as a new event has it.
template <typename T>
std::function<void(const PlayEvent&)> Is(std::function<void(const T&)> check) {
  // The check is captured by value, because the parameter is gone by the time the returned
  // function is called.
  return [check](const PlayEvent& event) {
    const auto* typed = dynamic_cast<const T*>(&event);
    // A wrong class ends only this lambda, before the null pointer would be dereferenced; the loop
    // over the cases goes on.
    ASSERT_NE(typed, nullptr) << "built " << engine::Enum::ToString(event.type());
    check(*typed);
  };
}

// The item and the value mean different things per type, and a type ignores what it does not need.
// ReachLevel is given x and 3, yet its check is empty: only the class and type are verified there.
TEST(PlayEventInfoTest, FillsTheKeyFieldFromTheItemAndTheNumberFromTheValue) {
  struct Case {
    PlayEventType type;
    std::string item;
    int value;
    std::function<void(const PlayEvent&)> check;
  };
  const std::vector<Case> cases = {
      {PlayEventType::ReachLevel, "x", 3, Is<PlayEvent_ReachLevel>([](const auto&) {})},
      {PlayEventType::QuestComplete, "q_7", 3,
       Is<PlayEvent_QuestComplete>([](const auto& e) { EXPECT_EQ(e.questID, "q_7"); })},
      {PlayEventType::Collect, "uSd", -40, Is<PlayEvent_Collect>([](const auto& e) {
         // The currency name is matched without regard to case, so uSd gives USD, and a negative
         // amount is kept as it is.
         EXPECT_EQ(e.entity, Collectable::USD);
         EXPECT_EQ(e.amount, -40);
       })},
      {PlayEventType::ReachMap, "x", 2,
       Is<PlayEvent_ReachMap>([](const auto& e) { EXPECT_EQ(e.mapIndex, 2); })},
      {PlayEventType::ReachTile, "t1", 0,
       Is<PlayEvent_ReachTile>([](const auto& e) { EXPECT_EQ(e.tileID, "t1"); })},
      {PlayEventType::PassTile, "t2", 0,
       Is<PlayEvent_PassTile>([](const auto& e) { EXPECT_EQ(e.tileID, "t2"); })},
      {PlayEventType::BuyTile, "t3", 0,
       Is<PlayEvent_BuyTile>([](const auto& e) { EXPECT_EQ(e.tileID, "t3"); })},
      {PlayEventType::UpgradeTile, "t4", 5, Is<PlayEvent_UpgradeTile>([](const auto& e) {
         EXPECT_EQ(e.tileID, "t4");
         EXPECT_EQ(e.level, 5);
       })},
      {PlayEventType::ClaimKiosk, "k1", 0,
       Is<PlayEvent_ClaimKiosk>([](const auto& e) { EXPECT_EQ(e.kioskID, "k1"); })},
      {PlayEventType::ReclaimKiosk, "k2", 0,
       Is<PlayEvent_ReclaimKiosk>([](const auto& e) { EXPECT_EQ(e.kioskID, "k2"); })},
      {PlayEventType::RecieveDromak, "1004", 2, Is<PlayEvent_RecieveDromak>([](const auto& e) {
         // Card ids arrive as text and are parsed to integers; the MergeDromak case shows that a
         // minus sign is accepted too.
         EXPECT_EQ(e.dromakID, 1004);
         EXPECT_EQ(e.count, 2);
       })},
      {PlayEventType::UpgradeDromak, "12", 9, Is<PlayEvent_UpgradeDromak>([](const auto& e) {
         EXPECT_EQ(e.dromakID, 12);
         EXPECT_EQ(e.level, 9);
       })},
      {PlayEventType::MergeDromak, "-3", 4, Is<PlayEvent_MergeDromak>([](const auto& e) {
         EXPECT_EQ(e.dromakID, -3);
         EXPECT_EQ(e.rank, 4);
       })},
      {PlayEventType::Fight, "Bossfight", 0, Is<PlayEvent_Fight>([](const auto& e) {
         EXPECT_EQ(e.battleType, EFightType::Bossfight);
         // The description names only the fight type, and the result is set to Victory by the
         // factory. WinBoss below differs: its result stays None.
         EXPECT_EQ(e.result, EFightResult::Victory);
       })},
      {PlayEventType::BuyGoods, "beer", 0, Is<PlayEvent_BuyGoods>([](const auto& e) {
         EXPECT_EQ(e.goodID, "beer");
         // The value 0 is written over the default of 1, so a zero in the description is not
         // treated as left out.
         EXPECT_EQ(e.amount, 0);
       })},
      {PlayEventType::SellGoods, "pies", 6, Is<PlayEvent_SellGoods>([](const auto& e) {
         EXPECT_EQ(e.goodID, "pies");
         EXPECT_EQ(e.amount, 6);
       })},
      {PlayEventType::WinBoss, "x", 1001, Is<PlayEvent_WinBoss>([](const auto& e) {
         // The boss is identified by the value, not by the item, which is ignored here.
         EXPECT_EQ(e.bossId, 1001);
         EXPECT_EQ(e.result, EFightResult::None);
       })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    const auto event = PlayEventInfo{c.type, c.item, c.value}.CreateEvent();
    // Stops the test on null, since the next lines dereference the event.
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type(), c.type);
    c.check(*event);
  }
}

TEST(PlayEventInfoTest, OtherTypesBuildNothingAndBadItemsFail) {
  // Null is the regular answer for these types, so a caller has to check for it. The item USD
  // would be valid for Collect, which shows that the type alone decides.
  for (const auto type : {PlayEventType::None, PlayEventType::GetKiosk, PlayEventType::Spend,
                          PlayEventType::EnemyDefeat, PlayEventType::DiceRolled}) {
    EXPECT_EQ((PlayEventInfo{type, "USD", 1}.CreateEvent()), nullptr) << engine::Enum::ToString(type);
  }
  // The fight type's name is matched with its case; a card id must be a number.
  EXPECT_THROW((PlayEventInfo{PlayEventType::Fight, "bossfight", 0}.CreateEvent()), engine::ArgumentError);
  // Ignoring case does not make the lookup lenient: a name that is no Collectable throws instead
  // of falling back to None.
  EXPECT_THROW((PlayEventInfo{PlayEventType::Collect, "Gold", 0}.CreateEvent()), engine::ArgumentError);
  // The text must be a number as a whole; card7 is refused although it ends in a digit. The error
  // is a FormatError, unlike the ArgumentError for unknown names.
  EXPECT_THROW((PlayEventInfo{PlayEventType::RecieveDromak, "card7", 1}.CreateEvent()), engine::FormatError);
}

}  // namespace play_event_tests
