/*
 * Runs the roster controller over a real DromaksStorage and checks what happens to new, duplicate
 * and absent cards. The plain tests build the controller from a storage alone, while the
 * parameterised ones repeat their cases under three combinations of shards marker and shards
 * controller. There the storage, the controller, the play event bus and a recording shards double
 * all write text lines into one shared list, so a test can compare the order between sources and
 * not just their presence. A parameterised test that prepares an owned card through the storage
 * clears that list before it acts, because the preparation raises an event too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ShardsControllerStub.h"
#include "characters/roster/DromaksController.h"
#include "characters/roster/DromaksStorage.h"
#include "core/MEvent.h"
#include "engine/LogCapture.h"
#include "core/playevents/PlayEvent.h"
#include "tests/support/DromakTemplatesStub.h"

namespace dromaks_controller_tests {

// Sets the id and level 1 and leaves rank and count at their defaults, so a rank or count seen
// later in a test was put there by the controller or by the test itself.
DromakCard Card(std::int32_t id) {
  DromakCard card;
  card.ID = id;
  card.level = 1;
  return card;
}

// The simplest setup: a controller given a storage and nothing else, where duplicates add to the
// count. The storage is declared before the controller because the controller is initialised from
// it. The constructor body subscribes after all the members exist, and keeps one list of cards per
// announcement.
struct Roster {
  Roster() {
    controller.NewDromaksAdded().Subscribe(
        [this](const std::vector<DromakCard>& cards) { announced.push_back(cards); });
  }
  std::shared_ptr<DromaksStorage> storage = std::make_shared<DromaksStorage>();
  DromaksController controller{storage};
  std::vector<std::vector<DromakCard>> announced;
};

TEST(DromaksControllerTest, NewCardsEnterAtTheStartRankAndDuplicatesAddACopy) {
  Roster roster;
  // The cards are handled in order: -1 is new, the first 7 is new with count 1, and the second 7
  // finds that card and raises its count to 2. The roster therefore ends with two cards, not
  // three.
  roster.controller.AddDromakCards({Card(-1), Card(7), Card(7)}, EMechanicDetail::StartBalance, "start");

  ASSERT_EQ(roster.storage->DromakCards().size(), 2u);
  const DromakCard& hero = *roster.storage->GetDromakCard(-1);
  EXPECT_EQ(hero.rank, 1);
  EXPECT_EQ(hero.count, 1);
  EXPECT_TRUE(hero.isNew);
  EXPECT_EQ(hero.level, 1);
  // The second 7 of the same call is a duplicate of the first.
  EXPECT_EQ(roster.storage->GetDromakCard(7)->count, 2);
  ASSERT_EQ(roster.announced.size(), 1u) << "one announcement per call";
  // The announcement lists the ids that were new in this call, in call order, so the repeated 7
  // appears once.
  ASSERT_EQ(roster.announced[0].size(), 2u);
  EXPECT_EQ(roster.announced[0][0].ID, -1);
  EXPECT_EQ(roster.announced[0][1].ID, 7);
  EXPECT_TRUE(roster.controller.HasDromakCard(7));
}

TEST(DromaksControllerTest, AnAbsentCardIsLoggedAndACallOfDuplicatesAnnouncesNothing) {
  Roster roster;
  roster.controller.AddDromakCards({Card(7)}, EMechanicDetail::Lootbox, "box");
  // The capture begins after the first call, so the message looked for below belongs to the second
  // call.
  engine::LogCapture log;
  // The empty entry is skipped without stopping the loop: the 7 behind it is still handled and its
  // count goes from 1 to 2.
  roster.controller.AddDromakCards({std::nullopt, Card(7)}, EMechanicDetail::Lootbox, "box");

  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromaksController: null dromak card skipped (missing template?) for 'box'."));
  EXPECT_EQ(roster.storage->DromakCards().size(), 1u);
  EXPECT_EQ(roster.storage->GetDromakCard(7)->count, 2);
  EXPECT_EQ(roster.announced.size(), 1u) << "only the first call added a new character";
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Carries no data. Whether the controller receives a pointer to it or null is the whole signal.
struct ShardsOn final : IDromakShardsActiveMarker {};

// Stands in for the shards controller and writes its calls into the fixture's list, between the
// lines of the other sources. It keeps a reference to that list, so the list has to outlive it.
class RecordingShards final : public testing_support::ShardsControllerStub {
 public:
  explicit RecordingShards(std::vector<std::string>& happened) : _happened(happened) {}
  // No expected sequence in this document contains this plain form of the line, so a duplicate
  // sent here instead of to AddShardsForExistingDromak would fail the exact comparison.
  void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail, const std::string&) override {
    _happened.push_back("shards " + std::to_string(id) + " " + std::to_string(amount));
  }
  // Writes the mechanic and the object name too, which shows that both reach the shards controller
  // as the caller passed them, for example "duplicate shards 7 Lootbox box_2".
  void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic,
                                  const std::string& objectId) override {
    _happened.push_back("duplicate shards " + std::to_string(id) + " " + engine::Enum::ToString(mechanic) +
                        " " + objectId);
  }
  // From here on the overrides are only there to complete the interface. The accessors for int32
  // events share one event object, which is enough because nothing in these tests raises it.
  bool HasAnyUpgradeAvailable() const override { return false; }
  bool HasAnySummonAvailable() const override { return false; }
  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return _idEvent; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return _rarityEvent; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return _idEvent; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return _idEvent; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return _idEvent; }

 private:
  std::vector<std::string>& _happened;
  engine::Event<std::int32_t> _idEvent;
  engine::Event<ERarity> _rarityEvent;
};

// Knows the single id 7. A lookup of any other id gives null, so adding card -1 also covers a card
// whose template can't be found: it is still stored, reported and announced.
class OneTemplate final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    return id == 7 ? std::make_shared<const DromakInfoData>(DromakInfoData{7, ERarity::Legendary, {}})
                   : nullptr;
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return nullptr; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return nullptr; }
};

// Marker and shards controller can be bound separately. Count has neither, Shards has both, and
// ShardsWithoutController has the marker but no controller, the case in which duplicates fall back
// to counting with a log message.
enum class Mode { Count, Shards, ShardsWithoutController };

// A roster controller over a real storage in one of the three setups, with everything it raises written
// down in order: the storage's card events, the analytics record, the play event and the announcement.
class DromaksControllerModesTest : public ::testing::TestWithParam<Mode> {
 protected:
  DromaksControllerModesTest() {
    storage->OnDromakCardsChanged().Subscribe([this] { happened.push_back("cards"); });
    // Keeps the full record for field checks and also adds a short line to the common list, so
    // that its place among the other events can be checked.
    controller.OnDromakAdded().Subscribe([this](const Analytics::Data::DromaksDetails& d) {
      details.push_back(d);
      happened.push_back(std::string("added ") + *d.UnitId + (d.IsNew ? " new" : " copy"));
    });
    controller.NewDromaksAdded().Subscribe([this](const std::vector<DromakCard>& cards) {
      std::string line = "announced";
      for (const DromakCard& card : cards) line += " " + std::to_string(card.ID);
      happened.push_back(line);
    });
    // This subscription goes through static calls and is registered under this fixture's address,
    // so it isn't tied to the lifetime of the controller or the storage. The destructor has to
    // remove it, or a later play event would call a handler whose fixture is gone.
    MEvent::Subscribe<PlayEvent_RecieveDromak>(this, [this](const PlayEvent_RecieveDromak& e) {
      happened.push_back("play " + std::to_string(e.dromakID) + " x" + std::to_string(e.count));
    });
  }
  ~DromaksControllerModesTest() override { MEvent::Unsubscribe<PlayEvent_RecieveDromak>(this); }

  // How duplicates go.
  bool Counts() const { return GetParam() != Mode::Shards; }
  // How new cards are stored: the marker alone decides.
  bool MarkerBound() const { return GetParam() != Mode::Count; }

  // Runs while the controller member is being initialised. The reference holds a callable that
  // yields the shards controller, and the lambda's captured shared pointer keeps the double alive
  // as long as that callable exists.
  DromaksController::ShardsControllerRef ShardsRef() {
    if (GetParam() != Mode::Shards) return DromaksController::NoShards();
    auto shards = std::make_shared<RecordingShards>(happened);
    return DromaksController::ShardsControllerRef(
        [shards] { return engine::di::Optional<IShardsController>(shards); });
  }
  // Null stands for a marker that isn't bound.
  std::shared_ptr<IDromakShardsActiveMarker> Marker() const {
    return GetParam() == Mode::Count ? nullptr : std::make_shared<ShardsOn>();
  }

  // Declaration order matters here: ShardsRef() hands this list to the double during the
  // initialisation of the controller, so the list and the storage must come before the controller.
  // They are also destroyed after it.
  std::vector<std::string> happened;
  std::vector<Analytics::Data::DromaksDetails> details;
  std::shared_ptr<DromaksStorage> storage = std::make_shared<DromaksStorage>();
  DromaksController controller{storage, ShardsRef(), Marker(), std::make_shared<OneTemplate>()};
};

TEST_P(DromaksControllerModesTest, ANewCardEntersAtRankOneMarkedNewAndIsReportedThenAnnounced) {
  // Nearly every field gets a value unlike the one a new card starts with, so each field shows
  // whether the controller reset it or left it alone.
  DromakCard card = Card(7);
  card.level = 3;
  card.experience = 15;
  card.rank = 4;
  card.rankSegment = 2;
  card.count = 5;
  card.isEnemy = true;
  controller.AddDromakCards({card}, EMechanicDetail::Lootbox, "box_1");

  const DromakCard* stored = nullptr;
  ASSERT_TRUE(controller.TryGetDromakCard(7, stored));
  EXPECT_EQ(stored->rank, 1);
  EXPECT_TRUE(stored->isNew);
  EXPECT_EQ(stored->level, 3) << "level, experience and isEnemy stay as the caller made them";
  EXPECT_EQ(stored->experience, 15);
  EXPECT_TRUE(stored->isEnemy);
  // The marker decides which field is reset. With it, rankSegment goes from 2 to 0 and the count
  // stays 5; without it, rankSegment stays 2 and the count becomes 1.
  EXPECT_EQ(stored->rankSegment, MarkerBound() ? 0 : 2);
  EXPECT_EQ(stored->count, MarkerBound() ? 5 : 1);
  // The card is stored before it is reported, so a handler of the later events already finds it in
  // the roster. The play event says x1 in all three modes, even where the stored count is 5.
  EXPECT_THAT(happened, ElementsAre("cards", "added 7 new", "play 7 x1", "announced 7"));

  ASSERT_EQ(details.size(), 1u);
  const Analytics::Data::DromaksDetails& d = details[0];
  EXPECT_EQ(d.MechanicName, EMechanicName::DromakAdd);
  EXPECT_EQ(d.MechanicDetail, EMechanicDetail::Lootbox);
  EXPECT_EQ(d.ObjectName, "box_1");
  EXPECT_EQ(d.UnitRarity, static_cast<std::int32_t>(ERarity::Legendary)) << "from the template";
  EXPECT_EQ(d.UnitRank, 1);
  EXPECT_EQ(d.UnitLevel, 3);
  // Starts as a valid pointer, so the null check below proves that a failed lookup clears the
  // output and doesn't just leave it untouched.
  const DromakCard* none = stored;
  EXPECT_FALSE(controller.TryGetDromakCard(8, none));
  EXPECT_EQ(none, nullptr);
}

TEST_P(DromaksControllerModesTest, ADuplicateBecomesShardsOrOneMoreCopy) {
  DromakCard owned = Card(7);
  owned.rank = 2;
  owned.count = 2;
  // The owned card goes straight into the storage with rank 2 and count 2, bypassing the
  // controller's rules for new cards. The "cards" line this raises is cleared next.
  storage->AddOrReplaceCard(owned);
  happened.clear();
  engine::LogCapture log;

  controller.AddDromakCard(Card(7), EMechanicDetail::Lootbox, "box_2");

  ASSERT_EQ(controller.DromakCards().size(), 1u);
  const DromakCard& card = controller.DromakCards()[0];
  EXPECT_EQ(card.rank, 2) << "the owned card is kept, not the passed one";
  // Counting adds one copy, 2 + 1 = 3. When the duplicate is turned into shards the count stays at
  // 2.
  EXPECT_EQ(card.count, Counts() ? 3 : 2);
  if (GetParam() == Mode::Shards) {
    // An exact match: in this mode the duplicate raises no card event, no analytics record and no
    // play event from the controller.
    EXPECT_THAT(happened, ElementsAre("duplicate shards 7 Lootbox box_2"));
  } else {
    EXPECT_THAT(happened, ElementsAre("cards", "added 7 copy", "play 7 x3"));
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].UnitRank, 2) << "the owned card's values";
  }
  // The comparison works both ways: the message must appear when the marker is bound without a
  // controller, and must be absent in the other two modes.
  EXPECT_EQ(
      log.ContainsPart("no shards controller is bound: the duplicate of dromak 7 from 'box_2' is counted"),
      GetParam() == Mode::ShardsWithoutController)
      << log.Dump();
}

// One call mixes a new card, an empty entry, a repeat of the new card and a second new card.
TEST_P(DromaksControllerModesTest, AnIdRepeatedInOneCallIsStoredOnceAndAnnouncedOnce) {
  controller.AddDromakCards({Card(7), std::nullopt, Card(7), Card(-1)}, EMechanicDetail::StartBalance,
                            "start");

  std::vector<std::int32_t> ids;
  for (const DromakCard& card : controller.DromakCards()) ids.push_back(card.ID);
  EXPECT_THAT(ids, ElementsAre(7, -1));
  // In shards mode the new card keeps the caller's count 0; counting the copy there makes it two.
  EXPECT_EQ(storage->GetDromakCard(7)->count, Counts() ? 2 : 0);
  // The repeat is handled at its place in the list, before -1 is stored, and the announcement
  // waits until the whole list is done.
  if (GetParam() == Mode::Shards)
    EXPECT_THAT(happened,
                ElementsAre("cards", "added 7 new", "play 7 x1", "duplicate shards 7 StartBalance start",
                            "cards", "added -1 new", "play -1 x1", "announced 7 -1"));
  else
    EXPECT_THAT(happened, ElementsAre("cards", "added 7 new", "play 7 x1", "cards", "added 7 copy",
                                      "play 7 x2", "cards", "added -1 new", "play -1 x1", "announced 7 -1"));
}

TEST_P(DromaksControllerModesTest, NullsAndDuplicatesAloneAnnounceNothingAndRemovalGoesThroughTheStorage) {
  storage->AddOrReplaceCard(Card(7));
  happened.clear();
  engine::LogCapture log;
  controller.AddDromakCards({std::nullopt, Card(7)}, EMechanicDetail::Lootbox, "box");
  controller.AddDromakCard(std::nullopt, EMechanicDetail::Lootbox, "single");

  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromaksController: null dromak card skipped (missing template?) for 'box'."));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromaksController: null dromak card skipped (missing template?) for 'single'."));
  // rfind with position 0 can match only at the very start, so this says that no line begins with
  // "announced".
  for (const std::string& line : happened) EXPECT_EQ(line.rfind("announced", 0), std::string::npos) << line;

  happened.clear();
  // The error comes from the storage, and a failed removal raises nothing.
  controller.RemoveDromakCard(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dromak card with id 3 not found"));
  EXPECT_THAT(happened, IsEmpty());
  controller.RemoveDromakCard(7);
  EXPECT_FALSE(controller.HasDromakCard(7));
  EXPECT_THAT(happened, ElementsAre("cards"));
}

// Runs each TEST_P once per mode. The lambda turns the mode into the suffix of the test name, and
// its default branch covers the third mode so that every path returns a string.
INSTANTIATE_TEST_SUITE_P(Modes, DromaksControllerModesTest,
                         ::testing::Values(Mode::Count, Mode::Shards, Mode::ShardsWithoutController),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                           switch (info.param) {
                             case Mode::Count:
                               return std::string("Count");
                             case Mode::Shards:
                               return std::string("Shards");
                             default:
                               return std::string("ShardsWithoutController");
                           }
                         });

TEST(DromaksControllerTest, TheStorageAnswersForTheRosterAndTheGangPreset) {
  auto storage = std::make_shared<DromaksStorage>();
  DromaksController controller{storage};
  storage->AddOrReplaceCard(Card(2));
  storage->SetGangPreset({2});
  // Comparing addresses shows that the controller returns the storage's own list and not a copy of
  // it.
  EXPECT_EQ(&controller.DromakCards(), &storage->DromakCards());
  EXPECT_THAT(controller.GangPreset(), ElementsAre(2));
  EXPECT_TRUE(controller.HasDromakCard(2));
}

}  // namespace dromaks_controller_tests
