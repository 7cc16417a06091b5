/*
 * Drives the lottery minigame's controller, data provider, storage and snapshot codec through the
 * draw, the save, the settlement and the end of a game. A JSON table goes through the provider
 * into the controller; a scripted random value picks the row, and the new weights land in a real
 * storage whose change notifications are counted. In the played tests the wheel's event starts the
 * pull, the recording hub settles it, and the ticket's event ends it. Controller tests call SetUp
 * before they draw or open, and set the script just before the draw it is meant for. The random
 * source is shared by the whole process, so the fixture reseeds it when it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/RewardNode.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/lottery/LotteryBinaryCodec.h"
#include "features/minigames/lottery/LotteryController.h"
#include "features/minigames/lottery/LotteryDataProvider.h"
#include "features/minigames/lottery/LotteryLocationView.h"
#include "features/minigames/lottery/LotteryModel.h"
#include "features/minigames/lottery/LotteryStorage.h"
#include "features/minigames/lottery/LotteryUIController.h"
#include "features/minigames/lottery/LotteryViews.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "features/minigames/tests/MinigameTestDoubles.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IViewProvider.h"

namespace lottery_game_tests {

using minigame_test_doubles::Catalogue;
using minigame_test_doubles::LazyOf;

// Replaces the shared random source with one that plays back these values. A value is r itself on
// the scale of the weights, not a fraction of 1: with a total of 110, 60.5 means r = 60.5.
void Script(std::initializer_list<double> values) {
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(values));
}

// Records the settlements it is asked for: a reward comes back as one node, nothing as none.
class Hub final : public IMinigameHubController {
 public:
  std::vector<MinigameEndedEventData> forced;
  std::vector<EMinigameType> connected;
  engine::Event<> leaved;
  engine::Event<const MinigamesDetails&> results;
  engine::rx::Subject<MinigameEndedEventData> ended;
  engine::rx::Subject<EMinigameType> begun;
  int closes = 0;

  engine::Event<>& OnLeaved() override { return leaved; }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return ended.AsObservable(); }
  engine::rx::Observable<EMinigameType> Begun() override { return begun.AsObservable(); }
  const std::vector<EMinigameType>& ConnectedMinigames() const override { return connected; }
  // Fixed answers keep the hub's own state out of these tests: a start is allowed and the lottery
  // is the current game.
  bool CanStart() const override { return true; }
  std::optional<EMinigameType> CurrentMinigame() const override { return EMinigameType::Lottery; }
  bool IsMenuOpen() const override { return false; }
  void OpenMenu() override {}
  // The record is stored before the reward is looked at, so a loss counts as a settlement too. For
  // a loss the caller gets nullopt, not an empty list, and the controller is expected to turn that
  // into a prize that is present but holds no nodes.
  std::optional<RewardNodeList> ForceEnd(const MinigameEndedEventData& eventData) override {
    forced.push_back(eventData);
    if (!eventData.Reward()) return std::nullopt;
    return RewardNodeList{std::make_shared<RewardNode>(eventData.Reward())};
  }
  void Open(EMinigameType, std::string_view, bool) override {}
  void Retry() override {}
  void Close() override { ++closes; }
  engine::Event<const MinigamesDetails&>& OnMinigamesResultReady() override { return results; }
};

// Serves the views it holds by type; none until set.
class Views final : public IViewProvider {
 public:
  // Keyed by the view's C++ type, and the pointers are not owned. Erasing an entry makes that view
  // unavailable, putting it back makes it available again.
  std::map<std::type_index, engine::Component*> views;
  int requests = 0;

 protected:
  // Counts the request before the lookup, so a miss is counted as well. The returned task is
  // already complete, which means a load needs no waiting time of its own.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    ++requests;
    const auto found = views.find(request.id.type);
    return engine::Task<engine::Component*>::FromResult(found == views.end() ? nullptr : found->second);
  }
  // Goes through the same lookup, so either way of asking adds exactly one to the count.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Reports nothing as cached, so a view can be had only through a counted request.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Runs InitializeConfig before handing the provider over, so a caller can ask for the rows at
// once.
std::shared_ptr<LotteryDataProvider> Provider(std::string payload) {
  auto provider =
      std::make_shared<LotteryDataProvider>(std::make_shared<OneTableConfigs>(ERemoteConfigs::LotteryCards, std::move(payload)));
  provider->InitializeConfig();
  return provider;
}

// A losing row of 60 that never grows and a winning row of 40 that grows by 10.
constexpr const char* kTwoRows =
    R"([{"ID":1,"RewardIds":"","Weight":60,"WeightMod":0},{"ID":2,"RewardIds":"RUB_S","Weight":40,"WeightMod":10}])";

// The controller over a table, the real save, a catalogue, a recording hub and the views it is given.
struct Game {
  // The subscriptions are made here, before SetUp, so the counters also see whatever storage or
  // controller events a test causes while preparing its game.
  explicit Game(std::string payload = kTwoRows) : data(Provider(std::move(payload))) {
    catalogue->ids = {"RUB_S", "USD_S"};
    storage->OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++saves; });
    controller.Begun().Subscribe([this](EMinigameType) { ++begun; });
    controller.Leaved().Subscribe([this](engine::rx::Unit) { ++leaved; });
    controller.Ended().Subscribe([this](const MinigameEndedEventData& record) { ended.push_back(record); });
  }
  // Reseeds the shared generator, so values scripted by one test do not carry over into the next.
  ~Game() { engine::Random::Seed(1); }

  // A separate step from construction, which lets a test fill the storage or take away a view
  // before the controller is set up.
  void SetUp() {
    MinigamesDetails details;
    details.Source = "Map";
    controller.Setup("English", details, "Not this time!");
  }

  std::shared_ptr<LotteryModel> model = std::make_shared<LotteryModel>();
  std::shared_ptr<LotteryDataProvider> data;
  std::shared_ptr<LotteryStorage> storage = std::make_shared<LotteryStorage>();
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>(EItemType::RUB, 500);
  std::shared_ptr<Hub> hub = std::make_shared<Hub>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  // Declared after the objects it is built from, because members are initialized in declaration
  // order; moving it above them would pass it pointers that are not yet constructed.
  LotteryController controller{views, model, data, storage, LazyOf<ILootboxDataProvider>(catalogue),
                               LazyOf<IMinigameHubController>(hub), nullptr, nullptr};
  int saves = 0;
  int begun = 0;
  int leaved = 0;
  std::vector<MinigameEndedEventData> ended;
};

// A game whose views are the shipped templates, running on the harness.
struct PlayedGame : Game {
  // The harness has to boot before the templates are instantiated. It is a member of the derived
  // type, so it is destroyed before the controller and the rest of the base.
  explicit PlayedGame(std::string payload = kTwoRows) : Game(std::move(payload)) {
    h.Boot();
    location = engine::Instantiate(LotteryViews::MakeLocation()).GetComponent<LotteryLocationView>();
    wheel = engine::Instantiate(LotteryViews::MakeWheel()).GetComponent<LotteryWheelView>();
    ticket = engine::Instantiate(LotteryViews::MakeErasableTicket()).GetComponent<ErasableTicketView>();
    // The key must be the exact type the view is requested by, otherwise the lookup gives null and
    // the controller leaves the game.
    views->views[typeid(LotteryLocationView)] = location;
    views->views[typeid(LotteryWheelView)] = wheel;
    views->views[typeid(ErasableTicketView)] = ticket;
  }
  testing_support::Harness h;
  LotteryLocationView* location = nullptr;
  LotteryWheelView* wheel = nullptr;
  ErasableTicketView* ticket = nullptr;
};

// The weight starts at -1, a value no test expects, so a missing entry also fails the caller's
// comparison. EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns
// a value.
float Saved(const LotteryStorage& storage, std::int32_t id) {
  float weight = -1;
  EXPECT_TRUE(storage.TryGetCurrentWeight(id, weight)) << "no saved weight for " << id;
  return weight;
}

// The draw over the running sums: r on a sum takes the earlier row, the drawn row falls back to its base
// weight and the others grow by their increments, which the next draw uses.
TEST(LotteryGameTest, TheDrawUsesTheCurrentWeightsAndTheUndrawnRowsGrow) {
  Game game;
  game.SetUp();
  // The running sums are 60 and 100. Since r = 60 is not above the first sum, row 1 is drawn;
  // saving then puts row 1 at its base 60 and row 2 at 40 + 10 = 50.
  Script({60});
  std::optional<LotteryTicketData> drawn = game.controller.RollTicket();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->ID, 1) << "r on the first running sum draws the first row";
  game.controller.SaveWeights(*drawn);
  EXPECT_EQ(Saved(*game.storage, 1), 60);
  EXPECT_EQ(Saved(*game.storage, 2), 50);
  EXPECT_EQ(game.storage->LastResultTicketId(), 1);
  // One save for the roll and the weights together: neither SetUp nor RollTicket saves by itself.
  EXPECT_EQ(game.saves, 1);

  // Now the total is 110 and the winning row takes (60, 110].
  Script({60.5});
  drawn = game.controller.RollTicket();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->ID, 2);
  game.controller.SaveWeights(*drawn);
  EXPECT_EQ(Saved(*game.storage, 1), 60) << "a row without increment keeps its weight";
  EXPECT_EQ(Saved(*game.storage, 2), 40);
  // Row 2 fell back to 40, so the total is 100 again and r = 100 equals the last sum. An exclusive
  // comparison there would find no row.
  Script({100});
  EXPECT_EQ(game.controller.RollTicket()->ID, 2) << "the top of the range draws the last row";
}

TEST(LotteryGameTest, NegativeWeightsAndIncrementsCountAsZero) {
  // The weights count as 0 and 10, so the running sums are 0 and 10 and r = 0 fits the first.
  // Saving puts drawn row 1 at its base, counted as 0, without its increment of 3; row 2 stays at
  // 10 because -4 adds nothing.
  Game game(R"([{"ID":1,"RewardIds":"","Weight":-5,"WeightMod":3},{"ID":2,"RewardIds":"RUB_S","Weight":10,"WeightMod":-4}])");
  game.SetUp();
  Script({0});
  std::optional<LotteryTicketData> drawn = game.controller.RollTicket();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->ID, 1) << "a row of weight 0 holds r = 0";
  game.controller.SaveWeights(*drawn);
  EXPECT_EQ(Saved(*game.storage, 1), 0);
  EXPECT_EQ(Saved(*game.storage, 2), 10);
}

// The saved map is replaced as a whole: a row gone from the table loses its weight, a new one starts at its
// base weight.
TEST(LotteryGameTest, ARemovedRowLosesItsWeightAndANewOneStartsAtItsBase) {
  Game game(R"([{"ID":2,"RewardIds":"RUB_S","Weight":40,"WeightMod":10},{"ID":3,"RewardIds":"USD_S","Weight":30,"WeightMod":5}])");
  // Set before SetUp to act as the save of an earlier table that had rows 1 and 2.
  game.storage->SetRollResult(1, engine::DateTime::MinValue(), {{1, 70}, {2, 55}});
  game.SetUp();
  EXPECT_EQ(game.controller.CurrentWeight(game.model->LotteryWeithedTickets[0]), 55);
  EXPECT_EQ(game.controller.CurrentWeight(game.model->LotteryWeithedTickets[1]), 30);
  // Row 2 counts as drawn and goes to its base 40, not on from the saved 55. Row 3 has no saved
  // weight, so it grows from its base: 30 + 5 = 35.
  game.controller.SaveWeights(game.model->LotteryWeithedTickets[0]);
  EXPECT_EQ(game.storage->CurrentWeightsByTicketId(), (ILotteryStorage::Weights{{2, 40}, {3, 35}}));
}

TEST(LotteryGameTest, NothingToDrawLogsItsErrorAndGivesNone) {
  struct Case {
    const char* payload;
    const char* error;
  };
  // Two different ways to have nothing to draw. In the first table the increment of 4 does not
  // help, because increments are added when a draw is saved, and here no draw succeeds.
  for (const Case& c :
       {Case{R"([{"ID":1,"RewardIds":"","Weight":0},{"ID":2,"RewardIds":"RUB_S","Weight":0,"WeightMod":4}])",
             "Total Weights for lottery tickets it's 0! It's could be error in configs"},
        Case{"[]", "LotteryModel cannot get tickets from _dataProvider. The collection is empty!"}}) {
    // Created before the game so that errors logged during construction or setup are caught too,
    // and anew for each case so that one case cannot pass on the other's message.
    engine::LogCapture log;
    Game game(c.payload);
    game.SetUp();
    EXPECT_FALSE(game.controller.RollTicket());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.payload;
  }
}

// With all weights 0 the pull draws nothing: the game is left with the errors, no weight is saved and no
// ticket is spent.
TEST(LotteryGameTest, APullThatDrawsNothingLeavesTheGameWithTheSaveUnchanged) {
  engine::LogCapture log;
  PlayedGame game(R"([{"ID":1,"RewardIds":"","Weight":0},{"ID":2,"RewardIds":"RUB_S","Weight":0}])");
  game.SetUp();
  game.controller.Open();
  // Gives the views time to load and the opening time to finish; the pull below is meaningful only
  // once the game has begun.
  game.h.RunFor(1.5);
  ASSERT_EQ(game.begun, 1);
  game.wheel->TicketSelected.Raise(7);
  game.h.RunFor(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Total Weights for lottery tickets it's 0! It's could be error in configs"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Lottery: ticket roll failed."));
  EXPECT_EQ(game.saves, 0);
  EXPECT_TRUE(game.hub->forced.empty());
  EXPECT_EQ(game.leaved, 1);
  EXPECT_FALSE(game.location->gameObject().activeSelf());
  // No value at all, unlike a lost game, which leaves a present but empty list.
  EXPECT_FALSE(game.controller.AlreadyDepositedPrize());
}

// The pull saves the weights and selects the ticket at once; after the camera reaches the scratching spot
// the hub settles the game (the ticket spent, the prize granted) and the ticket shows the pulled design;
// only the scratch ends the game.
TEST(LotteryGameTest, APullSavesAtOnceSettlesBeforeTheScratchAndTheScratchEndsTheGame) {
  struct Case {
    double r;
    EMinigameEndOption option;
    bool rewarded;
  };
  // With sums 60 and 100, r = 80 draws the winning row 2 and r = 10 the losing row 1.
  for (const Case& c : {Case{80, EMinigameEndOption::Win, true}, Case{10, EMinigameEndOption::Lose, false}}) {
    PlayedGame game;
    game.SetUp();
    game.controller.Open();
    game.h.RunFor(1.5);
    ASSERT_EQ(game.begun, 1);
    EXPECT_TRUE(game.wheel->gameObject().activeSelf());
    EXPECT_FALSE(game.ticket->gameObject().activeSelf());

    // Set after the opening, right before the pull, so the draw is the first to take from the
    // script.
    Script({c.r});
    game.wheel->TicketSelected.Raise(13);
    // The draw has already run inside Raise, and the script held just one value. Reseeding here
    // lets later random calls work without it.
    engine::Random::Seed(3);
    EXPECT_EQ(game.saves, 1) << "saved at the pull";
    EXPECT_EQ(game.model->SelectedTicketNumber, 13);
    EXPECT_TRUE(game.hub->forced.empty()) << "the camera moves first";
    game.h.RunFor(2);
    ASSERT_EQ(game.hub->forced.size(), 1u);
    EXPECT_EQ(game.hub->forced.front().EndOption(), c.option);
    EXPECT_EQ(static_cast<bool>(game.hub->forced.front().Reward()), c.rewarded);
    EXPECT_EQ(game.hub->forced.front().details().MinigameType, "Lottery");
    ASSERT_TRUE(game.controller.AlreadyDepositedPrize()) << "present even for a loss";
    EXPECT_EQ(game.controller.AlreadyDepositedPrize()->size(), c.rewarded ? 1u : 0u);
    EXPECT_TRUE(game.ticket->gameObject().activeSelf());
    EXPECT_FALSE(game.wheel->gameObject().activeSelf());
    EXPECT_TRUE(game.ended.empty());

    // Raised directly in place of real scratching, so this test does not depend on the erasable
    // layer.
    game.ticket->OnErasedEnough.Raise();
    game.h.RunFor(4);
    ASSERT_EQ(game.ended.size(), 1u);
    EXPECT_EQ(game.ended.front().EndOption(), c.option);
    EXPECT_EQ(game.ended.front().details().Status, c.option == EMinigameEndOption::Win ? "Win" : "Lose");
    // The count is still 1 after the scratch: ending the game reports the result but does not ask
    // the hub to settle again, which would grant the prize twice.
    EXPECT_EQ(game.hub->forced.size(), 1u) << "one settlement a game";
  }
}

TEST(LotteryGameTest, RestartPlaysAsOpenAndCloseBeforeTheViewsDoesNothing) {
  // Neither set up nor opened, so Close has no views to hide, and it must not raise Leaved or
  // start a load.
  Game unloaded;
  unloaded.controller.Close();
  EXPECT_EQ(unloaded.leaved, 0);
  EXPECT_EQ(unloaded.views->requests, 0);

  PlayedGame game;
  game.SetUp();
  game.controller.RestartGame();
  game.h.RunFor(1.5);
  EXPECT_EQ(game.begun, 1);
  EXPECT_TRUE(game.location->gameObject().activeSelf());
  game.controller.Close();
  EXPECT_EQ(game.leaved, 1);
  EXPECT_FALSE(game.location->gameObject().activeSelf());
  EXPECT_FALSE(game.wheel->gameObject().activeSelf());
}

// A missing view leaves the game with the warning, and the next open asks again.
TEST(LotteryGameTest, AMissingViewLeavesTheGameAndTheNextOpenLoadsAgain) {
  engine::LogCapture log;
  PlayedGame game;
  game.views->views.erase(typeid(LotteryWheelView));
  game.SetUp();
  game.controller.Open();
  // Two frames are enough because the provider answers with completed tasks.
  game.h.RunFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[LotteryController] Lottery views unavailable (offline?), leaving the minigame."));
  EXPECT_EQ(game.leaved, 1);
  EXPECT_EQ(game.begun, 0);
  // The missing wheel is the second view asked for, so the third is not requested.
  EXPECT_EQ(game.views->requests, 2) << "the load stops at the first missing view";
  game.views->views[typeid(LotteryWheelView)] = game.wheel;
  game.controller.Open();
  game.h.RunFor(1.5);
  EXPECT_EQ(game.begun, 1);
}

TEST(LotteryGameTest, TheOverlayChancesComeFromTheBaseWeightsOfTheFirstLosingRow) {
  struct Case {
    std::vector<LotteryTicketData> rows;
    const char* win;
    const char* lose;
  };
  const auto row = [](int id, const char* reward, int weight) { return LotteryTicketData{id, reward, weight, 0}; };
  // The losing share is the first losing row's weight over the total, and the rest counts as
  // winning. So 20, 20 and 60 give 20% against 80%, with the second losing row inside the winning
  // share. For 1 and 7 the exact shares are 12.5 and 87.5, shown as 12% and 88%, which still add
  // up to 100. Without a losing row the chance to win is 100%; a total of 0 or an empty table
  // gives 0% for both.
  for (const Case& c : {Case{{row(1, "", 60), row(2, "RUB_S", 40)}, "40%", "60%"},
                        Case{{row(1, "", 1), row(2, "RUB_S", 7)}, "88%", "12%"},
                        Case{{row(1, "RUB_S", 3), row(2, "USD_S", 5)}, "100%", "0%"},
                        Case{{row(1, "", 20), row(2, "", 20), row(3, "RUB_S", 60)}, "80%", "20%"},
                        Case{{row(1, "", 0), row(2, "RUB_S", -3)}, "0%", "0%"},
                        Case{{}, "0%", "0%"}}) {
    const auto [win, lose] = LotteryUIController::Chances(c.rows);
    EXPECT_EQ(win, c.win);
    EXPECT_EQ(lose, c.lose);
  }
}

TEST(LotteryDataTest, TheTableIsReadInOrderAndASecondRowOfAnIdIsSkipped) {
  // Must exist before Provider is called, since the skipped row is reported while the table is
  // being read.
  engine::LogCapture log;
  auto provider = Provider(
      R"([{"ID":4,"RewardIds":"RUB_S","Weight":10,"WeightMod":2},{"ID":1,"RewardIds":"","Weight":40},)"
      R"({"ID":4,"RewardIds":"USD_S","Weight":5}])");
  const std::vector<LotteryTicketData> rows = provider->GetAllTickets();
  ASSERT_EQ(rows.size(), 2u);
  // Rows keep the order of the table and are not sorted by ID. The order matters to the draw,
  // which walks the running sums from the first row on.
  EXPECT_EQ(rows[0], (LotteryTicketData{4, "RUB_S", 10, 2}));
  EXPECT_EQ(rows[1], (LotteryTicketData{1, "", 40, 0})) << "an absent increment is 0";
  // The first row of the ID wins, so the later USD_S row does not replace its reward.
  EXPECT_EQ(provider->GetRewardId(4), "RUB_S");
  // An unknown ID gives an empty string, the same as a losing row, so this result alone cannot
  // tell the two apart.
  EXPECT_EQ(provider->GetRewardId(9), "");
  EXPECT_TRUE(log.ContainsPart("A second LotteryCards row of ID 4 is skipped"));

  // The snapshot codec keeps every field.
  LotteryBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The static cast is not checked at run time: the type named here must match the vector type
  // whose address was given to Write.
  const auto read = std::static_pointer_cast<const std::vector<LotteryTicketData>>(codec.Read(reader));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, rows);
}

TEST(LotteryStorageTest, TheRollResultReplacesTheMapWithOneSaveAndARemovalSavesOnlyWhenItRemoves) {
  LotteryStorage storage;
  int saves = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  EXPECT_EQ(storage.LastResultTicketId(), -1);
  EXPECT_EQ(storage.LastRollUtc(), engine::DateTime::MinValue());
  // Saves once by itself and leaves an entry for ID 9, which the roll result below must drop.
  storage.SetCurrentWeight(9, 3);
  const engine::DateTime when(2026, 12, 31, 1, 2, 3, 0, engine::DateTimeKind::Utc);
  storage.SetRollResult(2, when, {{1, 60}, {2, 40}});
  // One save from SetCurrentWeight and one from SetRollResult, although the latter changes the
  // ticket, the time and the whole map.
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(storage.CurrentWeightsByTicketId(), (ILotteryStorage::Weights{{1, 60}, {2, 40}}));
  EXPECT_EQ(storage.LastResultTicketId(), 2);
  EXPECT_EQ(storage.LastRollUtc(), when);
  // ID 7 is not in the map, so nothing changes and the count stays at 2.
  storage.RemoveCurrentWeight(7);
  EXPECT_EQ(saves, 2);
  storage.RemoveCurrentWeight(1);
  EXPECT_EQ(saves, 3);
  float weight = 0;
  EXPECT_FALSE(storage.TryGetCurrentWeight(1, weight));
}

}  // namespace lottery_game_tests
