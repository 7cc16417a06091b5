/*
 * Exercises the behaviour that event trackers share, whatever their kind: creation by type,
 * recounting from saved records, listening on the event bus, the progress formula, and saving. A
 * tracker made by TrackerWorld starts with a seeded record; Activate puts it on the bus and may
 * first recount from the world's battle records. A published fight then raises the counts in that
 * record and calls the owner back. The tests observe this through Progress(), the world's callback
 * counter and the captured log. The last two tests send records through the JSON serializer, where
 * the run-time class has to survive a member declared as the base.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/serialization/JsonSerializer.h"
#include "goals/tests/TrackerWorld.h"
#include "goals/trackers/BoardTrackers.h"
#include "goals/trackers/CharacterTrackers.h"
#include "goals/trackers/TileLevelTrackers.h"

namespace event_tracker_core_tests {

using engine::serialization::Deserialize;
using engine::serialization::JsonSettings;
using engine::serialization::Serialize;
using tracker_world::TrackerWorld;

// A save model's member declared as the base record.
struct Holder {
  // Since the static type is the base, a derived record has to be written with a "$type" to come
  // back as itself, while a plain EventTrackerData goes without one.
  std::shared_ptr<EventTrackerData> data;
  DROMAK_RECORD(Holder, data)
};

// Publishes one won fight. Delivery happens inside Trigger, so the effects can be checked as soon
// as this returns.
void Victory(EFightType type = EFightType::Attack) {
  PlayEvent_Fight e;
  e.battleType = type;
  e.result = EFightResult::Victory;
  MEvent::Trigger(e);
}

class EventTrackerCoreTest : public ::testing::Test {
 protected:
  // Counts the callbacks of trackers from Make. A test that calls Init again with its own lambda
  // replaces that callback, and the counter then stays still for that tracker.
  TrackerWorld world;
  // GoogleTest builds a new fixture for each test, so the capture starts empty every time, after
  // the world is set up.
  engine::LogCapture log;
};

TEST_F(EventTrackerCoreTest, TheFactoryBuildsEveryKindButIgnoreByItsName) {
  for (const EEventTrackerType type : engine::Enum::GetValues<EEventTrackerType>()) {
    SCOPED_TRACE(engine::Enum::ToString(type));
    auto tracker = EventTracker::CreateEventTracker(type);
    if (type == EEventTrackerType::Ignore) {
      EXPECT_EQ(tracker, nullptr);
      continue;
    }
    ASSERT_NE(tracker, nullptr);
    // The record class the owners compare saved records with is the one the tracker holds.
    const std::type_info* recordType = EventTrackerTypeExtensions::GetTrackerDataType(type);
    ASSERT_NE(recordType, nullptr);
    // typeid applied to a reference to a polymorphic object gives the run-time class, which is
    // what must match; applied to the pointer it would give the static one.
    const auto& record = *tracker->GetData();
    EXPECT_EQ(typeid(record), *recordType);
  }
  // The whole list of errors is compared, which proves that Ignore alone logged one during the
  // loop. It has to come before the next call, which adds another error.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            std::vector<std::string>{"[EventTrackerFactory] Type not found: EventTracker_Ignore"});
  // No enumerator has the value 99, so the message falls back to the number.
  EXPECT_EQ(EventTracker::CreateEventTracker(static_cast<EEventTrackerType>(99)), nullptr);
  EXPECT_TRUE(log.Contains("[EventTrackerFactory] Type not found: EventTracker_99"));
}

TEST_F(EventTrackerCoreTest, TheRecordClassOfIgnoreIsNoneSilentlyAndOfAnUnknownNumberNoneWithAnError) {
  EXPECT_EQ(EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType::Ignore), nullptr);
  // Checked before the unknown number is asked for, because that call does log.
  EXPECT_EQ(log.Size(), 0u);
  EXPECT_EQ(EventTrackerTypeExtensions::GetTrackerDataType(static_cast<EEventTrackerType>(44)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[EventTrackerTypeExtensions] GetTrackerDataType: No data type mapping found for "
                           "EEventTrackerType.44. Please add it to the switch statement."));
  // Kinds hearing the same event class share one record class.
  EXPECT_EQ(*EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType::BuyKiosk),
            *EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType::BuyBusiness));
  // The type_info objects are compared rather than their addresses, since the language does not
  // promise one address per type.
  EXPECT_EQ(*EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType::UpgradeKiosk),
            *EventTrackerTypeExtensions::GetTrackerDataType(EEventTrackerType::UpgradeBusinessTotal));
}

TEST_F(EventTrackerCoreTest, TheScopeRecountsOneDistrictAllDistrictsOrOnlyWhenCalled) {
  // District 3 holds 2 wins and district 1 holds 5. The second number of a BattleData is not
  // counted: all districts give 2 + 5 = 7, not 8.
  world.battleRecords->districts[3][EFightType::Attack] = BattleData(2, 0);
  world.battleRecords->districts[1][EFightType::Attack] = BattleData(5, 1);
  struct Row {
    std::string progressCheck;
    int afterActivate;
    int afterCall;
  };
  // The district is found regardless of case and of a space before the number. An empty scope
  // skips the recount on activation, hence 0, but an explicit call still recounts over all
  // districts, hence 7. The other rows show that a second recount replaces the count: 2 stays 2
  // and does not become 4.
  const std::vector<Row> rows = {
      {"Map3", 2, 2}, {"map3", 2, 2}, {"MAP 3", 2, 2}, {"all", 7, 7}, {"", 0, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.progressCheck);
    auto tracker = world.Make(EEventTrackerType::Win, "", 10, row.progressCheck);
    // A reference into the tracker's own record, so the same variable shows the count after each
    // recount. A tracker made with an empty parameter keeps its total under the key None.
    auto& fights = std::static_pointer_cast<EventTracker_Win::Data>(tracker->GetData())->fights;
    tracker->Activate(true);
    EXPECT_EQ(fights.At(EFightType::None), row.afterActivate);
    tracker->CallOldProgressCheck();
    EXPECT_EQ(fights.At(EFightType::None), row.afterCall);
    tracker->Deactivate();
  }
  // A warning is reserved for scopes that cannot be read; the empty one is not among them.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

TEST_F(EventTrackerCoreTest, AScopeNamingMapButNoNumberRecountsAllDistrictsWithAWarning) {
  world.battleRecords->districts[3][EFightType::Attack] = BattleData(2, 0);
  world.battleRecords->districts[1][EFightType::Attack] = BattleData(5, 1);
  // Nothing after "Map", letters after it, and two numbers after it all fail to name a district.
  // The fallback sums both districts: 7 of 10 is 0.7.
  for (const std::string check : {"Map", "mapX", "Map 3 4"}) {
    SCOPED_TRACE(check);
    log.Clear();
    auto tracker = world.Make(EEventTrackerType::Win, "", 10, check);
    tracker->Activate(true);
    EXPECT_FLOAT_EQ(tracker->Progress(), 0.7f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[EventTracker] row_1: the progress check \"" + check +
                                 "\" names no district; it recounts over all districts."))
        << log.Dump();
  }
}

TEST_F(EventTrackerCoreTest, ActivatingTwiceRecountsTwiceButSubscribesOnce) {
  world.battleRecords->districts[0][EFightType::Attack] = BattleData(1, 0);
  auto tracker = world.Make(EEventTrackerType::Win, "", 10, "all");
  tracker->Activate(true);
  // The stored wins go from 1 to 4, so a recount that added to the old count would give 0.5
  // instead of 0.4.
  world.battleRecords->districts[0][EFightType::Attack] = BattleData(4, 0);
  tracker->Activate(true);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.4f);
  // The recount never calls the owner back; one event calls it once.
  EXPECT_EQ(world.callbacks, 0);
  // One more win lifts 4 to 5. A double subscription would give 0.6 and two callbacks.
  Victory();
  EXPECT_EQ(world.callbacks, 1);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.5f);
  // A flag that asks for no recount leaves the counts alone.
  world.battleRecords->districts[0][EFightType::Attack] = BattleData(9, 0);
  tracker->Activate(false);
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.5f);
}

TEST_F(EventTrackerCoreTest, DeactivatingKeepsTheCountsAndReactivatingResumesAfterLaterListeners) {
  auto tracker = world.Make(EEventTrackerType::Win, "", 10);
  std::vector<std::string> order;
  // Init again with the same row swaps in a callback that records its turn, so the order of
  // delivery can be read afterwards.
  tracker->Init(*tracker->Info(), [&](EventTracker&) { order.push_back("tracker"); });
  tracker->Activate(false);
  Victory();
  tracker->Deactivate();
  // Published while the tracker is off the bus, and not made up for later: progress stays at 1 of
  // 10.
  Victory();
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.1f);
  int listener = 0;
  // The address of the int serves as the subscriber's key; its value is not used. Subscribing
  // before the tracker returns puts this listener ahead of it, which gives the order listener,
  // tracker for the last event.
  MEvent::Subscribe<PlayEvent_Fight>(&listener, [&](const PlayEvent_Fight&) { order.push_back("listener"); });
  tracker->Activate(false);
  Victory();
  EXPECT_FLOAT_EQ(tracker->Progress(), 0.2f);
  EXPECT_EQ(order, (std::vector<std::string>{"tracker", "listener", "tracker"}));
}

TEST_F(EventTrackerCoreTest, ADroppedActiveTrackerLeavesTheBus) {
  auto tracker = world.Make(EEventTrackerType::Win, "", 10);
  tracker->Activate(false);
  // The destructor has to unsubscribe, or the next event would be delivered to a destroyed object.
  tracker.reset();
  Victory();
  EXPECT_EQ(world.callbacks, 0);
}

TEST_F(EventTrackerCoreTest, AnOwnerMayDropAnotherTrackerInTheMiddleOfADelivery) {
  auto first = world.Make(EEventTrackerType::Win, "", 10);
  auto second = world.Make(EEventTrackerType::Win, "", 10);
  auto third = world.Make(EEventTrackerType::Win, "", 10);
  int heard = 0;
  // Runs in the middle of a delivery and again on the second event, so dropping an empty pointer
  // and deactivating an inactive tracker must both be harmless. The first event raises heard to 2,
  // through first and third; the second event raises it to 3, through first alone.
  first->Init(*first->Info(), [&](EventTracker&) {
    ++heard;
    second.reset();
    third->Deactivate();
  });
  third->Init(*third->Info(), [&](EventTracker&) { ++heard; });
  first->Activate(false);
  second->Activate(false);
  third->Activate(false);
  Victory();
  // The dropped tracker is skipped; the deactivated one still hears the event in hand, and no later one.
  EXPECT_EQ(heard, 2);
  // The second tracker is the one still using the world's callback, so 0 shows it was skipped.
  EXPECT_EQ(world.callbacks, 0);
  Victory();
  EXPECT_EQ(heard, 3);
}

TEST_F(EventTrackerCoreTest, AFailingOwnerIsLoggedByTheBusAndThePublisherGoesOn) {
  auto tracker = world.Make(EEventTrackerType::Win, "", 10);
  tracker->Init(*tracker->Info(), [](EventTracker&) { throw std::runtime_error("owner broke"); });
  // Activated after the failing tracker and so delivered to later; its one callback shows that the
  // exception did not stop the delivery.
  auto other = world.Make(EEventTrackerType::Win, "", 10);
  tracker->Activate(false);
  other->Activate(false);
  EXPECT_NO_THROW(Victory());
  EXPECT_EQ(world.callbacks, 1);
  EXPECT_TRUE(log.ContainsPart("owner broke")) << log.Dump();
}

TEST_F(EventTrackerCoreTest, TheProgressFormulaClampsEachKeyAndAnEmptyDenominatorAnswersZero) {
  struct Row {
    int goal;
    std::vector<int> counts;
    float progress;
  };
  // Each count is clamped to between 0 and the goal, and the sum is divided by goal times keys.
  // Goal 5 with 2, 7, 5 gives (2 + 5 + 5) / 15 = 0.8, and goal 4 with -3, 2 gives (0 + 2) / 8 =
  // 0.25. With goal 0 there is no upper clamp and each key weighs 1, so 2 and 7 give 9 / 2 = 4.5.
  const std::vector<Row> rows = {
      {5, {2, 7, 5}, 0.8f},  {0, {2, 7}, 4.5f}, {4, {-3, 2}, 0.25f},
      {5, {5, 5}, 1.0f},     {5, {}, 0.0f},     {0, {}, 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.counts));
    auto tracker = world.Make(EEventTrackerType::BuyInShop, "a", row.goal);
    auto saved = std::make_shared<EventTracker_BuyInShop::Data>();
    for (std::size_t i = 0; i < row.counts.size(); ++i) saved->products.Set("p" + std::to_string(i), row.counts[i]);
    // The saved record replaces the one seeded for "a", so the number of keys is exactly the
    // number of counts in the row. A key left over would enlarge the denominator.
    tracker->SetData(saved);
    EXPECT_FLOAT_EQ(tracker->Progress(), row.progress);
  }
  // A count mode of 0 tiles has nothing to divide by either.
  auto tiles = world.Make(EEventTrackerType::ReachTile, "0", 5);
  EXPECT_EQ(tiles->Progress(), 0.0f);
}

TEST_F(EventTrackerCoreTest, SetDataReplacesTheSeededKeysAndRefusesARecordOfAnotherClass) {
  auto tracker = world.Make(EEventTrackerType::Win, "Attack", 2);
  auto saved = std::make_shared<EventTracker_Win::Data>();
  // Uses a key other than the seeded Attack. If the seeded key survived, progress would be 2 of 4,
  // or 0.5, instead of 2 of 2.
  saved->fights.Set(EFightType::Raid, 2);
  tracker->SetData(saved);
  // The tracker shares the very object it is given, so later counts land in the owner's saved
  // record.
  EXPECT_EQ(tracker->GetData(), saved);
  EXPECT_FLOAT_EQ(tracker->Progress(), 1.0f);

  // Holds the record accepted above. Both refusals below, one for a wrong class and one for null,
  // must leave it in place, and each logs one error.
  auto fresh = tracker->GetData();
  tracker->SetData(std::make_shared<EventTracker_Own::Data>());
  tracker->SetData(nullptr);
  EXPECT_EQ(tracker->GetData(), fresh);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[EventTracker] SetData: a record of class EventTracker_Own+Data does not fit a tracker "
                           "whose record class is EventTracker_Win+Data; the tracker keeps its fresh record."))
      << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(EventTrackerCoreTest, EachRecordClassSavesUnderItsNameAndLoadsBackAsItself) {
  struct Row {
    EEventTrackerType type;
    std::string typeName;
  };
  // An empty name marks kinds that use the plain base record, which is written without a "$type".
  // Several kinds repeat a name because the record class depends on the event they hear, not on
  // the kind. These strings are what a save contains, so renaming a record class must not change
  // them.
  const std::vector<Row> rows = {
      {EEventTrackerType::None, ""},
      {EEventTrackerType::ReachLevel, ""},
      {EEventTrackerType::OwnANDPay, ""},
      {EEventTrackerType::Own, "EventTracker_Own+Data"},
      {EEventTrackerType::Collect, "EventTracker_Collect+Data"},
      {EEventTrackerType::ReachMap, "EventTracker_ReachMap+Data"},
      {EEventTrackerType::ReachTile, "EventTracker_Tile`1+Data[[PlayEvent_ReachTile, Dromak.Game]]"},
      {EEventTrackerType::PassTile, "EventTracker_Tile`1+Data[[PlayEvent_PassTile, Dromak.Game]]"},
      {EEventTrackerType::BuyKiosk, "EventTracker_Tile`1+Data[[PlayEvent_BuyTile, Dromak.Game]]"},
      {EEventTrackerType::BuyBusiness, "EventTracker_Tile`1+Data[[PlayEvent_BuyTile, Dromak.Game]]"},
      {EEventTrackerType::UpgradeKiosk, "EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Dromak.Game]]"},
      {EEventTrackerType::UpgradeBusiness, "EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Dromak.Game]]"},
      {EEventTrackerType::UpgradeKioskTotal, "EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Dromak.Game]]"},
      {EEventTrackerType::UpgradeBusinessTotal, "EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Dromak.Game]]"},
      {EEventTrackerType::GetKiosk, "EventTracker_Tile`1+Data[[PlayEvent_GetKiosk, Dromak.Game]]"},
      {EEventTrackerType::ClaimKiosk, "EventTracker_Tile`1+Data[[PlayEvent_ClaimKiosk, Dromak.Game]]"},
      {EEventTrackerType::ReclaimKiosk, "EventTracker_Tile`1+Data[[PlayEvent_ReclaimKiosk, Dromak.Game]]"},
      {EEventTrackerType::RecieveDromak, "EventTracker_Dromak`1+Data[[PlayEvent_RecieveDromak, Dromak.Game]]"},
      {EEventTrackerType::UpgradeDromak, "EventTracker_Dromak`1+Data[[PlayEvent_UpgradeDromak, Dromak.Game]]"},
      {EEventTrackerType::MergeDromak, "EventTracker_Dromak`1+Data[[PlayEvent_MergeDromak, Dromak.Game]]"},
      {EEventTrackerType::BuyGoods, "EventTracker_Goods`1+Data[[PlayEvent_BuyGoods, Dromak.Game]]"},
      {EEventTrackerType::SellGoods, "EventTracker_Goods`1+Data[[PlayEvent_SellGoods, Dromak.Game]]"},
      {EEventTrackerType::BuyInShop, "EventTracker_BuyInShop+Data"},
      {EEventTrackerType::UpgradeHome, "EventTracker_UpgradeHome+Data"},
      {EEventTrackerType::QuestComplete, "EventTracker_QuestComplete+Data"},
      {EEventTrackerType::Win, "EventTracker_Win+Data"},
      {EEventTrackerType::ClaimReward, "EventTracker_ClaimReward+Data"},
      {EEventTrackerType::WinBoss, "EventTracker_WinBoss+Data"},
      {EEventTrackerType::PlayMinigames, "EventTracker_PlayMinigames+Data"},
      {EEventTrackerType::WinSmall, "EventTracker_WinSmall+Data"},
      {EEventTrackerType::UpgradeDromak_Levels, "EventTracker_UpgradeDromak_Levels+Data"},
      {EEventTrackerType::Upgrade_N_Dromaks_Levels, "EventTracker_Upgrade_N_Dromaks_Levels+Data"},
      {EEventTrackerType::GetVovurido, "EventTracker_GetVovurido+Data"},
      {EEventTrackerType::Spend, "EventTracker_Spend+Data"},
      {EEventTrackerType::SpendShop, "EventTracker_SpendShop+Data"},
      {EEventTrackerType::ThrowDouble, "EventTracker_ThrowDouble+Data"},
      {EEventTrackerType::UpgradeKioskbyGoodsID, "EventTracker_UpgradeKioskbyGoodsID+Data"},
      {EEventTrackerType::Authority, "EventTracker_Authority+Data"},
      {EEventTrackerType::PassTutor, "EventTracker_PassTutor+Data"},
      {EEventTrackerType::QuestReadyToComplete, "EventTracker_QuestReadyToComplete+Data"},
      {EEventTrackerType::QuestStarted, "EventTracker_QuestStarted+Data"},
      {EEventTrackerType::BattlePassHUDButtonFirstShow, "EventTracker_BattlePassHUDButtonFirstShow+Data"},
      {EEventTrackerType::OpenDistrictSelection, "EventTracker_OpenDistrictSelection+Data"},
  };
  // Counts the rows of this table, not the enum, so a new kind needs its own row and a higher
  // number here.
  EXPECT_EQ(rows.size(), 43u);
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::Enum::ToString(row.type));
    // Init is not called: a tracker already holds a record of the right class as soon as the
    // factory returns it.
    auto tracker = EventTracker::CreateEventTracker(row.type);
    ASSERT_NE(tracker, nullptr);
    const std::string text = Serialize(Holder{tracker->GetData()}, JsonSettings::Save());
    if (row.typeName.empty()) {
      EXPECT_EQ(text, R"({"data":{}})");
    } else {
      // rfind from position 0 succeeds only at the start of the text, so this is a prefix check;
      // the members written after the type name are left open.
      EXPECT_EQ(text.rfind(R"({"data":{"$type":")" + row.typeName + ", Dromak.Game\"", 0), 0u) << text;
    }
    const auto back = Deserialize<Holder>(text, JsonSettings::Save());
    ASSERT_TRUE(back && back->data);
    const auto& read = *back->data;
    EXPECT_EQ(typeid(read), *EventTrackerTypeExtensions::GetTrackerDataType(row.type));
  }
}

TEST_F(EventTrackerCoreTest, AMigratedRecordLoadsAndAForeignTypeNeverBecomesARecord) {
  // Both the outer class and its type argument name another assembly, yet the record must resolve
  // to the same class as one saved under Dromak.Game. The empty key has to survive too, in its
  // place after T1.
  const auto migrated = Deserialize<Holder>(
      R"({"data":{"$type":"EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Assembly-CSharp]], Assembly-CSharp",)"
      R"("tiles":{"T1":3,"":1}}})",
      JsonSettings::Save());
  ASSERT_TRUE(migrated && migrated->data);
  auto* tiles = dynamic_cast<EventTracker_UpgradeTile::Data*>(migrated->data.get());
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->tiles.Keys(), (std::vector<std::string>{"T1", ""}));

  // The first name is registered at the end of the file but is not a tracker record; the second is
  // a .NET class with no record behind it.
  for (const char* foreign : {R"({"data":{"$type":"Tests.TrackerHolder, Dromak.Game"}})",
                              R"({"data":{"$type":"System.IO.FileInfo, mscorlib"}})"}) {
    SCOPED_TRACE(foreign);
    // Stays empty when Deserialize throws. Refusing by exception and loading with null data are
    // both accepted; a filled data member is the failure.
    std::optional<Holder> read;
    try {
      read = Deserialize<Holder>(foreign, JsonSettings::Save());
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(!read || !read->data);
  }
}

}  // namespace event_tracker_core_tests

// Stands outside the namespace, hence the qualified name. It gives Holder the registered name that
// the foreign-type test puts in its JSON.
DROMAK_TYPE(event_tracker_core_tests::Holder, "Tests.TrackerHolder")
