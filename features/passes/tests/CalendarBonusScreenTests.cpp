#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/IDemandLoader.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/RewardDisplayLists.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/IPassHudState.h"
#include "features/passes/calendar/CalendarBonusAutoShowController.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusClaimAllButton.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/passes/calendar/ui/CalendarBonusViews.h"
#include "startup/foundation/IPlatformController.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace calendar_bonus_screen_tests {

// The calendar as the screen reads it, set by the test.
class Calendar final : public ICalendarBonusController {
 public:
  std::int32_t Progress() const override { return progress; }
  std::int32_t MaxLevel() const override { return 7; }
  bool IsPremium() const override { return lines.size() > 1 && lines[1]._isUnlocked; }
  void GrantDailyProgress() override { progress = std::min(progress + 1, 7); }
  void ResetIfNeeded() override {}
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)> onPurchased) override {
    ++purchases;
    engine::Task<bool> answer = purchase.Task();
    const bool outcome = co_await answer;
    onPurchased(outcome);
    co_return outcome;
  }
  void Initialize() override { ++initializations; }
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t> position) override {
    claims.push_back(position);
    return true;
  }
  engine::Event<>& OnProgressChanged() override { return progressChanged; }
  engine::Event<const std::string&>& OnTimerChanged() override { return timerChanged; }
  void ClaimAllRewards() override { ++claimAlls; }
  ShopData GetPremiumShopData() const override { return {}; }
  void HandleItemPurchased(const std::string&) override {}
  std::vector<BattlePassLineModel> GetCalendarBonusLines() const override { return lines; }
  bool CanClaimReward() const override { return canClaim; }
  bool IsUnlockConditionSatisfied() const override { return unlocked; }

  std::int32_t progress = 1;
  bool canClaim = true;
  bool unlocked = true;
  int initializations = 0;
  int purchases = 0;
  int claimAlls = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> claims;
  std::vector<BattlePassLineModel> lines = std::vector<BattlePassLineModel>(2);
  engine::TaskCompletionSource<bool> purchase;
  engine::Event<> progressChanged;
  engine::Event<const std::string&> timerChanged;
};

// Serves the screen from its template and the widget from the HUD's widget template; a view is refused
// while `refuse...` counts above zero, and each request's time is kept.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}
  int refuseScreen = 0;
  int refuseWidget = 0;
  std::vector<double> screenRequests;
  CalendarBonusScreenView* screen = nullptr;
  SlotWidgetView* widget = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type == typeid(CalendarBonusScreenView)) {
      screenRequests.push_back(engine::Time::realtimeSinceStartupAsDouble());
      if (refuseScreen > 0) {
        --refuseScreen;
        return engine::Task<engine::Component*>::FromResult(nullptr);
      }
      if (!screen)
        screen = engine::InstantiateTemplate<CalendarBonusScreenView>(container_, CalendarBonusViews::MakeScreen());
      return engine::Task<engine::Component*>::FromResult(screen);
    }
    if (refuseWidget > 0) {
      --refuseWidget;
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    if (!widget)
      widget = engine::InstantiateTemplate<SlotWidgetView>(
          container_, SlotWidgetTemplates::Make("Widget", "hud_widget_calendar_bonus", "Main/calendarbonus.widget"));
    return engine::Task<engine::Component*>::FromResult(widget);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId& id) const override {
    return id.type == typeid(CalendarBonusScreenView) ? screen : nullptr;
  }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

class Slots final : public IWidgetSlotsController {
 public:
  bool TryPlace(const std::string& slotId, engine::Transform* view) override {
    placed.push_back(slotId);
    return view && accept;
  }
  void SetActive(const std::string& slotId, bool active) override { shown[slotId] = active; }
  void Remove(const std::string& slotId) override { removed.push_back(slotId); }
  bool accept = true;
  std::vector<std::string> placed, removed;
  std::map<std::string, bool> shown;
};

// Opens once the presenter says it is ready.
class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                         std::function<void()> open) override {
    asked.push_back(labels);
    engine::Wait ready = engine::WaitUntil(isReady);
    co_await ready;
    if (openLateInTheFrame) {
      engine::Wait late = engine::Yield(engine::PlayerLoopTiming::PostLateUpdate);
      co_await late;
    }
    open();
  }
  std::vector<std::vector<std::string>> asked;
  // Opens after the frame's update, as a loader that finishes its work late in a frame does.
  bool openLateInTheFrame = false;
};

class UserData final : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  void FlushStartupBlackBox(bool) override {}
  engine::Task<> Initialization() override { co_return; }
  void MarkUserDataReady(std::string_view) override { ready = true; }
  bool UserDataIsReady() const override { return ready; }
  bool ready = false;
};

class Table final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return true; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  // The premium days of the week: two rouble days to sum, a character the display lists leave out, a case
  // to sort first. Any other id is one rouble.
  RewardContainerPtr WithId(const std::string& id) const override {
    static const std::map<std::string, std::pair<EItemType, std::int32_t>> kinds = {
        {"p1", {EItemType::RUB, 100}},      {"p2", {EItemType::USD, 5}},    {"p3", {EItemType::Seeds, 10}},
        {"p4", {EItemType::RUB, 50}},       {"p5", {EItemType::RandomDromak, 1}}, {"p6", {EItemType::Lootbox, 1}},
        {"p7", {EItemType::USD, 20}}};
    const auto kind = kinds.find(id);
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = kind == kinds.end() ? EItemType::RUB : kind->second.first;
    reward->CountMin = reward->CountMax = kind == kinds.end() ? 1 : kind->second.second;
    return reward;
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
};

// One record per reward, named by its id; the lists asked for are kept as "id x amount".
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> rewards) override {
    auto items = std::make_shared<ItemCommonVisualDataList>();
    for (const auto& reward : rewards) items->push_back(Make(reward));
    lists.push_back({});
    for (const auto& reward : rewards) lists.back().push_back(reward->Id + " x" + std::to_string(reward->CountMin));
    co_return std::make_shared<ItemCommonVisualList>(items);
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind) override { co_return Make(reward); }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
  std::vector<std::vector<std::string>> lists;

 private:
  static std::shared_ptr<const ItemCommonVisualData> Make(const RewardRef& reward) {
    return std::make_shared<ItemCommonVisualData>(reward->Id, "1", std::make_shared<IconMap>(), EItemType::RUB);
  }
};

class Hud final : public IPassHudState {
 public:
  void SetGameUIState(EGameUIState state) override { states.push_back(state); }
  std::vector<EGameUIState> states;
};

template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> object) {
  return engine::di::Lazy<T>([object] { return object; });
}

// Seven days on two lines, every reward at its day.
std::vector<BattlePassLineModel> Week(bool premium) {
  std::vector<BattlePassLineModel> lines(2);
  for (int line = 0; line < 2; ++line) {
    lines[line]._isUnlocked = line == 0 || premium;
    for (int day = 1; day <= 7; ++day)
      lines[line]._rewards[day - 1] = {(line ? "p" : "f") + std::to_string(day), day, false};
  }
  return lines;
}

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : harness(0.1) {
    container.Bind<ILootboxDataProvider>().FromInstance(table);
    container.Bind<IItemVisualProvider>().FromInstance(visuals);
    container.Bind<IPassHudState>().FromInstance(hudState);
    localization->terms[DeviceLanguage::English] = {
        {CalendarBonusPremiumVersionPopup::rewardsInProgressTitleKey, "Days ahead: {0}"}};
    container.Bind<ILocalization>().FromInstance(localization);
    calendar->lines = Week(false);
    presenter = std::make_shared<CalendarBonusScreenController>(
        calendar, views, assets, LazyOf<IItemVisualProvider>(visuals), LazyOf<ILootboxDataProvider>(table),
        LazyOf<IPlatformController>(userData), LazyOf<IHudState>(game), slots, loader,
        std::make_shared<RewardDisplayLists>());
    presenter->OnBecameAvailable().Subscribe([this] { ++available; });
  }
  ~ScreenTest() override { presenter->Dispose(); }

  // Everything the start-up waits for, at once.
  void StartReady() {
    game->ready = true;
    userData->ready = true;
    presenter->Initialize();
    harness.RunFrames(2);
    assets->group.TrySetResult();
    harness.RunUntil([&] { return presenter->IsReady(); }, 200);
  }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Table> table = std::make_shared<Table>();
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();
  std::shared_ptr<testing_support::ReadyHudStub> game = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Hud> hudState = std::make_shared<Hud>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<CalendarBonusScreenController> presenter;
  int available = 0;
};

TEST_F(ScreenTest, StartUpWaitsForTheGameAndThePlayerDataThenLoadsContentAndView) {
  presenter->Initialize();
  harness.RunFrames(5);
  EXPECT_EQ(calendar->initializations, 0);
  game->ready = true;
  harness.RunFrames(5);
  EXPECT_EQ(calendar->initializations, 0);
  userData->ready = true;
  harness.RunFrames(3);
  EXPECT_EQ(calendar->initializations, 1);
  // The widget follows the calendar before the screen's content is there: widget and badge only.
  ASSERT_TRUE(presenter->Widget());
  EXPECT_TRUE(presenter->Widget()->HasNotification());
  EXPECT_TRUE(slots->shown["CalendarBonus"]);
  EXPECT_EQ(assets->waited, std::vector<std::string>{"feature_calendarBonus"});
  EXPECT_TRUE(views->screenRequests.empty());
  EXPECT_FALSE(presenter->ScreenView());
  assets->group.TrySetResult();
  harness.RunUntil([&] { return presenter->IsReady(); }, 50);
  ASSERT_TRUE(presenter->ScreenView());
  EXPECT_FALSE(presenter->ScreenView()->gameObject().activeSelf());  // loaded closed
  EXPECT_EQ(presenter->ScreenView()->WeekPanel()->_progressText->text(), "1 / 7");
}

TEST_F(ScreenTest, AMissingViewIsRetriedOneTwoFourSecondsApartUntilDisposed) {
  views->refuseScreen = 1000;
  game->ready = userData->ready = true;
  presenter->Initialize();
  harness.RunFrames(2);
  assets->group.TrySetResult();
  harness.RunFor(15.5);
  ASSERT_GE(views->screenRequests.size(), 4u);
  std::vector<long> gaps;
  for (std::size_t i = 1; i < 4; ++i)
    gaps.push_back(std::lround(views->screenRequests[i] - views->screenRequests[i - 1]));
  EXPECT_EQ(gaps, (std::vector<long>{1, 2, 4}));
  presenter->Dispose();
  const auto requests = views->screenRequests.size();
  harness.RunFor(70);
  EXPECT_EQ(views->screenRequests.size(), requests);
}

TEST_F(ScreenTest, BecameAvailableOncePerAvailabilityAndALockedCalendarHidesItsWidget) {
  calendar->unlocked = false;
  StartReady();
  EXPECT_EQ(available, 0);
  EXPECT_FALSE(presenter->Widget());  // never wanted: never loaded
  calendar->unlocked = true;
  presenter->UpdateCalendarBonusScreen();
  presenter->UpdateCalendarBonusScreen();
  harness.RunFrames(2);
  EXPECT_EQ(available, 1);
  EXPECT_TRUE(slots->shown["CalendarBonus"]);
  calendar->unlocked = false;
  presenter->UpdateCalendarBonusScreen();
  EXPECT_FALSE(slots->shown["CalendarBonus"]);
  presenter->OpenCalendarBonusScreen();  // locked: ignored
  EXPECT_TRUE(loader->asked.empty());
  calendar->unlocked = true;
  presenter->UpdateCalendarBonusScreen();
  EXPECT_EQ(available, 2);
}

TEST_F(ScreenTest, TheWidgetOpensTheScreenAndItsBadgeFollowsTheClaims) {
  StartReady();
  ASSERT_TRUE(presenter->Widget());
  presenter->Widget()->_button->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(loader->asked, std::vector<std::vector<std::string>>{{"feature_calendarBonus"}});
  CalendarBonusScreenView* screen = presenter->ScreenView();
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_EQ(hudState->states, std::vector<EGameUIState>{EGameUIState::Paused});
  calendar->canClaim = false;
  presenter->ClaimWeekReward({1, 0});
  EXPECT_EQ(calendar->claims, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_FALSE(presenter->Widget()->HasNotification());
  EXPECT_FALSE(screen->WeekPanel()->CalimAllButton()->_button->enabled());
  // Close: the HUD is free at once, OnClosed half a second later.
  int closed = 0;
  screen->OnClosed.Subscribe([&] { ++closed; });
  screen->_closeButton->onClick.Invoke();
  EXPECT_EQ(hudState->states.back(), EGameUIState::Vovurido);
  harness.RunFor(0.3);
  EXPECT_EQ(closed, 0);
  harness.RunFor(0.3);
  EXPECT_EQ(closed, 1);
}

TEST_F(ScreenTest, TwoQuickBuysSendOneRequestAndTheEndHidesThePopup) {
  StartReady();
  presenter->OnWeekPremiumClicked();
  presenter->OnWeekPremiumClicked();
  EXPECT_EQ(calendar->purchases, 1);
  calendar->lines = Week(true);
  calendar->purchase.TrySetResult(true);
  harness.RunFrames(2);
  EXPECT_TRUE(presenter->ScreenView()->WeekPanel()->_premiumObjects[0]->activeSelf());
  calendar->purchase = engine::TaskCompletionSource<bool>();
  presenter->OnWeekPremiumClicked();  // the request ended: buying is possible again
  EXPECT_EQ(calendar->purchases, 2);
  calendar->purchase.TrySetResult(false);
}

TEST_F(ScreenTest, ThePopupListsUnclaimedPremiumRewardsByWhetherTheyAreReachedSummedAndInTypeOrder) {
  StartReady();
  calendar->progress = 4;
  calendar->lines = Week(false);
  calendar->lines[1]._rewards[1]._isClaimed = true;
  presenter->OnPremiumPopupActivated();
  harness.RunFrames(2);
  ASSERT_EQ(visuals->lists.size(), 2u);
  // Days 1 and 4's roubles are one entry; the character of day 5 is left out, the case goes first.
  EXPECT_EQ(visuals->lists[0], (std::vector<std::string>{"RUB x150", "p3 x10"}));
  EXPECT_EQ(visuals->lists[1], (std::vector<std::string>{"p6 x1", "p7 x20"}));
  CalendarBonusPremiumVersionPopup& popup = *presenter->ScreenView()->BonusPremiumVersionPopup();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(popup.TilesIn(popup._rewardsToClaimOnPurchase.get()), 2u);
  EXPECT_EQ(popup.TilesIn(popup._rewardsToClaimInProgress.get()), 2u);
  // The title counts the three days still ahead, day 5 too, whose character is not shown.
  EXPECT_EQ(popup._rewardsInProgressTitle->text(), "Days ahead: 3");

  calendar->progress = 7;
  visuals->lists.clear();
  presenter->OnPremiumPopupActivated();
  harness.RunFrames(2);
  EXPECT_EQ(visuals->lists.at(0), (std::vector<std::string>{"p6 x1", "RUB x150", "p3 x10", "p7 x20"}));
  EXPECT_TRUE(visuals->lists.at(1).empty());
  EXPECT_EQ(popup.TilesIn(popup._allRewardsToClaimOnPurchase.get()), 4u);
}

TEST_F(ScreenTest, WithoutAPremiumLineThereIsNoPopup) {
  StartReady();
  calendar->lines.resize(1);
  engine::LogCapture log;
  presenter->OnPremiumPopupActivated();
  harness.RunFrames(2);
  EXPECT_TRUE(log.ContainsPart("no premium popup"));
  EXPECT_FALSE(presenter->ScreenView()->BonusPremiumVersionPopup()->gameObject().activeSelf());
}

TEST_F(ScreenTest, ARefusedWidgetIsDroppedAndDisposalTakesAPlacedOneOut) {
  slots->accept = false;
  StartReady();
  EXPECT_FALSE(presenter->Widget());
  presenter->UpdateCalendarBonusScreen();  // goes on without a widget
  slots->accept = true;
  presenter->UpdateCalendarBonusScreen();
  harness.RunFrames(2);
  ASSERT_TRUE(presenter->Widget());
  presenter->Dispose();
  EXPECT_EQ(slots->removed, std::vector<std::string>{"CalendarBonus"});
}

// ----- The popup queue's entry -----

TEST_F(ScreenTest, TheAutoShowOpensTheScreenAndEndsWhenItCloses) {
  StartReady();
  CalendarBonusAutoShowController autoShow(presenter, views);
  int heard = 0;
  autoShow.OnBecameAvailable().Subscribe([&](const std::string& type) {
    EXPECT_EQ(type, "");
    ++heard;
  });
  calendar->unlocked = false;
  presenter->UpdateCalendarBonusScreen();
  calendar->unlocked = true;
  presenter->UpdateCalendarBonusScreen();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(autoShow.FeatureId(), "WeekCalendarBonus");
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunFrames(3);
  EXPECT_TRUE(presenter->ScreenView()->IsOpen());
  EXPECT_FALSE(shown.IsCompleted());
  presenter->CloseCalendarBonusScreen();
  harness.RunFor(0.7);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());

  // A screen the player closes in the frame it opened has been shown too.
  loader->openLateInTheFrame = true;
  engine::Task<bool> again = autoShow.ShowAutoAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return presenter->ScreenView()->IsOpen(); }, 60));
  presenter->CloseCalendarBonusScreen();
  harness.RunFor(0.7);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
}

TEST_F(ScreenTest, TheAutoShowPassesAvailabilityOnOnceTheScreenIsReadyHoweverLongTheLoadTakes) {
  CalendarBonusAutoShowController autoShow(presenter, views);
  int heard = 0;
  autoShow.OnBecameAvailable().Subscribe([&](const std::string&) { ++heard; });
  game->ready = userData->ready = true;
  presenter->Initialize();
  harness.RunFrames(2000);  // the content takes long to come
  EXPECT_EQ(available, 1) << "the calendar is available from the first refresh";
  EXPECT_EQ(heard, 0) << "the queue hears of it only once the screen can be shown";
  assets->group.TrySetResult();
  ASSERT_TRUE(harness.RunUntil([&] { return presenter->IsReady(); }, 200));
  EXPECT_EQ(heard, 1);
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunFrames(3);
  EXPECT_TRUE(presenter->ScreenView()->IsOpen());
  presenter->CloseCalendarBonusScreen();
  harness.RunFor(0.7);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  // A later period of availability is passed on at once.
  calendar->unlocked = false;
  presenter->UpdateCalendarBonusScreen();
  calendar->unlocked = true;
  presenter->UpdateCalendarBonusScreen();
  EXPECT_EQ(heard, 2);
}

TEST_F(ScreenTest, TheAutoShowAnswersFalseWhenTheScreenIsNotLoadedInTime) {
  views->refuseScreen = 1000;
  game->ready = userData->ready = true;
  presenter->Initialize();
  CalendarBonusAutoShowController autoShow(presenter, views);
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunUntil([&] { return shown.IsCompleted(); }, 2000);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_TRUE(loader->asked.empty());  // nothing was opened or loaded for it
}

TEST_F(ScreenTest, TheAutoShowAnswersFalseWhenTheScreenDoesNotOpen) {
  StartReady();
  CalendarBonusAutoShowController autoShow(presenter, views);
  calendar->unlocked = false;  // the presenter ignores the open
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunUntil([&] { return shown.IsCompleted(); }, 2000);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
}

}  // namespace calendar_bonus_screen_tests
