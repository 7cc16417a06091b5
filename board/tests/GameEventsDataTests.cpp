/*
 * Follows event data from configuration rows to saved state. EventData rows become
 * GameEventInfoData, which EventsDataProvider serves by id, subtype and type; running events are
 * kept as GameEventModel entries by id in GameEventsStorage, next to a queue of waiting ids.
 * Further tests take those entries through JSON and back, convert the older save layout, look up
 * translated texts, and let an event read its lap counter from storage. The last test resolves the
 * same parts from the container after GameEventsInstaller has run. Expected log lines are caught
 * by a LogCapture that must exist before the call that writes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/events/EventsBinaryCodec.h"
#include "board/events/EventsDataProvider.h"
#include "board/events/EventsLocalizationProvider.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEventSO.h"
#include "board/events/GameEventsInstaller.h"
#include "board/events/GameEventsMigrations.h"
#include "board/events/GameEventsModel.h"
#include "board/events/GameEventsStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "hud/HudLink.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace game_events_data_tests {

class EventsTableConfigs final : public OneTableConfigs {
 public:
  explicit EventsTableConfigs(std::string payload) : OneTableConfigs(ERemoteConfigs::Events, std::move(payload)) {}
};

// The non-zero Weight matters: a row of weight 0 is not available even inside its district range.
// Tests overwrite only the fields they are about.
EventData Row(std::int32_t id, std::string type, std::string subtype = "ChangeFee") {
  EventData row;
  row.Id = id;
  row.Type = std::move(type);
  row.Subtype = std::move(subtype);
  row.Weight = 3;
  row.MaxMapID = 5;
  row.Duration = 2;
  return row;
}

TEST(GameEventInfoDataTest, ARowReadsItsTypeByNameOrNumberAndAnUnknownTypeKeepsOnlyItsId) {
  auto lap = Row(4, "Lap");
  // The two commas give three arguments with the empty middle one kept, whereas the comma in
  // Sprite does not split it.
  lap.Arguments = "1,,3";
  lap.Relation = 1;
  lap.Sprite = "a,b";
  const GameEventInfoData parsed(lap);
  EXPECT_EQ(parsed.EventType(), EGameEventType::Lap);
  EXPECT_EQ(parsed.Args(), (std::vector<std::string>{"1", "", "3"}));
  EXPECT_EQ(parsed.EventImpact(), EGameEventImpact::Bad);
  EXPECT_EQ(parsed.DurationInLaps(), 2);
  EXPECT_EQ(parsed.SpriteName(), "a,b");
  EXPECT_EQ(GameEventInfoData(Row(5, "0")).EventType(), EGameEventType::Once);
  EXPECT_EQ(GameEventInfoData(Row(6, "Once")).Args(), (std::vector<std::string>{""})) << "an empty text is one argument";

  engine::LogCapture log;
  // Type names are matched with their case, so lap fails where Lap passes. The weight of 3 and the
  // subtype ChangeFee given by Row are then dropped, and the resulting weight of 0 leaves the row
  // unavailable.
  const GameEventInfoData lower(Row(9, "lap"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Config: Couldn't parse value 'lap' as EGameEventType!"));
  EXPECT_EQ(lower.EventID(), 9);
  EXPECT_EQ(lower.Weight(), 0);
  EXPECT_EQ(lower.EventSubtype(), "");
  EXPECT_FALSE(lower.IsAvailableIn(0));
}

TEST(GameEventInfoDataTest, ARowIsAvailableInItsDistrictRangeBothEndsIncludedAndOnlyWithAWeight) {
  auto row = Row(1, "Once");
  row.MinMapID = 2;
  row.MaxMapID = 4;
  const GameEventInfoData ranged(row);
  struct Case {
    std::int32_t district;
    bool available;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, false}})
    EXPECT_EQ(ranged.IsAvailableIn(c.district), c.available) << "district " << c.district;
  row.Weight = 0;
  for (std::int32_t district : {2, 3, 4}) EXPECT_FALSE(GameEventInfoData(row).IsAvailableIn(district));
}

TEST(GameEventInfoDataTest, ALowerBoundOfMinusOneOrLessIsRepairedOnceOnTheSharedRow) {
  auto row = Row(1, "Lap", "ChangeSellPrice");
  row.MinValue = -1.5f;
  GameEventInfoData info(row);
  {
    engine::LogCapture log;
    // The check writes the repaired value back into info: -1.5 becomes -0.9, so the second call
    // below finds a valid bound and stays silent.
    GameEventSO::CheckValueRange(info);
    EXPECT_EQ(info.MinValue(), -0.9f);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "Game Event ChangeSellPrice has an invalid min value: -1.5! Resetting to -0.9..."));
  }
  engine::LogCapture log;
  GameEventSO::CheckValueRange(info);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  // -0.95 lies under the replacement value of -0.9 but above -1, so it must survive; the repair is
  // a reset of invalid bounds and not a clamp to -0.9.
  row.MinValue = -0.95f;
  GameEventInfoData kept(row);
  GameEventSO::CheckValueRange(kept);
  EXPECT_EQ(kept.MinValue(), -0.95f);
}

TEST(EventsDataProviderTest, LooksRowsUpByIdSubtypeAndTypeInConfigurationOrder) {
  EventsDataProvider provider(std::make_shared<EventsTableConfigs>(
      R"([{"Id":1,"Type":"Once","Subtype":"MoveTo","Arguments":null,"MaxMapID":3,"Weight":2},
          {"Id":2,"Type":"Lap","Subtype":"ChangeFee","MaxMapID":3,"Weight":1},
          {"Id":2,"Type":"Lap","Subtype":"ChangeSellPrice","MaxMapID":3,"Weight":0},
          {"Id":3,"Type":"Once","Subtype":"GetGoods","MaxMapID":3,"Weight":5}])"));
  provider.InitializeConfig();
  ASSERT_EQ(provider.AllEvents().size(), 4u);
  EXPECT_EQ(provider.AllEvents()[0]->Args(), (std::vector<std::string>{""})) << "null arguments read as empty";
  // Id 2 occurs twice and the plain id lookup gives the first row in table order. The comparison
  // is between pointers, so the lookup must hand out the provider's own row object.
  EXPECT_EQ(provider.GetEventInfoByID(2), provider.AllEvents()[1]);
  std::shared_ptr<GameEventInfoData> found;
  // Adding the subtype reaches the second row with id 2, and its weight of 0 does not hide it from
  // this lookup.
  EXPECT_TRUE(provider.TryGetEventInfo(2, "ChangeSellPrice", found));
  EXPECT_EQ(found, provider.AllEvents()[2]);
  // Id 3 exists but as GetGoods, so the pair fails. found still held the previous row, and a
  // failed lookup must clear it.
  EXPECT_FALSE(provider.TryGetEventInfo(3, "ChangeFee", found));
  EXPECT_FALSE(found);
  std::vector<std::int32_t> once;
  for (const auto& row : provider.GetAvailableEvents(EGameEventType::Once)) once.push_back(row->EventID());
  EXPECT_EQ(once, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(provider.GetAvailableEvents(EGameEventType::Lap).size(), 1u) << "the weightless lap row is left out";

  engine::LogCapture log;
  EXPECT_FALSE(provider.GetEventInfoByID(7));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No event found with id 7"));
}

TEST(EventsDataProviderTest, TheShippedTableParsesEveryRowWithLapRowsOfTwoToFourLaps) {
  engine::LogCapture log;
  const auto payload = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Events.json");
  EventsDataProvider shipped(std::make_shared<EventsTableConfigs>(payload));
  shipped.InitializeConfig();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  ASSERT_FALSE(shipped.AllEvents().empty());
  // Counts the lap rows so that the duration checks cannot pass merely because the table has none.
  std::size_t laps = 0;
  for (const auto& row : shipped.AllEvents()) {
    EXPECT_GT(row->Weight(), 0) << row->EventID();
    if (row->EventType() != EGameEventType::Lap) continue;
    ++laps;
    EXPECT_GE(row->DurationInLaps(), 2) << row->EventID();
    EXPECT_LE(row->DurationInLaps(), 4) << row->EventID();
  }
  EXPECT_GT(laps, 0u);
  for (std::int32_t district = 0; district < 3; ++district) {
    // Districts 0, 1 and 2 must each have at least one Once row with a weight whose range covers
    // them; the flag stays true once a row matches.
    bool once = false;
    for (const auto& row : shipped.AllEvents())
      once = once || (row->EventType() == EGameEventType::Once && row->IsAvailableIn(district));
    EXPECT_TRUE(once) << "district " << district;
  }
}

TEST(GameEventsStorageTest, EntriesAreTypedAndTheQueueKeepsDuplicatesAndEveryChangeIsNotified) {
  GameEventsStorage storage;
  int changes = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changes; });
  auto fee = std::make_shared<ChangeFeeEventModel>();
  fee->Amount = 0.25f;
  storage.SetEvent(3, fee);
  storage.SetEvent(4, std::make_shared<GameEventModel>());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(storage.AllIds(), (std::vector<std::int32_t>{3, 4}));
  std::shared_ptr<ChangeFeeEventModel> typed;
  EXPECT_TRUE(storage.TryGetEvent(3, typed));
  EXPECT_EQ(typed->Amount, 0.25f);
  EXPECT_FALSE(storage.TryGetEvent(4, typed)) << "a plain entry is no fee entry";
  // The failed typed lookup also resets typed, which still pointed at the fee entry of id 3.
  EXPECT_FALSE(typed);
  std::shared_ptr<GameEventModel> plain;
  EXPECT_TRUE(storage.TryGetEvent(3, plain));
  storage.RemoveEvent(9);
  EXPECT_EQ(changes, 2) << "nothing removed, nothing notified";
  storage.RemoveEvent(4);
  EXPECT_EQ(changes, 3);

  // Starts at 0 so that the -1 below can only come from the call itself.
  std::int32_t first = 0;
  EXPECT_FALSE(storage.TryGetFirstWaitedEventId(first));
  EXPECT_EQ(first, -1);
  storage.EventToQueue(7);
  storage.EventToQueue(8);
  storage.EventToQueue(7);
  // The queue goes from 7, 8, 7 to 8, 7: one dequeue takes the 7 at the front. Three additions and
  // this removal lift the counter from 3 to 7.
  storage.EventDequeue(7);
  EXPECT_EQ(changes, 7) << "queue changes are notified too";
  EXPECT_TRUE(storage.TryGetFirstWaitedEventId(first));
  EXPECT_EQ(first, 8);
  engine::LogCapture log;
  storage.EventDequeue(5);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameEventsStorage: have not waited 5"));
  EXPECT_EQ(changes, 7);
  storage.EventDequeue(8);
  storage.EventDequeue(7);
  EXPECT_FALSE(storage.TryGetFirstWaitedEventId(first));
}

TEST(GameEventsStorageTest, EntriesKeepTheirClassThroughTheSaveFileAndAnUnknownTypeIsUnreadable) {
  GameEventsStorage storage;
  auto price = std::make_shared<ChangeGoodsPriceEventModel>();
  price->EventSubtype = "ChangeSellPrice";
  price->EventID = 12;
  price->LapCount = 2;
  price->Amount = -0.5f;
  storage.SetEvent(12, price);
  auto plain = std::make_shared<GameEventModel>();
  plain->EventSubtype = "MoveTo";
  plain->EventID = 13;
  storage.SetEvent(13, plain);
  storage.EventToQueue(13);
  const engine::Json document = *storage.GetJsonToken();
  // The class name is written only where the entry's class differs from the declared
  // GameEventModel; the plain entry 13 goes without it.
  EXPECT_EQ(document["ActiveEvents"]["12"]["$type"],
            "GameEvents.GameEvent_ChangeGoodsPrice+ChangeGoodsPriceEventModel, Dromak.Game");
  EXPECT_FALSE(document["ActiveEvents"]["13"].contains("$type"));
  EXPECT_EQ(document["Version"], "1.36.0");

  // Writing to text and parsing again makes the second storage depend on the saved form alone,
  // with $type deciding which class is built for entry 12.
  const auto model =
      ModelType::Of<GameEventsModel>().Read(std::string_view(engine::json::Write(document)), SaveJsonSettings()).As<GameEventsModel>();
  ASSERT_TRUE(model);
  GameEventsStorage reloaded;
  reloaded.SetDataSilent(ModelObject::Of(model));
  std::shared_ptr<ChangeGoodsPriceEventModel> restored;
  ASSERT_TRUE(reloaded.TryGetEvent(12, restored));
  EXPECT_EQ(restored->Amount, -0.5f);
  EXPECT_EQ(restored->LapsLeft(), 2);
  EXPECT_EQ(restored->EventSubtype, "ChangeSellPrice");
  std::shared_ptr<GameEventModel> restoredPlain;
  ASSERT_TRUE(reloaded.TryGetEvent(13, restoredPlain));
  // The lookup as GameEventModel would also accept a derived entry, so typeid on a reference
  // checks the exact dynamic class.
  const GameEventModel& plainEvent = *restoredPlain;
  EXPECT_EQ(typeid(plainEvent), typeid(GameEventModel));
  std::int32_t first = 0;
  EXPECT_TRUE(reloaded.TryGetFirstWaitedEventId(first));
  EXPECT_EQ(first, 13);

  // Works on a copy of the document and changes just the type name of entry 12; reading must then
  // throw instead of falling back to the base class.
  engine::Json unknown = document;
  unknown["ActiveEvents"]["12"]["$type"] = "GameEvents.GameEvent_Nothing+NothingModel, Dromak.Game";
  EXPECT_ANY_THROW(ModelType::Of<GameEventsModel>().Read(std::string_view(engine::json::Write(unknown)), SaveJsonSettings()));
}

TEST(GameEventsMigrationTest, TheLegacyEventListBecomesTypedEntriesByIdTheLaterElementWinning) {
  GameEventsMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  // Seven elements yield three entries: both with id 5 share a key, and the object without an id,
  // the number and the string are skipped. The later id 5 replaces the earlier one, so LapCount
  // ends at 1 and Amount at 0.4, in place of 3 and 0.2.
  engine::Json legacyEvents = engine::json::Parse(R"({"game_events":[
      {"eventID":5,"eventSubtype":"ChangeFee","lapCount":3,"amount":0.2},
      {"eventID":6,"eventSubtype":"ChangeSellPrice","lapCount":1,"amount":-0.3},
      {"eventID":5,"eventSubtype":"ChangeFee","lapCount":1,"amount":0.4},
      {"eventID":7,"eventSubtype":"MoveTo"},
      {"eventSubtype":"ChangeFee"}, 3, "x"]})");
  // The old save holds the event list as JSON text inside a string, so the migration has to parse
  // that string itself.
  engine::Json legacy = {{"eventsData", engine::json::Write(legacyEvents)}};
  engine::Json current = {{"Version", "1.0.0"}, {"ActiveEvents", {}}, {"WaitedEvents", {4}}};
  const engine::Json migrated = migration.Migrate(current, legacy);
  const engine::Json& active = migrated["ActiveEvents"];
  ASSERT_EQ(active.size(), 3u);
  EXPECT_EQ(active["5"]["$type"], "GameEvents.GameEvent_ChangeFee+ChangeFeeEventModel, Dromak.Game");
  EXPECT_EQ(active["5"]["LapCount"], 1);
  EXPECT_EQ(active["5"]["Amount"], 0.4);
  EXPECT_EQ(active["6"]["$type"], "GameEvents.GameEvent_ChangeGoodsPrice+ChangeGoodsPriceEventModel, Dromak.Game");
  EXPECT_EQ(active["6"]["Amount"], -0.3);
  // Unlike a normal save, the migration writes a type name for the plain entry too. Its missing
  // counter comes out as null, while no Amount is written at all.
  EXPECT_EQ(active["7"]["$type"], "GameEvents.Data.GameEventSO+GameEventModel, Dromak.Game");
  EXPECT_TRUE(active["7"]["LapCount"].is_null());
  EXPECT_FALSE(active["7"].contains("Amount"));
  EXPECT_EQ(migrated["WaitedEvents"], engine::json::Parse("[4]"));

  const auto model = ModelType::Of<GameEventsModel>().Read(migrated, SaveJsonSettings()).As<GameEventsModel>();
  ASSERT_TRUE(model);
  EXPECT_TRUE(std::dynamic_pointer_cast<ChangeGoodsPriceEventModel>(model->ActiveEvents.at(6)));
  EXPECT_EQ(model->ActiveEvents.at(7)->LapsLeft(), 0) << "an entry without its counter reads, with no laps left";

  // Both a save with no eventsData and one whose text is an empty object must give an empty set of
  // entries and no failure.
  for (const engine::Json& without : {engine::Json::object(), engine::Json{{"eventsData", "{}"}}}) {
    const engine::Json empty = migration.Migrate(current, without);
    EXPECT_EQ(empty["ActiveEvents"], engine::Json::object());
  }
}

class EventsLocalizationTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeLocalization> texts = std::make_shared<FakeLocalization>();
  // Built from texts, so it has to be declared after it. The test fills the terms only after this
  // point, so the provider cannot have taken its translations at construction.
  EventsLocalizationProvider provider{texts};
};

TEST_F(EventsLocalizationTest, EveryTextIsTheTranslationOfItsKey) {
  texts->terms[DeviceLanguage::English] = {{"Main/event.bad", "Bad news"},
                                           {"Main/event.good", "Good news"},
                                           {"Main/event.neutral", "News"},
                                           {"Main/event.x", "X"},
                                           {"Main/button.next", "NEXT"},
                                           {"Main/building.event.msg.Captured", "Taken"},
                                           {"Main/building.event.Reclaimed.Trade", "Back"}};
  EXPECT_EQ(provider.LocalizeEvent("Main/event.x"), "X");
  EXPECT_EQ(provider.GetLocalizedEventWithImpact(EGameEventImpact::Bad), "Bad news");
  EXPECT_EQ(provider.GetLocalizedEventWithImpact(EGameEventImpact::Good), "Good news");
  EXPECT_EQ(provider.GetLocalizedEventWithImpact(EGameEventImpact::Neutral), "News");
  EXPECT_EQ(provider.ButtonNextLocalized(), "NEXT");
  EXPECT_EQ(provider.GetLocalizedBuildingEventMsgKey(EBuildingEventType::Captured), "Taken");
  EXPECT_EQ(provider.GetLocalizedBuildingEventKey(EBuildingEventType::Reclaimed, ETileType::Trade), "Back");
}

// A kind with no behaviour of its own, to reach the base's saved lap counter.
class PlainEvent final : public GameEventKind<PlainEvent> {};

TEST(GameEventSOTest, TheLapCounterIsTheSavedEntryCreatedWithTheFullDurationWhenMissing) {
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.Install<HudInstaller>();
  container.BindInterfacesTo<GameEventsStorage>().AsSingle();
  // Brings up the bindings before the event is used: PlainEvent is given no storage, and it must
  // end up at the same one that is resolved here for checking.
  container.ResolveNonLazy();
  auto storage = container.Resolve<IGameEventsStorage>();
  PlainEvent event;
  auto row = Row(21, "Lap", "Plain");
  row.Duration = 4;
  event.eventInfo = std::make_shared<GameEventInfoData>(row);
  {
    engine::LogCapture log;
    // Nothing is saved for id 21 yet, so this read itself creates an entry with the row's duration
    // of 4 and logs a warning; the getter changes the storage.
    EXPECT_EQ(event.lapCount(), 4);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "event 21 as GameEventModel not found and was created"));
  }
  std::shared_ptr<GameEventModel> saved;
  ASSERT_TRUE(storage->TryGetEvent(21, saved));
  EXPECT_EQ(saved->EventSubtype, "Plain");
  // saved was fetched before this call, so seeing 1 through it shows that the stored object is
  // changed in place.
  event.setLapCount(1);
  EXPECT_EQ(saved->LapsLeft(), 1);
  engine::LogCapture log;
  // The entry exists now, so its counter of 1 wins over the row's 4 and no warning is logged.
  EXPECT_EQ(event.lapCount(), 1);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  EXPECT_TRUE(event.ContainsArg("")) << "an empty argument text holds one empty argument";
  EXPECT_FALSE(event.ContainsArg("x"));
  EXPECT_FALSE(PlainEvent().ContainsArg("")) << "no row, no arguments";
}

TEST(GameEventsInstallerTest, BindsTheProviderTextsStorageMigrationAndACodecThatRoundTripsRows) {
  // The installer registers the event screen's templates, which live in the running player.
  testing_support::Harness h;
  h.Boot();
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(
      std::make_shared<EventsTableConfigs>(R"([{"Id":1,"Type":"Lap","Subtype":"ChangeFee"}])")));
  container.BindInstance(std::static_pointer_cast<ILocalization>(std::make_shared<FakeLocalization>()));
  container.Install<GameEventsInstaller>();
  // Config rows are loaded in this step, so it comes before AllEvents is asked for.
  for (const auto& initializer : container.ResolveAll<IConfigDataProviderInitializer>()) initializer->InitializeConfig();
  EXPECT_EQ(container.Resolve<IEventsDataProvider>()->AllEvents().size(), 1u);
  EXPECT_TRUE(container.Resolve<IEventsLocalizationProvider>());
  EXPECT_TRUE(container.Resolve<IGameEventsStorage>());
  EXPECT_EQ(container.ResolveAll<ILegacyPlayerDataMigration>().size(), 1u);
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  std::vector<EventData> rows = {Row(1, "Lap"), Row(2, "Once", "MoveTo")};
  rows[1].Arguments = "Jail";
  rows[1].MinValue = -0.5f;
  rows[1].Sprite = "a,b";
  engine::BinaryWriter writer;
  codecs[0]->Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  const auto read = codecs[0]->Read(reader);
  // Read returns a pointer that must be cast back to the very vector type written above; the
  // comparison then covers the comma in Sprite and the negative MinValue.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<EventData>>(read), rows);
}

}  // namespace game_events_data_tests
