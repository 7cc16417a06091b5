/*
 * Runs the real MinigameHubController against in-memory fakes and checks its cycle of becoming
 * ready, opening a game, settling the attempt, retrying and closing. The fakes whose calls matter
 * write into one shared Log, so a single comparison checks both which calls were made and their
 * order across tickets, games, rewards, menu, focus and slots. Build wires the fakes into a hub,
 * and Start also meets the readiness conditions and empties the log. A test then opens a game
 * through the hub and calls End on the fake game; the hub's reaction shows in the log, the balance
 * and the hub's own streams.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/IBoardHud.h"
#include "content/IDemandLoader.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/RewardNode.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMiniGamesMenuView.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameController.h"
#include "features/minigames/IMinigameHubViews.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/ILocationFocusController.h"
#include "features/minigames/MinigameHubController.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace minigame_hub_tests {

using Log = std::vector<std::string>;

// The dash stands for an absent value, so a log line tells a missing source from an empty one.
std::string Text(const std::optional<std::string>& text) {
  return text.value_or("-");
}

class Rows final : public IMiniGamesDataProvider {
 public:
  // The widget test relies on this cap: the timer shows at 1 ticket and is hidden at 5.
  std::int32_t GetMaxTickets() const override { return 5; }
  std::int32_t GetDailyTickets() const override { return 3; }
  std::int32_t GetMinigameTileReplaceChance() const override { return 30; }
  std::int32_t GetDailyAdvertismentGames() const override { return 3; }
  std::int32_t TicketsByAd() const override { return 1; }
  const std::vector<MiniGamesMapSpawnData>& GetWeightForMiniGameType() const override { return spawn; }
  std::vector<MiniGamesMapSpawnData> spawn;
};

// A balance in memory; each change is written to the shared log with its context.
class Tickets final : public IMinigameTicketsController {
 public:
  explicit Tickets(Log& log) : log(log) {}
  void AddTicket(std::int32_t amount, const CurrencyOpArgs* args) override {
    count += amount;
    // With args the line ends in the mechanic and its detail, as in "ticket +1 Map/Chance";
    // without them it stops at the amount.
    log.push_back("ticket +" + std::to_string(amount) +
                  (args ? " " + args->MechanicNameText() + "/" + args->MechanicDetailText() : std::string()));
  }
  void AddTicketForAd(EMechanicDetail) override {}
  void RemoveTicket(std::int32_t amount) override {
    // The balance stops at zero while the log shows the amount asked for. Removing 1 from 0 leaves
    // 0 and still logs "ticket -1", so a second charge on an empty balance can be seen only in the
    // log.
    count = std::max(0, count - amount);
    log.push_back("ticket -" + std::to_string(amount));
  }
  std::int32_t GetTickets() const override { return count; }
  void SetTimeBeforeNextTicket(engine::TimeSpan) override {}
  void StartTimer() override {}
  bool AdTicketsAvailable() override { return false; }
  // The wait is fixed and never runs out, so whether the widget shows its timer depends on the
  // ticket count alone.
  engine::TimeSpan GetTimeUntilNextTicket() const override { return engine::TimeSpan::FromHours(7); }
  Log& log;
  std::int32_t count = 0;
};

class Menu final : public IMiniGamesMenuView {
 public:
  explicit Menu(Log& log) : log(log) {}
  engine::rx::Observable<EMinigameType> OnMiniGameSelected() override { return selected.AsObservable(); }
  bool IsMenuOpen() const override { return open; }
  void OpenMenu() override {
    open = true;
    log.push_back("menu open");
  }
  void CloseMenu(bool restoreTilePanel) override {
    open = false;
    // The two texts differ because the flag matters: the panel comes back when no game follows,
    // and not when the choice leads into a game.
    log.push_back(restoreTilePanel ? "menu close, panel back" : "menu close");
  }
  Log& log;
  engine::rx::Subject<EMinigameType> selected;
  bool open = false;
};

// The views load when the test lets them: the first `menuFailures` menu loads and `canvasFailures` canvas
// loads answer nothing. Each load's game time is kept.
class Views final : public IMinigameHubViews {
 public:
  engine::Task<IMiniGamesMenuView*> LoadMenuView() override {
    // The time is taken before the failure check, so failed loads are in the list too: 8 failures
    // and the final success give 9 times and 8 gaps between them.
    menuLoads.push_back(TimeManager::UtcNow());
    if (menuFailures > 0) {
      --menuFailures;
      co_return nullptr;
    }
    co_return menu;
  }
  IMiniGamesTicketsView* TicketsViewOf(IMiniGamesMenuView*) override { return nullptr; }
  engine::Task<bool> LoadWheelCanvas() override {
    ++canvasLoads;
    if (canvasFailures > 0) {
      --canvasFailures;
      co_return false;
    }
    co_return true;
  }
  engine::Task<SlotWidgetView*> LoadWidget() override {
    ++widgetLoads;
    co_return widget;
  }
  IMiniGamesMenuView* menu = nullptr;
  SlotWidgetView* widget = nullptr;
  int menuFailures = 0;
  int canvasFailures = 0;
  std::vector<engine::DateTime> menuLoads;
  int canvasLoads = 0;
  int widgetLoads = 0;
};

// One game: every call it gets is logged under its type; the test ends and leaves its attempts.
class Game final : public IMinigameController {
 public:
  Game(EMinigameType type, Log& log) : type(type), log(log) {}
  engine::rx::Observable<EMinigameType> Begun() override { return begun.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> Leaved() override { return leaved.AsObservable(); }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return ended.AsObservable(); }
  EMinigameType Minigame() const override { return type; }
  void Open() override {
    // The call is logged before begun fires, so what the hub does in response comes after it, as
    // in "Lottery open" followed by "play event Lottery".
    Write("open");
    begun.OnNext(type);
  }
  void RestartGame() override {
    Write("restart");
    begun.OnNext(type);
  }
  void Close() override {
    // Logged before leaved fires, which is why "focus board" follows "Lottery close" in the
    // expected logs.
    Write("close");
    leaved.OnNext();
  }
  // An absent value and an empty list mean different things. Absent is an attempt not settled yet,
  // which the hub charges and claims at its end; an empty list is an attempt settled early with
  // nothing granted.
  std::optional<RewardNodeList> AlreadyDepositedPrize() const override { return deposited; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override {
    Write("setup " + Text(details.Source) + " " + language + " '" + loseText + "'");
    // Kept so that End can hand the same details back. This is how the source given to Open, such
    // as "Map", reaches the result stream.
    this->details = details;
  }
  // Plays the part of a finished attempt: a reward makes it a win and null makes it a loss.
  void End(std::shared_ptr<const RewardContainer> reward) {
    // Worked out before the move below, which empties reward; inside the same call the order in
    // which arguments are evaluated is not fixed.
    const EMinigameEndOption option = reward ? EMinigameEndOption::Win : EMinigameEndOption::Lose;
    ended.OnNext(MinigameEndedEventData(std::move(reward), option, type, details));
  }
  void Write(const std::string& what) { log.push_back(engine::Enum::ToString(type) + " " + what); }

  EMinigameType type;
  Log& log;
  engine::rx::Subject<EMinigameType> begun;
  engine::rx::Subject<engine::rx::Unit> leaved;
  engine::rx::Subject<MinigameEndedEventData> ended;
  std::optional<RewardNodeList> deposited;
  MinigamesDetails details;
};

// Claims give a root with one drawn child; a failing claim throws.
class Rewards final : public IRewardController {
 public:
  explicit Rewards(Log& log) : log(log) {}
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // Of the Claim overloads this is the one that logs and grants; the others return nothing. A
  // claim routed through one of them would therefore show up as a missing "claim" line.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args, const std::vector<CurrencyOpArgs>*,
                      bool silent) override {
    // Written before the throw, so a failed claim still leaves its line and a test can see that it
    // was tried after the ticket was spent.
    log.push_back("claim " + reward->Id + " " + args.MechanicNameText() + "/" + args.MechanicDetailText() + " " +
                  Text(args.ObjectName) + (silent ? " silent" : ""));
    if (fail) throw std::runtime_error("the reward table is gone");
    auto child = std::make_shared<RewardNode>(reward);
    // Root and child carry the same reward. Flattened they are 2 nodes, the size the tests expect
    // from FinalRewards.
    return std::make_shared<RewardNode>(reward, std::make_shared<RewardNodeList>(RewardNodeList{child}));
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  Log& log;
  engine::Event<const RewardContainerPtr&> received;
  bool fail = false;
};

class Details final : public IRewardPopupDetails {
 public:
  std::shared_ptr<const ElementUIStylePreset> GetColorScheme(EColorPreset) override { return nullptr; }
  ResultViewData CreateRewardViewData(EColorPreset, std::string_view, std::string_view) override { return {}; }
  ResultViewData CreateRewardViewDataWithRandomLoseTitle(EColorPreset, std::string_view) override { return {}; }
  ResultViewData CreateForReward(const RewardContainer*) override { return {}; }
  // A fixed title keeps the setup lines predictable. The key below has a different text, so a
  // setup line would show it if the key were passed to the game instead of the title.
  std::string GetRandomLoseTitle() override { return "Not this time"; }
  std::string GetRandomLoseTitleKey() override { return "Lottery/lose_3"; }
};

class Focus final : public ILocationFocusController {
 public:
  explicit Focus(Log& log) : log(log) {}
  void FocusToMinigame(EMinigameType type) override { log.push_back("focus " + engine::Enum::ToString(type)); }
  void FocusToVovurido() override { log.push_back("focus board"); }
  Log& log;
};

class Slots final : public IWidgetSlotsController {
 public:
  explicit Slots(Log& log) : log(log) {}
  // The log line follows accept alone, while the answer also needs a view, so a null view is
  // turned down.
  bool TryPlace(const std::string& slotId, engine::Transform* view) override {
    log.push_back((accept ? "placed " : "refused ") + slotId);
    return accept && view;
  }
  void SetActive(const std::string&, bool) override {}
  void Remove(const std::string& slotId) override { log.push_back("removed " + slotId); }
  Log& log;
  bool accept = true;
};

// Runs the open action once the readiness test holds, checking each frame, as the loader does over its
// spinner; the labels asked for are kept.
class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { return engine::CompletedTask(); }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    return engine::CompletedTask();
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    return engine::CompletedTask();
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override {
    // Stored before the wait, so the labels can be read even while the open is still pending.
    this->labels = labels;
    // An empty readiness test counts as ready, and the open action then runs without waiting.
    if (isReady) {
      engine::Wait ready = engine::WaitUntil(isReady);
      co_await ready;
    }
    if (open) open();
  }
  std::vector<std::string> labels;
};

class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return exists; }
  bool HudExists() const override { return exists; }
  bool IsState(EGameUIState) const override { return false; }
  // There is no event to subscribe to until the HUD exists, so the hub can attach its handler only
  // after that. It is the address of a member, so it stays the same for as long as this fake
  // lives.
  engine::Event<EGameUIState>* StateChanged() override { return exists ? &changed : nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  engine::Event<EGameUIState> changed;
  bool exists = false;
};

class BoardHud final : public testing_support::BoardHudStub {
 public:
  explicit BoardHud(Log& log) : log(log) {}
  void NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) override {
    // Only the ticket part of the price is written, as in "not enough 1 ticket for Minigame".
    log.push_back("not enough " + std::to_string(price.Get(EItemType::MinigameHubTickets).amount) + " ticket for " + goal);
  }
  Log& log;
};

// One flag answers the three readiness questions together, so these tests do not show which of
// them the hub asks.
class Board final : public IMinigameBoard {
 public:
  bool HasGame() const override { return ready; }
  bool IsGameReady() const override { return ready; }
  bool IsLoadReady() const override { return ready; }
  engine::Event<>* LapCompleted() override { return nullptr; }
  std::int32_t ChanceTileCount() const override { return 0; }
  void ChangeToChance(std::int32_t) override {}
  void ChangeToMinigame(std::int32_t, EMinigameType) override {}
  bool ready = false;
};

// The id is what tells prizes apart in the log; the item type is the same for all of them.
std::shared_ptr<const RewardContainer> Prize(const std::string& id) {
  auto prize = std::make_shared<RewardContainer>();
  prize->Id = id;
  prize->ItemType = EItemType::RUB;
  return prize;
}

// A hub over three fake games (the lottery, the wheel and the bid thimbles), on the virtual clock. `Start`
// brings the HUD, the game and the content up; the views load at once unless the test says otherwise.
class HubTest : public ::testing::Test {
 protected:
  HubTest() : harness(0.05) {
    // TimeManager holds static state shared by all tests, so it is reset here and again in the
    // destructor to keep one test's clock out of the next.
    TimeManager::ResetForTests();
    views->menu = &menu;
    // ThimblesNoBid is left out on purpose: the test of an open without a game needs a type the
    // hub does not know.
    for (EMinigameType type : {EMinigameType::Lottery, EMinigameType::FortuneWheel, EMinigameType::ThimblesBid})
      games.push_back(std::make_shared<Game>(type, log));
    auto& widgetObject = engine::GameObject::CreateUI("MinigamesWidget");
    // The widget is put together by hand, with its counter and timer fields set directly, so the
    // tests can read the text and the active flag that the hub writes.
    widget = &widgetObject.AddComponent<SlotWidgetView>();
    auto& counter = engine::GameObject::CreateUI("Counter", &widgetObject.transform());
    widget->_counterRoot = &counter;
    widget->_counterText = &counter.AddComponent<engine::ui::Text>();
    widget->_timerRoot = &engine::GameObject::CreateUI("Timer", &widgetObject.transform());
    views->widget = widget;
    // The subscription is static and its handler uses this fixture, so the destructor has to
    // remove it; otherwise a later play event would call into a destroyed object.
    MEvent::Subscribe<PlayEvent_PlayMinigames>(this, [this](const PlayEvent_PlayMinigames& e) {
      log.push_back("play event " + engine::Enum::ToString(e.minigameType));
    });
  }
  ~HubTest() override {
    // The hub may be null when a test fails before Build. A test may also have disposed it
    // already, as the widget test does at its end, so Dispose has to bear being called twice.
    if (hub) hub->Dispose();
    MEvent::Unsubscribe<PlayEvent_PlayMinigames>(this);
    TimeManager::ResetForTests();
  }

  // The lambdas copy the shared pointers, so the lazy services stay alive with the hub. It can be
  // called again within a test to put a second hub over the same fakes, as the widget test does.
  void Build() {
    auto list = std::make_shared<engine::di::List<IMinigameController>>(games.begin(), games.end());
    hub = std::make_shared<MinigameHubController>(
        tickets, views, engine::di::Lazy<IRewardPopupDetails>([d = details]() -> std::shared_ptr<IRewardPopupDetails> {
          return d;
        }),
        engine::di::Lazy<IRewardController>([r = rewards]() -> std::shared_ptr<IRewardController> { return r; }),
        engine::di::Lazy<engine::di::List<IMinigameController>>([list] { return *list; }), slots, rows,
        localization, focus, assets, loader, hud,
        engine::di::Lazy<IBoardHud>([b = boardHud]() -> std::shared_ptr<IBoardHud> { return b; }), board);
    hub->Initialize();
  }

  // Must be the first step of a test that expects a ready hub. The flags are raised only after
  // Build, so the hub sees them change, as it would while the game is loading.
  void Start() {
    Build();
    hud->exists = true;
    board->ready = true;
    // In a test that calls Start twice the group is already complete the second time, which
    // TrySetResult accepts.
    assets->group.TrySetResult();
    ASSERT_TRUE(harness.RunUntil([this] { return hub->IsReady(); }));
    // Drops what was logged on the way to readiness, such as "placed Minigames", so a test
    // compares only its own actions.
    log.clear();
  }

  // Throws for an unknown type, so a wrong test stops here with a message instead of using a null
  // game.
  Game& GameOf(EMinigameType type) {
    for (const auto& game : games)
      if (game->type == type) return *game;
    throw std::logic_error("no such game");
  }

  testing_support::Harness harness;
  // Declared before the fakes because they keep a reference to it: it has to be built before them
  // and destroyed after them.
  Log log;
  Menu menu{log};
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::vector<std::shared_ptr<Game>> games;
  std::shared_ptr<Tickets> tickets = std::make_shared<Tickets>(log);
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>(log);
  std::shared_ptr<Details> details = std::make_shared<Details>();
  std::shared_ptr<Focus> focus = std::make_shared<Focus>(log);
  std::shared_ptr<Slots> slots = std::make_shared<Slots>(log);
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<FakeLocalization> localization =
      std::make_shared<FakeLocalization>();
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<BoardHud> boardHud = std::make_shared<BoardHud>(log);
  std::shared_ptr<Board> board = std::make_shared<Board>();
  SlotWidgetView* widget = nullptr;
  // The last member, so it is the first to be destroyed, while the fakes it was given still exist.
  std::shared_ptr<MinigameHubController> hub;
};

// The widget comes with the HUD; the hub is ready only after the game, the content group and both views,
// and the menu's failed loads are retried 1, 2, 4 ... seconds apart up to a minute. A tap on the widget
// before then opens the menu once the hub is ready.
TEST_F(HubTest, ReadinessWaitsForTheHudTheGameTheGroupAndBothViewsWithBackOff) {
  views->menuFailures = 8;
  views->canvasFailures = 1;
  Build();
  // The games are connected as soon as the hub is initialized, in the order they were given, long
  // before it is ready.
  EXPECT_EQ(hub->ConnectedMinigames(), (std::vector<EMinigameType>{EMinigameType::Lottery, EMinigameType::FortuneWheel,
                                                                     EMinigameType::ThimblesBid}));
  harness.RunFrames(10);
  EXPECT_EQ(views->widgetLoads, 0) << "no widget before the HUD";
  EXPECT_TRUE(assets->waited.empty()) << "no content wait before the game";

  hud->exists = true;
  harness.RunFrames(3);
  // The widget is placed as soon as the HUD exists, although the game is not ready yet, which is
  // what makes an early tap possible.
  EXPECT_EQ(log, (Log{"placed Minigames"}));
  hub->OnWidgetClicked();

  board->ready = true;
  harness.RunFrames(3);
  EXPECT_EQ(assets->waited, (std::vector<std::string>{"feature_minigames"}));
  EXPECT_TRUE(views->menuLoads.empty()) << "the menu waits for the group";

  assets->group.TrySetResult();
  // The pauses add up to 1 + 2 + 4 + 8 + 16 + 32 + 60 + 60 = 183 seconds of game time, so this
  // wait passes a limit of its own.
  ASSERT_TRUE(harness.RunUntil([this] { return hub->IsReady(); }, 20'000));
  ASSERT_EQ(views->menuLoads.size(), 9u);
  // Doubling 32 would give 64, which the cap cuts to 60; the second 60 shows that the delay stays
  // there.
  const std::vector<double> gaps = {1, 2, 4, 8, 16, 32, 60, 60};
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    SCOPED_TRACE(i);
    // A retry can start only on a frame, so the measured gap is allowed to differ slightly from
    // the planned delay.
    EXPECT_NEAR((views->menuLoads[i + 1] - views->menuLoads[i]).TotalSeconds(), gaps[i], 0.35);
  }
  EXPECT_EQ(views->canvasLoads, 2) << "the canvas is retried too";
  // Gives the loader's wait time to notice that the hub is ready and run the open action.
  harness.RunFrames(2);
  EXPECT_EQ(log, (Log{"placed Minigames", "menu open"})) << "the early tap opened the menu once ready";
  EXPECT_EQ(loader->labels, (std::vector<std::string>{"feature_minigames", "feature_result"}));
  EXPECT_TRUE(hub->IsMenuOpen());
}

// A chance tile's free open at zero tickets adds the ticket it spends: the attempt leaves the balance at 0,
// its reward is claimed silently in the game's context and the result carries the granted tree.
TEST_F(HubTest, FreeOpenAddsTheTicketTheAttemptSpendsAndTheRewardIsClaimedSilently) {
  Start();
  std::vector<MinigameEndedEventData> ended;
  std::vector<EMinigameType> begun;
  std::vector<std::string> resultSources;
  hub->Ended().Subscribe([&](const MinigameEndedEventData& e) { ended.push_back(e); });
  hub->Begun().Subscribe([&](const EMinigameType& t) { begun.push_back(t); });
  hub->OnMinigamesResultReady().Subscribe([&](const MinigamesDetails& d) { resultSources.push_back(Text(d.Source)); });
  int leaves = 0;
  hub->OnLeaved().Subscribe([&] { ++leaves; });

  hub->Open(EMinigameType::Lottery, "Map", true);
  // Open is given a frame before its effects are read, here and in the other tests.
  harness.RunFrames(1);
  // The order matters: the ticket is there before the game is set up, the HUD turns to the game
  // before it opens, and the play event comes once the game has begun.
  EXPECT_EQ(log, (Log{"ticket +1 Map/Chance", "Lottery setup Map English 'Not this time'", "focus Lottery",
                      "Lottery open", "play event Lottery"}));
  EXPECT_EQ(hub->CurrentMinigame(), EMinigameType::Lottery);
  EXPECT_EQ(begun, (std::vector<EMinigameType>{EMinigameType::Lottery}));

  log.clear();
  GameOf(EMinigameType::Lottery).End(Prize("prize_rub"));
  // The ticket is taken when the attempt ends, not when it opens, and before the claim. The
  // balance goes 0 + 1 = 1 at the open and 1 - 1 = 0 here.
  EXPECT_EQ(log, (Log{"ticket -1", "claim prize_rub Minigame/Lottery prize_rub silent"}));
  EXPECT_EQ(tickets->count, 0);
  ASSERT_EQ(ended.size(), 1u);
  // An ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(ended[0].FinalRewards());
  EXPECT_EQ(ended[0].FinalRewards()->size(), 2u) << "the root and its drawn child";
  EXPECT_EQ(resultSources, (std::vector<std::string>{"Map"}));

  log.clear();
  hub->Close();
  EXPECT_EQ(log, (Log{"Lottery close", "focus board"}));
  EXPECT_FALSE(hub->CurrentMinigame());
  EXPECT_EQ(leaves, 1);
  {
    engine::LogCapture capture;
    // With no game left to close, a second Close only warns; it does not fail.
    hub->Close();
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "Active minigame is null")) << capture.Dump();
  }
}

// An open that cannot go ahead logs why and changes nothing: no game of that type (even a free open adds no
// ticket), or no ticket for a paid one.
TEST_F(HubTest, OpenWithoutGameOrTicketLogsAndOpensNothing) {
  Start();
  struct Case {
    EMinigameType type;
    bool isFree;
    const char* error;
  };
  // Start leaves the balance at 0, so the paid ThimblesNoBid row lacks both a game and a ticket.
  // It expects the "not found" error, which fixes the order: the game is looked up before the
  // tickets are checked. The wheel exists, so its row gets as far as the ticket check.
  const std::vector<Case> cases = {
      {EMinigameType::ThimblesNoBid, true, "MinigameHubController: ThimblesNoBid not found"},
      {EMinigameType::ThimblesNoBid, false, "MinigameHubController: ThimblesNoBid not found"},
      {EMinigameType::FortuneWheel, false, "MinigameHubController: Have no tickets. Use CanStart() before!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    engine::LogCapture capture;
    log.clear();
    hub->Open(c.type, "Menu", c.isFree);
    harness.RunFrames(1);
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, c.error)) << capture.Dump();
    // The text after the check is evaluated only when the check fails, so front() is never called
    // on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(hub->CurrentMinigame());
    EXPECT_EQ(tickets->count, 0);
  }
}

// A lost attempt still costs its ticket and reports its result, with nothing granted.
TEST_F(HubTest, AttemptWithoutRewardSpendsOneTicketAndEndsWithoutFinalRewards) {
  Start();
  tickets->count = 2;
  std::vector<MinigameEndedEventData> ended;
  int results = 0;
  hub->Ended().Subscribe([&](const MinigameEndedEventData& e) { ended.push_back(e); });
  hub->OnMinigamesResultReady().Subscribe([&](const MinigamesDetails&) { ++results; });
  hub->Open(EMinigameType::ThimblesBid, "Menu", false);
  harness.RunFrames(1);
  log.clear();
  GameOf(EMinigameType::ThimblesBid).End(nullptr);
  // No "claim" line: a null reward never reaches the reward controller. The balance goes from 2 to
  // 1.
  EXPECT_EQ(log, (Log{"ticket -1"}));
  EXPECT_EQ(tickets->count, 1);
  EXPECT_EQ(results, 1);
  ASSERT_EQ(ended.size(), 1u);
  // Absent, not empty. A lost attempt settled through ForceEnd gives an empty list instead.
  EXPECT_FALSE(ended[0].FinalRewards());
  EXPECT_EQ(ended[0].EndOption(), EMinigameEndOption::Lose);
}

// An attempt settled early through ForceEnd costs one ticket in all, won or lost; its end carries what
// ForceEnd granted (an empty list for a lost one) and nothing is claimed again.
TEST_F(HubTest, ForceEndCostsOneTicketInAllAndTheEndCarriesWhatItGranted) {
  Start();
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    tickets->count = 3;
    std::vector<MinigameEndedEventData> ended;
    // The subscription is kept so that it can be disposed at the end of the round: the handler
    // refers to this round's list, which is gone in the next one.
    auto subscription = hub->Ended().Subscribe([&](const MinigameEndedEventData& e) { ended.push_back(e); });
    hub->Open(EMinigameType::Lottery, "Menu", false);
    harness.RunFrames(1);
    log.clear();
    Game& lottery = GameOf(EMinigameType::Lottery);
    const auto reward = won ? Prize("lottery_rub") : nullptr;
    // The end option is Win in both rounds, so it is the null reward alone that leaves granted
    // empty in the lost one.
    const std::optional<RewardNodeList> granted =
        hub->ForceEnd(MinigameEndedEventData(reward, EMinigameEndOption::Win, EMinigameType::Lottery, {}));
    EXPECT_EQ(granted.has_value(), won);
    // Does what a real game would do after an early settlement. The lost round stores an empty
    // list and not an absent value, which would look like the ordinary ends of the other tests,
    // where the hub charges and claims.
    lottery.deposited = granted.value_or(RewardNodeList{});
    lottery.End(reward);

    EXPECT_EQ(tickets->count, 2);
    // The detail is ByPlayer here, where an ordinary end claims under the game's own name, as in
    // "Minigame/Lottery". In each round the single "ticket -1" is the whole cost, 3 down to 2.
    EXPECT_EQ(log, won ? (Log{"ticket -1", "claim lottery_rub Minigame/ByPlayer lottery_rub silent"})
                       : (Log{"ticket -1"}));
    ASSERT_EQ(ended.size(), 1u);
    ASSERT_TRUE(ended[0].FinalRewards()) << "a deposited prize is always passed on";
    EXPECT_EQ(ended[0].FinalRewards()->size(), won ? 2u : 0u);
    subscription->Dispose();
    // Cleared so that the next round starts as an unsettled attempt.
    lottery.deposited.reset();
    hub->Close();
  }
}

// Playing again keeps the game and the HUD's focus, with the source "PlayAgain"; it needs an active game
// and a ticket.
TEST_F(HubTest, RetryRestartsTheActiveGameWithPlayAgainWithoutTouchingTheFocus) {
  Start();
  {
    engine::LogCapture capture;
    // Nothing has been opened yet, so there is no game to restart and the call ends in an error.
    hub->Retry();
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "MinigameHubController: ActiveMinigame is null"))
        << capture.Dump();
  }
  // Two tickets pay for two attempts: the first end leaves 1, the end after the retry leaves 0,
  // and the last Retry is refused.
  tickets->count = 2;
  hub->Open(EMinigameType::FortuneWheel, "Menu", false);
  harness.RunFrames(1);
  GameOf(EMinigameType::FortuneWheel).End(nullptr);
  log.clear();
  hub->Retry();
  // The game is set up again so that it gets the new source, then restarted and not opened. No
  // "focus" line appears, and no ticket is taken until this attempt ends.
  EXPECT_EQ(log, (Log{"FortuneWheel setup PlayAgain English 'Not this time'", "FortuneWheel restart",
                      "play event FortuneWheel"}));
  GameOf(EMinigameType::FortuneWheel).End(nullptr);
  EXPECT_EQ(tickets->count, 0);
  log.clear();
  engine::LogCapture capture;
  hub->Retry();
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "MinigameHubController: Have no tickets. Use CanStart() before!"))
      << capture.Dump();
  EXPECT_TRUE(log.empty());
  // The refused retry leaves the wheel as the active game, so the player is still in it and can
  // close it.
  EXPECT_EQ(hub->CurrentMinigame(), EMinigameType::FortuneWheel);
}

// The menu's choice opens the game with a ticket, else offers tickets and gives the tile panel back; the
// HUD leaving the board closes the menu.
TEST_F(HubTest, MenuChoiceOpensWithATicketElseOffersTicketsAndTheHudLeavingTheBoardClosesIt) {
  Start();
  // The choice is sent without opening the menu first, so the "menu close" lines below also show
  // that the hub does not need the menu to report itself open.
  menu.selected.OnNext(EMinigameType::Lottery);
  harness.RunFrames(1);
  EXPECT_EQ(log, (Log{"not enough 1 ticket for Minigame", "menu close, panel back"}));
  EXPECT_FALSE(hub->CurrentMinigame());

  tickets->count = 1;
  log.clear();
  menu.selected.OnNext(EMinigameType::Lottery);
  harness.RunFrames(1);
  // With a ticket the menu closes before the game is set up, and without the panel coming back.
  // The source is "Menu", and the ticket is not spent yet.
  EXPECT_EQ(log, (Log{"menu close", "Lottery setup Menu English 'Not this time'", "focus Lottery", "Lottery open",
                      "play event Lottery"}));

  log.clear();
  // The same event is raised with two states: the board's own state must do nothing, and any "menu
  // close" would show in the log.
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_TRUE(log.empty()) << "the board state keeps the menu";
  hud->changed.Raise(EGameUIState::Minigames);
  EXPECT_EQ(log, (Log{"menu close"}));
}

// The widget shows the count, and the time to the next ticket only below the cap; a refused slot keeps no
// widget, so nothing is shown or refreshed; disposing takes a placed widget out of its slot.
TEST_F(HubTest, WidgetShowsTheCountAndTheTimerBelowTheCapAndARefusedSlotShowsNothing) {
  // Set before Start, because the widget gets its first values while the hub is coming up.
  tickets->count = 1;
  Start();
  EXPECT_EQ(widget->_counterText->text(), "1");
  EXPECT_TRUE(widget->_timerRoot->activeSelf());
  tickets->count = 5;
  // The count was changed directly, with no event, so only the hub's periodic refresh can pick it
  // up; a little over a second is enough for one.
  harness.RunFor(1.1);
  EXPECT_EQ(widget->_counterText->text(), "5");
  EXPECT_FALSE(widget->_timerRoot->activeSelf()) << "no timer at the cap";
  hub->Dispose();
  EXPECT_EQ(log, (Log{"removed Minigames"}));
  hub.reset();

  log.clear();
  // Blanked so that any write by the second hub would show. The balance is still 5, so a refresh
  // would put "5" here.
  widget->_counterText->SetText("");
  slots->accept = false;
  Start();
  harness.RunFor(2);
  EXPECT_EQ(widget->_counterText->text(), "") << "a refused widget is not refreshed";
  // The tap opens the menu even though no widget was placed, since opening depends on the hub
  // being ready and not on the slot.
  hub->OnWidgetClicked();
  harness.RunFrames(1);
  EXPECT_EQ(log, (Log{"menu open"}));
  hub->Dispose();
  EXPECT_EQ(log, (Log{"menu open"})) << "no slot to give back";
}

// An end with no active game is logged and dropped; a failing claim after the ticket was spent is logged
// and the end is still published, with nothing granted, so the result flow and the leave still run.
TEST_F(HubTest, EndWithoutActiveGameIsDroppedAndAFailedClaimStillPublishesTheEnd) {
  Start();
  std::vector<MinigameEndedEventData> ended;
  int results = 0;
  hub->Ended().Subscribe([&](const MinigameEndedEventData& e) { ended.push_back(e); });
  hub->OnMinigamesResultReady().Subscribe([&](const MinigamesDetails&) { ++results; });
  {
    engine::LogCapture capture;
    // The hub listens to its games from the start, so this end arrives although nothing was
    // opened. No ticket is taken and the reward is not claimed.
    GameOf(EMinigameType::Lottery).End(Prize("stray"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "MinigameHubController: an attempt of Lottery ended with "
                                                         "no active game; the result is dropped"))
        << capture.Dump();
  }
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(results, 0);
  EXPECT_TRUE(log.empty());

  tickets->count = 1;
  rewards->fail = true;
  hub->Open(EMinigameType::Lottery, "Menu", false);
  harness.RunFrames(1);
  log.clear();
  engine::LogCapture capture;
  // The ticket goes first, 1 to 0, then the claim writes its line and throws. The hub catches the
  // exception, puts its message in the error and carries on to publish the end.
  GameOf(EMinigameType::Lottery).End(Prize("lottery_rub"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "MinigameHubController: the end of the Lottery attempt failed: "
                                                       "the reward table is gone"))
      << capture.Dump();
  EXPECT_EQ(tickets->count, 0);
  // The result stream fires although the claim failed, so a listener waiting for it is not left
  // hanging.
  EXPECT_EQ(results, 1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_FALSE(ended[0].FinalRewards()) << "nothing was granted";
  hub->Close();
  // The log still starts at the end of the attempt, so it shows the whole path in order: charge,
  // failed claim, then a normal close that gives the focus back to the board.
  EXPECT_EQ(log, (Log{"ticket -1", "claim lottery_rub Minigame/Lottery lottery_rub silent", "Lottery close",
                      "focus board"}));
}

}  // namespace minigame_hub_tests
