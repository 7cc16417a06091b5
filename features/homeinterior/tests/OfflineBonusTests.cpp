/*
 * Takes the offline bonus through its cycle: time away fills a capped pool of seconds, the pool is
 * worth roubles at the rate of the hero's band, the widget and window offer them, and a plain
 * claim or one with an ad pays them and empties the pool. The real config provider, storage,
 * controller and window run against fakes that record calls or hold an answer back. Started sets
 * the pool, builds the controller and initializes it, and has to come before OpenedWindow. Tests
 * then change the pool in the storage directly and raise a HUD or model event to make the
 * controller look at it again. Further tests cover the config rows, the save migration, the
 * reminder and the popup queue's entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/IHeroController.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "core/RewardContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/homeinterior/OfflineBonusAutoShowController.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "features/homeinterior/OfflineBonusDataProvider.h"
#include "features/homeinterior/OfflineBonusMigration_1_39_0.h"
#include "features/homeinterior/OfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "features/homeinterior/ui/OfflineBonusViews.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsStorage.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "tests/support/AdsControllerBase.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/ServerClockStub.h"
#include "tests/support/ShopStubs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace offline_bonus_tests {

using engine::TimeSpan;
using ::testing::ElementsAre;

// Wraps a ready fake in the Lazy that the controller's constructor takes. The lambda keeps its own
// shared pointer, so the fake lives as long as the Lazy, and each call gives the same object as an
// I.
template <class I, class T>
engine::di::Lazy<I> LazyOf(std::shared_ptr<T> value) {
  return engine::di::Lazy<I>([value]() -> std::shared_ptr<I> { return value; });
}

// Bands 1..10 (10 roubles a minute, an hour at most) and 11..20 (25 a minute, two hours), both doubled by
// an ad and shown after ten minutes away.
const char* const kBands = R"([
  {"MinLevel": 1, "MaxLevel": 10, "Rubles": 10, "LimitSeconds": 3600, "AdMultiplier": 2,
   "MinOfflineTimeToShow": 600, "IncomeIntervalSeconds": 60, "ConditionId": ""},
  {"MinLevel": 11, "MaxLevel": 20, "Rubles": 25, "LimitSeconds": 7200, "AdMultiplier": 2.5,
   "MinOfflineTimeToShow": 900, "IncomeIntervalSeconds": 60, "ConditionId": "unlocked"}
])";

// Supplies the time away and the event of a saved close time; the calls that mark closing or focus
// do nothing, so a test decides both by hand.
class Tracker final : public IPlayerTimeTrackingController {
 public:
  engine::Event<>& OnLastTimeCloseUpdated() override { return closeUpdated; }
  TimeSpan LastTimeGameOff() const override { return away; }
  bool IsGameOpenedMarked() const override { return opened; }
  void MarkGameOpened() override { opened = true; }
  void MarkGameClosed() override {}
  void MarkGameChangedFocus(bool) override {}
  TimeSpan GetPlaytimeForLastDays(std::int32_t) const override { return {}; }
  engine::Event<> closeUpdated;
  // Zero unless a test sets it, so the pool given to Started stays as it was written. It has to be
  // set before Started, because the controller adds it while it initializes.
  TimeSpan away;
  bool opened = true;
};

class Hero final : public IHeroController {
 public:
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return level; }
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 30; }
  // Level 1 lies in the first band of kBands; tests set 15 to reach the second.
  std::int32_t level = 1;
};

class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return held.count(std::string(id)) > 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  // Empty at the start, so the second band's "unlocked" does not hold until a test inserts it.
  std::set<std::string> held;
};

class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  // No state is reported as the current one, so the controller hears of a state through the
  // changed event that the test raises.
  bool IsState(EGameUIState) const override { return false; }
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  engine::Event<EGameUIState> changed;
};

class Slots final : public IWidgetSlotsController {
 public:
  // The insert succeeds once per slot, so placing into a slot that is already taken gives false,
  // as does a null view.
  bool TryPlace(const std::string& slot, engine::Transform* view) override { return placed.insert(slot).second && view; }
  void SetActive(const std::string& slot, bool value) override { active[slot] = value; }
  void Remove(const std::string& slot) override { placed.erase(slot); }
  std::set<std::string> placed;
  // The last value set for a slot. Reading with the index operator gives false for a slot that was
  // not set.
  std::map<std::string, bool> active;
};

class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  // Notes the first label and then really runs the opening and waits for it, so the window appears
  // as soon as the controller's own opening steps are done.
  engine::Task<> OpenGuardedAsync(std::vector<std::string> labels, std::function<engine::Task<>()> open) override {
    // An empty list is noted as an empty string, because front on an empty vector is undefined.
    opened.push_back(labels.empty() ? std::string() : labels.front());
    engine::Task<> opening = open();
    co_await opening;
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()> open) override {
    open();
    co_return;
  }
  std::vector<std::string> opened;
};

// The window from its own template and the widget from a widget template.
class Views final : public IViewProvider {
 public:
  // Keeps a reference to the container and instantiates through it, so the views get the services
  // that the fixture bound there.
  explicit Views(engine::di::Container& container) : container_(container) {}
  SlotWidgetView* widget = nullptr;
  // Null until a window is first asked for, which is how the empty table test sees that none was
  // opened.
  OfflineBonusView* window = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    // A request for the slot widget's type gets the widget and any other type gets the window.
    // Both are made at the first request and reused, so a second controller in the same test works
    // with the same window.
    if (request.id.type == typeid(SlotWidgetView)) {
      if (!widget)
        widget = container_.InstantiateTemplate<SlotWidgetView>(SlotWidgetTemplates::Make("Widget", "w", "Main/w"));
      return engine::Task<engine::Component*>::FromResult(widget);
    }
    if (!window) window = container_.InstantiateTemplate<OfflineBonusView>(OfflineBonusViews::MakeWindow());
    return engine::Task<engine::Component*>::FromResult(window);
  }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override {
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  // Reports nothing as cached, so a view has to come through GetByBinding.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

// Each claim with the pool as it stood when the reward was granted.
struct Grant {
  std::int32_t amount = 0;
  EMechanicDetail detail = EMechanicDetail::Simple;
  bool silent = false;
  // Read from the storage during the claim itself. 1800 in place of 0 shows that the grant came
  // before the pool was emptied.
  std::int32_t poolAtGrant = 0;
};

class Rewards final : public IRewardController {
 public:
  // Shares the storage with the controller, so that a claim can see the pool as it is at that
  // moment.
  explicit Rewards(std::shared_ptr<IOfflineBonusPlayerDataStorage> storage) : storage_(std::move(storage)) {}
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // The one overload that records a grant. It also checks the currency and the labels of each
  // claim, so no test has to repeat that; the other overloads grant nothing.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args, const std::vector<CurrencyOpArgs>*,
                      bool silent) override {
    EXPECT_EQ(reward->ItemType, EItemType::RUB);
    EXPECT_EQ(args.ObjectName, std::optional<std::string>("OfflineBonus"));
    EXPECT_EQ(args.MechanicName, EMechanicName::OfflineIncome);
    grants.push_back({reward->CountMin, args.MechanicDetail, silent, storage_->GetAccumulatedOfflineSeconds()});
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  engine::Event<const RewardContainerPtr&> received;
  std::vector<Grant> grants;

 private:
  std::shared_ptr<IOfflineBonusPlayerDataStorage> storage_;
};

// Finishes every show at once. Amounts are recorded by the overload for a list of rewards, and an
// absent list adds nothing to them.
class Popup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return true; }
  engine::Task<> Show(RewardNodeList) override { return engine::CompletedTask(); }
  engine::Task<> Show(RewardNodePtr) override { return engine::CompletedTask(); }
  engine::Task<> Show(std::optional<RewardContainerList> rewards) override {
    if (rewards)
      for (const auto& reward : *rewards) shown.push_back(reward->CountMin);
    return engine::CompletedTask();
  }
  engine::Task<> Show(RewardContainerPtr) override { return engine::CompletedTask(); }
  std::vector<std::int32_t> shown;
};

// Holds each ad until the test answers it: a watched ad multiplies the reward, a failed one keeps it.
class AdRewards final : public IAdRewardController {
 public:
  // Suspends until Answer, which gives a test time to press buttons and look at the state while
  // the ad is running.
  engine::Task<RewardContainerList> Handle(RewardContainerPtr reward, EAdTarget target, bool skip,
                                           const CurrencyOpArgs& args, float multiplier) override {
    EXPECT_EQ(target, EAdTarget::OfflineBonus);
    EXPECT_EQ(args.MechanicDetail, EMechanicDetail::Ad);
    skipped.push_back(skip);
    multipliers.push_back(multiplier);
    pending = std::make_shared<engine::TaskCompletionSource<bool>>();
    // A copy of the pointer for this call: its source stays alive across the wait even if a later
    // call replaces pending.
    const auto answer = pending;
    engine::Task<bool> watched = answer->Task();
    const bool ok = co_await watched;
    // Works on a copy, so the caller's reward keeps its base amount, and a failed ad can return
    // that reward as it was.
    auto multiplied = std::make_shared<RewardContainer>(*reward);
    // The product is cut to whole roubles: 600 at 2 gives 1200.
    if (ok) multiplied->CountMin = multiplied->CountMax = static_cast<std::int32_t>(reward->CountMin * multiplier);
    co_return RewardContainerList{ok ? multiplied : reward};
  }
  engine::Task<RewardContainerList> Handle(RewardContainerList rewards, EAdTarget, bool, std::vector<CurrencyOpArgs>,
                                           float) override {
    co_return rewards;
  }
  engine::Task<bool> Handle(EAdTarget, bool) override { co_return false; }
  // Needs an ad that has been asked for, since pending is null until Handle has run.
  void Answer(bool watched) { pending->TrySetResult(watched); }
  std::shared_ptr<engine::TaskCompletionSource<bool>> pending;
  // One entry per ad asked for, so an empty list means that no ad was started. True stands for a
  // reward that is multiplied without watching.
  std::vector<bool> skipped;
  std::vector<float> multipliers;
};

class Permissions final : public IAdPermissionController {
 public:
  // Answers true for the offline bonus alone. UsePermission does not lower left, so a test takes
  // the permission away itself.
  bool HasPermission(EAdTarget target) override { return target == EAdTarget::OfflineBonus && left; }
  void UsePermission(EAdTarget) override {}
  void RefundPermission(EAdTarget) override {}
  void ResetPermission(EAdTarget) override {}
  void SetWatched(EAdTarget, std::int32_t) override {}
  void SetAvailable(EAdTarget, std::int32_t) override {}
  AdPermitionStatus GetPermissionStatus(EAdTarget) override { return {}; }
  bool left = true;
};

class AdSettings final : public IRewardAdSettingsProvider {
 public:
  bool IsInitialized() const override { return read; }
  const std::vector<AdRewardSettingsData>& GetAllSettings() const override { return rows; }
  const AdRewardSettingsData* GetSettings(EAdTarget) const override { return nullptr; }
  bool IsMultipliable(const RewardContainer&) const override { return true; }
  bool IsMultipliable(const std::vector<RewardContainer>&) const override { return true; }
  float GetRewardValue(EAdTarget) const override { return 2; }
  std::vector<AdRewardSettingsData> rows;
  // False stands for settings that are not read yet. The controller then promises no ad claim,
  // except to a premium player.
  bool read = true;
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  // Off at the start, so the tests take the way through the ad unless they say otherwise.
  bool active = false;
};

class Ads final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType type) const override { return type == AdType::Reward && loaded; }
  // Shows nothing and calls nothing back; how an ad ends is decided through AdRewards::Answer.
  void ShowRewarded(std::function<void(const RewardAdEvent&)>, std::string, EMechanicName, EMechanicDetail) override {}
  bool loaded = true;
};

class Timers final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override {
    return expired.AsObservable();
  }
  bool IsExpired(const std::string&) const override { return false; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // Plain whole seconds instead of a clock format, so the window's text can be worked out by hand,
  // as in "3600s / 7200s".
  std::string FormatTimerString(engine::TimeSpan duration) const override {
    return std::to_string(static_cast<int>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override { return std::to_string(static_cast<int>(seconds)) + "s"; }
  engine::rx::Subject<engine::rx::Unit> expired;
};

// Has no model to offer, so the migration's result can depend on nothing but the json passed to
// it.
class NoOtherModels final : public IJsonStorageDataProvider {
 public:
  bool ContainsModel(const ModelType&) const override { return false; }
  std::optional<engine::Json> GetJsonDataCopy(const ModelType&) const override { return std::nullopt; }
  engine::Version GetModelVersion(const ModelType&) const override { return engine::Version(1, 0, 0); }
  void UpdateModels(ModelsData) override {}
  void ApplyTo(ModelsData&) const override {}
};

// The local notifications the platform was asked for.
class SentNotifications final : public INotifications {
 public:
  engine::Task<> Init(std::function<void(ENotificationPermissionState)>) override { co_return; }
  std::int32_t SendNotification(const std::string&, const std::string& text, engine::DateTime time,
                                std::int32_t id) override {
    // Text, id and time go into one string, so a single comparison covers all three. Clearing
    // writes to the same list, which keeps the order between the two kinds of call.
    sent.push_back(text + " " + std::to_string(id) + " " + time.ToString("HH:mm:ss"));
    return id;
  }
  NotificationStatus GetNotificationStatus(std::int32_t) override { return NotificationStatus::None; }
  void ClearNotification(std::int32_t id) override { sent.push_back("clear " + std::to_string(id)); }
  void ClearAllNotifications() override {}
  std::vector<std::string> sent;
};

// The controller over fakes of everything it reaches, with the shipped-like bands unless told otherwise.
class OfflineBonusTest : public ::testing::Test {
 protected:
  // The container serves the views that are instantiated from it. The controller is not resolved
  // from it; Started passes it its parts by hand.
  explicit OfflineBonusTest(const std::string& bands = kBands) {
    h.Boot();
    configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::OfflineBonus, bands);
    rows = std::make_shared<OfflineBonusDataProvider>(configs);
    // Reads the table into rows. It has to be done before a controller asks for the band of a
    // level.
    rows->InitializeConfig();
    container.BindInstance(std::static_pointer_cast<IAdsController>(ads));
    container.BindInstance(std::static_pointer_cast<IPremiumService>(premium));
    localization->terms[DeviceLanguage::English] = {{"Main/claim_x", "CLAIM x{0}"},
                                                    {"Main/claim_x.premium", "PREMIUM x{0}"}};
    container.BindInstance(std::static_pointer_cast<ILocalization>(localization));
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    // Made here and not in member initializers, because the bindings that the views rely on and
    // the storage that Rewards shares have to be ready first.
    views = std::make_shared<Views>(container);
    rewards = std::make_shared<Rewards>(storage);
  }
  ~OfflineBonusTest() override {
    // A test that works on the rows alone starts no controller, hence the check. Tests that
    // dispose in a loop get here with a disposed controller, so Dispose has to stand a second
    // call.
    if (controller) controller->Dispose();
    // Inst is static, so it is cleared to keep a later test from seeing this one's manager.
    NotificationsManager::Inst = {};
  }

  // Builds a fresh controller over the fixture's fakes. A test that calls it more than once
  // disposes the earlier controller first, and the fakes keep what they recorded until the test
  // clears it.
  OfflineBonusController& Started(std::int32_t pool) {
    // The pool is written first because Initialize adds the time away to whatever is stored.
    storage->SetAccumulatedOfflineSeconds(pool);
    controller = std::make_shared<OfflineBonusController>(
        rows, storage, tracker, engine::di::Optional<IServerClock>(clock), LazyOf<IHeroController>(hero),
        LazyOf<IUniversalConditionsController>(conditions), hud, views, slots, loader,
        LazyOf<IRewardController>(rewards), LazyOf<IRewardPopupController>(popup),
        LazyOf<IAdRewardController>(adRewards), LazyOf<IAdPermissionController>(permissions),
        adSettings, premium, engine::di::Optional<ILocalization>(localization),
        engine::di::Optional<ITimeProvider>(timers));
    // Counting starts again for each controller, and the subscription precedes Initialize so that
    // a bonus which is there from the start is counted too.
    raised = 0;
    controller->OnBecameAvailable().Subscribe([this] { ++raised; });
    controller->Initialize();
    // Lets the work begun by Initialize go on, such as placing the widget.
    h.RunFrames(3);
    return *controller;
  }
  // Opens the window as the popup queue would and returns it; it needs a started controller with a
  // bonus to show. The checks are EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value.
  OfflineBonusView& OpenedWindow() {
    engine::Task<> show = controller->ShowWindow();
    h.RunFor(1);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_NE(views->window, nullptr);
    return *views->window;
  }

  testing_support::Harness h;
  // Declared ahead of views, which refers to it, so it is destroyed after them.
  engine::di::Container container;
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<OfflineBonusDataProvider> rows;
  std::shared_ptr<OfflineBonusPlayerDataStorage> storage = std::make_shared<OfflineBonusPlayerDataStorage>();
  std::shared_ptr<Tracker> tracker = std::make_shared<Tracker>();
  std::shared_ptr<testing_support::ServerClockStub> clock = std::make_shared<testing_support::ServerClockStub>();
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Views> views;
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Rewards> rewards;
  std::shared_ptr<Popup> popup = std::make_shared<Popup>();
  std::shared_ptr<AdRewards> adRewards = std::make_shared<AdRewards>();
  std::shared_ptr<Permissions> permissions = std::make_shared<Permissions>();
  std::shared_ptr<AdSettings> adSettings = std::make_shared<AdSettings>();
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  // Declared after the fakes and therefore destroyed before them. It is null until Started is
  // called.
  std::shared_ptr<OfflineBonusController> controller;
  // How often the present controller announced the bonus; Started sets it back to 0.
  int raised = 0;
};

class EmptyOfflineBonusTest : public OfflineBonusTest {
 protected:
  // A table without rows has no band for any level, so each lookup gives null.
  EmptyOfflineBonusTest() : OfflineBonusTest("[]") {}
};

// Every field is read by its name; a level takes its band, a level above every band the last one.
TEST_F(OfflineBonusTest, RowsAreReadWholeAndALevelTakesItsBandOrTheLast) {
  // Level 15 lies inside 11..20. Comparing the whole row catches a field that was read under the
  // wrong name or left at its default.
  const OfflineBonusLevelConfigData* second = rows->GetConfigForLevel(15);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(*second, (OfflineBonusLevelConfigData{11, 20, 25, 7200, 2.5f, 900, 60, "unlocked"}));
  // Levels 10 and 1 are the two ends of the first band, and both belong to it.
  EXPECT_EQ(rows->GetConfigForLevel(10)->LimitSeconds, 3600);
  EXPECT_EQ(rows->GetConfigForLevel(1)->LimitSeconds, 3600);
  // Compares pointers, so it must be the very row found for level 15 and not another with equal
  // values.
  EXPECT_EQ(rows->GetConfigForLevel(25), second) << "above every band: the last";
  EXPECT_EQ(rows->GetConfigForLevel(0), second) << "below every band: the last as well";

  // A provider of its own, since the fixture's already holds the two bands.
  OfflineBonusDataProvider empty(std::make_shared<OneTableConfigs>(ERemoteConfigs::OfflineBonus, "[]"));
  empty.InitializeConfig();
  EXPECT_EQ(empty.GetConfigForLevel(1), nullptr);
}

// The migration drops the exit time older saves kept and keeps every other key.
TEST(OfflineBonusSaveTest, TheMigrationDropsTheExitTimeAndTheStorageStartsEmpty) {
  OfflineBonusMigration_1_39_0 migration;
  NoOtherModels others;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 39, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<OfflineBonusModel>());
  const engine::Json old = {{"Version", "1.30.0"}, {"AccumulatedOfflineSeconds", 120}, {"LastExitTime", "2026"}};
  // The version stays at 1.30.0 in the result, so Migrate changes the content alone and does not
  // stamp the new version.
  EXPECT_EQ(migration.Migrate(old, others), (engine::Json{{"Version", "1.30.0"}, {"AccumulatedOfflineSeconds", 120}}));
  EXPECT_EQ(migration.Migrate(engine::Json::array(), others), engine::Json::array()) << "another shape stays";

  OfflineBonusPlayerDataStorage storage;
  EXPECT_EQ(storage.GetAccumulatedOfflineSeconds(), 0);
  // Two separate events: one says that the data changed and needs saving, the other that the whole
  // model was replaced. A plain write must raise the first alone.
  int changed = 0;
  int replaced = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++changed; });
  storage.OnModelUpdated().Subscribe([&] { ++replaced; });
  storage.SetAccumulatedOfflineSeconds(42);
  EXPECT_EQ(storage.GetAccumulatedOfflineSeconds(), 42);
  EXPECT_EQ(changed, 1) << "a write queues a save";
  EXPECT_EQ(replaced, 0) << "a write is no replaced model";
  EXPECT_EQ(OfflineBonusModel().Version, "1.39.0");
}

// The time away fills the pool once per run, capped by the band's limit and truncated to whole seconds.
TEST_F(OfflineBonusTest, TheTimeAwayFillsThePoolUpToTheLimit) {
  struct Case {
    std::int32_t pool;
    double away;
    std::int32_t expected;
  };
  // 100 + 10000 is cut to the limit of 3600; 3500 + 50.9 = 3550.9 loses its fraction; a pool of
  // -20 counts as 0, so 30 s away give 30 and not 10; no time away changes nothing; a full pool
  // stays full.
  for (const Case& c : {Case{100, 10000, 3600}, Case{3500, 50.9, 3550}, Case{-20, 30, 30}, Case{500, 0, 500},
                        Case{3600, 5, 3600}}) {
    SCOPED_TRACE(std::to_string(c.pool) + " + " + std::to_string(c.away));
    tracker->away = TimeSpan::FromSeconds(c.away);
    Started(c.pool);
    EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), c.expected);
    // Ends this round's controller before the next one is started over the same storage and
    // tracker.
    controller->Dispose();
  }
}

// The pool pays the band's roubles per interval, truncated; the window shows the multiplied figure too.
TEST_F(OfflineBonusTest, ThePoolPaysTheBandsRateAndTheWindowShowsBothFigures) {
  // Level 15 uses the second band, and that band pays only while "unlocked" holds, so both are set
  // before the controller starts.
  hero->level = 15;
  conditions->held.insert("unlocked");
  Started(3600);
  // 3600 s make 60 intervals of 60 s, and 60 * 25 = 1500.
  EXPECT_EQ(controller->CalculateBaseReward(), 1500);
  OfflineBonusView& window = OpenedWindow();
  EXPECT_THAT(loader->opened, ElementsAre("feature_offers"));
  EXPECT_EQ(window.baseRewardText->text(), "x1,500");
  // 1500 * 2.5 = 3750, while 3600 of 7200 seconds put the slider below at one half.
  EXPECT_EQ(window.adRewardText->text(), "x3,750") << "2.5 times the base";
  EXPECT_EQ(window.offlineTimeText->text(), "3600s / 7200s");
  EXPECT_FLOAT_EQ(window.progressSlider->value(), 0.5f);
  EXPECT_EQ(window.doubleRewardButtonText->text(), "CLAIM x2.5");
  EXPECT_TRUE(window.IsShown());

  storage->SetAccumulatedOfflineSeconds(5);
  // The band is looked up at each calculation, so the new level counts without a restart. 5 / 60 *
  // 10 is about 0.83 and is cut to 0.
  hero->level = 1;
  EXPECT_EQ(controller->CalculateBaseReward(), 0) << "5 s at 10 roubles a minute";
}

// The widget and the popup queue hear of the bonus once per rise; the badge shows once the pool is full.
TEST_F(OfflineBonusTest, AvailabilityIsRaisedOncePerRiseAndTheBadgeShowsWhenFull) {
  Started(0);
  EXPECT_FALSE(controller->HasAvailableReward());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(slots->active["OfflineBonus"]);

  // The write is followed by two model events with the same pool. The first finds the bonus newly
  // available and the second finds nothing new.
  storage->SetAccumulatedOfflineSeconds(1200);
  storage->NotifyModelUpdated();
  storage->NotifyModelUpdated();
  h.RunFrames(3);
  EXPECT_EQ(raised, 1) << "one raise for the rise";
  EXPECT_TRUE(slots->active["OfflineBonus"]);
  ASSERT_NE(controller->ActiveView(), nullptr);
  // 1200 of 3600 seconds: there is something to claim, but the pool is not full, so the widget
  // shows without its badge.
  EXPECT_FALSE(controller->ActiveView()->HasNotification());

  // The pool reaches the band's limit. The badge comes on, but the bonus was available already, so
  // no new raise follows.
  storage->SetAccumulatedOfflineSeconds(3600);
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_TRUE(controller->ActiveView()->HasNotification()) << "full";
  EXPECT_EQ(raised, 1);

  // The controller has to see the pool empty once before 60 s can count as a new rise.
  storage->SetAccumulatedOfflineSeconds(0);
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_FALSE(slots->active["OfflineBonus"]);
  storage->SetAccumulatedOfflineSeconds(60);
  hud->changed.Raise(EGameUIState::Home);
  EXPECT_EQ(raised, 1) << "another HUD state is ignored";
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_EQ(raised, 2) << "again after it was unavailable";

  // A band whose condition does not hold keeps the bonus unavailable, whatever the pool.
  hero->level = 15;
  // The pool still holds 60 s, so it is the second band's condition, not held here, that takes the
  // bonus away.
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_FALSE(controller->HasAvailableReward());
  EXPECT_FALSE(slots->active["OfflineBonus"]);
}

// The plain claim grants the base reward before it empties the pool, and hides the window; a reward of 0
// keeps the pool.
TEST_F(OfflineBonusTest, ThePlainClaimGrantsThenEmptiesThePool) {
  Started(5);
  OfflineBonusView& window = OpenedWindow();
  // 5 s are worth less than one rouble, so the claim stops before it grants or resets anything and
  // the seconds stay for later.
  window.claimButton->onClick.Invoke();
  EXPECT_TRUE(rewards->grants.empty()) << "5 s pays nothing";
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 5);

  storage->SetAccumulatedOfflineSeconds(1800);
  // The window is still open from the first try, and the claim works from the pool at the moment
  // of the press: 1800 / 60 * 10 = 300.
  window.claimButton->onClick.Invoke();
  ASSERT_EQ(rewards->grants.size(), 1u);
  EXPECT_EQ(rewards->grants[0].amount, 300);
  EXPECT_EQ(rewards->grants[0].detail, EMechanicDetail::Simple);
  EXPECT_FALSE(rewards->grants[0].silent) << "the reward controller shows it";
  EXPECT_EQ(rewards->grants[0].poolAtGrant, 1800) << "granted before the reset";
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 0);
  // Hiding takes time, so the window is checked a second later.
  h.RunFor(1);
  EXPECT_FALSE(window.IsShown());
  EXPECT_FALSE(slots->active["OfflineBonus"]);
}

// The claim with an ad grants the base at once, silently, and the ad brings it up to the multiplied sum;
// a second press meanwhile does nothing, a failed ad keeps the base.
TEST_F(OfflineBonusTest, TheAdClaimGrantsTheBaseAndTheAdTheRest) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "failed");
    // The recording fakes are shared by both rounds, so their lists are emptied before each;
    // multipliers and skipped are left to collect both.
    rewards->grants.clear();
    popup->shown.clear();
    Started(3600);
    OfflineBonusView& window = OpenedWindow();
    // Three presses before the ad has an answer: the first starts the claim, and the other two
    // must not grant again or end it.
    window.claimAdButton->onClick.Invoke();
    window.claimAdButton->onClick.Invoke();
    window.claimButton->onClick.Invoke();
    EXPECT_TRUE(controller->ClaimInProgress());
    EXPECT_FALSE(window.claimButton->interactable());
    ASSERT_EQ(rewards->grants.size(), 1u) << "the presses during the ad do nothing";
    EXPECT_EQ(rewards->grants[0].amount, 600);
    EXPECT_EQ(rewards->grants[0].detail, EMechanicDetail::Ad);
    EXPECT_TRUE(rewards->grants[0].silent);
    // The pool is empty before the ad ends. A failed ad does not refill it, because the base of
    // 600 has been granted already.
    EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 0);
    // Both answers end the claim in the same way: the popup shows 1200 or 600, the buttons work
    // again and the window closes.
    adRewards->Answer(watched);
    h.RunFor(1);
    EXPECT_THAT(popup->shown, ElementsAre(watched ? 1200 : 600));
    EXPECT_FALSE(controller->ClaimInProgress());
    EXPECT_TRUE(window.claimButton->interactable());
    EXPECT_FALSE(window.IsShown());
    controller->Dispose();
  }
  // One entry per round, with the multiplier of the first band.
  EXPECT_THAT(adRewards->multipliers, ElementsAre(2.0f, 2.0f));
  EXPECT_THAT(adRewards->skipped, ElementsAre(false, false));
}

// Who may take the multiplied claim: premium skips the ad, unread ad settings promise nothing, a claim of 0
// is ignored; without permission the ad button claims plainly.
TEST_F(OfflineBonusTest, AdPermissionDecidesBetweenTheAdAndThePlainClaim) {
  Started(600);
  premium->active = true;
  // The settings are unread while premium is on, so the first check shows that premium does not
  // wait for them.
  adSettings->read = false;
  EXPECT_TRUE(controller->HasOfflineBonusAdPermission()) << "premium";
  premium->active = false;
  EXPECT_FALSE(controller->HasOfflineBonusAdPermission()) << "the ad settings are not read yet";
  adSettings->read = true;
  permissions->left = false;
  EXPECT_FALSE(controller->HasOfflineBonusAdPermission());

  // Without a view left the ad button claims plainly.
  OfflineBonusView& window = OpenedWindow();
  // 600 s are worth 100 roubles, and this plain claim also empties the pool, so each later part of
  // the test sets it again.
  window.claimAdButton->onClick.Invoke();
  ASSERT_EQ(rewards->grants.size(), 1u);
  EXPECT_EQ(rewards->grants[0].detail, EMechanicDetail::Simple);
  EXPECT_TRUE(adRewards->skipped.empty());

  // A pool that pays nothing keeps the pool and shows no ad, with permission.
  permissions->left = true;
  storage->SetAccumulatedOfflineSeconds(5);
  window.claimAdButton->onClick.Invoke();
  h.RunFrames(2);
  // Still the single grant from the plain claim above.
  EXPECT_EQ(rewards->grants.size(), 1u);
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 5);
  EXPECT_TRUE(adRewards->skipped.empty());
  EXPECT_FALSE(controller->ClaimInProgress());

  // Premium takes the multiplied claim without the ad.
  premium->active = true;
  // 600 s give a base of 100, which the multiplier of 2 brings to the 200 shown at the end.
  storage->SetAccumulatedOfflineSeconds(600);
  window.claimAdButton->onClick.Invoke();
  EXPECT_THAT(adRewards->skipped, ElementsAre(true));
  // The fake waits for an answer even when the ad is skipped, so the test has to give one.
  adRewards->Answer(true);
  h.RunFor(1);
  EXPECT_THAT(popup->shown, ElementsAre(200));
}

// Which claim buttons the window shows, by premium, ad permission, a loaded ad and the multiplier.
TEST_F(OfflineBonusTest, TheWindowShowsTheClaimsThePlayerCanTake) {
  struct Case {
    const char* name;
    bool premium;
    bool permission;
    bool loaded;
    float modifier;
    bool claim;
    bool claimAd;
    bool adMark;
  };
  Started(600);
  OfflineBonusView& window = OpenedWindow();
  // The multiplied claim needs a multiplier above 0 and either premium or both a permission and a
  // loaded ad. The plain claim is hidden in one case alone, when premium can take the multiplied
  // one. The ad mark depends on premium and nothing else, so it stays on when no ad can be taken.
  for (const Case& c : {Case{"ad offered", false, true, true, 2, true, true, true},
                        Case{"no ad loaded", false, true, false, 2, true, false, true},
                        Case{"no permission", false, false, true, 2, true, false, true},
                        Case{"premium", true, false, false, 2, false, true, false},
                        Case{"no multiplier", false, true, true, 0, true, false, true},
                        Case{"premium without multiplier", true, true, true, 0, true, false, false}}) {
    SCOPED_TRACE(c.name);
    premium->active = c.premium;
    ads->loaded = c.loaded;
    // The figures go straight to the window and not through the controller, so each row can join
    // premium, permission and multiplier freely. Premium and the loaded ad are not arguments, so
    // they are set on the fakes before the call.
    window.SetData("t", 1234567, 2469134, 0.5f, c.modifier, c.permission);
    EXPECT_EQ(window.claimButton->gameObject().activeSelf(), c.claim);
    EXPECT_EQ(window.claimAdButton->gameObject().activeSelf(), c.claimAd);
    EXPECT_EQ(window.adDependentObject1->activeSelf(), c.claimAd);
    EXPECT_EQ(window.adDependentObject2->activeSelf(), c.claimAd);
    EXPECT_EQ(window.adIcon->activeSelf(), c.adMark);
    EXPECT_EQ(window.doubleRewardButtonFade->gameObject().activeSelf(), c.adMark);
    EXPECT_EQ(window.doubleRewardButtonText->color(), c.premium ? window.PremiumTextColor : window.simpleTextColor);
    EXPECT_EQ(window.doubleRewardButtonBackground->color(),
              c.premium ? window.premiumSpriteColor : window.normalSpriteColor);
  }
  // These two texts come from the last row of the table: thousands are separated, and the button's
  // text is still written for a multiplier of 0, although the button is hidden.
  EXPECT_EQ(window.baseRewardText->text(), "x1,234,567");
  EXPECT_EQ(window.doubleRewardButtonText->text(), "PREMIUM x0");

  // Close hides the window and leaves the pool.
  window.closeButton->onClick.Invoke();
  h.RunFor(1);
  EXPECT_FALSE(window.IsShown());
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 600);
}

// Each close-time save reminds of the moment the pool will be full, unless it is full already.
TEST_F(OfflineBonusTest, TheReminderComesWhenThePoolWillBeFull) {
  // A fixed time makes the reminder's moment exact.
  h.clock().SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  auto platform = std::make_shared<SentNotifications>();
  auto& manager = engine::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
  manager.storage = std::make_shared<NotificationsStorage>();
  manager._minMinutesBeforeSend = 0;
  manager.Setup(platform);
  // The reminder is sent through this static, so it is set once the manager has its storage and
  // its platform, and before the controller starts.
  NotificationsManager::Inst = engine::Ref<NotificationsManager>(&manager);
  localization->terms[DeviceLanguage::English]["Main/notification.text.offline_bonus_full"] = "full";

  Started(3000);
  // 3000 of 3600 seconds are filled. The remaining 600 s put the reminder ten minutes after 12:00.
  tracker->closeUpdated.Raise();
  h.RunFrames(2);
  EXPECT_THAT(platform->sent, ElementsAre("full 41001 12:10:00"));

  // Drops the first reminder, so that the list shows what a full pool alone leads to: no
  // notification, and a log line with both figures.
  platform->sent.clear();
  storage->SetAccumulatedOfflineSeconds(3600);
  engine::LogCapture log;
  tracker->closeUpdated.Raise();
  h.RunFrames(2);
  EXPECT_TRUE(platform->sent.empty());
  EXPECT_TRUE(log.Contains("[OfflineBonus] Лимит уже достигнут (3600/3600), уведомление не планируется"));

  // Clearing uses the same id as the reminder, which is how it finds the right one.
  controller->ClearNotifications();
  EXPECT_THAT(platform->sent, ElementsAre("clear 41001"));
}

// An empty table: the error is logged at the start, nothing accrues, shows or is granted.
TEST_F(EmptyOfflineBonusTest, AnEmptyTableShowsAndGrantsNothing) {
  // Capture starts before the controller does, because the error is logged while it initializes.
  engine::LogCapture log;
  // Two hours away would change the pool if there were a band; with none, the 600 s written by
  // Started stay as they are.
  tracker->away = TimeSpan::FromSeconds(7200);
  Started(600);
  EXPECT_TRUE(log.Contains("[OfflineBonusController] No config for level 1")) << log.Dump();
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 600) << "nothing accrues";
  EXPECT_FALSE(controller->HasAvailableReward());
  EXPECT_EQ(raised, 0);
  EXPECT_FALSE(slots->active["OfflineBonus"]);
  EXPECT_EQ(controller->CalculateBaseReward(), 0);

  // Tries both ways of opening, from the queue and from the widget.
  engine::Task<> queued = controller->ShowWindow();
  engine::Task<> fromWidget = controller->ShowWindowFromWidget();
  h.RunFor(1);
  EXPECT_EQ(views->window, nullptr) << "no window opens";
  // The claims are called on the controller itself, since there is no window with buttons to
  // press.
  controller->ClaimBaseReward();
  engine::Task<> ad = controller->ClaimAdReward();
  h.RunFrames(2);
  EXPECT_TRUE(rewards->grants.empty());
  EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 600);
}

// The popup queue's entry passes each rise on with an empty type and opens the window only with a reward.
TEST_F(OfflineBonusTest, TheQueueEntryOpensTheWindowOnlyWithAReward) {
  Started(0);
  // The entry wraps the running controller and passes its rises on, so it is made after Started.
  OfflineBonusAutoShowController entry(controller);
  EXPECT_EQ(entry.FeatureId(), "OfflineBonus");
  EXPECT_EQ(entry.Type(), "");
  std::vector<std::string> types;
  entry.OnBecameAvailable().Subscribe([&](const std::string& type) { types.push_back(type); });

  // With nothing to claim the task still completes, with false, so the queue does not wait for a
  // window that will not come.
  engine::Task<bool> empty = entry.ShowAutoAsync();
  h.RunFrames(2);
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_FALSE(empty.Result());
  EXPECT_TRUE(loader->opened.empty()) << "nothing opened";

  // 900 s are worth 150 roubles. The model event makes the controller notice the rise, and the
  // entry passes it on once.
  storage->SetAccumulatedOfflineSeconds(900);
  storage->NotifyModelUpdated();
  EXPECT_THAT(types, ElementsAre(""));
  engine::Task<bool> shown = entry.ShowAutoAsync();
  h.RunFor(1);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  ASSERT_NE(views->window, nullptr);
  EXPECT_TRUE(views->window->IsShown());

  entry.Dispose();
  // The fall to 0 comes first because the controller announces a rise only after the bonus was
  // unavailable. Without it the 60 s would raise nothing, and the check would say nothing about
  // the disposal.
  storage->SetAccumulatedOfflineSeconds(0);
  storage->NotifyModelUpdated();
  storage->SetAccumulatedOfflineSeconds(60);
  storage->NotifyModelUpdated();
  EXPECT_EQ(types.size(), 1u) << "nothing after disposal";
}

}  // namespace offline_bonus_tests
