/*
 * Checks how the HUD moves between its states and which screens it opens and closes on the way.
 * Fakes of those screens, the tile panel and the state announcement write into one shared CallLog,
 * so a test can compare the order of calls across all of them. The fixture builds a small HUD by
 * hand, with a map root, an energy timer and a hero token, and passes null for services it leaves
 * out. Other tests drive Tick directly for taps and the energy timer, or run frames for the canvas
 * animation. Static input, screen and config values are reset after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/HeroData.h"
#include "board/IDiceRollStateMachine.h"
#include "board/IHeroController.h"
#include "board/events/IGameEventScreenController.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/ITimeProvider.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/homeinterior/IHomeController.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IShopUiController.h"
#include "fight/IBossfightScreenController.h"
#include "fight/IFightUIController.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/ScreenWithRewardsData.h"
#include "hud/GameUI.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "tests/support/GangScreenControllerStub.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/UIContainer.h"
#include "ui/UIScreen.h"
#include "tests/support/ShopStubs.h"

namespace game_ui_state_tests {

using S = GameUI::EGameUIState;
using Lines = std::vector<std::string>;

// Every call of the screens the HUD drives, in one list.
struct CallLog {
  Lines lines;
  void Add(const std::string& line) { lines.push_back(line); }
  // Returns the lines and leaves the log empty, so that each check sees only the calls made since
  // the one before.
  Lines Take() { return std::exchange(lines, {}); }
};

// Like the other logging fakes, it keeps a reference to the one CallLog, which must outlive it.
class FakeHome final : public IHomeController {
 public:
  explicit FakeHome(CallLog& log) : log_(log) {}
  engine::Task<> ShowAsync() override {
    log_.Add("home show");
    co_return;
  }
  void Hide() override { log_.Add("home hide"); }
  void Draw() override {}
  void StartTutorial(std::function<void()>) override {}
  void SetInteractable(bool) override {}
  void ShowDrawers(bool) override {}
  void OpenFurniture(const FurnitureWindowData&) override {}

 private:
  CallLog& log_;
};

class FakeFightUI final : public IFightUIController {
 public:
  explicit FakeFightUI(CallLog& log) : log_(log) {}
  void Show() override { log_.Add("fight show"); }
  void Hide() override { log_.Add("fight hide"); }
  bool IsReady() const override { return true; }
  engine::Event<>& OnReadyChanged() override { return readyChanged_; }
  void Teardown() override {}

 private:
  CallLog& log_;
  engine::Event<> readyChanged_;
};

class FakeBossfight final : public IBossfightScreenController {
 public:
  explicit FakeBossfight(CallLog& log) : log_(log) {}
  engine::Task<> OpenAsync() override { co_return; }
  void Hide() override { log_.Add("bossfight hide"); }
  bool IsVisible() const override { return visible; }
  // Set by the tests alone: Hide logs the call and leaves this flag as it is.
  bool visible = false;

 private:
  CallLog& log_;
};

class FakeLapEvent final : public IGameEventScreenController {
 public:
  explicit FakeLapEvent(CallLog& log) : log_(log) {}
  bool IsVisible() const override { return visible; }
  engine::Task<> OpenAsync(std::shared_ptr<GameEventWindowData>) override { co_return; }
  void Hide() override { log_.Add("lap event hide"); }
  bool visible = false;

 private:
  CallLog& log_;
};

// Gang and character screens have separate flags, because an open character screen counts as an
// open window for the HUD and an open gang screen does not.
class FakeGang final : public testing_support::GangScreenControllerStub {
 public:
  explicit FakeGang(CallLog& log) : log_(log) {}
  bool IsGangVisible() const override { return gangVisible; }
  engine::Task<> ShowGangAsync(bool) override { return engine::CompletedTask(); }
  void HideGang() override { log_.Add("gang hide"); }
  void HideDromak() override { log_.Add("dromak hide"); }
  bool IsDromakVisible() const override { return dromakVisible; }
  bool gangVisible = false;
  bool dromakVisible = false;

 private:
  CallLog& log_;
};

class FakeQuest final : public IQuestScreenController {
 public:
  explicit FakeQuest(CallLog& log) : log_(log) {}
  bool IsVisible() const override { return false; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return events_; }
  engine::Task<> OpenAsync(ScreenWithRewardsData) override { return engine::CompletedTask(); }
  void Hide() override { log_.Add("quest hide"); }
  std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() override { return std::nullopt; }

 private:
  CallLog& log_;
  engine::Event<const ScreenEvent&> events_;
};

// Its Hide may run a closing action, as a screen whose closing returns the HUD to the board does.
class FakeShop final : public IShopUiController {
 public:
  explicit FakeShop(CallLog& log) : log_(log) {}
  void Initialize() override { log_.Add("shop init"); }
  void Show() override {}
  // Logs before running the action, so whatever the action sets off follows "shop hide" in the
  // list.
  void Hide() override {
    log_.Add("shop hide");
    if (onHide) onHide();
  }
  bool IsReady() const override { return true; }
  bool IsVisible() const override { return visible; }
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  bool visible = false;
  std::function<void()> onHide;

 private:
  CallLog& log_;
};

class FakeMachine final : public IDiceRollStateMachine {
 public:
  EDiceRollContext CurrentContext() const override { return context; }
  void RequestRoll() override {}
  // Takes over the new context at once and ignores the view, so a test can read the outcome right
  // after the call.
  void SwitchTo(EDiceRollContext next, IDiceRollView*) override { context = next; }
  EDiceRollContext context = EDiceRollContext::Move;
};

class FakeEnergy final : public IEnergyController {
 public:
  engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() override { return changed; }
  engine::Event<std::int32_t>& OnEnergyChangedEvent() override { return changedTo; }
  std::int32_t Energy() override { return energy; }
  float EnergyCarrySeconds() const override { return 0; }
  void SetEnergyCarrySeconds(float) override {}
  void SetEnergyWithoutNotify(std::int32_t value) override { energy = value; }
  // The setters here raise no event. The timer test still works because Tick reads the current
  // energy.
  void SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails*) override { energy = value; }
  void AddEnergy(std::int32_t value, const CurrencyOpArgs*) override { energy += value; }
  std::int32_t energy = 0;
  engine::Event<const Analytics::Data::EnergyDetails&> changed;
  engine::Event<std::int32_t> changedTo;
};

class FakeHeroLevel final : public IHeroController {
 public:
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return 1; }
  // Ignores the level asked for: there is just one, with its Level and MaxEnergy filled in and the
  // other fields at their defaults.
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return GetCurrentHeroInfo(); }
  HeroLevelInfoData GetCurrentHeroInfo() const override {
    HeroLevelInfoData info;
    info.Level = 1;
    info.MaxEnergy = maxEnergy;
    return info;
  }
  std::int32_t GetHeroLevelsCount() const override { return 1; }
  std::int32_t maxEnergy = 10;
};

class FakeMisc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // The result points into this fake and is valid only as long as the fake lives. Types other than
  // the cooldown give null, in step with HasValue.
  const engine::Value* GetValue(EMiscType type) const override {
    return type == EMiscType::TurnCooldownTime ? &cooldown : nullptr;
  }
  bool HasValue(EMiscType type) const override { return type == EMiscType::TurnCooldownTime; }
  engine::Value cooldown = 5;
};

// One object plays two roles: the fixture passes it to Construct and again to Init, so that active
// and multiplier always describe the same premium.
class FakePremium final : public PremiumServiceStub, public PremiumDataProviderStub {
 public:
  bool IsActive() const override { return active; }
  float GetDiceRegenerationMultiplier() const override { return multiplier; }
  float GetMaxDicesMultiplier() const override { return 1; }
  bool active = false;
  float multiplier = 1;
};

// Writes the seconds it is asked to format, as "<seconds>s".
class SecondsTimer final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return true; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // The cast drops the fraction instead of rounding: 2.5 seconds are written as "2s".
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  // Goes through the overload above, so both forms are written alike.
  std::string FormatTimerString(float seconds) const override {
    return FormatTimerString(engine::TimeSpan::FromSeconds(seconds));
  }
};

// Records the tile panel as the board shows and hides it.
class WatchedHud final : public GameUI {
 public:
  CallLog* log = nullptr;
  // Does not call the base class, so no tile panel has to be built. The log pointer is used
  // unchecked and must be set before the first state change.
  void ShowTilePanel(bool show) override { log->Add(show ? "panel show" : "panel hide"); }
};

class GameUIStateTest : public ::testing::Test {
 protected:
  // Builds only the parts these tests look at and starts the HUD with the fakes. The argument
  // lists are positional, so each fake must keep its place among the nulls.
  GameUIStateTest() {
    auto& root = engine::GameObject::CreateUI("HUD");
    auto& mapRoot = engine::GameObject::CreateUI("MapRoot", &root.transform());
    auto& container = root.AddComponent<UIContainerBasic>();
    // The container sits on the HUD's object but its Root is the child, so the part that is shown
    // and hidden is not the object carrying the HUD.
    container.Root = static_cast<engine::RectTransform*>(&mapRoot.transform());
    container.startShown = true;
    // Without an instant show and hide, a test that asks IsShown right after a state change might
    // catch an animation halfway.
    container._showInstant = container._hideInstant = true;
    container._containerAnimator = &root.AddComponent<UIContainerAnimatorBasic>();
    hud = &root.AddComponent<WatchedHud>();
    hud->log = &calls;
    hud->mapRootT = &container;
    auto& timer = engine::GameObject::CreateUI("EnergyTimer", &mapRoot.transform());
    hud->energyTimerParent = &timer;
    hud->energyTimerText = &engine::GameObject::CreateUI("Text", &timer.transform()).AddComponent<engine::ui::Text>();
    hero = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    hud->hero = hero;
    hud->Construct(bossfight, lapEvent, nullptr, gang, nullptr, quest, nullptr, nullptr, home, nullptr, nullptr,
                   fightUI, nullptr, nullptr, nullptr, nullptr, timer_, machine, nullptr, premium, nullptr);
    hud->Init(shop, nullptr, energy, nullptr, heroLevel, nullptr, nullptr, nullptr, nullptr, misc, premium, nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Makes the announcement one more line in the log, so that its place after the hides and shows
    // can be checked.
    hud->StateChanged.Subscribe([this](S next) { calls.Add("raised " + std::string(engine::Enum::ToString(next))); });
    // Drops whatever the setup logged, so that a test begins with an empty list.
    calls.Take();
  }
  // Input, screen and config are static. Left alone, one test's touches, dpi or tester flag would
  // carry over into the next.
  ~GameUIStateTest() override {
    engine::Input::Reset();
    engine::Screen::Reset();
    Game::config = nullptr;
  }

  bool MapRootShown() const { return hud->mapRootT->IsShown(); }
  // A kiosk window, open while its content root is active.
  UIScreen& Window(const std::string& name, bool open) {
    auto& object = engine::GameObject::CreateUI(name);
    // The object stays inactive until the screen has its content root and start flag, so that
    // activating it finds both in place.
    object.SetActive(false);
    auto& content = engine::GameObject::CreateUI("Content", &object.transform());
    content.SetActive(open);
    auto& screen = object.AddComponent<UIScreen>();
    screen.contentRootT = static_cast<engine::RectTransform*>(&content.transform());
    screen.startEnabled = open;
    object.SetActive(true);
    return screen;
  }

  testing_support::Harness harness{0.02};
  // Declared before the fakes because they keep a reference to it: it is built before them and
  // destroyed after them.
  CallLog calls;
  std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>(calls);
  std::shared_ptr<FakeFightUI> fightUI = std::make_shared<FakeFightUI>(calls);
  std::shared_ptr<FakeBossfight> bossfight = std::make_shared<FakeBossfight>(calls);
  std::shared_ptr<FakeLapEvent> lapEvent = std::make_shared<FakeLapEvent>(calls);
  std::shared_ptr<FakeGang> gang = std::make_shared<FakeGang>(calls);
  std::shared_ptr<FakeQuest> quest = std::make_shared<FakeQuest>(calls);
  std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>(calls);
  std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
  std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
  std::shared_ptr<FakeHeroLevel> heroLevel = std::make_shared<FakeHeroLevel>();
  std::shared_ptr<FakeMisc> misc = std::make_shared<FakeMisc>();
  std::shared_ptr<FakePremium> premium = std::make_shared<FakePremium>();
  std::shared_ptr<SecondsTimer> timer_ = std::make_shared<SecondsTimer>();
  WatchedHud* hud = nullptr;
  HeroBehaviour* hero = nullptr;
};

// The map root is a real container and leaves no line in the log, so it is checked separately
// through MapRootShown. Fight is the one state here that does not park the hero.
TEST_F(GameUIStateTest, EachStateHidesEverythingThenShowsItsOwnPartsParksTheHeroAndIsAnnounced) {
  struct Case {
    S state;
    Lines calls;  // after the hiding of the map root, tile panel, home and fight HUD
    bool parked;
  };
  // These three lines are expected at every switch, even for parts that were not showing.
  const Lines hidden = {"panel hide", "home hide", "fight hide"};
  const std::vector<Case> cases = {
      {S::Tile, {"raised Tile"}, true},
      {S::Home, {"home show", "raised Home"}, true},
      {S::Fight, {"fight show", "raised Fight"}, false},
      {S::None, {"raised None"}, true},
      {S::Any, {"raised Any"}, true},
      {S::Minigames, {"raised Minigames"}, true},
      {S::Paused, {"raised Paused"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.state));
    hud->SetGameUIState(c.state);
    Lines expected = hidden;
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_EQ(calls.Take(), expected);
    EXPECT_EQ(hud->state, c.state);
    EXPECT_FALSE(MapRootShown());
    EXPECT_EQ(hero->state, c.parked ? EHeroState::ViewingCard : EHeroState::None);

    // Going back to the board gives each case the same starting point. It also shows that the
    // board, too, first hides everything and only then shows its panel.
    hud->SetGameUIState(S::Vovurido);
    EXPECT_EQ(calls.Take(), (Lines{"panel hide", "home hide", "fight hide", "panel show", "raised Vovurido"}));
    EXPECT_TRUE(MapRootShown());
    EXPECT_EQ(hero->state, EHeroState::None) << "the hero token resumes";
  }
}

TEST_F(GameUIStateTest, TheCurrentStateAgainDoesNothingAndAnOutOfRangeStateIsLoggedStoredAndAnnounced) {
  // The HUD starts on the board, so this request already repeats the current state.
  hud->SetGameUIState(S::Vovurido);
  EXPECT_TRUE(calls.Take().empty());
  hud->SetGameUIState(S::Tile);
  calls.Take();
  hud->SetGameUIState(S::Tile);
  EXPECT_TRUE(calls.Take().empty());

  engine::LogCapture log;
  hud->SetGameUIState(static_cast<S>(42));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException"));
  EXPECT_EQ(static_cast<int>(hud->state), 42);
  const Lines out = calls.Take();
  // Three hides and the announcement. The last line is compared only up to "raised ", because the
  // value has no name to expect.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2], "fight hide");
  EXPECT_EQ(out[3].rfind("raised ", 0), 0u) << "announced all the same";
}

TEST_F(GameUIStateTest, AReturnWhileTheHeroWalksResumesTheWalkShowsTheHudRootAndStaysSilent) {
  // Set directly on the token, to stand for a hero caught in the middle of a walk.
  hero->state = EHeroState::Moving;
  hud->SetGameUIState(S::Tile);
  EXPECT_EQ(hero->state, EHeroState::ViewingCard) << "parking suspends the walk";
  calls.Take();
  // What the hero was doing when parked decides how the return goes: None brings the tile panel
  // and an announcement, as in the tests above, while Moving is restored without either.
  hud->SetGameUIState(S::Vovurido);
  EXPECT_EQ(hero->state, EHeroState::Moving);
  EXPECT_TRUE(MapRootShown());
  EXPECT_EQ(calls.Take(), (Lines{"panel hide", "home hide", "fight hide"})) << "no tile panel, no announcement";
  // The silent return has still stored the board as the current state, so this second request is a
  // repeat and does nothing.
  hud->SetGameUIState(S::Vovurido);
  EXPECT_TRUE(calls.Take().empty());
}

// The depth is a counter, so leaving the inner scope only goes from 2 to 1 and the outer one still
// silences the board. A simple flag would be cleared by the inner scope, and the second return,
// after Paused, would be announced.
TEST_F(GameUIStateTest, SuppressionSilencesOnlyTheBoardAndNestedScopesRestoreTheirDepth) {
  hud->ExecuteWithoutVovuridoTransitionEvent([&] {
    hud->ExecuteWithoutVovuridoTransitionEvent([&] {
      EXPECT_EQ(hud->suppressVovuridoStateChangedEventDepth, 2);
      hud->SetGameUIState(S::Tile);
      hud->SetGameUIState(S::Vovurido);
    });
    EXPECT_EQ(hud->suppressVovuridoStateChangedEventDepth, 1);
    hud->SetGameUIState(S::Paused);
    hud->SetGameUIState(S::Vovurido);
  });
  EXPECT_EQ(hud->suppressVovuridoStateChangedEventDepth, 0);
  Lines raised;
  // Searching with rfind from position 0 can only match at the start, which makes it a prefix
  // test.
  for (const std::string& line : calls.Take())
    if (line.rfind("raised", 0) == 0) raised.push_back(line);
  EXPECT_EQ(raised, (Lines{"raised Tile", "raised Paused"}));
  hud->SetGameUIState(S::Tile);
  hud->SetGameUIState(S::Vovurido);
  EXPECT_EQ(calls.Take().back(), "raised Vovurido") << "announced again outside the scopes";
}

TEST_F(GameUIStateTest, ClosingAllWindowsHidesThemInOrderAndWithoutAnnouncementKeepsTheReturnSilent) {
  UIScreen& kiosk = Window("Kiosk", true);
  UIScreen& business = Window("Business", true);
  hud->kioskWindow = &kiosk;
  hud->businessWindow = &business;
  // Makes sure the window really is open first; otherwise finding it closed further down would
  // prove nothing.
  ASSERT_TRUE(kiosk.rootIsActive());
  hud->SetGameUIState(S::Tile);
  // Closing the shop takes the HUD back from its tile state, as a window's closing does.
  shop->onHide = [this] { hud->DrawTile(false); };
  calls.Take();

  hud->CloseAllWindows(false);
  EXPECT_FALSE(kiosk.rootIsActive());
  EXPECT_FALSE(business.rootIsActive());
  // The return to the board runs inside the shop's Hide, so its lines stand between "shop hide"
  // and "gang hide". With false passed, "raised Vovurido" is absent after "panel show". The kiosk
  // windows are real screens and do not appear in the list.
  EXPECT_EQ(calls.Take(), (Lines{"lap event hide", "bossfight hide", "dromak hide", "shop hide", "panel hide", "home hide",
                                 "fight hide", "panel show", "gang hide", "quest hide"}));
  EXPECT_EQ(hud->state, S::Vovurido);

  hud->SetGameUIState(S::Tile);
  calls.Take();
  hud->CloseAllWindows(true);
  const Lines announced = calls.Take();
  // Only the presence of the announcement is checked here, as the order was settled above.
  EXPECT_NE(std::find(announced.begin(), announced.end(), "raised Vovurido"), announced.end());

  // Entering a fight closes the windows first, announced.
  hud->SetGameUIState(S::Tile);
  calls.Take();
  // The shop's closing action is still set, so the HUD passes through the board on its way to the
  // fight; the fight's announcement has to be the last line all the same.
  hud->DrawFight(true);
  EXPECT_EQ(hud->state, S::Fight);
  const Lines fight = calls.Take();
  EXPECT_EQ(fight.front(), "lap event hide");
  EXPECT_EQ(fight.back(), "raised Fight");
  hud->DrawFight(false);
  EXPECT_EQ(hud->state, S::Vovurido);
}

TEST_F(GameUIStateTest, DrawTileReturnsToTheBoardOnlyFromTheTileState) {
  hud->SetGameUIState(S::Paused);
  // A window that closes while the HUD is in some other state, such as Paused, must not pull it
  // back to the board.
  hud->DrawTile(false);
  EXPECT_EQ(hud->state, S::Paused);
  hud->DrawTile(true);
  EXPECT_EQ(hud->state, S::Tile);
  hud->DrawTile(false);
  EXPECT_EQ(hud->state, S::Vovurido);
}

TEST_F(GameUIStateTest, AllWindowsCountAsClosedUnlessATileWindowTheLapEventTheBossfightTheCharacterOrTheShopIsOpen) {
  // The fixture assigns none of the window pointers, so this also shows that a null window counts
  // as closed.
  EXPECT_TRUE(hud->AreAllWindowsClosed());
  gang->gangVisible = true;  // the gang screen does not count
  EXPECT_TRUE(hud->AreAllWindowsClosed());
  // Each opener is undone before the next one runs, so an answer of "not closed" can only come
  // from the one being tried.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> openers = {
      {"warehouse", [&](bool open) { hud->warehouseWindow = open ? &Window("Warehouse", true) : nullptr; }},
      {"lap event", [&](bool open) { lapEvent->visible = open; }},
      {"bossfight", [&](bool open) { bossfight->visible = open; }},
      {"character", [&](bool open) { gang->dromakVisible = open; }},
      {"shop", [&](bool open) { shop->visible = open; }},
  };
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    open(true);
    EXPECT_FALSE(hud->AreAllWindowsClosed());
    open(false);
    EXPECT_TRUE(hud->AreAllWindowsClosed());
  }
}

// The limit is 15 px at 160 dpi and grows with the density: 15 * 320 / 160 = 30 px at 320 dpi. It
// does not shrink on coarser screens: scaling down to 100 dpi would give about 9 px, yet 15 px
// still counts as a tap there.
TEST_F(GameUIStateTest, ATapTravelsAtMostTheDpiScaledThresholdAndOneMouseClickIsOneTap) {
  struct Case {
    float dpi;
    float travel;
    bool tap;
  };
  const std::vector<Case> cases = {{160, 15, true}, {160, 16, false}, {100, 15, true},
                                   {100, 16, false}, {320, 30, true}, {320, 31, false}};
  std::vector<engine::Vector2> taps;
  hud->OnTouchEvent.Subscribe([&](engine::Vector2 at) { taps.push_back(at); });
  energy->energy = 3;  // below the maximum: the timer runs on frames that are not ended early
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << c.travel << " px");
    engine::Screen::SetDpi(c.dpi);
    taps.clear();
    hud->energyTimerText->SetText("");
    engine::Input::QueueTouch(0, engine::TouchPhase::Began, {100, 100});
    // Queued input becomes visible through Sample, so each simulated frame samples first and ticks
    // second.
    engine::Input::Sample();
    hud->Tick();
    // Blanked again because the tick for the touch's start may already have written the timer;
    // only the tick that sees the finger lifted is of interest.
    hud->energyTimerText->SetText("");
    engine::Input::QueueTouch(0, engine::TouchPhase::Ended, {100 + c.travel, 100});
    engine::Input::Sample();
    hud->Tick();
    EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
    EXPECT_EQ(hud->energyTimerText->text().empty(), !c.tap) << "a swipe ends the tick before the timer";
    // Samples once more so that the ended touch is gone before the next case begins.
    engine::Input::Sample();
  }

  // The loop left the screen at 320 dpi.
  engine::Screen::SetDpi(160);
  taps.clear();
  engine::Input::QueueMouseButton(0, true, {200, 300});
  engine::Input::Sample();
  hud->Tick();
  engine::Input::QueueMouseButton(0, false, {200, 300});
  // Keeps running for a few frames after the release, so that a second tap arriving late for the
  // same click would be caught.
  for (int frame = 0; frame < 3; ++frame) {
    engine::Input::Sample();
    hud->Tick();
  }
  ASSERT_EQ(taps.size(), 1u) << "a press that is also a simulated touch";
  EXPECT_EQ(taps[0], (engine::Vector2{200, 300}));
}

// With no carried seconds the whole interval is shown: 5 * 1 gives "5s", and 5 * 0.5 = 2.5 gives
// "2s". Reaching the maximum of 10 hides the parent and clears the text; going above it hides the
// text object as well.
TEST_F(GameUIStateTest, TheEnergyTimerRunsBelowTheMaximumWithThePremiumInterval) {
  struct Case {
    const char* name;
    std::int32_t energy;
    bool premium;
    float multiplier;
    bool parentShown;
    bool textShown;
    std::string text;
  };
  // TurnCooldownTime 5 s, maximum 10.
  const std::vector<Case> cases = {
      {"below the maximum", 9, false, 1, true, true, "5s"},
      {"premium halves the interval, truncated", 3, true, 0.5f, true, true, "2s"},
      {"at the maximum", 10, false, 1, false, true, ""},
      {"above the maximum", 12, false, 1, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    energy->energy = c.energy;
    premium->active = c.premium;
    premium->multiplier = c.multiplier;
    // A seeded text separates two outcomes: an empty string means the HUD cleared it, while "old"
    // means it was not touched.
    hud->energyTimerText->SetText("old");
    hud->Tick();
    EXPECT_EQ(hud->energyTimerParent->activeSelf(), c.parentShown);
    EXPECT_EQ(hud->energyTimerText->gameObject().activeSelf(), c.textShown);
    EXPECT_EQ(hud->energyTimerText->text(), c.text);
  }
  energy->energy = 3;
  // Energy is below the maximum here, so the state is the only thing left that can keep the timer
  // from writing.
  hud->SetGameUIState(S::Paused);
  hud->energyTimerText->SetText("old");
  hud->Tick();
  EXPECT_EQ(hud->energyTimerText->text(), "old") << "off the board the timer stands still";
}

TEST_F(GameUIStateTest, TheTesterFlagShowsTheMoveButtonsAndBothDeveloperPanels) {
  for (bool tester : {false, true}) {
    SCOPED_TRACE(tester ? "tester" : "player");
    auto config = std::make_shared<GameConfigSO>();
    config->IAmTester = tester;
    Game::config = config;
    auto& byOne = engine::GameObject::CreateUI("MoveByOne").AddComponent<MButton_Click>();
    auto& byTwo = engine::GameObject::CreateUI("MoveByTwo").AddComponent<MButton_Click>();
    auto& console = engine::GameObject::Create("DevConsole");
    auto& topPanel = engine::GameObject::Create("TopPanel");
    hud->moveByOneButton = &byOne;
    hud->moveByTwoButton = &byTwo;
    hud->devConsoleGroup = &console;
    hud->devTopPanelGroup = &topPanel;
    // The fixture's own Init ran before the config and these objects existed, so the HUD is
    // initialised again for each value of the flag.
    hud->PreInit();
    hud->Init(shop, nullptr, energy, nullptr, heroLevel, nullptr, nullptr, nullptr, nullptr, misc, premium,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(byOne.gameObject().activeSelf(), tester);
    EXPECT_EQ(byTwo.gameObject().activeSelf(), tester);
    EXPECT_EQ(console.activeSelf(), tester);
    // Expected active in both rounds, unlike the console and the move buttons, which follow the
    // flag.
    EXPECT_TRUE(topPanel.activeSelf());
    // Locked first, so that an unlocked button afterwards can only come from ResetThrowDiceAction.
    byOne.SetInteractable(false);
    hud->ResetThrowDiceAction();
    EXPECT_EQ(byOne.interactable, tester) << "made interactable only where it is shown";
  }
  machine->context = EDiceRollContext::Jail;
  // The queries below are static and take no HUD, so the current instance has to be this one, with
  // the fake machine behind it.
  ASSERT_EQ(GameUI::inst(), hud);
  EXPECT_TRUE(GameUI::IsSpecialDiceMechanicActive());
  // The reset also ends a special roll: the context goes from Jail back to Move, and the static
  // query turns false with it.
  hud->ResetThrowDiceAction();
  EXPECT_EQ(machine->context, EDiceRollContext::Move);
  EXPECT_FALSE(GameUI::IsSpecialDiceMechanicActive());
}

TEST_F(GameUIStateTest, TheRootCanvasGrowsInAndTakesTouchesWhenItsAnimationEnds) {
  auto& group = hud->gameObject().AddComponent<engine::ui::CanvasGroup>();
  // Starts out not interactable, so that the final check shows the animation switching it on.
  group.interactable = false;
  hud->rootCanvasGroup = &group;
  hud->EnableRootCanvas();
  // The starting values apply at once, before any frame has run, so the canvas does not appear at
  // full size first.
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FLOAT_EQ(group.transform().localScale().x, 0.8f);
  harness.RunFor(0.2);
  // After 0.2 s the scale has overshot its target to about 1.05, and by 0.5 s it has settled at 1.
  // The tolerance allows for time advancing in whole frames.
  EXPECT_NEAR(group.transform().localScale().x, 1.05f, 0.01f);
  // Still locked in the middle of the animation, so that a touch cannot land on a canvas that is
  // changing size.
  EXPECT_FALSE(group.interactable);
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  EXPECT_FLOAT_EQ(group.transform().localScale().x, 1);
  EXPECT_TRUE(group.interactable);
}

}  // namespace game_ui_state_tests
