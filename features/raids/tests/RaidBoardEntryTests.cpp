/*
 * Follows the raid from the board inwards: tooltip ids, loading, resetting and unloading the
 * shared screens, the HUD button with its countdown and first announcement, place ids, analytics
 * and the launch screen. The controllers are real, while the services around them are small fakes
 * with public fields as their state, events that a test raises itself and lists that record calls.
 * A case usually changes a fake, raises an event or calls the controller, and then steps frames or
 * real time so that coroutines move on before it checks. Hud, System and Raid serve several
 * fixtures, so changing their defaults reaches more than one group of tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <set>

#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "content/IDistrictContentContext.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/RaidLaunchScreenController.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidScreenViews.h"
#include "tests/support/FakeLocalization.h"
#include "ui/MButton.h"
#include "ui/items/ItemCommonVisualData.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/raids/RaidAnnouncement.h"
#include "goals/IAnnouncementManager.h"
#include "ui/ObservedButton.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLocationController.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/RaidAnalyticsEventSender.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/RaidAnalyticsHandler.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "features/raids/RaidButtonController.h"
#include "features/raids/RaidHudController.h"
#include "features/raids/RaidPlaceHolderViewProvider.h"
#include "features/raids/RaidScreenController.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/RaidTooltipController.h"
#include "features/raids/RaidUnloadController.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/AnalyticsParameter.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/IScenesController.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITooltipController.h"

namespace raid_board_entry_tests {

using ::testing::ElementsAre;

// The HUD and game root as the raid sees them.
struct Hud final : IRaidHud {
  bool HudExists() const override { return exists; }
  bool IsGameReady() const override { return ready; }
  RaidButtonView* GetRaidButtonView() const override { return view; }
  // Without a HUD there is no state to read, and SetState drops what it is given. A controller
  // that sets a state too early therefore cannot read it back later.
  std::optional<EGameUIState> State() const override { return exists ? std::optional(state) : std::nullopt; }
  void SetState(EGameUIState s) override {
    if (exists) state = s;
  }
  bool CanOpenRaid() const override { return canOpen; }
  bool exists = true;
  bool ready = true;
  bool canOpen = true;
  RaidButtonView* view = nullptr;
  // The state that counts as the board in these tests. The announcement test starts from Minigames
  // to hold the announcement back, and the launch screen must return to this value after its
  // pause.
  EGameUIState state = EGameUIState::Vovurido;
};

// Records every tooltip call as "<id> <place>" or "hide".
struct Tooltips final : ITooltipController {
  engine::Event<>& OnClosed() override { return closed; }
  // A missing place is written as empty text after the space, so an entry keeps the same shape and
  // a forgotten place shows up in the comparison.
  void Show(EPlaceHolder id, const std::optional<std::string>& place) override {
    calls.push_back(std::string(engine::Enum::ToString(id)) + " " + place.value_or(""));
  }
  // The other ways of showing a tooltip record nothing, so a hint that went through one of them
  // would fail with an empty list.
  void Show(EPlaceHolder, const std::optional<std::string>&, const std::vector<engine::Value>&) override {}
  void ShowLocalized(const std::string&, EPlaceHolder, const std::optional<std::string>&) override {}
  void ShowWithTextId(EPlaceHolder, const std::string&, const std::optional<std::string>&) override {}
  void Hide() override { calls.push_back("hide"); }
  engine::Event<> closed;
  std::vector<std::string> calls;
};

// The six hints as a table: which tooltip id and place id each one shows.
TEST(RaidTooltipControllerTest, EachHintShowsItsTooltipAtItsPlace) {
  struct Case {
    std::function<void(IRaidTooltipController&)> call;
    std::string expected;
  };
  // Tooltip ids are compared in the enum's own spelling. A difficulty number follows the place id
  // after a colon, as in DifficultyLevelId:3, while the general difficulty hint uses the bare id.
  // The heal hint goes through one method for both directions, and false ends in a plain hide.
  const Case cases[] = {
      {[](IRaidTooltipController& t) { t.ShowHudButtonTooltip(); }, "Raid_FirstShow HudButtonId"},
      {[](IRaidTooltipController& t) { t.ShowDifficultyLevelTooltip(); }, "Raid_Comlexity DifficultyLevelId"},
      {[](IRaidTooltipController& t) { t.ShowNewDifficultyLevelTooltip(3); },
       "Raid_AvailableComplexity DifficultyLevelId:3"},
      {[](IRaidTooltipController& t) { t.ShowLockedDifficultyTooltip(5); },
       "Raid_LockedComlexity LockedDifficultyLevelId:5"},
      {[](IRaidTooltipController& t) { t.SetHealButtonTooltipVisible(true); }, "Raid_Heal HealButtonId"},
      {[](IRaidTooltipController& t) { t.SetHealButtonTooltipVisible(false); }, "hide"},
      {[](IRaidTooltipController& t) { t.ShowDromaksSwapTooltip(); }, "Raid_Swap SwapButtonId"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so ElementsAre with one entry means that the hint made exactly
    // one call.
    auto tooltips = std::make_shared<Tooltips>();
    RaidTooltipController controller(tooltips);
    c.call(controller);
    EXPECT_THAT(tooltips->calls, ElementsAre(c.expected));
  }
}

// A view provider that makes the container when asked, or fails a given number of times first.
class Views final : public IViewProvider {
 public:
  // Run anew for each request that does not fail, so a test can swap it and have the next load
  // deliver another container.
  std::function<engine::Component*()> make;
  int failures = 0;
  int requests = 0;
  int released = 0;

 protected:
  // Counts the request before its outcome is decided, so failed tries are included. Each failure
  // uses up one of the given number and answers null without throwing: with three failures, the
  // fourth request delivers the container.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    if (failures > 0) {
      --failures;
      co_return nullptr;
    }
    co_return make ? make() : nullptr;
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override { co_return nullptr; }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override {
    ++released;
    return true;
  }
};

// Content whose raid group is ready once `ready` is set; a wait may throw instead.
class Assets final : public IRemoteAssetsManager {
 public:
  bool ready = true;
  int throwsLeft = 0;
  std::vector<std::string> released;
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override { co_return {}; }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return ready; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  void ReleaseAsset(const AssetReference&) override {}
  void ReleaseGroup(const std::string& label) override { released.push_back(label); }
  engine::Task<> WaitForGroupAsync(std::string) override {
    // Looks at the flag again as frames run, so setting ready lets a waiting load go on. The throw
    // comes after the wait, so with ready set and throwsLeft at 1 the first loading run breaks and
    // the next one passes.
    co_await engine::WaitUntil([this] { return ready; });
    if (throwsLeft > 0) {
      --throwsLeft;
      throw std::runtime_error("group broke");
    }
  }
};

// A container of two screens: the launch screen and the about screen.
struct Screens {
  // Builds a UI object for each of the two types, with an inactive Content child as the screen's
  // content root, so that neither screen starts open.
  Screens() {
    auto& root = engine::GameObject::CreateUI("RaidScreens");
    container = &root.AddComponent<RaidScreensContainer>();
    for (ERaidScreenType type : {ERaidScreenType::LaunchScreen, ERaidScreenType::AboutRaid}) {
      auto& object = engine::GameObject::CreateUI(std::string(engine::Enum::ToString(type)), &root.transform());
      auto& content = engine::GameObject::CreateUI("Content", &object.transform());
      content.SetActive(false);
      auto& screen = object.AddComponent<UIScreen>();
      screen.contentRootT = content.rectTransform();
      container->screens.emplace_back(type, &screen);
    }
    // The type is registered but has no view. GetScreen answers null for it, which gives the tests
    // a loaded container with a screen that cannot be found.
    container->screens.emplace_back(ERaidScreenType::RewardScreen, nullptr);
  }
  UIScreen* Of(ERaidScreenType type) const { return container->GetScreen(type); }
  RaidScreensContainer* container = nullptr;
};

class RaidScreenControllerTest : public ::testing::Test {
 protected:
  RaidScreenControllerTest() : harness(0.1) {
    harness.Boot();
    views->make = [this]() -> engine::Component* { return screens.container; };
  }
  // Disposes the controller while the harness, the screens and the fakes still exist, because
  // members are destroyed after this body. A loading run may still be waiting on them.
  ~RaidScreenControllerTest() override { controller->Dispose(); }

  testing_support::Harness harness;
  Screens screens;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Assets> assets = std::make_shared<Assets>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<RaidScreenController> controller = std::make_shared<RaidScreenController>(views, assets, hud);
};

// The container loads once the HUD exists and the group is there, retrying a missing one 1, 2, 4 ... s apart.
TEST_F(RaidScreenControllerTest, LoadsOnceAfterTheHudAndTheGroupRetryingAMissingContainer) {
  // Closes all three gates at once: no HUD, no group and three null answers from the views. They
  // are then opened one after the other, and the request count shows that neither of the first two
  // can be skipped.
  hud->exists = false;
  assets->ready = false;
  views->failures = 3;
  controller->Initialize();
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, 0);
  hud->exists = true;
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, 0) << "the group is not there yet";
  assets->ready = true;
  harness.RunFrames(2);
  EXPECT_EQ(views->requests, 1);
  // The first pause is 1 s, and 1.05 s passes it. After the second failure the pause is 2 s: 1.5 s
  // is too short, and 0.6 s more makes 2.1 s. After the third it is 4 s, passed by 4.1 s, and the
  // fourth request succeeds because the failures are used up.
  harness.AdvanceRealTime(1.05);
  harness.RunFrames(2);
  EXPECT_EQ(views->requests, 2);
  harness.AdvanceRealTime(1.5);
  harness.RunFrames(2);
  EXPECT_EQ(views->requests, 2) << "the second wait is 2 s";
  harness.AdvanceRealTime(0.6);
  harness.RunFrames(2);
  EXPECT_EQ(views->requests, 3);
  EXPECT_FALSE(controller->IsReady());
  harness.AdvanceRealTime(4.1);
  harness.RunFrames(2);
  EXPECT_EQ(views->requests, 4);
  EXPECT_TRUE(controller->IsReady());
  EXPECT_EQ(controller->GetScreen(ERaidScreenType::LaunchScreen), screens.Of(ERaidScreenType::LaunchScreen));
  EXPECT_EQ(controller->GetScreen(ERaidScreenType::RewardScreen), nullptr);
  EXPECT_EQ(controller->RaidUiRoot(), &screens.container->transform());
}

// An error inside a loading run does not leave the session without screens: the run is tried again.
TEST_F(RaidScreenControllerTest, AnErrorInALoadingRunIsLoggedAndTheRunTriedAgain) {
  engine::LogCapture log;
  assets->throwsLeft = 1;
  controller->Initialize();
  harness.RunFrames(2);
  EXPECT_FALSE(controller->IsReady());
  EXPECT_TRUE(log.Contains("[RaidScreenController] Loading the raid screens failed: group broke")) << log.Dump();
  // A run that throws is tried again after the same first pause of 1 s as a missing container. By
  // now throwsLeft is 0, so this run completes.
  harness.AdvanceRealTime(1.05);
  harness.RunFrames(2);
  EXPECT_TRUE(controller->IsReady());
}

// Before the load every show or close only warns; a type without a screen warns; a self-close is reported and
// ends a pending wait.
TEST_F(RaidScreenControllerTest, ShowCloseAndWaitBeforeTheLoadWithoutAScreenAndAfterASelfClose) {
  {
    engine::LogCapture log;
    bool done = false;
    // The coroutine reads its captures through the closure: the closure must outlive it.
    auto waitingBody = [&]() -> engine::Task<> {
      co_await controller->ShowScreenAndWaitClose(ERaidScreenType::LaunchScreen);
      done = true;
    };
    auto waiting = waitingBody();
    controller->CloseScreen(ERaidScreenType::LaunchScreen);
    harness.RunFrames(2);
    EXPECT_TRUE(done);
    // One warning comes from the show inside the wait and one from CloseScreen. Without a
    // container the wait has to end by itself, or a caller awaiting the screen would hang.
    EXPECT_EQ(log.Count("[RaidScreenController] ScreensContainer is not initialized yet!"), 2) << log.Dump();
  }
  controller->Initialize();
  harness.RunFrames(2);
  ASSERT_TRUE(controller->IsReady());
  {
    engine::LogCapture log;
    bool done = false;
    // The coroutine reads its captures through the closure: the closure must outlive it.
    auto waitingBody = [&]() -> engine::Task<> {
      // RewardScreen is the entry with a null view. Nothing opens, so no close can ever end the
      // wait, and it has to finish at once.
      co_await controller->ShowScreenAndWaitClose(ERaidScreenType::RewardScreen);
      done = true;
    };
    auto waiting = waitingBody();
    harness.RunFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("[RaidScreenController] Screen RewardScreen not found!")) << log.Dump();
  }
  std::vector<ERaidScreenType> closed;
  controller->OnScreenClosed().Subscribe([&](ERaidScreenType type) { closed.push_back(type); });
  bool done = false;
  // The coroutine reads its captures through the closure: the closure must outlive it.
  auto waitingBody = [&]() -> engine::Task<> {
    co_await controller->ShowScreenAndWaitClose(ERaidScreenType::LaunchScreen);
    done = true;
  };
  auto waiting = waitingBody();
  harness.RunFrames(2);
  EXPECT_TRUE(controller->HasOpenScreens());
  EXPECT_FALSE(done);
  // Closes the view directly instead of going through the controller, as a screen does that closes
  // itself. The controller has to notice it, report the close once and complete the pending wait.
  screens.Of(ERaidScreenType::LaunchScreen)->Show(false);
  harness.RunFrames(2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(controller->HasOpenScreens());
  EXPECT_THAT(closed, ElementsAre(ERaidScreenType::LaunchScreen));
  controller->CloseScreen(ERaidScreenType::LaunchScreen);
  EXPECT_THAT(closed, ElementsAre(ERaidScreenType::LaunchScreen)) << "closing a closed screen raises nothing";
}

// Two resets in a row: only the last generation's run installs the container, and no screen counts as open.
TEST_F(RaidScreenControllerTest, TwoResetsInstallOnlyTheLastGeneration) {
  controller->Initialize();
  harness.RunFrames(2);
  controller->ShowScreen(ERaidScreenType::LaunchScreen);
  ASSERT_TRUE(controller->HasOpenScreens());
  // Holding the group back keeps the loading runs of both resets waiting at the same point. When
  // it becomes ready, the first reset's run finds itself outdated and must stop before it asks the
  // views.
  assets->ready = false;
  controller->ResetScreens();
  controller->ResetScreens();
  EXPECT_FALSE(controller->HasOpenScreens());
  EXPECT_FALSE(controller->IsReady());
  // Each reset moves the generation on by one. A run started under generation 1 can tell by
  // comparing that the second reset has replaced it.
  EXPECT_EQ(controller->Generation(), 2);
  const int before = views->requests;
  assets->ready = true;
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, before + 1) << "the outdated run asks for nothing";
  EXPECT_TRUE(controller->IsReady());
}

// Unload: the scheduler's calls, and the teardown's order.
struct Scheduler final : IFeatureUnloadScheduler {
  void Cancel(const std::string& key) override { calls.push_back("cancel " + key); }
  // Runs nothing by itself: the delay goes into the list as whole seconds and the teardown waits
  // in pending until a test calls it. The next Schedule replaces it, while Cancel writes its entry
  // and leaves pending as it is.
  void Schedule(const std::string& key, float delay, std::function<void()> teardown) override {
    calls.push_back("schedule " + key + " " + std::to_string(static_cast<int>(delay)));
    pending = std::move(teardown);
  }
  std::vector<std::string> calls;
  std::function<void()> pending;
};

// The two activation events that the unload test raises belong to the interface and are not
// declared here. Raising them does not touch raidActive, which stays false unless a test sets it.
struct Scenes final : IScenesController {
  bool IsFightSceneActive() const override { return false; }
  bool IsRaidSceneActive() const override { return raidActive; }
  bool IsSceneLoaded(const std::string&) const override { return true; }
  void SetFightSceneActive() override {}
  void SetFightSceneInactive() override {}
  engine::Task<> PreloadFightSceneAsync() override { co_return; }
  engine::Task<> SetRaidSceneActive() override { co_return; }
  void SetRaidSceneInactive() override {}
  engine::Task<> LoadGameScene() override { co_return; }
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override { co_return; }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override { co_return; }
  bool raidActive = false;
};

// The log pointer has to be set before ReleaseLoadedTiles is called. Location and Purge write into
// the same list of the test, so the order between the two can be checked.
struct Location final : IRaidLocationController {
  engine::Task<> InitializeAsync(std::string) override { co_return; }
  void SetRaidLocationManager(RaidLocationManager*) override {}
  void UpdateFocusPoint(engine::Vector3) override {}
  bool TryGetNextSpawnPosition(engine::Vector3, engine::Vector3&) override { return false; }
  engine::Vector3 GetNextSpawnPositionOffset(engine::Vector3 p) override { return p; }
  void SetBackgroundFade(bool, bool) override {}
  void ReleaseLoadedTiles() override { (*log).push_back("tiles"); }
  std::vector<std::string>* log = nullptr;
};

struct Purge final : IDistrictContentContext {
  std::int32_t DistrictIndex() const override { return 0; }
  std::int32_t Locale() const override { return 0; }
  bool GameExists() const override { return true; }
  bool IsGameReady() const override { return true; }
  engine::Event<>* MapChanged() override { return nullptr; }
  void PurgeUnusedAssets(const std::string& reason) override { (*log).push_back("purge " + reason); }
  std::vector<std::string>* log = nullptr;
};

TEST_F(RaidScreenControllerTest, UnloadIsCancelledByReEntryDeferredWhileAScreenIsOpenThenTearsDownInOrder) {
  controller->Initialize();
  harness.RunFrames(2);
  std::vector<std::string> order;
  auto scheduler = std::make_shared<Scheduler>();
  auto scenes = std::make_shared<Scenes>();
  auto location = std::make_shared<Location>();
  location->log = &order;
  auto purge = std::make_shared<Purge>();
  purge->log = &order;
  RaidUnloadController unload(scenes, scheduler, assets, location, controller, views, purge);
  unload.Initialize();

  // Leaving the raid scene plans the teardown and coming back cancels it. Both use the key
  // raid_resources; with different keys the cancel would miss the planned teardown.
  scenes->OnRaidSceneDeactivated.Raise();
  scenes->OnRaidSceneActivated.Raise();
  EXPECT_THAT(scheduler->calls, ElementsAre("schedule raid_resources 20", "cancel raid_resources"));

  scheduler->calls.clear();
  scenes->OnRaidSceneDeactivated.Raise();
  controller->ShowScreen(ERaidScreenType::LaunchScreen);
  // Copied before it is called, because a teardown that is put off schedules itself again from
  // inside the call. That assigns pending and would replace the function while it is still
  // running.
  auto teardown = scheduler->pending;
  teardown();
  // With a screen open the teardown is planned again with the full delay of 20 instead of being
  // dropped, and nothing has been released yet.
  EXPECT_THAT(scheduler->calls, ElementsAre("schedule raid_resources 20", "schedule raid_resources 20"));
  EXPECT_TRUE(order.empty());

  controller->CloseScreen(ERaidScreenType::LaunchScreen);
  engine::LogCapture log;
  teardown = scheduler->pending;
  teardown();
  // The tiles are let go before the purge. The other way round, the purge would run while the
  // tiles are still held.
  EXPECT_THAT(order, ElementsAre("tiles", "purge raid_teardown"));
  EXPECT_EQ(views->released, 1);
  EXPECT_THAT(assets->released, ElementsAre("feature_raid"));
  EXPECT_FALSE(controller->IsReady()) << "the screens are reset";
  EXPECT_TRUE(log.Contains("[RaidUnload] Released raid resources: [feature_raid]"));
  unload.Dispose();
}

// --- The HUD entry.

struct System final : IRaidSystemController {
  engine::Event<>& OnStatusChanged() override { return changed; }
  ERaidStatus Status() const override { return status; }
  std::int32_t MaxCompletedDifficulty() const override { return 0; }
  engine::TimeSpan GetRefreshTimeUtc() const override { return {}; }
  // Derived from the status, so setting a status through Set changes the availability with it.
  // Every status except NotCreated counts as available.
  bool IsRaidAvailable() const override { return status != ERaidStatus::NotCreated; }
  engine::TimeSpan GetTimeUntilRefresh() const override { return left; }
  void ResetRaid() override {}
  void SetRefreshTime(engine::TimeSpan) override {}
  // Stores the status before raising the event, because listeners read Status() while it runs. The
  // event is raised even when the status stays the same.
  void Set(ERaidStatus s) {
    status = s;
    changed.Raise();
  }
  ERaidStatus status = ERaidStatus::NotCreated;
  engine::TimeSpan left = engine::TimeSpan::FromSeconds(90);
  engine::Event<> changed;
};

// The game clock's timer text, as "<seconds>s".
struct Clock final : ITimeProvider {
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return false; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // Counts its calls, which lets a test count countdown ticks; the counter is mutable because the
  // method is const. Fractions of a second are cut off, and the overload taking a float does not
  // count.
  std::string FormatTimerString(engine::TimeSpan d) const override {
    ++formats;
    return std::to_string(static_cast<int>(d.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float s) const override { return std::to_string(static_cast<int>(s)) + "s"; }
  mutable int formats = 0;
};

struct Launch final : IRaidLaunchScreenController {
  engine::Event<std::int32_t>& OnDifficultySelected() override { return selected; }
  engine::Task<bool> TryShow() override {
    ++shows;
    co_return true;
  }
  engine::Event<std::int32_t> selected;
  int shows = 0;
};

struct RaidTooltips final : IRaidTooltipController {
  void ShowHudButtonTooltip() override { ++hud; }
  void ShowDifficultyLevelTooltip() override {}
  void ShowNewDifficultyLevelTooltip(std::int32_t) override {}
  void ShowLockedDifficultyTooltip(std::int32_t) override {}
  void SetHealButtonTooltipVisible(bool) override {}
  void ShowDromaksSwapTooltip() override {}
  int hud = 0;
};

struct Announcements final : IAnnouncementManager {
  // Keeps the announcement alive after the call, so a test can look at it and run its tap action
  // later.
  void ShowAnnouncement(std::shared_ptr<IAnnounceable> a) override { shown.push_back(std::move(a)); }
  void ClearPendingAnnouncement() override {}
  std::vector<std::shared_ptr<IAnnounceable>> shown;
};

// A HUD raid button with every part.
struct ButtonView {
  ButtonView() {
    auto& object = engine::GameObject::CreateUI("RaidButton");
    // Made inactive before the components are added, so that none of them comes alive while the
    // references set below are still empty.
    object.SetActive(false);
    auto& toolkit = object.AddComponent<engine::ui::Button>();
    button = &object.AddComponent<ObservedButton>();
    button->Button = &toolkit;
    view = &object.AddComponent<RaidButtonView>();
    view->_observedButton = button;
    dot = &engine::GameObject::CreateUI("Dot", &object.transform());
    view->notificationDot = dot;
    view->mainText = &engine::GameObject::CreateUI("Label", &object.transform()).AddComponent<engine::ui::Text>();
    view->timerText = &engine::GameObject::CreateUI("Timer", &object.transform()).AddComponent<engine::ui::Text>();
    // The container is the timer text's own object, so hiding the container hides the text as
    // well.
    view->timerContainer = &view->timerText->gameObject();
    object.SetActive(false);
  }
  bool Shown() const { return view->gameObject().activeSelf(); }
  RaidButtonView* view;
  ObservedButton* button;
  engine::GameObject* dot;
};

class RaidHudEntryTest : public ::testing::Test {
 protected:
  RaidHudEntryTest() : harness(0.1) { harness.Boot(); }
  // The HUD controller exists only in tests that called Start, while the button controller is made
  // with the fixture. The HUD controller goes first because it drives the button.
  ~RaidHudEntryTest() override {
    if (hudController) hudController->Dispose();
    button->Dispose();
  }
  // Puts the view into the HUD before anything looks for it and initializes the button before the
  // controller that drives it. The two frames give both time to find the HUD and its view.
  void Start() {
    hud->view = view.view;
    button->Initialize();
    hudController = std::make_shared<RaidHudController>(system, launch, tooltips, storage, button, hud, announcements);
    hudController->Initialize();
    harness.RunFrames(2);
  }

  testing_support::Harness harness;
  ButtonView view;
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<System> system = std::make_shared<System>();
  std::shared_ptr<Launch> launch = std::make_shared<Launch>();
  std::shared_ptr<RaidTooltips> tooltips = std::make_shared<RaidTooltips>();
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<Announcements> announcements = std::make_shared<Announcements>();
  std::shared_ptr<RaidButtonController> button = std::make_shared<RaidButtonController>(clock, hud);
  std::shared_ptr<RaidHudController> hudController;
};

// The status decides whether the button shows and whether it is active; a completed raid keeps counting.
TEST_F(RaidHudEntryTest, TheStatusShowsGreysAndHidesTheButtonAndItsCountdown) {
  // Marks the first raid as already created, which keeps the announcement out of this test.
  storage->SetIsFirstRaidCreated(true);
  Start();
  EXPECT_FALSE(view.Shown());
  struct Case {
    ERaidStatus status;
    bool shown;
    bool active;
  };
  // The dot and the button's interactable flag follow the same active value. Completed is the case
  // that separates shown from active: the button stays visible but grey, and its countdown runs as
  // in the other two.
  for (const Case c : {Case{ERaidStatus::NotStarted, true, true}, Case{ERaidStatus::InProgress, true, true},
                       Case{ERaidStatus::Completed, true, false}}) {
    system->Set(c.status);
    harness.RunFrames(1);
    EXPECT_EQ(view.Shown(), c.shown) << engine::Enum::ToString(c.status);
    EXPECT_EQ(view.dot->activeSelf(), c.active);
    EXPECT_EQ(view.button->interactable(), c.active);
    EXPECT_TRUE(button->IsCountdownRunning());
    EXPECT_EQ(view.view->timerText->text(), "90s");
  }
  // Changing the remaining time raises nothing. The label takes the new value at the countdown's
  // next tick, and 0.55 s of real time is enough to reach it.
  system->left = engine::TimeSpan::FromSeconds(89);
  harness.AdvanceRealTime(0.55);
  harness.RunFrames(1);
  EXPECT_EQ(view.view->timerText->text(), "89s") << "a completed raid keeps counting";
  system->Set(ERaidStatus::NotCreated);
  EXPECT_FALSE(view.Shown());
  EXPECT_FALSE(button->IsCountdownRunning());
  // Brings the button back after NotCreated has hidden it and stopped its countdown. The click
  // then has to travel from the view through the button controller and the HUD controller to the
  // launch screen.
  system->Set(ERaidStatus::NotStarted);
  harness.RunFor(0.3);
  view.button->Click();
  harness.RunFrames(1);
  EXPECT_EQ(launch->shows, 1);
}

// Two shows run one countdown; flags set before the view exists apply when it appears; a missing view is
// reported once.
TEST_F(RaidHudEntryTest, OneCountdownEarlyFlagsAndAMissingViewReportedOnce) {
  hud->exists = false;
  hud->view = view.view;
  // Uses the button controller alone, without Start, so that its flags and its timer provider can
  // be set while there is no HUD. It has to remember all three until a view turns up.
  button->Initialize();
  button->SetVisible(true);
  button->SetActiveState(true);
  button->SetTimerProvider([] { return engine::TimeSpan::FromSeconds(5); });
  harness.RunFrames(2);
  EXPECT_FALSE(view.Shown());
  hud->exists = true;
  harness.RunFrames(2);
  EXPECT_TRUE(view.Shown());
  EXPECT_TRUE(view.dot->activeSelf());
  // Shows the button again while its countdown is running. The counter is zeroed afterwards, so
  // text formatted by the show itself does not count: one tick then gives 1, and a second
  // countdown would make it 2.
  button->SetVisible(true);
  clock->formats = 0;
  harness.AdvanceRealTime(0.55);
  harness.RunFrames(1);
  EXPECT_EQ(clock->formats, 1) << "one countdown, not two";

  engine::LogCapture log;
  // This HUD exists and is ready but has no button view, so the missing view is what gets
  // reported. Three frames pass so that a message repeated on every frame would show in the count.
  auto other = std::make_shared<Hud>();
  RaidButtonController lonely(clock, other);
  lonely.Initialize();
  lonely.SetVisible(true);
  harness.RunFrames(3);
  EXPECT_EQ(log.Count("[RaidButtonController] No raid button view found!"), 1);
  lonely.Dispose();
}

// The first raid is announced once, and only on the board; its banner's tap opens the launch screen.
TEST_F(RaidHudEntryTest, TheFirstRaidIsAnnouncedOnlyOnTheBoard) {
  // While the state is not the board's, the announcement waits and the stored flag has to stay
  // false. Setting the flag early would lose the first announcement, since it is made once.
  hud->state = EGameUIState::Minigames;
  Start();
  system->Set(ERaidStatus::NotStarted);
  harness.RunFrames(3);
  EXPECT_TRUE(announcements->shown.empty());
  EXPECT_FALSE(storage->IsFirstRaidCreated());
  hud->state = EGameUIState::Vovurido;
  harness.RunFrames(2);
  ASSERT_EQ(announcements->shown.size(), 1u);
  EXPECT_TRUE(storage->IsFirstRaidCreated());
  EXPECT_EQ(tooltips->hud, 1);
  auto* banner = dynamic_cast<RaidAnnouncement*>(announcements->shown[0].get());
  ASSERT_NE(banner, nullptr);
  // OnClickAction returns a function, and the second pair of parentheses runs it. The cast above
  // is needed because the list holds the general announcement type.
  banner->OnClickAction()();
  EXPECT_EQ(launch->shows, 1);
  system->Set(ERaidStatus::InProgress);
  harness.RunFrames(2);
  EXPECT_EQ(announcements->shown.size(), 1u);
}

// The place ids: the HUD button, the picker before its prefixed form, the difficulty buttons, strict numbers.
TEST_F(RaidHudEntryTest, PlaceIdsAnswerTheirPlaceHoldersAndABadNumberGivesNoneWithAWarning) {
  // This screen controller is not initialized, so no container is loaded. Place ids that point
  // into a screen then have no target and answer with none, while the HUD button's id needs just
  // the HUD view.
  auto screens = std::make_shared<RaidScreenController>(std::make_shared<Views>(), std::make_shared<Assets>(), hud);
  RaidPlaceHolderViewProvider provider(screens, hud);
  hud->view = view.view;
  view.view->_tooltipPlaceHolder.ClickablePlace = EPlaceHolder::Raid;
  const auto hudTarget = provider.GetPlaceHolderView("HudButtonId");
  ASSERT_TRUE(hudTarget);
  EXPECT_EQ(hudTarget->ClickablePlace, EPlaceHolder::Raid);
  for (const char* unloaded : {"DifficultyLevelId", "DifficultyLevelId:3", "LockedDifficultyLevelId:5",
                               "HealButtonId", "SwapButtonId", "Other"})
    EXPECT_FALSE(provider.GetPlaceHolderView(unloaded)) << unloaded;
  // The capture starts after the ids without a loaded screen, so the warnings belong to the bad
  // numbers: an empty one, a letter, and 3a, which a lenient parser would read as 3.
  engine::LogCapture log;
  for (const char* bad : {"DifficultyLevelId:", "DifficultyLevelId:x", "LockedDifficultyLevelId:3a"}) {
    EXPECT_FALSE(provider.GetPlaceHolderView(bad)) << bad;
    EXPECT_TRUE(log.Contains(std::string("[RaidPlaceHolderViewProvider] No difficulty number in the place id '") + bad +
                             "'"))
        << log.Dump();
  }
  hud->view = nullptr;
  EXPECT_FALSE(provider.GetPlaceHolderView("HudButtonId"));
  screens->Dispose();
}

// --- Analytics.

struct Dispatcher final : IAnalyticsEventDispatcher {
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void LogAdImpression(const Analytics::Shared::AdDetailsData*) override {}
  void LogCrashEvent(const std::string&) override {}
  void LogMorrelEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = name;
    // Text values get a closing quote mark, so 150' was sent as text and raid_stage=2 as a number.
    // The invariant culture keeps the written numbers the same whatever the machine's locale.
    for (const auto& p : parameters) line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant()) + (p.Value.Is<std::string>() ? "'" : "");
    events.push_back(line);
  }
  // Drops the flag and goes through the overload above, so both ways of sending leave the same
  // line.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters, bool) override {
    LogEvent(name, parameters);
  }
  void LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override {}
  void NotifyConsentsApplied() override {}
  std::vector<std::string> events;
};

// The price 150 arrives with the quote mark of a text value while the stage stays a number. The
// names sent can differ from the enum's: RageQuit becomes rage_quit, and the Perk placement is
// sent as buff.
TEST(RaidAnalyticsEventSenderTest, ARevivePriceTravelsAsTextAndTheReasonsAndPlacementsByName) {
  auto dispatcher = std::make_shared<Dispatcher>();
  RaidAnalyticsEventSender sender(dispatcher);
  sender.LogRaidRevive("raid_docks", 2, 150);
  sender.LogRaidBattleLose("raid_docks", 2, ERaidFailReason::RageQuit);
  sender.LogRaidAdPlacement(ERaidAdPlacement::Heal);
  sender.LogRaidAdPlacement(ERaidAdPlacement::Perk);
  EXPECT_THAT(dispatcher->events,
              ElementsAre("raid_revive raid_ID=raid_docks' raid_stage=2 hard_currency_spend=150'",
                          "raid_battle_lose raid_ID=raid_docks' raid_stage=2 fail_reason=rage_quit'",
                          "raid_AD_placements placement_ID=heal'", "raid_AD_placements placement_ID=buff'"));
}

// The raid as the handler reads it, with its counters set by the test.
struct Raid final : IRaidController {
  engine::Event<>& OnStarted() override { return started; }
  engine::Event<>& OnCompleted() override { return completed; }
  ERaidStatus Status() const override { return status; }
  void PrepareFightData() override {}
  std::string RaidId() const override { return "raid_docks"; }
  std::string LocationId() const override { return "loc_docks"; }
  std::int32_t Difficulty() const override { return difficulty; }
  float RewardMultiplier() const override { return 1; }
  std::int32_t CurrentStage() const override { return stage; }
  std::int32_t TotalStages() const override { return 3; }
  std::int32_t AttemptsOnCurrentStage() const override { return attempts; }
  std::int32_t SessionsOnCurrentStage() const override { return sessions; }
  void StartRaid() override {}
  // The one command of this fake that has an effect. The launch screen test reads the difficulty
  // field to see whether a start passed on its pick, while StartRaid, NextStage and the attempt
  // counter do nothing.
  void SetDifficulty(std::int32_t d) override { difficulty = d; }
  bool HasMoreStages() const override { return stage < 3; }
  void NextStage() override {}
  void IncrementAttemptsOnCurrentStage() override {}
  engine::Event<> started;
  engine::Event<> completed;
  ERaidStatus status = ERaidStatus::NotStarted;
  std::int32_t difficulty = 0;
  std::int32_t stage = 1;
  std::int32_t attempts = 0;
  std::int32_t sessions = 1;
};

// A fight manager reduced to its two battle events. Tests raise them in the order of a real
// battle, and the remaining members give empty answers.
struct Driver final : IRaidFightManager {
  engine::Event<>& OnBattleStarted() override { return battleStarted; }
  engine::Event<EFightResult>& OnBattleFinished() override { return battleFinished; }
  FightData* GetFightData() override { return nullptr; }
  bool IsBattleActive() const override { return false; }
  engine::Ref<engine::Transform> FightManagerTransform() const override { return {}; }
  std::map<const DromakCard*, engine::Transform*> AlliesStartPositions() override { return {}; }
  engine::Ref<engine::Transform> CameraParent() const override { return {}; }
  engine::Vector2 FightAreaMin() const override { return {}; }
  engine::Vector2 FightAreaMax() const override { return {}; }
  engine::Task<> GenerateEnemy(const std::vector<DromakCard>&) override { co_return; }
  void Initialize() override {}
  void InitFight(const FightData&) override {}
  void AddAlly(const DromakCard&) override {}
  void RemoveAlly(const DromakCard&) override {}
  void EndFight() override {}
  void StartBattle() override {}
  void HideAllHpBars() override {}
  void RemoveCorpses() override {}
  std::optional<RaidFighterStats> GetAllyFighterStats(std::int32_t) const override { return std::nullopt; }
  engine::Event<> battleStarted;
  engine::Event<EFightResult> battleFinished;
};

// One object plays both ad offers, and Start passes it twice. Its single Hide overrides the one in
// each interface. The purchase callback given to Show is not kept, because the handler under test
// listens to the two events.
struct AdOffers final : IHealForAdScreenController, IPerksForAdScreenController {
  engine::Event<>& OnAdsHealReceived() override { return heal; }
  void Show(std::function<void()>) override {}
  engine::Event<>& OnAdsPerkReceived() override { return perk; }
  bool IsAvailable() const override { return true; }
  std::int32_t AdsLeft() const override { return 1; }
  void Show() override {}
  void Hide() override {}
  engine::Event<> heal, perk;
};

struct Loaded final : IGameLoadState {
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

class RaidAnalyticsHandlerTest : public ::testing::Test {
 protected:
  RaidAnalyticsHandlerTest() : harness(0.1) { harness.Boot(); }
  // A test may have disposed the handler already, so Dispose has to accept being called a second
  // time.
  ~RaidAnalyticsHandlerTest() override {
    if (handler) handler->Dispose();
  }
  // Builds a new handler over the same fakes. Calling it again after disposing the first plays an
  // app restart in which the storage keeps its content.
  void Start() {
    handler = std::make_shared<RaidAnalyticsHandler>(dispatcher, loaded, std::make_shared<RaidAnalyticsEventSender>(dispatcher),
                                                     raid, driver, system, storage, revives, ads, ads);
    handler->Initialize();
    harness.RunFrames(2);
  }

  testing_support::Harness harness;
  std::shared_ptr<Dispatcher> dispatcher = std::make_shared<Dispatcher>();
  std::shared_ptr<Loaded> loaded = std::make_shared<Loaded>();
  std::shared_ptr<Raid> raid = std::make_shared<Raid>();
  std::shared_ptr<Driver> driver = std::make_shared<Driver>();
  std::shared_ptr<System> system = std::make_shared<System>();
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<raid_test_support::RecordedRevives> revives = std::make_shared<raid_test_support::RecordedRevives>();
  std::shared_ptr<AdOffers> ads = std::make_shared<AdOffers>();
  std::shared_ptr<RaidAnalyticsHandler> handler;
};

// Ads earned for a heal or a perk and bought revives are reported once the game is ready, with the raid and
// stage of the moment, and no more once the handler is disposed.
TEST_F(RaidAnalyticsHandlerTest, AdsAndRevivesAreReportedWhileSubscribed) {
  loaded->ready = false;
  Start();
  // Events raised before the game is ready are dropped and not queued: the list checked further
  // down begins with those raised afterwards, and the price 100 does not appear in it.
  ads->heal.Raise();
  revives->purchased.Raise(100);
  EXPECT_TRUE(dispatcher->events.empty()) << "not before the game is ready";
  loaded->ready = true;
  harness.RunFrames(2);
  // Changed after the handler has subscribed, so raid_stage=2 in the revive line shows that the
  // stage is read when the event arrives.
  raid->stage = 2;
  ads->heal.Raise();
  ads->perk.Raise();
  revives->purchased.Raise(150);
  EXPECT_THAT(dispatcher->events,
              ElementsAre("raid_AD_placements placement_ID=heal'", "raid_AD_placements placement_ID=buff'",
                          "raid_revive raid_ID=raid_docks' raid_stage=2 hard_currency_spend=150'"));
  handler->Dispose();
  ads->heal.Raise();
  ads->perk.Raise();
  revives->purchased.Raise(225);
  EXPECT_EQ(dispatcher->events.size(), 3u);
}

// A raid entered, stage 1 won on its second attempt in the first session, then stage 2 lost: seven events in order.
TEST_F(RaidAnalyticsHandlerTest, AWinOnTheSecondAttemptThenALossSendsTheSevenEventsInOrder) {
  Start();
  // The difficulty is set first because the start event carries it. The new status lies in the
  // raid and not in the system fake, so the test raises the system's change event by hand.
  raid->difficulty = 2;
  raid->status = ERaidStatus::InProgress;
  system->changed.Raise();
  raid->attempts = 1;
  driver->battleStarted.Raise();
  driver->battleFinished.Raise(EFightResult::Defeat);
  // Moved on by hand before the second battle, because the fake's own increment does nothing. The
  // victory line reports this counter as total_attempts=2, while the lines for start and loss
  // leave it out.
  raid->attempts = 2;
  driver->battleStarted.Raise();
  driver->battleFinished.Raise(EFightResult::Victory);
  raid->stage = 2;
  raid->attempts = 1;
  driver->battleStarted.Raise();
  driver->battleFinished.Raise(EFightResult::Defeat);
  // A finish without a result must send nothing, so the defeat just before it stays the seventh
  // and last event.
  driver->battleFinished.Raise(EFightResult::None);
  EXPECT_THAT(dispatcher->events,
              ElementsAre("raid_start raid_ID=raid_docks' raid_Difficulty=2",
                          "raid_battle_start raid_ID=raid_docks' raid_stage=1",
                          "raid_battle_lose raid_ID=raid_docks' raid_stage=1 fail_reason=party_wipe'",
                          "raid_battle_start raid_ID=raid_docks' raid_stage=1",
                          "raid_progress_victory raid_ID=raid_docks' raid_stage=1 total_attempts=2 sessions_amount_on_fight=1",
                          "raid_battle_start raid_ID=raid_docks' raid_stage=2",
                          "raid_battle_lose raid_ID=raid_docks' raid_stage=2 fail_reason=party_wipe'"));
}

// A battle left by closing the app is reported once at the next start, and its mark cleared, so a start after
// that reports nothing; a raid continued in progress sends no start.
TEST_F(RaidAnalyticsHandlerTest, AnAbandonedBattleIsReportedOnceAndContinuingSendsNoStart) {
  raid->status = ERaidStatus::InProgress;
  raid->stage = 2;
  // Stands for the mark that a session leaves behind when it ends in the middle of a battle. The
  // report gives rage_quit as its reason, which sets it apart from the party_wipe of a battle
  // fought to its end.
  storage->SetIsBattleInProgress(true);
  loaded->ready = false;
  Start();
  EXPECT_TRUE(dispatcher->events.empty()) << "not before the game is ready";
  loaded->ready = true;
  harness.RunFrames(2);
  EXPECT_THAT(dispatcher->events, ElementsAre("raid_battle_lose raid_ID=raid_docks' raid_stage=2 fail_reason=rage_quit'"));
  EXPECT_FALSE(storage->IsBattleInProgress());
  handler->Dispose();
  dispatcher->events.clear();
  Start();
  // Continuing the raid in progress changes no status: no start, and the cleared mark reports nothing.
  driver->battleStarted.Raise();
  EXPECT_THAT(dispatcher->events, ElementsAre("raid_battle_start raid_ID=raid_docks' raid_stage=2"));
}

// --- The launch screen.

struct Difficulties final : IRaidDifficultiesDataProvider {
  // Tells two cases apart: an index outside 0 to count - 1 has no row and answers false, while a
  // row beyond the given ids answers true with an empty id. With count 5 and three ids, index 3
  // gives true and an empty id.
  bool TryGetConditionId(std::int32_t index, std::string& id) const override {
    if (index < 0 || index >= count) return false;
    id = index < static_cast<std::int32_t>(ids.size()) ? ids[index] : "";
    return true;
  }
  bool TryGetRewardMultiplier(std::int32_t, float& m) const override {
    m = 1;
    return true;
  }
  bool TryGetEnemyPowerMultiplier(std::int32_t, float& m) const override {
    m = 1;
    return true;
  }
  std::int32_t GetMaxDifficulty() const override { return count; }
  std::int32_t count = 5;
  std::vector<std::string> ids{"d1", "d2", "d3", "d4", "d5"};
};

struct Events final : IRaidEventsDataProvider {
  std::vector<RaidEventData> GetAllEvents() const override { return {}; }
  std::optional<std::string> GetUnlockConditionId(const std::string&) const override { return std::nullopt; }
  // Has a row for raid_docks alone, the id the Raid fake reports. The title is a localization
  // term, and the launch test expects that same term on the name label.
  bool TryGetEventData(const std::string& id, RaidEventData& row) const override {
    if (id != "raid_docks") return false;
    row.RaidTitle = "Raids/raid.title.docks";
    return true;
  }
};

struct Conditions final : IUniversalConditionsController {
  bool IsConditionSatisfied(std::string_view id) override { return held.contains(std::string(id)); }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> held;
};

struct Rewards final : IRaidRewardProvider {
  // Records the difficulty asked for and answers with a null list, so the launch screen has to
  // open without rewards to draw.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync(std::int32_t d) override {
    asked.push_back(d);
    co_return nullptr;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync() override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t, std::int32_t) override {
    co_return nullptr;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t) override {
    co_return nullptr;
  }
  std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t) override { return {}; }
  std::vector<std::int32_t> asked;
};

// Counts the loads it is asked for and opens at once when the screens are ready.
struct Loader final : IDemandLoader {
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()> isReady,
                                         std::function<void()> open) override {
    // Counts first and then opens within the same call. When the screens are not ready, nothing
    // opens and nothing is tried again.
    ++loads;
    if (isReady()) open();
    co_return;
  }
  int loads = 0;
};

// Writes the three difficulty hints into one list, so a test sees which hint was chosen, for which
// number and in which order.
struct LockedTooltips final : IRaidTooltipController {
  void ShowHudButtonTooltip() override {}
  void ShowDifficultyLevelTooltip() override { calls.push_back("first"); }
  void ShowNewDifficultyLevelTooltip(std::int32_t d) override { calls.push_back("new " + std::to_string(d)); }
  void ShowLockedDifficultyTooltip(std::int32_t d) override { calls.push_back("locked " + std::to_string(d)); }
  void SetHealButtonTooltipVisible(bool) override {}
  void ShowDromaksSwapTooltip() override {}
  std::vector<std::string> calls;
};

// The controller over the shipped screens container, a raid not started and five difficulties.
class RaidLaunchScreenTest : public ::testing::Test {
 protected:
  RaidLaunchScreenTest() : harness(0.05) {
    harness.Boot();
    // Localization is bound and the locator filled before the container is instantiated, so the
    // services are in place when the views come alive.
    locator.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
    locator.Install<ServiceLocatorInstaller>();
    locator.ResolveNonLazy();
    auto& object = engine::Instantiate(RaidScreenViews::MakeContainer());
    views->make = [&object]() -> engine::Component* { return object.GetComponent<RaidScreensContainer>(); };
    screens->Initialize();
    harness.RunFrames(2);
    raid->status = ERaidStatus::NotStarted;
  }
  // Goes in the reverse order of the setup: the screens are disposed while the services they may
  // use are still bound.
  ~RaidLaunchScreenTest() override {
    screens->Dispose();
    locator.Dispose();
  }
  RaidLaunchScreen& Screen() { return *screens->GetScreen<RaidLaunchScreen>(ERaidScreenType::LaunchScreen); }
  // Keeps the task in a local variable while time runs, so that it outlives the steps of the
  // opening. The tests read the screen right after this returns.
  void Open() {
    auto opening = controller->TryShow();
    harness.RunFor(0.3);
  }

  testing_support::Harness harness;
  engine::di::Container locator;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<RaidScreenController> screens =
      std::make_shared<RaidScreenController>(views, std::make_shared<Assets>(), hud);
  std::shared_ptr<System> system = std::make_shared<System>();
  std::shared_ptr<Raid> raid = std::make_shared<Raid>();
  std::shared_ptr<Difficulties> difficulties = std::make_shared<Difficulties>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<LockedTooltips> tooltips = std::make_shared<LockedTooltips>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  // Comes last because members are initialized in the order of their declaration, and this one
  // takes the pointers of nearly all the others. Moved further up, it would receive members that
  // are not built yet.
  std::shared_ptr<RaidLaunchScreenController> controller = std::make_shared<RaidLaunchScreenController>(
      system, raid, screens, difficulties, std::make_shared<Events>(), conditions, rewards, storage, tooltips, loader,
      hud);
};

TEST_F(RaidLaunchScreenTest, TheUnlockedDifficultiesRunFromOneUpToTheFirstUnmetCondition) {
  struct Case {
    std::set<std::string> held;
    std::vector<std::string> ids;
    std::int32_t unlocked;
  };
  // With d1 and d3 held the count stops at the gap and gives 1, although d3 is met. An empty id in
  // first place gives 0, so a difficulty without a condition id counts as locked. With all five
  // held the count ends at 5, the last row.
  for (const Case& c : {Case{{"d1", "d2"}, {"d1", "d2", "d3", "d4", "d5"}, 2}, Case{{"d1", "d3"}, {"d1", "d2", "d3"}, 1},
                        Case{{"d1"}, {"", "d2"}, 0}, Case{{"d1", "d2", "d3", "d4", "d5"}, {"d1", "d2", "d3", "d4", "d5"}, 5}}) {
    conditions->held = c.held;
    difficulties->ids = c.ids;
    EXPECT_EQ(controller->GetMaxUnlockedDifficulty(), c.unlocked);
  }
}

TEST_F(RaidLaunchScreenTest, ARaidThatMayNotOpenNowLoadsNothing) {
  hud->canOpen = false;
  // Starts as true, so the false checked below can only come from TryShow itself. The refusal has
  // to happen before the loader is asked, or content would be loaded for a screen that may not
  // open.
  bool result = true;
  auto tryingBody = [&]() -> engine::Task<> { result = co_await controller->TryShow(); };
  auto trying = tryingBody();
  harness.RunFrames(1);
  EXPECT_FALSE(result);
  EXPECT_EQ(loader->loads, 0);
  EXPECT_FALSE(screens->HasOpenScreens());
}

// Opening pauses the board and picks the highest unlocked difficulty; a locked tap changes nothing; asking
// again while open only refreshes; a tap outside gives the board back; start sets the difficulty only for a raid
// not started.
TEST_F(RaidLaunchScreenTest, OpenPickLockedTapRefreshCloseAndStart) {
  conditions->held = {"d1", "d2"};
  Open();
  ASSERT_TRUE(Screen().rootIsActive());
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  DifficultyButtonsController& picker = *Screen().difficultyButtons;
  EXPECT_EQ(picker.SelectedIndex(), 2);
  EXPECT_TRUE(Screen().startButton->interactable);
  EXPECT_EQ(rewards->asked.back(), 2);
  EXPECT_EQ(Screen().raidNameLocalize->term(), "Raids/raid.title.docks");
  EXPECT_THAT(tooltips->calls, ElementsAre("first")) << "the very first opening shows the difficulty hint";
  // The opening stores how far the player had got. When d3 is met later, 3 is above the stored 2,
  // and that opening shows the hint for a new difficulty instead of the first one.
  EXPECT_EQ(storage->LastUnlockedDifficulty(), 2);

  // Difficulty 4 lies above the unlocked 2, so the selection stays where it was and the tap is
  // answered with the locked hint.
  Screen().ClickButton(4);
  EXPECT_EQ(picker.SelectedIndex(), 2);
  EXPECT_EQ(tooltips->calls.back(), "locked 4");

  // The HUD is already paused at this point. If this call saved the state again, it would save
  // Paused, and closing the screen would leave the board standing still.
  auto again = controller->TryShow();
  harness.RunFor(0.3);
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  // Closes the view itself and not through the controller, which has to learn of it and restore
  // the HUD's state.
  Screen().Show(false);
  harness.RunFrames(1);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido) << "a second open did not take the paused state for the board's";
  EXPECT_FALSE(controller->IsOpen());

  conditions->held = {"d1", "d2", "d3"};
  Open();
  EXPECT_EQ(tooltips->calls.back(), "new 3");
  Screen().startButton->OnClickEvent.Invoke();
  EXPECT_EQ(raid->difficulty, 3);
  raid->status = ERaidStatus::InProgress;
  // The raid now runs at 2 while 3 is unlocked and was picked before. A start that wrote the
  // picker's choice here would change the difficulty of a raid already under way.
  raid->difficulty = 2;
  system->changed.Raise();
  harness.RunFor(0.2);
  Screen().startButton->OnClickEvent.Invoke();
  EXPECT_EQ(raid->difficulty, 2) << "continuing keeps the difficulty";
}

// A template without a launch screen: the controller says so and subscribes nothing.
TEST_F(RaidLaunchScreenTest, AContainerWithoutALaunchScreenLogsAndSubscribesNothing) {
  Screens plain;
  // Removes the entry altogether, unlike the null view of RewardScreen. The fixture has already
  // loaded the shipped container, so make is swapped and the screens are reset to load this one in
  // its place.
  std::erase_if(plain.container->screens, [](const auto& e) { return e.first == ERaidScreenType::LaunchScreen; });
  views->make = [&plain]() -> engine::Component* { return plain.container; };
  screens->ResetScreens();
  harness.RunFrames(2);
  ASSERT_TRUE(screens->IsReady());
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(log.Contains("[RaidLaunchScreenController] screen is null!")) << log.Dump();
  EXPECT_FALSE(controller->IsOpen());
  // The failed opening must leave no listener on the status event. Otherwise each further try
  // would add another one for a screen that does not exist.
  EXPECT_EQ(system->changed.SubscriberCount(), 0u);
}

}  // namespace raid_board_entry_tests
