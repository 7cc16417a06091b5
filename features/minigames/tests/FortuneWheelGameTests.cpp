/*
 * Tests the fortune wheel without its views: reading the configured table, drawing a segment,
 * updating the weights after a spin, and timing the introduction dialogue. The provider tests feed
 * table text to the real data provider, while the weight tests run the real controller and storage
 * over fake segments. A draw and its result are separate steps, PreRollSegment and then
 * CommitRoll, so most weight tests commit a chosen segment directly and need no random source. The
 * dialogue tests hold the window's finish callback themselves and move the harness clock to pass
 * the waiting time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Deps.h"
#include "engine/fs/File.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameDialogues.h"
#include "board/dialogue/DialogueInfo.h"
#include "board/dialogue/DialogueWindowData.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/minigames/fortunewheel/FortuneWheelBinaryCodec.h"
#include "features/minigames/fortunewheel/FortuneWheelController.h"
#include "features/minigames/fortunewheel/FortuneWheelDataProvider.h"
#include "features/minigames/fortunewheel/FortuneWheelDialogueController.h"
#include "features/minigames/fortunewheel/FortuneWheelStorage.h"
#include "features/minigames/tests/MinigameTestDoubles.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace fortune_wheel_game_tests {

using minigame_test_doubles::Catalogue;
using minigame_test_doubles::LazyOf;

// Segments given as weight, increment and edge mark.
class Segments final : public IFortuneWheelDataProvider {
 public:
  struct Row {
    float weight;
    float mod;
    bool edge = false;
  };
  std::vector<Row> rows;
  Prizes prizes;

  // The prizes are empty entries; just their number has to agree with the rows, since these tests
  // look at weights and not at rewards.
  const Prizes& SegmentPrizes() override {
    prizes.resize(rows.size());
    return prizes;
  }
  std::int32_t SegmentsCount() const override { return static_cast<std::int32_t>(rows.size()); }
  // A negative weight reads as 0, so a row of -6 can't be drawn at first. The increment below is
  // passed on unchanged, which lets a test see how the controller treats a negative one.
  float GetWeight(std::int32_t i) const override { return In(i) ? std::max(0.0f, rows[i].weight) : 0.0f; }
  float GetWeightMod(std::int32_t i) const override { return In(i) ? rows[i].mod : 0.0f; }
  bool IsOnTheEdge(std::int32_t i) const override { return In(i) && rows[i].edge; }

 private:
  bool In(std::int32_t i) const { return i >= 0 && i < SegmentsCount(); }
};

// Builds the real provider over a single table. The catalogue recognises just the ids in known, so
// a test decides which prizes resolve, and the table is loaded before the provider is returned.
std::shared_ptr<FortuneWheelDataProvider> Provider(std::string payload, std::vector<std::string> known) {
  auto catalogue = std::make_shared<Catalogue>();
  catalogue->ids = std::move(known);
  auto provider = std::make_shared<FortuneWheelDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::WheelOfFortune, std::move(payload)),
      LazyOf<ILootboxDataProvider>(catalogue));
  provider->InitializeConfig();
  return provider;
}

// The draw and the weight update over fake segments and the real save.
struct Wheel {
  // The members are initialised before this body runs, so segments already points to an object
  // here.
  explicit Wheel(std::vector<Segments::Row> rows) { segments->rows = std::move(rows); }
  std::shared_ptr<Segments> segments = std::make_shared<Segments>();
  std::shared_ptr<FortuneWheelStorage> storage = std::make_shared<FortuneWheelStorage>();
  // Has to stay below segments and storage: members are initialised in the order of their
  // declaration, and this one takes both. The null arguments are enough because the tests drive
  // the draw and the weights and never open the game.
  FortuneWheelController controller{nullptr,
                                    LazyOf<IFortuneWheelDataProvider>(segments),
                                    engine::di::Lazy<IItemVisualProvider>(),
                                    nullptr,
                                    storage,
                                    nullptr,
                                    nullptr};
  std::vector<float> Weights() {
    std::vector<float> weights;
    for (std::int32_t i = 0; i < segments->SegmentsCount(); ++i) weights.push_back(controller.GetCurrentWeight(i));
    return weights;
  }
};

TEST(FortuneWheelDataProviderTest, TheShippedTableGivesTwelveSegmentsWithTheirPrizesInRowOrder) {
  const std::string payload =
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/WheelOfFortune.json");
  // Serves twice, as the ids the catalogue knows and as the expected order, so a prize that is
  // missing or out of place shows up at its index.
  const std::vector<std::string> order = {"RUB_S", "Energy_S", "USD_S", "Seeds_S",       "RUB_M", "Tickets_S",
                                          "Exp_M", "Energy_M", "USD_M", "Common_Case_1", "RUB_L", "Big_Case_1"};
  auto provider = Provider(payload, order);
  ASSERT_EQ(provider->SegmentsCount(), 12);
  const auto& prizes = provider->SegmentPrizes();
  ASSERT_EQ(prizes.size(), 12u);
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(prizes[i]) << i;
    EXPECT_EQ(prizes[i]->Id, order[i]);
  }
  // The rarer the prize, the lower its base weight and the faster it climbs.
  for (std::int32_t i = 1; i < 12; ++i) {
    EXPECT_LT(provider->GetWeight(i), provider->GetWeight(i - 1)) << i;
    EXPECT_GT(provider->GetWeightMod(i), provider->GetWeightMod(i - 1)) << i;
  }
  EXPECT_GT(provider->GetWeight(11), 0);
  // The segments beside the two cases stop on the edge.
  EXPECT_TRUE(provider->IsOnTheEdge(8) && provider->IsOnTheEdge(10) && provider->IsOnTheEdge(0));
  // The cases sit at 9 and 11. The wheel closes on itself, so the neighbours of 11 are 10 and 0,
  // which is why segment 0 is marked above.
  EXPECT_FALSE(provider->IsOnTheEdge(9) || provider->IsOnTheEdge(11));
}

TEST(FortuneWheelDataProviderTest, TheSnapshotCodecKeepsTheRows) {
  // The second row has an empty id and a negative fraction that a float holds exactly, so the rows
  // can be compared for equality after the round trip.
  const std::vector<NewFortuneWheelData> rows = {{0, "RUB_S", 18, 0.5f, 1}, {7, "", -2.25f, -1, 0}};
  FortuneWheelBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The cast must name the very type that was written, since static_pointer_cast checks nothing at
  // run time.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<NewFortuneWheelData>>(codec.Read(reader)), rows);
}

TEST(FortuneWheelDataProviderTest, BadRowsGiveSegmentsWithoutPrizeAndValuesAreReadAsConfigured) {
  engine::LogCapture log;
  auto provider = Provider(
      R"([{"Segment": 1, "RewardsID": "A", "Weight": -3, "WeightMod": -1, "OnTheEdge": 0},
          {"Segment": 0, "RewardsID": "Unknown", "Weight": 4, "WeightMod": 2, "OnTheEdge": 2},
          {"Segment": 7, "RewardsID": "A", "Weight": 1, "WeightMod": 1, "OnTheEdge": 0}])",
      {"A"});
  const auto& prizes = provider->SegmentPrizes();
  ASSERT_EQ(prizes.size(), 3u);
  // Row 0 points at row 1's id, which the catalogue lacks; row 1 points at row 0's; row 2 points nowhere.
  EXPECT_FALSE(prizes[0]);
  ASSERT_TRUE(prizes[1]);
  EXPECT_EQ(prizes[1]->Id, "A");
  EXPECT_FALSE(prizes[2]);
  EXPECT_TRUE(log.ContainsPart("WheelOfFortune row 2: Segment 7 is outside 0 to 2"));
  // The weight of -3 is raised to 0, while the increment of -1 comes through as configured.
  EXPECT_EQ(provider->GetWeight(0), 0);
  EXPECT_EQ(provider->GetWeightMod(0), -1);
  // The mark is 2 here, so a value other than 1 also counts as set.
  EXPECT_TRUE(provider->IsOnTheEdge(1));
  // Indices beyond either end give a neutral answer instead of failing: 5 has no weight and -1 is
  // not on the edge.
  EXPECT_EQ(provider->GetWeight(5), 0);
  EXPECT_FALSE(provider->IsOnTheEdge(-1));
  // The list is built once.
  EXPECT_EQ(&provider->SegmentPrizes(), &prizes);
}

TEST(FortuneWheelDataProviderTest, NoTableIsAnEmptyWheelThatStillDraws) {
  engine::LogCapture log;
  auto provider = Provider("", {});
  EXPECT_TRUE(log.Contains("FortuneWheel config is empty."));
  EXPECT_EQ(provider->SegmentsCount(), 0);
  EXPECT_TRUE(provider->SegmentPrizes().empty());
  Wheel wheel({});
  // With nothing to draw from, the result is still a usable number, and the log tells this 0 from
  // a drawn one.
  EXPECT_EQ(wheel.controller.PreRollSegment(), 0);
  EXPECT_TRUE(log.Contains("FortuneWheel: no segments loaded for roll."));
  EXPECT_FALSE(wheel.controller.IsEdgeSpin(0));
  wheel.controller.CommitRoll(0);
  // The commit is ignored on an empty wheel, so the storage still reports that there was no
  // result.
  EXPECT_EQ(wheel.storage->LastResultSegment(), -1);
}

TEST(FortuneWheelWeightsTest, AMissedSegmentClimbsByItsIncrementAndTheWinnerFallsBackToItsBase) {
  Wheel wheel({{10, 5}, {10, 5}, {0, 10}});
  // Segment 0 wins and stays at its base of 10, segment 1 goes from 10 to 15 and segment 2 from 0
  // to 10. The next commit builds on these values: 0 climbs to 15, 1 drops back to 10 and 2
  // reaches 20.
  wheel.controller.CommitRoll(0);
  EXPECT_EQ(wheel.Weights(), (std::vector<float>{10, 15, 10}));
  wheel.controller.CommitRoll(1);
  EXPECT_EQ(wheel.Weights(), (std::vector<float>{15, 10, 20}));
  EXPECT_EQ(wheel.storage->LastResultSegment(), 1);
  EXPECT_NE(wheel.storage->LastSpinUtc(), engine::DateTime::MinValue());
  // An out-of-range result is clamped onto the wheel.
  wheel.controller.CommitRoll(9);
  EXPECT_EQ(wheel.storage->LastResultSegment(), 2);
}

TEST(FortuneWheelWeightsTest, StoredWeightsBeatTheBaseNegativesCountAsZeroAndLostSegmentsAreDropped) {
  Wheel wheel({{10, -4}, {-6, 2}, {3, 1}});
  // Segment 11 doesn't exist on this wheel of three, as if the save came from a larger one.
  // Segments 1 and 2 have no stored weight and use their base.
  IFortuneWheelStorage::Weights stored = {{0, 7}, {11, 50}};
  wheel.storage->SetSpinResult(11, engine::DateTime::MinValue(), stored);
  // The stored 7 beats the base 10; the negative base counts as 0.
  EXPECT_EQ(wheel.Weights(), (std::vector<float>{7, 0, 3}));
  // Segment 2 wins and returns to 3, segment 1 climbs from 0 to 2, and segment 0 keeps 7 despite
  // its increment of -4.
  wheel.controller.CommitRoll(2);
  // A negative increment leaves the missed weight as it was.
  EXPECT_EQ(wheel.Weights(), (std::vector<float>{7, 2, 3}));
  // The commit writes the present segments anew, so the entry for 11 doesn't survive it.
  EXPECT_EQ(wheel.storage->CurrentWeightsBySegment().count(11), 0u);
  EXPECT_EQ(wheel.storage->CurrentWeightsBySegment().size(), 3u);
}

TEST(FortuneWheelWeightsTest, TheDrawWalksTheWeightsAndFallsBackToUniformWithoutAny) {
  Wheel wheel({{2, 0}, {0, 0}, {3, 0}, {0, 0}});
  struct Case {
    double r;
    std::int32_t segment;
  };
  // The total is 5: r = 2 still picks 0, r = total picks the last segment with weight.
  for (const Case c : {Case{0, 0}, Case{2, 0}, Case{2.01, 2}, Case{5, 2}}) {
    // The scripted number is the draw itself, on the scale of the total weight. Segment 0 covers
    // up to 2 and segment 1 adds nothing, so 2.01 already falls to segment 2.
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{c.r}));
    EXPECT_EQ(wheel.controller.PreRollSegment(), c.segment) << c.r;
  }
  // No base here is above zero, so the total is 0 and the draw picks an index evenly; the scripted
  // 1 is then that index.
  Wheel empty({{0, 1}, {-1, 1}, {0, 1}});
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{1}));
  EXPECT_EQ(empty.controller.PreRollSegment(), 1);
  // The random source is shared by the whole process, so a seeded one replaces the script before
  // other tests draw.
  engine::Random::Seed(7);
}

TEST(FortuneWheelWeightsTest, AnEdgeSpinIsOneOntoOrJustBeforeAMarkedSegment) {
  std::vector<Segments::Row> rows(8, Segments::Row{1, 1});
  rows[6].edge = true;
  rows[0].edge = true;
  Wheel wheel(rows);
  EXPECT_TRUE(wheel.controller.IsEdgeSpin(5));
  EXPECT_TRUE(wheel.controller.IsEdgeSpin(6));
  // Segment 7 is the last of eight and comes just before the marked segment 0, so the look ahead
  // has to wrap around.
  EXPECT_TRUE(wheel.controller.IsEdgeSpin(7));
  EXPECT_FALSE(wheel.controller.IsEdgeSpin(4));
  // An index past the end is refused and not wrapped: 8 would otherwise land on segment 0, which
  // is marked.
  EXPECT_FALSE(wheel.controller.IsEdgeSpin(8));
  EXPECT_FALSE(wheel.controller.IsEdgeSpin(-1));
}

// --- The introduction dialogue.

class Dialogues final : public IMinigameDialogues {
 public:
  bool configured = true;
  int opened = 0;
  int hidden = 0;
  // Keeps the callback of the opened window, so a test decides when the dialogue ends, even after
  // it was hidden.
  std::function<void()> finish;

  std::shared_ptr<const DialogueInfo> GetDialogueInfo(const std::string& id) const override {
    return configured && id == "FW_Available" ? std::make_shared<DialogueInfo>() : nullptr;
  }
  void OpenDialogueWindow(DialogueWindowData data) override {
    ++opened;
    finish = data.onFinished;
  }
  void HideDialogueWindow() override { ++hidden; }
};

// The harness is declared first, so it is built before the controller and destroyed after it. Boot
// runs in the constructor body, when the controller already exists.
struct DialogueFixture {
  DialogueFixture() { h.Boot(); }
  testing_support::Harness h;
  std::shared_ptr<Dialogues> dialogues = std::make_shared<Dialogues>();
  FortuneWheelDialogueController controller{dialogues};
};

TEST(FortuneWheelDialogueTest, PlaysOnceAndThenOnlyAfterFiveMinutesSinceItEnded) {
  DialogueFixture f;
  ASSERT_TRUE(f.controller.DialogueIsNeeded());
  engine::Task<> first = f.controller.ShowDialogue();
  EXPECT_TRUE(f.controller.IsInDialogue());
  EXPECT_FALSE(first.IsCompleted());
  f.dialogues->finish();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(f.controller.DialogueIsNeeded());
  // The wait is measured on the wall clock. Four minutes and a little are still too short; the
  // further minute below passes the five.
  f.h.JumpWallClock(4 * 60);
  f.h.RunFor(2);
  EXPECT_FALSE(f.controller.DialogueIsNeeded());
  f.h.JumpWallClock(60);
  f.h.RunFor(2);
  EXPECT_TRUE(f.controller.DialogueIsNeeded());
  // The dialogue is due again but doesn't open by itself; that takes another ShowDialogue.
  EXPECT_EQ(f.dialogues->opened, 1);
}

TEST(FortuneWheelDialogueTest, HidingEndsTheDialogueAndRestartsTheWaitAndAMissingOneIsSkipped) {
  DialogueFixture f;
  engine::Task<> shown = f.controller.ShowDialogue();
  f.controller.HideDialogue();
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_EQ(f.dialogues->hidden, 1);
  EXPECT_FALSE(f.controller.IsInDialogue());
  EXPECT_FALSE(f.controller.DialogueIsNeeded());
  // A late finish of the hidden window changes nothing.
  f.dialogues->finish();
  // No dialogue is running any more, so a second hide must not reach the window again.
  f.controller.HideDialogue();
  EXPECT_EQ(f.dialogues->hidden, 1);

  DialogueFixture missing;
  missing.dialogues->configured = false;
  // Without a configured dialogue the task completes at once and no window opens, yet the attempt
  // counts as played, so it isn't asked for again right away.
  engine::Task<> skipped = missing.controller.ShowDialogue();
  EXPECT_TRUE(skipped.IsCompleted());
  EXPECT_EQ(missing.dialogues->opened, 0);
  EXPECT_FALSE(missing.controller.DialogueIsNeeded());
}

}  // namespace fortune_wheel_game_tests
