/*
 * Tests the area completion screen from its opening to its closing, and the controller that loads
 * it. The fixture binds fakes for the board, player statistics, loader and localization beside
 * real storages filled with default data, then makes the screen from its template. Tests open, tap
 * and close it, step time with the harness, and read its texts, active objects, animator state and
 * the calls the fakes have noted. The play-time formula is tested by itself, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/IDemandLoader.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/UserSettingsModel.h"
#include "platform/UserSettingsStorage.h"
#include "playerdata/ModelType.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/SourceTree.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ReadinessSource.h"
#include "ui/UIEventsListener.h"
#include "ui/components/UINotification.h"
#include "worldmap/IGlobalMapController.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/areas/DistrictAreaInstaller.h"
#include "worldmap/areas/IAreaCompletionBoard.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceModel.h"
#include "worldmap/districts/MapsBalanceStorage.h"
#include "worldmap/records/DistrictsStats.h"

namespace area_completion_screen_tests {

using Lines = std::vector<std::string>;

// Notes the hero's calls in order, so a test can check that each push on opening is matched by a
// roll back on closing. With present set to false there are no figures either.
class Board final : public IAreaCompletionBoard {
 public:
  bool present = true;
  // The four counts all differ, so figures drawn in the wrong place would show as a wrong text.
  AreaBoardFigures figures{2, 5, 1, 3, Currency(EItemType::RUB, 700)};
  Lines calls;
  bool HasBoard() const override { return present; }
  std::optional<AreaBoardFigures> Figures() const override {
    if (!present) return std::nullopt;
    return figures;
  }
  void PushHeroViewingCard() override { calls.push_back("push"); }
  void RollBackHeroState() override { calls.push_back("roll back"); }
};

class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  engine::TimeSpan played;
  std::int32_t laps = 0;
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  // Only the total of laps can be set; any other number reads as 0.
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    return stat == EPlayerStatInt::TotalLaps ? laps : 0;
  }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return {}; }
  engine::TimeSpan TotalTimeInGame() const override { return played; }
};

// Notes the labels asked for and opens at once.
class Loader final : public IDemandLoader {
 public:
  std::vector<std::vector<std::string>> asked;
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    co_return;
  }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override {
    co_return;
  }
  // Opens within the call and never asks the condition passed in the middle, so what follows the
  // load can be checked at once.
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()>,
                                         std::function<void()> open) override {
    asked.push_back(std::move(labels));
    if (open) open();
    co_return;
  }
};

// Fails the first loads of the screen, then answers the screen it was given.
class Views final : public IViewProvider {
 public:
  int failures = 0;
  int requests = 0;
  AreaCompletionScreen* view = nullptr;

 protected:
  // With failures at 1, the first request gets null and the second gets the view. Requests are
  // counted even when they fail.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    if (requests <= failures) return engine::Task<engine::Component*>::FromResult(nullptr);
    return engine::Task<engine::Component*>::FromResult(view);
  }
  // Counted and answered like a request by binding, so the tests do not depend on which way the
  // view is asked for.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The screen made from its shipped template over saved districts, balances and settings, a board the test
// sets, and terms that name their keys.
class AreaCompletionScreenTest : public ::testing::Test {
 protected:
  // The data folder is set before the boot and the template lookup, which read shipped data. The
  // services are bound and the locator resolved before the screen is instantiated, and one frame
  // then lets it start.
  AreaCompletionScreenTest() {
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    // Twenty frames make one second in these tests.
    h.SetStep(0.05);
    h.Boot();
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<IAreaCompletionBoard>().FromInstance(board);
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.Bind<IDemandLoader>().FromInstance(loader);
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsStatsStorage>().AsSingle();
    DistrictAreaInstaller().InstallBindings(container);
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
    districts = std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>());
    // Each test starts from the model's default data, whatever the storage held before.
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    balances = std::dynamic_pointer_cast<MapsBalanceStorage>(container.Resolve<IMapsBalanceStorage>());
    balances->SetDataSilent(ModelType::Of<MapsBalanceModel>().CreateDefault());
    settings = std::dynamic_pointer_cast<UserSettingsStorage>(container.Resolve<IUserSettingsStorage>());
    settings->SetDataSilent(ModelType::Of<UserSettingsModel>().CreateDefault());
    auto& root = engine::Instantiate(engine::Templates::Get(AreaCompletionScreen::TemplateName));
    screen = root.GetComponent<AreaCompletionScreen>();
    h.RunFrames(1);
  }
  // The path is global to the process, so it is put back for the tests that follow.
  ~AreaCompletionScreenTest() override { engine::Application::Testing::SetAppDataPath(previousAppData); }

  std::vector<std::string> Keys(engine::RectTransform& container) const { return Rows(container, true); }
  std::vector<std::string> Values(engine::RectTransform& container) const { return Rows(container, false); }
  // The screen keeps the rows of both containers in one list; the parent tells them apart, and the
  // list's order is kept.
  std::vector<std::string> Rows(engine::RectTransform& container, bool keys) const {
    std::vector<std::string> texts;
    for (const auto& row : screen->StatDrawers())
      if (row && row->transform().parent() == &container)
        texts.push_back((keys ? row->keyText : row->valueText)->text());
    return texts;
  }
  bool WindowShown() const { return screen->_window->gameObject().activeSelf(); }
  bool RevealShown() const { return screen->_animation->gameObject().activeSelf(); }
  std::size_t TapHandlers() const { return screen->_tapListener->OnClickEvent.SubscriberCount(); }
  void Tap() {
    engine::ui::PointerEventData e;
    screen->_tapListener->OnClickEvent.Raise(e);
  }
  // The animator can only be asked whether it is in a given state, so the known names are tried in
  // turn. "?" stands for any other state.
  std::string CurrentState() const {
    const auto info = screen->_animator->GetCurrentAnimatorStateInfo(0);
    for (const char* name :
         {AreaCompletionScreen::ShowDeepStateName, AreaCompletionScreen::FinEndStateName,
          AreaCompletionScreen::ShowDeepHeaderBounceStateName, AreaCompletionScreen::HideDeepStateName})
      if (info.IsName(name)) return name;
    return "?";
  }

  // Initialised before the constructor body replaces the path, so it holds the one to restore.
  std::string previousAppData = engine::Application::AppDataPath();
  // Declared before the container and the services, so it is destroyed after them.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<DistrictsStorage> districts;
  std::shared_ptr<MapsBalanceStorage> balances;
  std::shared_ptr<UserSettingsStorage> settings;
  AreaCompletionScreen* screen = nullptr;
};

// The share is the total time × the district's laps / all laps: 14400 s × 10 / 40 = 3600 s.
TEST(AreaPlayTimeTest, ThePlayTimeIsSharedByTheDistrictsLaps) {
  const double hours4 = 4 * 3600.0;
  const struct {
    double total;
    std::int32_t totalLaps;
    // Tells a district without a record from one recorded with no laps. Both have 0 laps here, but
    // the first expects the whole 14400 s and the second 0.
    bool record;
    std::int32_t districtLaps;
    double expected;
  } cases[] = {
      {hours4, 40, true, 10, 3600.0},  // a quarter of the laps, a quarter of the time
      {hours4, 0, true, 10, hours4},   // laps never counted: the whole time
      {hours4, 40, false, 0, hours4},  // no record of the district: the whole time
      {hours4, 40, true, 0, 0},        // a district of no laps
      {0, 40, true, 10, 0},            // nothing played
      {-5, 40, true, 10, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(
        AreaCompletionScreen::AreaPlayTimeSeconds(c.total, c.totalLaps, c.record, c.districtLaps), c.expected)
        << c.total << " s, " << c.totalLaps << " laps, record " << c.record << ", " << c.districtLaps;
}

TEST_F(AreaCompletionScreenTest, TheDrawShowsTheBoardsFiguresAndTheDistrictBalanceOnlyWhenItIsCounted) {
  // Without a stored total for district 0, its balance row must be left out, and only the current
  // balance remains.
  balances->Remove(EMapValueKind::TotalRubs, 0);
  screen->Show(true);
  EXPECT_EQ(Keys(*screen->_statDrawerContainerT),
            (std::vector<std::string>{"#Main/profile.stat.trade_count#", "#Main/profile.stat.business_count#",
                                      "#Main/profile.stat.round_income#"}));
  const std::vector<std::string> values = Values(*screen->_statDrawerContainerT);
  // Stops the test here if a row is missing, since the lines below read the values by index.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], "2/5");
  EXPECT_EQ(values[1], "1/3");
  EXPECT_EQ(Keys(*screen->_currentStatDrawerContainerT),
            (std::vector<std::string>{"#Main/profile.stat.curent_balance#"}))
      << "no district balance counted yet";
  EXPECT_EQ(screen->_balanceCutNarativeText->text(), "#Main/balance_cut_narative#");
  EXPECT_EQ(screen->_titleText->text(), "#Maps_name/area.name.0#");
  // The screen has to be fully closed first: opening it while it is still open would not draw the
  // new balance.
  screen->CloseWithAnimation({});
  ASSERT_TRUE(h.RunUntil([&] { return !screen->rootIsActive(); }, 100));

  balances->Set(EMapValueKind::TotalRubs, 0, 1500);
  // Scrolled away on purpose. Opening must reset the height to 0 but leave the sideways offset of
  // 3 alone.
  screen->_contentRectTransform->SetAnchoredPosition({3, -400});
  screen->Show(true);
  EXPECT_EQ(
      Keys(*screen->_currentStatDrawerContainerT),
      (std::vector<std::string>{"#Main/profile.stat.all_balance#", "#Main/profile.stat.curent_balance#"}));
  // Three board rows and two balance rows. Had the first draw's four been kept, there would be
  // nine.
  EXPECT_EQ(screen->StatDrawers().size(), 5u) << "the last draw's rows replaced the first's";
  EXPECT_EQ(screen->_contentRectTransform->anchoredPosition().x, 3);
  EXPECT_EQ(screen->_contentRectTransform->anchoredPosition().y, 0) << "the figures start at the top";
}

TEST_F(AreaCompletionScreenTest, TheStampAndBannersFollowTheStoredLanguage) {
  const struct {
    std::int32_t locale;
    bool russian;
  } cases[] = {{0, true}, {1, false}, {3, false}};
  // Locale 0 takes the Russian sprites, and both 1 and 3 take the English ones. The mini banner is
  // checked twice because the window and the reveal each have their own image.
  for (const auto& c : cases) {
    settings->SetLocale(c.locale);
    screen->Draw();
    const auto& stamp = c.russian ? screen->_stampSpriteRu : screen->_stampSpriteEn;
    const auto& mini = c.russian ? screen->_miniBannerWindowSpriteRu : screen->_miniBannerWindowSpriteEn;
    EXPECT_EQ(screen->_stampImage->sprite(), stamp) << c.locale;
    EXPECT_EQ(screen->_miniBannerWindowImage->sprite(), mini) << c.locale;
    EXPECT_EQ(screen->_miniBannerAnimationImage->sprite(), mini) << c.locale;
  }
}

TEST_F(AreaCompletionScreenTest, WithoutABoardTheDrawLeavesTheScreenAsItWas) {
  board->present = false;
  // A marker text: if it is still there after opening, the draw has not touched the screen.
  screen->_titleText->SetText("kept");
  screen->Show(true);
  EXPECT_TRUE(screen->rootIsActive()) << "the screen opens all the same";
  EXPECT_EQ(screen->_titleText->text(), "kept");
  EXPECT_TRUE(screen->StatDrawers().empty());
}

TEST_F(AreaCompletionScreenTest, TheRevealWaitsForATapThenShowsTheWindowWithItsHeaderBounce) {
  screen->ShowAnimated();
  EXPECT_TRUE(screen->rootIsActive());
  EXPECT_FALSE(WindowShown());
  EXPECT_TRUE(RevealShown());
  EXPECT_EQ(board->calls, (Lines{"push"})) << "the hero views the screen";
  // Sixty frames without a tap, to show that no timer ends the reveal.
  h.RunFor(3);
  EXPECT_FALSE(WindowShown()) << "the reveal waits for the tap, however long";
  EXPECT_EQ(TapHandlers(), 1u);
  Tap();
  // The handler goes with the first tap, so a second one cannot start the ending again.
  EXPECT_EQ(TapHandlers(), 0u);
  h.RunFrames(2);
  // The tap only starts the closing part of the reveal. The window stays hidden until that has
  // played, then takes the reveal's place.
  EXPECT_EQ(CurrentState(), AreaCompletionScreen::FinEndStateName);
  EXPECT_FALSE(WindowShown());
  ASSERT_TRUE(h.RunUntil([&] { return WindowShown(); }, 40));
  EXPECT_FALSE(RevealShown());
  EXPECT_EQ(CurrentState(), AreaCompletionScreen::ShowDeepHeaderBounceStateName);

  // Opening again while open redraws nothing and starts no reveal.
  screen->_titleText->SetText("kept");
  screen->ShowAnimated();
  EXPECT_TRUE(WindowShown());
  EXPECT_EQ(screen->_titleText->text(), "kept");
}

TEST_F(AreaCompletionScreenTest, AClosedRevealLeavesNoTapHandlerAndAnOpenWithoutAnimationRestsOnTheWindow) {
  screen->ShowAnimated();
  ASSERT_EQ(TapHandlers(), 1u);
  // Closes while the reveal still waits for its tap. A handler left behind would answer a tap in a
  // later opening.
  screen->Show(false);
  EXPECT_EQ(TapHandlers(), 0u) << "the close cancelled the tap wait";
  ASSERT_TRUE(h.RunUntil([&] { return !screen->rootIsActive(); }, 100));
  // The roll back is noted once the hide has finished, and the pair is complete even though the
  // reveal never was.
  EXPECT_EQ(board->calls, (Lines{"push", "roll back"}));

  screen->Show(true);
  EXPECT_TRUE(WindowShown()) << "a plain open takes the idle pose";
  EXPECT_FALSE(RevealShown());
  EXPECT_EQ(TapHandlers(), 0u);
}

TEST_F(AreaCompletionScreenTest, AnAnimatorWithoutTheRevealStateShowsTheWindowAtOnce) {
  // One layer without states, so neither the reveal nor the hide animation can be found.
  auto bare = std::make_shared<engine::AnimatorController>();
  bare->layers.emplace_back();
  screen->_animator->SetController(bare);
  screen->ShowAnimated();
  EXPECT_TRUE(WindowShown()) << "the buttons are there without the reveal";
  EXPECT_FALSE(RevealShown());
  EXPECT_EQ(TapHandlers(), 0u);
  // Without "Hide_Deep" the close is at once.
  int closed = 0;
  screen->CloseWithAnimation([&closed] { ++closed; });
  // No frame has run since the call: without an animation to wait for, the root is hidden and the
  // callback run before it returns.
  EXPECT_FALSE(screen->rootIsActive());
  EXPECT_EQ(closed, 1);
}

TEST_F(AreaCompletionScreenTest, ClosesDuringOneHideRunTheirCallbacksOnceInOrderWhileTheScreenStillShows) {
  screen->Show(true);
  Lines order;
  // One entry per AfterClose event, so the single true expected below says two things: the event
  // came once, and the screen was still visible then.
  std::vector<bool> visibleAtAfterClose;
  screen->OnEvent.Subscribe([&](const ScreenEvent& e) {
    if (e.type == ScreenEventType::AfterClose) visibleAtAfterClose.push_back(screen->rootIsActive());
  });
  // The first call starts the hide and the others join it. Each callback keeps a pointer to a
  // string literal, which stays valid after the loop.
  for (const char* name : {"first", "second", "third"})
    screen->CloseWithAnimation([&order, name] { order.push_back(name); });
  EXPECT_TRUE(screen->IsClosing());
  EXPECT_EQ(CurrentState(), AreaCompletionScreen::HideDeepStateName);
  h.RunFrames(3);
  EXPECT_TRUE(screen->rootIsActive()) << "visible while Hide_Deep plays";
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(h.RunUntil([&] { return !screen->rootIsActive(); }, 40));
  EXPECT_EQ(order, (Lines{"first", "second", "third"}));
  EXPECT_EQ(visibleAtAfterClose, (std::vector<bool>{true}));
  EXPECT_FALSE(screen->IsClosing());
  // More frames after the end, to show that no callback runs a second time.
  h.RunFrames(20);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(AreaCompletionScreenTest,
       YesClosesThenOpensTheWorldMapTravellingOnOnlyFromDistrictZeroWithAreaOneOpen) {
  screen->Show(true);
  h.RunFrames(1);
  screen->_yesButton->OnClickEvent.Invoke();
  // The click alone asks for nothing; the request for the map's label comes only after the hide
  // has ended.
  EXPECT_TRUE(loader->asked.empty()) << "the map opens once the close has finished";
  ASSERT_TRUE(h.RunUntil([&] { return !screen->rootIsActive(); }, 40));
  ASSERT_EQ(loader->asked.size(), 1u);
  EXPECT_EQ(loader->asked[0], (std::vector<std::string>{"feature_globalMap"}));

  const struct {
    std::int32_t district;
    bool oneUnlocked;
    std::optional<std::int32_t> travel;
  } cases[] = {{0, true, 1}, {0, false, std::nullopt}, {2, true, std::nullopt}};
  for (const auto& c : cases) {
    // Locks again what the case before unlocked. Otherwise district 1 would still be open in the
    // second case, which expects no travel.
    districts->LockAllDistrictsExcept(c.district);
    if (c.oneUnlocked) districts->UnlockNewDistrict(1);
    districts->SetDistrictIndex(c.district);
    EXPECT_EQ(screen->GetAutoTravelAreaIndex(), c.travel) << c.district << " " << c.oneUnlocked;
  }
}

TEST_F(AreaCompletionScreenTest, TheControllerRetriesAFailedLoadAndIsReadyOnceWithTheViewsEventsPassedOn) {
  auto views = std::make_shared<Views>();
  // The first request fails, so the controller needs a second one to get the view.
  views->failures = 1;
  views->view = screen;
  AreaCompletionScreenController controller(views);
  int told = 0;
  controller.OnReadyChanged().Subscribe([&told] { ++told; });
  Lines events;
  // Subscribed before the view is loaded, so the list also shows that the view's first event,
  // Init, gets through.
  controller.OnEvent().Subscribe(
      [&events](const ScreenEvent& e) { events.push_back(std::string(engine::Enum::ToString(e.type))); });
  controller.Hide();
  EXPECT_FALSE(controller.IsVisible()) << "nothing to hide without a view";

  engine::Task<> preload = controller.PreloadAsync();
  // Frames alone bring no second request: the retry waits on the real clock, which the harness
  // moves on by 1.1 s below.
  h.RunFrames(2);
  EXPECT_EQ(views->requests, 1);
  EXPECT_FALSE(controller.IsReady());
  h.AdvanceRealTime(1.1);
  h.RunFrames(2);
  EXPECT_EQ(views->requests, 2);
  EXPECT_TRUE(controller.IsReady());
  EXPECT_TRUE(preload.IsCompleted());
  // The failed load must not be announced; only the change to ready counts.
  EXPECT_EQ(told, 1);

  engine::Task<> showing = controller.ShowAnimatedAsync();
  // The task ends when the screen is open and does not wait for the tap, so the window is still
  // hidden afterwards.
  ASSERT_TRUE(h.RunUntil([&] { return showing.IsCompleted(); }, 10));
  EXPECT_TRUE(controller.IsVisible());
  EXPECT_EQ(events, (Lines{"Init", "BeforeOpen", "AfterOpen"}));
  EXPECT_FALSE(WindowShown()) << "shown with the reveal";
  controller.Hide();
  ASSERT_TRUE(h.RunUntil([&] { return !controller.IsVisible(); }, 40));
  EXPECT_EQ(events.back(), "AfterClose");
  // Still the two requests of the preload: showing and hiding use the view already held. Nor does
  // hiding change the readiness, so no listener is told again.
  EXPECT_EQ(views->requests, 2) << "the view is kept";
  EXPECT_EQ(told, 1);
}

}  // namespace area_completion_screen_tests
