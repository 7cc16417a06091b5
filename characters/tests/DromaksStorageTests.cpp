/*
 * Checks DromaksStorage, which holds the roster cards, the shards, the gang preset and the
 * district start snapshots in one model and signals changes to them. The fixture loads a default
 * model and then records save requests and roster events in one list, so tests compare both which
 * signals were sent and in what order. That order isn't uniform: storing cards and taking a
 * snapshot ask for the save first, while removals and shard changes raise their event first. Other
 * tests cover the JSON form, replacing the model and disposal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/roster/DromaksStorage.h"
#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"

namespace dromaks_storage_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Gives an owned card in its usual state, rank 1 with one copy, so a test names only the values it
// cares about.
DromakCard Card(std::int32_t id, std::int32_t level = 1, std::int32_t count = 1) {
  DromakCard card;
  card.ID = id;
  card.level = level;
  card.rank = 1;
  card.count = count;
  return card;
}

// Keeps the list order, so a comparison of ids also checks the position of each card.
std::vector<std::int32_t> Ids(const std::vector<DromakCard>& cards) {
  std::vector<std::int32_t> ids;
  for (const DromakCard& card : cards) ids.push_back(card.ID);
  return ids;
}

// A loaded storage whose save requests and events are written down in the order they happen.
class DromaksStorageTest : public ::testing::Test {
 protected:
  DromaksStorageTest() {
    // The model is loaded before the handlers are attached, and silently, so each test begins with
    // an empty list.
    storage.SetDataSilent(ModelType::Of<DromaksModel>().CreateDefault());
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { happened.push_back("saved"); });
    storage.OnDromakCardsChanged().Subscribe([this] { happened.push_back("cards"); });
    storage.OnDistrictStartDromakCardsChanged().Subscribe([this] { happened.push_back("snapshot"); });
    storage.OnDromakShardsChanged().Subscribe([this] { happened.push_back("shards"); });
    storage.OnModelUpdated().Subscribe([this] { happened.push_back("model"); });
  }

  DromaksStorage storage;
  std::vector<std::string> happened;
};

TEST_F(DromaksStorageTest, ANewModelIsEmptyAtTheCurrentVersionAndWritesItsSixKeys) {
  // Is never given a model. Its getters must give the same empty answers as a storage with a
  // default model, so callers may read before the save is loaded.
  DromaksStorage beforeLoad;
  for (const IDromaksStorage* roster :
       {static_cast<const IDromaksStorage*>(&beforeLoad), static_cast<const IDromaksStorage*>(&storage)}) {
    EXPECT_THAT(roster->DromakCards(), IsEmpty());
    EXPECT_THAT(roster->GangPreset(), IsEmpty());
    EXPECT_THAT(roster->DromakShards(), IsEmpty());
    EXPECT_FALSE(roster->ShardsOverflowPending());
    EXPECT_FALSE(roster->ContainsDistrictStartDromakCards(0));
    EXPECT_THAT(roster->GetDistrictStartDromakCards(0), IsEmpty()) << "no snapshot reads as none";
    EXPECT_EQ(roster->GetDromakCard(-1), nullptr);
  }
  // Works on a copy of the token and drops the type tag, leaving the model's own keys. The text
  // comparison fixes their order as well as their values.
  engine::Json token = *storage.GetJsonToken();
  token.erase("$type");
  EXPECT_EQ(engine::json::Write(token),
            R"({"Version":"1.43.0","DromakCards":[],"DistrictStartDromakCards":{},"GangPreset":[],)"
            R"("DromakShards":{},"ShardsOverflowPending":false})");
}

TEST_F(DromaksStorageTest, CardsAreSavedWithTheirEightKeysAndMapsKeyedByTheDecimalId) {
  DromakCard card = Card(7, 3, 2);
  card.experience = 40;
  card.rankSegment = 2;
  card.isNew = true;
  storage.AddOrReplaceCard(card);
  // Taken once card 7 is stored, so snapshot 2 contains it. The number becomes the key "2" in the
  // saved map.
  storage.SaveDistrictStartDromakCards(2);
  storage.AddDromakShards(-1, 5);
  storage.SetGangPreset({7, -1});

  const engine::Json token = *storage.GetJsonToken();
  EXPECT_EQ(
      engine::json::Write(token["DromakCards"]),
      R"([{"ID":7,"level":3,"experience":40,"rank":1,"rankSegment":2,"count":2,"isEnemy":false,"isNew":true}])");
  // Differs from the live card in one value: the count is 0 instead of 2. The isNew mark,
  // experience and rank segment are kept.
  EXPECT_EQ(
      engine::json::Write(token["DistrictStartDromakCards"]),
      R"({"2":[{"ID":7,"level":3,"experience":40,"rank":1,"rankSegment":2,"count":0,"isEnemy":false,"isNew":true}]})");
  EXPECT_EQ(engine::json::Write(token["DromakShards"]), R"({"-1":5})");
  EXPECT_EQ(engine::json::Write(token["GangPreset"]), "[7,-1]");

  // The same text reads back into the same roster.
  const auto read = ModelType::Of<DromaksModel>().Read(token, SaveJsonSettings());
  // Loads what was just written, to show that the negative id and the numeric map keys survive the
  // way through text.
  DromaksStorage reloaded;
  reloaded.SetData(read);
  ASSERT_EQ(reloaded.DromakCards().size(), 1u);
  EXPECT_EQ(reloaded.GetDromakCard(7)->experience, 40);
  EXPECT_EQ(reloaded.GetDromakShards(-1), 5);
  EXPECT_THAT(reloaded.GetDistrictStartDromakCards(2), ::testing::SizeIs(1));
}

TEST_F(DromaksStorageTest, AddingAnOwnedIdReplacesThatCardInPlace) {
  storage.AddOrReplaceCards({Card(1), Card(2), Card(3)});
  // Remembers the address of the card. Finding the same address after the replacement shows that
  // the element was overwritten, not removed and added again.
  const DromakCard* before = storage.GetDromakCard(2);
  happened.clear();

  storage.AddOrReplaceCard(Card(2, 9));
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1, 2, 3));
  EXPECT_EQ(storage.GetDromakCard(2), before) << "the same slot";
  EXPECT_EQ(storage.GetDromakCard(2)->level, 9);
  // The save request goes out before the event here, the reverse of a removal.
  EXPECT_THAT(happened, ElementsAre("saved", "cards"));

  happened.clear();
  // The first 4 is appended, 1 is overwritten in its place, and the second 4 overwrites the first.
  // Handing the storage its own list below is a separate hazard, because the argument then refers
  // to the very vector being changed.
  storage.AddOrReplaceCards({Card(4), Card(1, 5), Card(4, 2)});
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(storage.GetDromakCard(1)->level, 5);
  EXPECT_EQ(storage.GetDromakCard(4)->level, 2) << "the later card of the list wins";
  EXPECT_THAT(happened, ElementsAre("saved", "cards")) << "one save and one event for the list";

  // The roster handed back to itself changes nothing and breaks nothing.
  storage.AddOrReplaceCards(storage.DromakCards());
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1, 2, 3, 4));
}

// With the QA trace on, storing an owned card at another level writes its level, and a list the levels of
// the cards it changed; new cards and cards stored at their level write nothing. The trace's calls exist only
// in a build with the switch.
TEST_F(DromaksStorageTest, WithTheTraceOnAChangedLevelOfAnOwnedCardIsWritten) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace is reached through static calls and so outlives a single test. It is reset here and
  // again after the last store, leaving it as other tests expect.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  // Three new cards write nothing, and neither does card 2 stored again at level 1. Raising 2 to
  // level 9 writes the first line. In the next list 1 goes to 5 and 2 goes from 9 to 8, while 3
  // keeps its level and 4 is new, so the second line has two entries.
  storage.AddOrReplaceCards({Card(1), Card(2), Card(3)});
  storage.AddOrReplaceCard(Card(2));
  storage.AddOrReplaceCard(Card(2, 9));
  storage.AddOrReplaceCards({Card(1, 5), Card(3), Card(4, 2), Card(2, 8)});
  storage.AddOrReplaceCards(storage.DromakCards());
  QaTrace::Testing::Reset();
  // The time differs between runs, so it is cut out before comparing: "[QA] dromak_upgrade t=1.5
  // count=1 list=2:L9" becomes "dromak_upgrade count=1 list=2:L9".
  std::vector<std::string> lines;
  // "[QA] <name> t=<seconds> <details>" read as "<name> <details>".
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] dromak_upgrade t=", 0) == 0)
      lines.push_back("dromak_upgrade" + line.substr(line.find(' ', line.find(" t=") + 1)));
  EXPECT_THAT(lines, ElementsAre("dromak_upgrade count=1 list=2:L9", "dromak_upgrade count=2 list=1:L5,2:L8"))
      << log.Dump();
  EXPECT_EQ(storage.GetDromakCard(2)->level, 8);
}

TEST_F(DromaksStorageTest, BothRemovalsSaveAndAnnounceAndAMissingCardChangesNothing) {
  storage.AddOrReplaceCards({Card(1), Card(2), Card(3)});
  happened.clear();
  engine::LogCapture log;

  storage.RemoveCard(2);
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1, 3));
  // The handlers of the card event run before the save request, and the card is gone from the list
  // once the call returns.
  EXPECT_THAT(happened, ElementsAre("cards", "saved"));

  happened.clear();
  // This overload takes a card and looks for that very object, so the argument must be a reference
  // into the roster, as GetDromakCard gives it.
  storage.RemoveCard(*storage.GetDromakCard(3));
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1));
  EXPECT_THAT(happened, ElementsAre("cards", "saved"));

  happened.clear();
  storage.RemoveCard(9);
  // Has the same values as the stored card 1 but lives at another address, so it counts as not
  // found. A caller holding a copy has to remove by id.
  const DromakCard lookalike = Card(1);
  storage.RemoveCard(lookalike);
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(1)) << "an equal copy is not the roster's card";
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dromak card with id 9 not found")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dromak card {ID=1, level=1, rank=1, count=1} not found"))
      << log.Dump();
}

// Each case runs one action against a storage that starts with 20 shards for id 5 and 4 for id 7.
TEST_F(DromaksStorageTest, ShardAmountsFollowTheirRulesAndBadAmountsChangeNothing) {
  struct Case {
    const char* what;
    // Returns what the spending call returned. The adding cases return true themselves, so for
    // them the result check says nothing.
    std::function<bool(IDromaksStorage&)> act;
    bool result;
    std::map<std::int32_t, std::int32_t> shards;
    std::vector<std::string> happened;
    // Null means that no error may be logged. Spending more than is owned is such a case: it is
    // refused with false but isn't treated as an error.
    const char* error;
  };
  // From the start of 20 and 4: adding 3 to id 5 gives 23, and spending 15 of it leaves 5.
  // Spending all 4 of id 7 removes its entry, so the map holds no zero. Amounts of zero or less
  // are refused with an error, and the map and signals stay as they were.
  const std::vector<Case> cases = {
      {"adding grows the entry",
       [](IDromaksStorage& s) {
         s.AddDromakShards(5, 3);
         return true;
       },
       true,
       {{5, 23}, {7, 4}},
       {"shards", "saved"},
       nullptr},
      {"adding to a new id makes its entry",
       [](IDromaksStorage& s) {
         s.AddDromakShards(8, 1);
         return true;
       },
       true,
       {{5, 20}, {7, 4}, {8, 1}},
       {"shards", "saved"},
       nullptr},
      {"spending part of them",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(5, 15); },
       true,
       {{5, 5}, {7, 4}},
       {"shards", "saved"},
       nullptr},
      {"spending all of them drops the entry",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(7, 4); },
       true,
       {{5, 20}},
       {"shards", "saved"},
       nullptr},
      {"spending more than owned",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(7, 5); },
       false,
       {{5, 20}, {7, 4}},
       {},
       nullptr},
      {"spending of an id without shards",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(9, 1); },
       false,
       {{5, 20}, {7, 4}},
       {},
       nullptr},
      {"adding nothing",
       [](IDromaksStorage& s) {
         s.AddDromakShards(5, 0);
         return true;
       },
       true,
       {{5, 20}, {7, 4}},
       {},
       "Trying to add non-positive shards amount 0 to dromak 5"},
      {"adding a negative amount",
       [](IDromaksStorage& s) {
         s.AddDromakShards(9, -3);
         return true;
       },
       true,
       {{5, 20}, {7, 4}},
       {},
       "Trying to add non-positive shards amount -3 to dromak 9"},
      {"spending nothing",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(5, 0); },
       false,
       {{5, 20}, {7, 4}},
       {},
       "Trying to spend non-positive shards amount 0 of dromak 5"},
      {"spending a negative amount",
       [](IDromaksStorage& s) { return s.TrySpendDromakShards(7, -2); },
       false,
       {{5, 20}, {7, 4}},
       {},
       "Trying to spend non-positive shards amount -2 of dromak 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh storage per case keeps the cases independent. The two starting amounts are added
    // before the handlers are attached, so the recorded signals come from the action alone.
    DromaksStorage shards;
    shards.AddDromakShards(5, 20);
    shards.AddDromakShards(7, 4);
    std::vector<std::string> seen;
    shards.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { seen.push_back("saved"); });
    shards.OnDromakShardsChanged().Subscribe([&] { seen.push_back("shards"); });
    engine::LogCapture log;

    EXPECT_EQ(c.act(shards), c.result);
    EXPECT_EQ(shards.DromakShards(), c.shards);
    // An id without an entry reads as 0, which is what id 7 gives after all its shards are spent.
    EXPECT_EQ(shards.GetDromakShards(7), c.shards.count(7) ? c.shards.at(7) : 0);
    EXPECT_EQ(seen, c.happened);
    if (c.error)
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    else
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  }
}

// Neither value has an event of its own, so a save request is the only signal.
TEST_F(DromaksStorageTest, TheOverflowFlagAndTheGangPresetOnlySave) {
  storage.SetShardsOverflowPending(false);
  EXPECT_THAT(happened, IsEmpty()) << "the same value sends nothing";
  storage.SetShardsOverflowPending(true);
  // Setting true a second time is a repeat and sends nothing, which leaves one "saved" for the
  // three calls.
  storage.SetShardsOverflowPending(true);
  EXPECT_TRUE(storage.ShardsOverflowPending());
  EXPECT_THAT(happened, ElementsAre("saved"));

  happened.clear();
  std::vector<std::int32_t> squad{4, 5};
  // The preset is already empty here and the call still asks for a save. Unlike the flag, the
  // preset isn't compared with its old value, so clear, set and clear make three saves.
  storage.ClearGangPreset();
  storage.SetGangPreset(squad);
  // Changes the caller's list after it was handed over, to show that the stored preset doesn't
  // follow.
  squad.push_back(6);
  EXPECT_THAT(storage.GangPreset(), ElementsAre(4, 5)) << "the caller's list is copied";
  storage.ClearGangPreset();
  EXPECT_THAT(storage.GangPreset(), IsEmpty());
  EXPECT_THAT(happened, ElementsAre("saved", "saved", "saved"));
}

TEST_F(DromaksStorageTest, SnapshotsAreIndependentCopiesWithoutCountsAndALaterOneReplacesTheFirst) {
  DromakCard enemy = Card(3, 2, 4);
  enemy.isEnemy = true;
  storage.AddOrReplaceCards({Card(-1, 1, 1), enemy});
  happened.clear();

  storage.SaveDistrictStartDromakCards(0);
  EXPECT_THAT(happened, ElementsAre("saved", "snapshot"));
  // A copy, so raising its level doesn't touch the roster until it is stored again on the lines
  // below.
  DromakCard stronger = *storage.GetDromakCard(-1);
  stronger.level = 8;
  storage.AddOrReplaceCard(stronger);
  storage.SaveDistrictStartDromakCards(1);
  // Stored after both snapshots, so neither of them may contain id 9.
  storage.AddOrReplaceCard(Card(9));

  ASSERT_TRUE(storage.ContainsDistrictStartDromakCards(0));
  // Refers to the list held for district 0. All checks through it come before that district is
  // saved again; after that the list is fetched anew.
  const std::vector<DromakCard>& first = storage.GetDistrictStartDromakCards(0);
  EXPECT_THAT(Ids(first), ElementsAre(-1, 3));
  EXPECT_EQ(first[0].level, 1) << "later changes of the live card do not reach the snapshot";
  EXPECT_EQ(first[0].count, 0);
  EXPECT_EQ(first[1].count, 0);
  EXPECT_TRUE(first[1].isEnemy);
  EXPECT_EQ(first[1].level, 2);
  EXPECT_EQ(storage.GetDistrictStartDromakCards(1)[0].level, 8);
  EXPECT_THAT(Ids(storage.GetDistrictStartDromakCards(1)), ElementsAre(-1, 3));

  // A second save under the same number takes the roster as it is now: level 8 for card -1, and
  // card 9 included.
  storage.SaveDistrictStartDromakCards(0);
  EXPECT_THAT(Ids(storage.GetDistrictStartDromakCards(0)), ElementsAre(-1, 3, 9));
  EXPECT_EQ(storage.GetDistrictStartDromakCards(0)[0].level, 8);
  EXPECT_FALSE(storage.ContainsDistrictStartDromakCards(2));
}

TEST_F(DromaksStorageTest, AReplacedModelRaisesTheRosterEventsThenTheModelEventAndASilentOneNone) {
  // The test keeps its own pointer to the model so that it can see later whether the storage
  // writes into this same object.
  auto model = std::make_shared<DromaksModel>();
  model->DromakCards.push_back(Card(4));
  model->DromakShards[4] = 30;
  storage.SetData(ModelObject::Of(model));
  // The three roster events are raised whatever the new model contains, even for the empty
  // snapshots, and no save is requested. The model event comes last, when the roster handlers have
  // already run.
  EXPECT_THAT(happened, ElementsAre("cards", "snapshot", "shards", "model"));
  EXPECT_THAT(Ids(storage.DromakCards()), ElementsAre(4));
  EXPECT_EQ(storage.GetDromakShards(4), 30);

  // Changes after the replacement go to the new model and still raise.
  happened.clear();
  storage.AddOrReplaceCard(Card(5));
  EXPECT_THAT(Ids(model->DromakCards), ElementsAre(4, 5));
  EXPECT_THAT(happened, ElementsAre("saved", "cards"));

  happened.clear();
  // Swaps the model without raising anything, so whoever uses it has to refresh dependants by
  // other means.
  storage.SetDataSilent(ModelType::Of<DromaksModel>().CreateDefault());
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_THAT(storage.DromakCards(), IsEmpty());
}

// After Dispose the three changes would otherwise have raised "cards", "shards" and "snapshot" as
// well. The handler of the save request stays attached, so changes made after Dispose still ask to
// be saved.
TEST_F(DromaksStorageTest, DisposeDropsTheRosterHandlers) {
  storage.Dispose();
  storage.AddOrReplaceCard(Card(1));
  storage.AddDromakShards(1, 2);
  storage.SaveDistrictStartDromakCards(0);
  EXPECT_THAT(happened, ElementsAre("saved", "saved", "saved")) << "only the save requests still go out";
}

}  // namespace dromaks_storage_tests
