/*
 * These tests check the thimbles minigame from its data rows up to the result events of its two
 * games. The first ones cover the row lookups, the saved flag with its migration, and the adapter
 * that loads the views. The game tests then drive the bid and the free controller over tables that
 * record what they are told and wait for the test at the shuffle and at the pick. Both kinds of
 * table write into one shared record, so a test that plays several rounds has to clear the old
 * pick before it waits for the next. A game runs from opening through dialogue, choice, shuffle
 * and pick to an ended event, or leaves early without one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "board/dialogue/DialogueWindowData.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/thimbles/FormatController.h"
#include "features/minigames/thimbles/INoBidGameView.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"
#include "features/minigames/thimbles/IThimblesGameView.h"
#include "features/minigames/thimbles/IThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesBidController.h"
#include "features/minigames/thimbles/ThimblesGameStorage.h"
#include "features/minigames/thimbles/ThimblesGameStorageMigration_1_36_0.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "features/minigames/thimbles/ThimblesMinigameDataProvider.h"
#include "features/minigames/thimbles/ThimblesNoBidController.h"
#include "features/minigames/thimbles/ThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimblesViews.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IViewProvider.h"

namespace thimbles_game_tests {

using namespace Thimbles_MiniGame;
using Enums::EBidSize;
using Enums::EBidType;

// Type and size stay plain text here, so a test can also pass a spelling the provider must not
// accept. Equal swap bounds pin the shuffle: 5 and 5 make the table receive exactly 5.
ThimblesMinigameBidsData BidRow(std::string type, std::string size, float percentage, float multiplier,
                                std::int32_t minSwaps, std::int32_t maxSwaps) {
  ThimblesMinigameBidsData row;
  row.BidType = std::move(type);
  row.BidSize = std::move(size);
  row.BidPercentage = percentage;
  row.BidMultiplier = multiplier;
  row.MinSwaps = minSwaps;
  row.MaxSwaps = maxSwaps;
  return row;
}

// The bounds default to zero because the provider takes the free game's bounds from the first row;
// later rows only need to bring their reward id.
ThimblesMinigameData FreeRow(std::string id, std::int32_t minSwaps = 0, std::int32_t maxSwaps = 0) {
  ThimblesMinigameData row;
  row.RewardIds = std::move(id);
  row.FreeGameMapScale = 1;
  row.FreeGameMinSwaps = minSwaps;
  row.FreeGameMaxSwaps = maxSwaps;
  return row;
}

TEST(ThimblesData, RowsAreFoundByExactNamesAndTheFirstMatchWins) {
  // No config source is needed as long as the rows are set directly and InitializeConfig is not
  // called.
  ThimblesMinigameDataProvider data(nullptr);
  // Two rows are traps. The "rub" row must not answer for RUB, and the second RUB small row, with
  // 0.9 and 9, must lose to the earlier one with 0.05 and 2.
  data.SetRows({BidRow("RUB", "small", 0.05f, 2, 6, 9), BidRow("rub", "medium", 0.5f, 9, 1, 1),
                BidRow("USD", "large", 0.2f, 3, 12, 16), BidRow("RUB", "small", 0.9f, 9, 1, 1),
                BidRow("Case", "medium", 0.1f, 2.5f, 9, 12)},
               {FreeRow("A", 3, 6), FreeRow("B", 9, 9), FreeRow("C")});
  struct Case {
    EBidType type;
    EBidSize size;
    float percentage, multiplier;
    std::int32_t minSwaps, maxSwaps;
  };
  // A pair without a row gives zero from all four getters instead of an error. RUB medium is such
  // a pair, since its only candidate is spelled "rub", and so is Seeds small, which has no row at
  // all.
  for (const Case& c : {Case{EBidType::RUB, EBidSize::small, 0.05f, 2, 6, 9}, Case{EBidType::RUB, EBidSize::medium, 0, 0, 0, 0},
                        Case{EBidType::USD, EBidSize::large, 0.2f, 3, 12, 16}, Case{EBidType::Seeds, EBidSize::small, 0, 0, 0, 0},
                        Case{EBidType::Case, EBidSize::medium, 0.1f, 2.5f, 9, 12}}) {
    SCOPED_TRACE(engine::Enum::ToString(c.type) + " " + engine::Enum::ToString(c.size));
    EXPECT_FLOAT_EQ(data.GetPercentage(c.type, c.size), c.percentage);
    EXPECT_FLOAT_EQ(data.GetMultiplier(c.type, c.size), c.multiplier);
    EXPECT_EQ(data.GetBidMinSwaps(c.type, c.size), c.minSwaps);
    EXPECT_EQ(data.GetBidMaxSwaps(c.type, c.size), c.maxSwaps);
  }
  // The capture starts after the lookups above, so the message found below comes from listing the
  // types, not from searching a row.
  engine::LogCapture log;
  // Each currency appears once, in the order of its first row: RUB has two valid rows but one
  // entry.
  EXPECT_EQ(data.GetBidTypes(), (std::vector<EBidType>{EBidType::RUB, EBidType::USD, EBidType::Case}));
  EXPECT_TRUE(log.ContainsPart("\"rub\"")) << "the row with a wrongly written currency is named";
  // Five rows carry three distinct sizes; small and medium occur twice each and are listed once.
  EXPECT_EQ(data.GetBidSizes(), (std::vector<EBidSize>{EBidSize::small, EBidSize::medium, EBidSize::large}));
  // Row A alone decides the bounds, 3 and 6. The 9 of row B is neither merged in nor used as a
  // maximum.
  EXPECT_EQ(data.GetFreeMinSwaps(), 3);
  EXPECT_EQ(data.GetFreeMaxSwaps(), 6);
  EXPECT_EQ(data.GetRewardIds(), (std::vector<std::string>{"A", "B", "C"}));
}

// The config source here holds just the bid table. The missing free table is logged, yet loading
// goes on: the bid row stays readable and its maximum of 5 comes back, while the free getters fall
// back to zero and an empty list.
TEST(ThimblesData, AnEmptyFreeTableIsReportedAndLeavesTheFreeBoundsAtZero) {
  // The capture has to exist before InitializeConfig runs, because the error is logged during that
  // call.
  engine::LogCapture log;
  auto configs = std::make_shared<OneTableConfigs>(
      ERemoteConfigs::ThimblesBids,
      R"([{"ID": 1, "BidType": "USD", "BidSize": "small", "BidPercentage": 0.1, "BidMultiplier": 2, "MinSwaps": 5, "MaxSwaps": 5}])");
  ThimblesMinigameDataProvider data(configs);
  data.InitializeConfig();
  EXPECT_TRUE(log.Contains("Failed to initialize data: _data is null or empty.")) << log.Dump();
  EXPECT_EQ(data.GetFreeMinSwaps(), 0);
  EXPECT_EQ(data.GetFreeMaxSwaps(), 0);
  EXPECT_TRUE(data.GetRewardIds().empty());
  EXPECT_EQ(data.GetBidMaxSwaps(EBidType::USD, EBidSize::small), 5);
}

// The old save spells the key with a small first letter, the new model with a capital one, so the
// migration must rename it and not just copy the object. A missing key and a value that is no
// boolean both end as false, which means a damaged save shows the introduction again instead of
// failing to load.
TEST(ThimblesSave, TheFlagStartsOffAndTheLegacySaveBringsItsOwnValue) {
  const ThimblesGameStorageModel fresh;
  EXPECT_EQ(fresh.Version, "1.36.0");
  EXPECT_FALSE(fresh.HasThimblesOpened);
  ThimblesGameStorageMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  struct Case {
    const char* legacy;
    bool opened;
  };
  for (const Case& c : {Case{R"({"hasThimblesOpened": true})", true}, Case{R"({"hasThimblesOpened": false})", false},
                        Case{R"({"other": 1})", false}, Case{R"({"hasThimblesOpened": "yes?"})", false}}) {
    const engine::Json migrated = migration.Migrate(engine::Json::object(), engine::json::Parse(c.legacy));
    EXPECT_EQ(migrated["HasThimblesOpened"], c.opened) << c.legacy;
  }
}

// Subscribing does not replay the current value: the list holds the single true from the setter,
// with no false in front of it.
TEST(ThimblesSave, SettingTheFlagStoresItAndTellsTheNewValue) {
  ThimblesGameStorage storage;
  std::vector<bool> told;
  storage.OnHasThimblesOpenedChanged().Subscribe([&](bool value) { told.push_back(value); });
  EXPECT_FALSE(storage.HasThimblesOpened());
  storage.SetThimblesOpened(true);
  EXPECT_TRUE(storage.HasThimblesOpened());
  EXPECT_EQ(told, (std::vector<bool>{true}));
}

// --- The view adapter.

// Answers views by type after a gate the test opens, counting the requests; a type can be refused.
class CountingViews final : public IViewProvider {
 public:
  // The pointers are not owned; the components belong to the game object made by the fixture. A
  // type that was never entered yields null, since the lookup inserts an empty pointer.
  std::map<std::type_index, engine::Component*> views;
  std::set<std::type_index> refused;
  // Counted on entry, before the throw and the gate, so a request that fails or still waits is
  // included.
  std::map<std::type_index, int> asked;
  // One gate serves all requests. While it is empty they are answered without waiting; once its
  // source is completed, later requests pass it too.
  std::optional<engine::TaskCompletionSource<void>> gate;
  bool throwOnce = false;

 protected:
  // The request is taken by value because the coroutine may be suspended at the gate and reads the
  // type again afterwards; a reference could be gone by then.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    ++asked[request.id.type];
    if (throwOnce) {
      // Cleared before the throw, so exactly one request fails and the retry can succeed.
      throwOnce = false;
      throw engine::InvalidOperation("no content");
    }
    if (gate) {
      engine::Task<> wait = gate->Task();
      co_await wait;
    }
    // A refusal is a normal completion with null, unlike the throw above. The adapter has to
    // handle the two differently: null ends the load quietly, an exception fails the caller's
    // task.
    if (refused.count(request.id.type)) co_return nullptr;
    co_return views[request.id.type];
  }
  // Only requests by binding are scripted; the other routes of the interface find nothing.
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override { co_return nullptr; }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Counts the preloads and hands out no sprites, which is enough to see whether the icons are
// loaded once per load or once per caller.
class NoIcons final : public IThimbleIconProvider {
 public:
  engine::Task<> PreloadAsync() override {
    ++preloads;
    co_return;
  }
  std::shared_ptr<engine::Sprite> Get(const AssetReference&) const override { return nullptr; }
  void ReleaseAll() override {}
  int preloads = 0;
};

// The members are built before the constructor body runs, so the adapter already exists while the
// view map is still empty. That works because both share the same provider, and it is asked only
// when a test starts a load. The harness is declared first and is therefore destroyed last, after
// the adapter and the views' provider.
class ThimblesAdapter : public ::testing::Test {
 protected:
  ThimblesAdapter() {
    h.Boot();
    auto& object = engine::GameObject::Create("Views");
    views->views[typeid(ThimbleGameView3D)] = &object.AddComponent<ThimbleGameView3D>();
    views->views[typeid(ThimbleNoBidView3D)] = &object.AddComponent<ThimbleNoBidView3D>();
    views->views[typeid(ThimbleBidGameChoiseView)] = &object.AddComponent<ThimbleBidGameChoiseView>();
    views->views[typeid(ThimblesMainUiView)] = &object.AddComponent<ThimblesMainUiView>();
  }
  testing_support::Harness h;
  std::shared_ptr<CountingViews> views = std::make_shared<CountingViews>();
  std::shared_ptr<NoIcons> icons = std::make_shared<NoIcons>();
  // Must stay below the provider and the icons: members are initialized in declaration order, and
  // this one copies both pointers.
  ThimblesViewAdapter adapter{views, icons};
};

TEST_F(ThimblesAdapter, TwoCallersAtOnceLoadTheViewsOnceAndBothSeeThem) {
  // The gate has to be set before the first call; without it that load could finish before the
  // second caller arrives, and sharing would not be tested.
  views->gate.emplace();
  engine::Task<> first = adapter.EnsureLoadedAsync();
  engine::Task<> second = adapter.EnsureLoadedAsync();
  h.RunFrames(2);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  views->gate->TrySetResult();
  h.RunFrames(2);
  ASSERT_TRUE(first.IsSucceeded());
  ASSERT_TRUE(second.IsSucceeded());
  // Had the second caller started its own load, a type would show 2 here. The same holds for the
  // icon preload below.
  for (const auto& [type, count] : views->asked) EXPECT_EQ(count, 1) << type.name();
  EXPECT_EQ(icons->preloads, 1);
  EXPECT_TRUE(adapter.BidGameView() && adapter.NoBidGameView() && adapter.BidChoiceView() && adapter.MainUiView());
  // No frame is run before the check: with everything loaded the call completes at once and asks
  // the provider for nothing.
  engine::Task<> later = adapter.EnsureLoadedAsync();
  EXPECT_TRUE(later.IsSucceeded());
  EXPECT_EQ(views->asked[typeid(ThimbleGameView3D)], 1);
}

// The views load in a fixed order: bid table, free table, choice panel, overlay. With the second
// one refused, the first stays available and the last two are never requested. The task still
// succeeds, so a caller cannot tell from it alone that everything is there and has to check the
// views.
TEST_F(ThimblesAdapter, AMissingSceneStopsTheRestAndALaterCallLoadsAgain) {
  views->refused.insert(typeid(ThimbleNoBidView3D));
  engine::Task<> load = adapter.EnsureLoadedAsync();
  h.RunFrames(1);
  ASSERT_TRUE(load.IsSucceeded());
  EXPECT_TRUE(adapter.BidGameView());
  EXPECT_FALSE(adapter.NoBidGameView());
  EXPECT_FALSE(adapter.BidChoiceView());
  EXPECT_FALSE(adapter.MainUiView());
  EXPECT_EQ(views->asked.count(typeid(ThimbleBidGameChoiseView)), 0u);
  views->refused.clear();
  // An incomplete set must not count as loaded, otherwise this call would return at once and the
  // overlay would stay null for good.
  engine::Task<> again = adapter.EnsureLoadedAsync();
  h.RunFrames(1);
  ASSERT_TRUE(again.IsSucceeded());
  EXPECT_TRUE(adapter.MainUiView());
}

// The exception has to surface in the caller's task, and the adapter has to forget the failed
// load. If it kept it, the second call would join a finished failure instead of loading anew.
TEST_F(ThimblesAdapter, AFailedLoadReachesTheCallerAndFreesTheGate) {
  views->throwOnce = true;
  engine::Task<> failed = adapter.EnsureLoadedAsync();
  h.RunFrames(1);
  EXPECT_TRUE(failed.IsFailed());
  engine::Task<> next = adapter.EnsureLoadedAsync();
  h.RunFrames(1);
  EXPECT_TRUE(next.IsSucceeded());
  EXPECT_TRUE(adapter.MainUiView());
}

// --- The games, over recording tables, the shipped screens and scripted dialogues.

// What the recording tables were told; the shuffle and the pick wait for the test.
struct TableRecord {
  // Without holdSpin the shuffle is over immediately. With it, the filled gate doubles as a
  // signal: tests wait for it to appear in order to know that the controller has reached the
  // shuffle.
  engine::Task<> Spin() {
    if (!holdSpin) co_return;
    spinGate.emplace();
    engine::Task<> wait = spinGate->Task();
    co_await wait;
  }
  // The source is created when the controller asks, so its presence means a pick is awaited. It
  // stays filled after the pick, which is why tests that play several rounds reset it themselves.
  engine::Task<std::int32_t> Pick() {
    pick.emplace();
    return pick->Task();
  }
  bool holdSpin = false;
  std::optional<engine::TaskCompletionSource<void>> spinGate;
  std::optional<engine::TaskCompletionSource<std::int32_t>> pick;
  // Stays at -1 until a controller names a winning cup; the tests use the check for at least 0 to
  // prove that it did.
  std::int32_t winner = -1;
  std::vector<std::int32_t> spins;
  std::vector<std::int32_t> opened;
  std::vector<std::int32_t> positions;
  std::vector<std::shared_ptr<const RewardContainer>> rewards;
  bool shown = false;
};

// Stands in for the bid table. The intro, the bet and the opening complete at once, so a game runs
// to the shuffle without animation time, and only the shuffle and the pick can hold it.
class RecordingBidTable final : public IThimblesGameView {
 public:
  explicit RecordingBidTable(TableRecord& record) : r(record) {}
  engine::Task<> ShowIntro() override { co_return; }
  void InitThimbles() override {}
  engine::Task<> PlaceBet() override { co_return; }
  void SetupWinningThimble(std::int32_t number) override { r.winner = number; }
  engine::Task<> SpinThimbles(std::int32_t count) override {
    // Recorded before the task is returned, so the count can be read even while the shuffle is
    // held.
    r.spins.push_back(count);
    return r.Spin();
  }
  engine::Task<> OpenThimble(std::int32_t number, EBidType) override {
    r.opened.push_back(number);
    co_return;
  }
  engine::Task<std::int32_t> WaitForChoiceThimblesAsync() override { return r.Pick(); }
  void SetReward(EBidType) override {}
  void Show() override { r.shown = true; }
  engine::Task<> Hide() override {
    r.shown = false;
    co_return;
  }
  TableRecord& r;
};

// The free game's counterpart over the same kind of record. It has no winning cup to note; the
// prizes and the order of the shuffle decide what a pick brings.
class RecordingFreeTable final : public INoBidGameView {
 public:
  explicit RecordingFreeTable(TableRecord& record) : r(record) {}
  void InitRewards(const std::vector<std::shared_ptr<const RewardContainer>>& items) override { r.rewards = items; }
  engine::Task<> ShowNoBidIntro() override { co_return; }
  void InitThimbles() override {}
  engine::Task<> SpinThimblesWithNoReward(std::int32_t count, std::vector<std::int32_t> order) override {
    r.spins.push_back(count);
    // Entry i is the index of the prize that lies under cup i, which the tests later use to work
    // out the expected reward.
    r.positions = std::move(order);
    return r.Spin();
  }
  engine::Task<> OpenThimbleNoReward(std::int32_t number) override {
    r.opened.push_back(number);
    co_return;
  }
  engine::Task<std::int32_t> WaitForChoiceThimblesAsync() override { return r.Pick(); }
  engine::Task<> Show() override {
    r.shown = true;
    co_return;
  }
  engine::Task<> Hide() override {
    r.shown = false;
    co_return;
  }
  TableRecord& r;
};

// Hands out what the fixture put in and never loads, so the game tests do not depend on the
// loading rules checked above. The pointers are not owned.
class FixedAdapter final : public IThimblesViewAdapter {
 public:
  IThimblesGameView* BidGameView() const override { return bidTable; }
  INoBidGameView* NoBidGameView() const override { return freeTable; }
  ThimbleBidGameChoiseView* BidChoiceView() const override { return choice; }
  ThimblesMainUiView* MainUiView() const override { return overlay; }
  engine::Task<> EnsureLoadedAsync() override { co_return; }
  IThimblesGameView* bidTable = nullptr;
  INoBidGameView* freeTable = nullptr;
  ThimbleBidGameChoiseView* choice = nullptr;
  ThimblesMainUiView* overlay = nullptr;
};

// Dialogues by id; a dialogue shown waits until the test finishes it.
class ScriptedDialogues final : public IMinigameDialogues {
 public:
  // A known id gets an empty description, an unknown one null. The two known ids are the ones the
  // games in these tests may ask for.
  std::shared_ptr<const DialogueInfo> GetDialogueInfo(const std::string& id) const override {
    return known.count(id) ? std::make_shared<DialogueInfo>() : nullptr;
  }
  void OpenDialogueWindow(DialogueWindowData data) override {
    ++opened;
    open = std::move(data);
  }
  void HideDialogueWindow() override { open.reset(); }
  // The data is moved out and the slot emptied before the callback runs. The callback may open
  // another dialogue, and resetting afterwards would wipe it. The explicit reset is needed because
  // an optional that was moved from still counts as filled.
  void Finish() {
    std::optional<DialogueWindowData> data = std::move(open);
    open.reset();
    if (data && data->onFinished) data->onFinished();
  }
  std::set<std::string> known = {"thimbles_start", "thimbles_noMoney"};
  std::optional<DialogueWindowData> open;
  int opened = 0;
};

// Reports a board that is ready for a game and ignores changes to its tiles. It offers no lap
// event, so the pointer is null.
class ReadyBoard final : public IMinigameBoard {
 public:
  bool HasGame() const override { return true; }
  bool IsGameReady() const override { return true; }
  bool IsLoadReady() const override { return true; }
  engine::Event<>* LapCompleted() override { return nullptr; }
  std::int32_t ChanceTileCount() const override { return 0; }
  void ChangeToChance(std::int32_t) override {}
  void ChangeToMinigame(std::int32_t, EMinigameType) override {}
};

// Combines the real choice panel and overlay with the recording tables, so bids are made through
// real buttons while the table itself is under the test's control. One data provider and one save
// are shared by all controllers a test creates.
class ThimblesGame : public ::testing::Test {
 protected:
  ThimblesGame() {
    h.Boot();
    // A fixed seed makes the drawn cups and swap counts repeatable from run to run. The destructor
    // seeds again, so later tests in the same process do not continue this sequence.
    engine::Random::Seed(5);
    choice = engine::Instantiate(ThimblesViews::MakeChoiceView()).GetComponent<ThimbleBidGameChoiseView>();
    choice->Construct(std::make_shared<FormatController>(), nullptr, std::make_shared<ThimbleGameSO>());
    overlay = engine::Instantiate(ThimblesViews::MakeMainUiView()).GetComponent<ThimblesMainUiView>();
    adapter->bidTable = &bidTable;
    adapter->freeTable = &freeTable;
    adapter->choice = choice;
    adapter->overlay = overlay;
    h.RunFrames(1);
  }
  ~ThimblesGame() override { engine::Random::Seed(1); }

  // Builds a new controller for each call, while the counters it feeds belong to the fixture and
  // keep adding up; a test with several controllers has to clear them. The callbacks capture the
  // fixture, so the controller must not outlive it.
  std::shared_ptr<ThimblesBidController> BidGame() {
    auto game = std::make_shared<ThimblesBidController>(data, adapter, storage, dialogues, nullptr, board);
    // The balance is read when asked, not copied at creation. A currency that is not in the map
    // counts as zero, so an empty map means a player without money.
    game->SetBalanceReader([this](EItemType type) { return balances[type]; });
    game->Begun().Subscribe([this](const EMinigameType&) { ++begun; });
    game->Leaved().Subscribe([this](const engine::rx::Unit&) { ++leaved; });
    game->Ended().Subscribe([this](const MinigameEndedEventData& record) { ended.push_back(record); });
    return game;
  }
  // The player takes the card in front and the size button `size`.
  void ChooseFrontCardAndSize(std::size_t size) {
    // Each step listens once its panel has faded in.
    ASSERT_TRUE(h.RunUntil([&] { return choice->BidTypeRoot()->Group()->interactable; }, 120));
    h.RunFor(0.4);
    // The front card is only predictable because the tests using this helper give the player a
    // single currency.
    choice->BidTypeRoot()->_availableBids.front()->Button->onClick.Invoke();
    ASSERT_TRUE(h.RunUntil([&] { return choice->_bidSizeRoot->interactable; }, 120));
    h.RunFor(0.4);
    choice->_bidSizeButtons[size].Button->onClick.Invoke();
  }
  // False means that the limit ran out before the controller asked for a cup, for example because
  // it stopped at a dialogue.
  bool WaitsForPick() { return h.RunUntil([&] { return table.pick.has_value(); }, 300); }
  // Needs a pending pick, so WaitsForPick must have succeeded first. The frames afterwards give
  // the controller time to open the cup and raise its result.
  void Pick(std::int32_t cup) {
    table.pick->TrySetResult(cup);
    h.RunFrames(20);
  }

  testing_support::Harness h;
  ThimbleBidGameChoiseView* choice = nullptr;
  ThimblesMainUiView* overlay = nullptr;
  // Declared above the two tables because they keep a reference to it.
  TableRecord table;
  RecordingBidTable bidTable{table};
  RecordingFreeTable freeTable{table};
  std::shared_ptr<FixedAdapter> adapter = std::make_shared<FixedAdapter>();
  std::shared_ptr<ThimblesMinigameDataProvider> data = std::make_shared<ThimblesMinigameDataProvider>(nullptr);
  std::shared_ptr<ThimblesGameStorage> storage = std::make_shared<ThimblesGameStorage>();
  std::shared_ptr<ScriptedDialogues> dialogues = std::make_shared<ScriptedDialogues>();
  std::shared_ptr<ReadyBoard> board = std::make_shared<ReadyBoard>();
  std::map<EItemType, std::int32_t> balances;
  int begun = 0;
  int leaved = 0;
  std::vector<MinigameEndedEventData> ended;
};

TEST_F(ThimblesGame, OnlyCurrenciesWithABalanceAreOfferedAndCounted) {
  data->SetRows({BidRow("RUB", "small", 0.1f, 2, 5, 5), BidRow("USD", "small", 0.1f, 2, 5, 5),
                 BidRow("Seeds", "small", 0.1f, 2, 5, 5)},
                {});
  balances = {{EItemType::RUB, 0}, {EItemType::USD, 5}, {EItemType::Seeds, 0}};
  // Marks the introduction as seen; otherwise the game would wait for its dialogue before showing
  // the choice.
  storage->SetThimblesOpened(true);
  auto game = BidGame();
  game->Open();
  ASSERT_TRUE(h.RunUntil([&] { return choice->BidTypeRoot()->Group()->interactable; }, 120));
  ASSERT_EQ(choice->BidTypeRoot()->_availableBids.size(), 1u);
  EXPECT_EQ(choice->BidTypeRoot()->_availableBids.front()->BidType, EBidType::USD);
  int shown = 0;
  // The panel holds counters for other currencies as well, so the test counts the active ones
  // instead of the list's length.
  for (const BidCounterInfo& row : choice->_bidCounterinfos)
    if (row.BidCounterView->gameObject().activeSelf()) {
      ++shown;
      EXPECT_EQ(row.BidType, EBidType::USD);
      EXPECT_EQ(row.BidCounterView->_count->text(), "5");
    }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialogues->opened, 0) << "the intro was finished before";
  // 10 % of 5 is no stake: the only size button cannot be pressed.
  h.RunFor(0.4);
  choice->BidTypeRoot()->_availableBids.front()->Button->onClick.Invoke();
  ASSERT_TRUE(h.RunUntil([&] { return choice->_bidSizeRoot->interactable; }, 120));
  EXPECT_FALSE(choice->_bidSizeButtons[0].Button->interactable());
  // The exit during the choice leaves without a start or a result.
  overlay->_exitButton->onClick.Invoke();
  h.RunFrames(30);
  EXPECT_EQ(leaved, 1);
  // The start is announced only after a bid was chosen, so leaving at this point must not look
  // like a played game.
  EXPECT_EQ(begun, 0);
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(table.shown);
}

// The save flag is still off and the balance map empty, so both dialogues would have a reason to
// appear. Only the one about money does, yet the flag is set all the same. The game stays open
// until that dialogue is finished: Leaved is 0 before and 1 after.
TEST_F(ThimblesGame, WithNoMoneyTheNoMoneyDialogueClosesTheGame) {
  data->SetRows({BidRow("RUB", "small", 0.1f, 2, 5, 5)}, {});
  auto game = BidGame();
  game->Open();
  h.RunFrames(3);
  ASSERT_TRUE(dialogues->open);
  EXPECT_FALSE(dialogues->open->enableBackground);
  EXPECT_EQ(leaved, 0);
  dialogues->Finish();
  h.RunFrames(3);
  EXPECT_TRUE(storage->HasThimblesOpened());
  EXPECT_EQ(leaved, 1);
  EXPECT_EQ(begun, 0);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(dialogues->opened, 1) << "no intro dialogue";
}

// The stake is the share of the balance, truncated; a hit pays (multiplier × stake) − stake and shows the
// whole payout in the counter, a miss takes the same amount, not the stake.
TEST_F(ThimblesGame, TheResultIsTheMultipliedStakeLessTheStakeForAHitAndItsNegativeForAMiss) {
  struct Case {
    std::int32_t balance;
    float percentage;
    float multiplier;
    bool hit;
    std::int32_t amount;
    EMinigameEndOption option;
    // Null skips the check of the counter, which is made for hits only.
    const char* payout;
  };
  // Row one: 10 % of 1234 is 123.4, cut to 123; doubled that is 246 on the counter, less the stake
  // 123. With multiplier 3 a stake of 100 wins 200, and a miss costs 200 as well. With multiplier
  // 1 the difference is 0, and this counts as Lose even when the right cup was picked, although
  // the counter still shows 100.
  const Case cases[] = {{1234, 0.1f, 2, true, 123, EMinigameEndOption::Win, "246"},
                        {1234, 0.1f, 2, false, -123, EMinigameEndOption::Lose, nullptr},
                        {1000, 0.1f, 3, true, 200, EMinigameEndOption::Win, "300"},
                        {1000, 0.1f, 3, false, -200, EMinigameEndOption::Lose, nullptr},
                        {1000, 0.1f, 1, true, 0, EMinigameEndOption::Lose, "100"},
                        {1000, 0.1f, 1, false, 0, EMinigameEndOption::Lose, nullptr}};
  storage->SetThimblesOpened(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.multiplier << (c.hit ? " hit" : " miss"));
    data->SetRows({BidRow("USD", "small", c.percentage, c.multiplier, 5, 5)}, {});
    balances = {{EItemType::USD, c.balance}};
    ended.clear();
    table.spins.clear();
    // An old pick would let WaitsForPick return at once, before the new controller has shuffled.
    table.pick.reset();
    auto game = BidGame();
    game->Open();
    ChooseFrontCardAndSize(0);
    ASSERT_TRUE(WaitsForPick());
    ASSERT_GE(table.winner, 0);
    EXPECT_EQ(table.spins, (std::vector<std::int32_t>{5}));
    const BidCounterView* counter = choice->CounterOf(EBidType::USD);
    // Adding one modulo three always gives another cup: winner 2 leads to cup 0.
    Pick(c.hit ? table.winner : (table.winner + 1) % 3);
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(ended.front().Reward());
    EXPECT_EQ(ended.front().Reward()->ItemType, EItemType::USD);
    // Both ends of the reward's range carry the same number, so the amount is fixed and nothing is
    // left to draw later.
    EXPECT_EQ(ended.front().Reward()->CountMin, c.amount);
    EXPECT_EQ(ended.front().Reward()->CountMax, c.amount);
    EXPECT_EQ(ended.front().EndOption(), c.option);
    EXPECT_EQ(ended.front().Type(), EMinigameType::ThimblesBid);
    EXPECT_EQ(ended.front().details().MinigameType, "ThimblesBid");
    EXPECT_EQ(ended.front().details().Status, engine::Enum::ToString(c.option));
    if (c.payout) {
      EXPECT_EQ(counter->_count->text(), c.payout);
    }
    // The next case opens a new controller on the same panels, so this one is ended first.
    game->Close();
    game->Dispose();
  }
}

// A close during the shuffle ends the attempt: nothing follows when the shuffle and a pick end later, and
// the next open cancels nothing that still runs.
TEST_F(ThimblesGame, AnAttemptClosedDuringTheShuffleRaisesNothingMore) {
  data->SetRows({BidRow("USD", "small", 0.5f, 2, 3, 3)}, {});
  balances = {{EItemType::USD, 100}};
  storage->SetThimblesOpened(true);
  table.holdSpin = true;
  auto game = BidGame();
  game->Open();
  ChooseFrontCardAndSize(0);
  // From here the controller is suspended inside the shuffle, with its start already announced.
  ASSERT_TRUE(h.RunUntil([&] { return table.spinGate.has_value(); }, 300));
  EXPECT_EQ(begun, 1);
  game->Close();
  // No frame has run since the close, so leaving is reported within the call itself.
  EXPECT_EQ(leaved, 1);
  // The table finishes late, as a real animation might. The controller resumes here and has to
  // notice that its attempt is over before asking for a pick.
  table.spinGate->TrySetResult();
  h.RunFrames(10);
  EXPECT_FALSE(table.pick.has_value()) << "the closed attempt asks for no pick";
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(leaved, 1);
}

// With 60 draws over three cups about 20 are expected for each; the bound of 10 leaves room for
// chance but catches a cup that is left out or strongly preferred. The same controller is opened
// again each round, so this also shows that a finished game can be replayed without a close in
// between.
TEST_F(ThimblesGame, TheBallIsDrawnEvenlyOverTheThreeCups) {
  data->SetRows({BidRow("USD", "small", 0.5f, 2, 1, 1)}, {});
  balances = {{EItemType::USD, 100}};
  storage->SetThimblesOpened(true);
  auto game = BidGame();
  std::map<std::int32_t, int> counts;
  for (int attempt = 0; attempt < 60; ++attempt) {
    game->Open();
    ChooseFrontCardAndSize(0);
    ASSERT_TRUE(WaitsForPick());
    ++counts[table.winner];
    // Cup 0 is a hit in some rounds and a miss in others. The balance stays at 100 regardless,
    // because the reader takes it from the test's map, which nothing here changes.
    Pick(0);
    table.pick.reset();
  }
  ASSERT_EQ(counts.size(), 3u);
  for (const auto& [cup, count] : counts) EXPECT_GE(count, 10) << cup;
}

// --- The free game.

class Catalogue final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return static_cast<bool>(WithId(id)); }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  // The one query with real answers; an unknown id gives null, which lets a test offer a prize row
  // that leads to nothing. The remaining queries return empty results.
  RewardContainerPtr WithId(const std::string& id) const override {
    const auto found = rewards.find(id);
    return found == rewards.end() ? nullptr : found->second;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
  std::map<std::string, RewardContainerPtr> rewards;
};

// Adds a catalogue of three prizes to the base fixture, whose constructor has already started the
// harness and wired the tables.
class ThimblesFreeGame : public ThimblesGame {
 protected:
  ThimblesFreeGame() {
    for (const char* id : {"A", "B", "C"}) {
      auto reward = std::make_shared<RewardContainer>();
      reward->Id = id;
      catalogue->rewards[id] = reward;
    }
  }
  std::shared_ptr<ThimblesNoBidController> FreeGame() {
    // The factory holds its own share of the catalogue, so it stays valid whenever the controller
    // first asks for it.
    auto game = std::make_shared<ThimblesNoBidController>(
        data, adapter, engine::di::Lazy<ILootboxDataProvider>([c = catalogue]() -> std::shared_ptr<ILootboxDataProvider> { return c; }),
        storage, dialogues, nullptr, board);
    game->Begun().Subscribe([this](const EMinigameType&) { ++begun; });
    game->Leaved().Subscribe([this](const engine::rx::Unit&) { ++leaved; });
    game->Ended().Subscribe([this](const MinigameEndedEventData& record) { ended.push_back(record); });
    // Done here so that each test gets a controller that is subscribed and set up, and only has to
    // open it.
    game->Setup("en", MinigamesDetails(), "");
    return game;
  }
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
};

// Cup i hides prize shuffled[i]: each pick wins the prize the shuffle put under it, always as a win; the
// intro dialogue plays the first time only.
TEST_F(ThimblesFreeGame, ThePickedCupWinsThePrizeTheShufflePutUnderIt) {
  // Only row A has bounds. A swap count from 3 to 6 therefore also shows that the zeros of B and C
  // are not used.
  data->SetRows({}, {FreeRow("A", 3, 6), FreeRow("B"), FreeRow("C")});
  for (std::int32_t pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    ended.clear();
    table.pick.reset();
    auto game = FreeGame();
    game->Open();
    h.RunFrames(2);
    // Only the first round meets the dialogue. The save is shared by all three controllers, so the
    // flag set in round one makes the later ones go straight to the table.
    if (pick == 0) {
      ASSERT_TRUE(dialogues->open);
      EXPECT_EQ(begun, 0);
      dialogues->Finish();
    }
    ASSERT_TRUE(WaitsForPick());
    ASSERT_EQ(table.rewards.size(), 3u);
    EXPECT_GE(table.spins.back(), 3);
    EXPECT_LE(table.spins.back(), 6);
    // Sorted as a copy, because the original order is still needed below. The result 0, 1, 2
    // proves that each prize lies under exactly one cup.
    std::vector<std::int32_t> sorted = table.positions;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2}));
    Pick(pick);
    ASSERT_EQ(ended.size(), 1u);
    const char* ids[] = {"A", "B", "C"};
    ASSERT_TRUE(ended.front().Reward());
    // With the order 2, 0, 1 a pick of cup 0 finds prize index 2 and so wins "C".
    EXPECT_EQ(ended.front().Reward()->Id, ids[table.positions[static_cast<std::size_t>(pick)]]);
    EXPECT_EQ(ended.front().EndOption(), EMinigameEndOption::AlwaysWin);
    EXPECT_EQ(ended.front().details().MinigameType, "ThimblesNoBid");
    EXPECT_EQ(ended.front().details().Status, "AlwaysWin");
    game->Dispose();
  }
  EXPECT_TRUE(storage->HasThimblesOpened());
  EXPECT_EQ(dialogues->opened, 1);
}

TEST_F(ThimblesFreeGame, FewerThanThreeKnownPrizesLeaveWithAnErrorAndNoStart) {
  struct Case {
    std::vector<ThimblesMinigameData> rows;
  };
  // Two ways to fall short: only two rows, or three rows of which "Z" is not in the catalogue. The
  // second shows that prizes are counted after the lookup, not by rows.
  for (const Case& c : {Case{{FreeRow("A"), FreeRow("B")}}, Case{{FreeRow("A"), FreeRow("Z"), FreeRow("C")}}}) {
    engine::LogCapture log;
    data->SetRows({}, c.rows);
    // Leaved adds up over the cases and needs a reset; the start counter does not, as it must stay
    // at zero throughout.
    leaved = 0;
    auto game = FreeGame();
    game->Open();
    h.RunFrames(3);
    EXPECT_EQ(leaved, 1);
    EXPECT_EQ(begun, 0);
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(table.shown);
    EXPECT_TRUE(log.ContainsPart("ThimblesFree")) << log.Dump();
  }
}

TEST_F(ThimblesFreeGame, ACloseDuringTheShuffleEndsTheAttemptOnce) {
  data->SetRows({}, {FreeRow("A", 2, 2), FreeRow("B"), FreeRow("C")});
  // With the introduction marked as seen, no dialogue stands between opening and the shuffle this
  // test waits for.
  storage->SetThimblesOpened(true);
  table.holdSpin = true;
  auto game = FreeGame();
  game->Open();
  ASSERT_TRUE(h.RunUntil([&] { return table.spinGate.has_value(); }, 120));
  game->Close();
  // The shuffle ends after the close. The resumed attempt must neither ask for a pick nor report
  // leaving a second time, and the table has to stay hidden.
  table.spinGate->TrySetResult();
  h.RunFrames(10);
  EXPECT_EQ(leaved, 1);
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(table.pick.has_value());
  EXPECT_FALSE(table.shown);
}

}  // namespace thimbles_game_tests
