/*
 * Runs the StarterPackController through its life: activation by conditions, widget placement and
 * announcement, popup, purchase and expiry. The fixture joins a real offers storage, time provider
 * and offers state to doubles that record calls or return what a test sets. A test prepares the
 * doubles, then either calls Make and one method directly or calls Start, which also initializes
 * the pack and runs frames. Results are read from the saved offer, the timed event stored under
 * "StarterPack", the slot state and the recorded popups. Much of the work is asynchronous, so
 * frames or time must pass before some results can be checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "core/TimeProvider.h"
#include "core/TimeProviderStorage.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/offers/IOfferLootboxUIController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/OfferConfigData.h"
#include "features/offers/OfferGroupConfigData.h"
#include "features/offers/OffersStateModel.h"
#include "features/offers/OffersStateStorage.h"
#include "features/offers/SpecialOfferDataProvider.h"
#include "features/offers/SpecialOffersStorage.h"
#include "features/offers/StarterPackController.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"
#include "tests/support/ServerClockStub.h"
#include "tests/support/ShopStubs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace starter_pack_controller_tests {

using Catalogue = offers_test_doubles::SpecialOfferCatalogue;
using Conditions = offers_test_doubles::HeldConditions;
using Loader = offers_test_doubles::RecordingLoader;

// In seconds, as the FromSeconds calls below use it: 259200 / 86400 is three days.
constexpr std::int32_t kDuration = 259200;

std::shared_ptr<RewardContainer> Offer(std::string id, std::vector<std::string> payload) {
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), EItemType::SpecialOffer, std::nullopt,
                                           1, 1, 1, "", "");
}

// Answers for the section "SpecialOffers" and gives an empty list for other names. The returned
// list is a copy, but its elements are shared pointers, so a test that edits rows[0] changes what
// the controller sees next.
class Shop final : public ShopDataProviderStub {
 public:
  ShopItemRows GetProductsBySection(std::string_view section, bool) const override {
    return section == "SpecialOffers" ? rows : ShopItemRows{};
  }
  ShopItemRows rows;
};

class OfferGroups final : public IOffersDataProvider {
 public:
  bool IsReady() const override { return true; }
  const std::vector<OfferGroupConfigData>& Groups() const override { return groups; }
  const std::vector<OfferConfigData>& Offers() const override { return offers; }
  bool TryGetOfferBySku(const std::string&, OfferConfigData&) const override { return false; }
  bool TryGetOfferPriceBySku(const std::string&, float&) const override { return false; }
  // The first row with the id wins. On a miss `group` is left as the caller passed it, and
  // clearing `groups` is how a case says that the pack has no group.
  bool TryGetGroup(const std::string& id, OfferGroupConfigData& group) const override {
    for (const auto& row : groups)
      if (row.OfferGroupID == id) {
        group = row;
        return true;
      }
    return false;
  }
  std::vector<OfferGroupConfigData> groups;
  std::vector<OfferConfigData> offers;
};

// Knows a single setting, the duration of the pack. GetValue returns a pointer into this object,
// so it is valid only while the object lives; for other types it answers null, in line with
// HasValue.
class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override {
    return type == EMiscType::StarterPackDuration ? &duration : nullptr;
  }
  bool HasValue(EMiscType type) const override { return type == EMiscType::StarterPackDuration; }
  engine::Value duration{kDuration};
};

// A HUD that is ready from the start and in none of the states asked for, so nothing waits for it.
// Tests raise `changed` by hand to play a state change.
class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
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
  // A slot name can be taken once: a second TryPlace for it answers false until Remove frees the
  // name.
  bool TryPlace(const std::string& slot, engine::Transform* view) override { return placed.insert(slot).second && view; }
  // Activity is kept apart from placement: a slot can be active before a widget is placed in it,
  // and Remove leaves the last activity value in the map.
  void SetActive(const std::string& slot, bool value) override { active[slot] = value; }
  void Remove(const std::string& slot) override { placed.erase(slot); }
  std::set<std::string> placed;
  std::map<std::string, bool> active;
};

// Makes the widget from a widget template, or answers none while `refuse` holds.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}
  bool refuse = false;
  SlotWidgetView* widget = nullptr;

 protected:
  // The request isn't looked at: the first call that isn't refused builds the widget and later
  // calls get the same one. The tasks are already complete when returned, so any delay seen in a
  // test comes from the controller and the frames, not from this loading.
  engine::Task<engine::Component*> GetByBinding(Request) override {
    if (refuse) return engine::Task<engine::Component*>::FromResult(nullptr);
    if (!widget)
      widget = container_.InstantiateTemplate<SlotWidgetView>(SlotWidgetTemplates::Make("Widget", "w", "Main/w"));
    return engine::Task<engine::Component*>::FromResult(widget);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return widget; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

// Records the openings instead of showing a window. `shown`, `ends` and `infos` grow together, so
// the same index in each describes the same opening; Show passes through ShowAsync so that both
// ways of opening are recorded.
class Popup final : public IOfferLootboxUIController {
 public:
  bool IsViewLoaded() const override { return true; }
  void Show(engine::DateTime endTime, ShopData data, std::shared_ptr<const RewardContainer> info) override {
    ShowAsync(endTime, std::move(data), std::move(info)).Forget();
  }
  engine::Task<> ShowAsync(engine::DateTime endTime, ShopData data,
                           std::shared_ptr<const RewardContainer> info) override {
    shown.push_back(data);
    ends.push_back(endTime);
    infos.push_back(info);
    co_return;
  }
  void Hide() override { ++hidden; }
  std::vector<ShopData> shown;
  std::vector<engine::DateTime> ends;
  std::vector<std::shared_ptr<const RewardContainer>> infos;
  int hidden = 0;
};

// Keeps the "MechanicDetail" value of "OfferShowed" events and drops everything else, so `details`
// lists in order how each logged opening came about.
class Analytics final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    if (name != "OfferShowed") return;
    for (const auto& parameter : parameters)
      if (parameter.Key == "MechanicDetail") details.push_back(parameter.Value.As<std::string>());
  }
  std::vector<std::string> details;
};

// The starter pack over a real save, time provider and offers state, with the catalogue, shop, groups,
// conditions, widget slots and popup of the test.
class StarterPackTest : public ::testing::Test {
 protected:
  StarterPackTest() {
    // The storages get empty models before anything reads them, and the time provider is
    // initialized after its storage is filled. The silent setter is used because this is starting
    // data, not a change to the save.
    storage->SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
    timeStorage->SetDataSilent(ModelObject::Of(std::make_shared<TimeProviderModel>()));
    offersState->SetDataSilent(ModelObject::Of(std::make_shared<OffersStateModel>()));
    time->Initialize();
    harness.RunFrames(2);
    catalogue->offers = {entry};
    // The shop row that belongs to the pack. PriceValue serves as the store SKU: it is what the
    // purchase test hands to HandlePurchasedItem and what the popup data must carry as Sku, while
    // Id names the pack.
    auto row = std::make_shared<ShopItemData>();
    row->Id = "StarterPack";
    row->IsEnabled = true;
    row->PriceType = "IAP";
    row->PriceValue = "starterpack_1";
    row->ShopSection = "SpecialOffers";
    shop->rows = {row};
    OfferGroupConfigData group;
    group.OfferGroupID = "StarterPack";
    // Empty conditions count as met, so by default the first check activates the pack.
    group.Conditions = "";
    groups->groups = {group};
  }
  ~StarterPackTest() override {
    // The pack goes first because it uses the time provider. The null check is needed as the table
    // test disposes and resets its pack after each case.
    if (pack) pack->Dispose();
    time->Dispose();
  }
  // Builds the controller and subscribes the counters without initializing it, so a test can call
  // a single method and see just its effect. The lazies hold shared pointers to the doubles, which
  // lets a test change a double after this call.
  void Make() {
    pack = std::make_shared<StarterPackController>(
        std::make_shared<SpecialOfferDataProvider>(
            engine::di::Lazy<ILootboxDataProvider>([c = catalogue] { return c; })),
        storage, engine::di::Lazy<IOfferLootboxUIController>([p = popup] { return p; }),
        engine::di::Lazy<IShopDataProvider>([s = shop] { return s; }),
        engine::di::Lazy<ITimeProvider>([t = time] { return t; }), slots, views, groups, offersState, conditions,
        analytics, misc, loader, hud);
    // Zeroed for each new pack, so the table test can compare the count of a single check.
    // `announced` is not reset and counts over the whole test.
    updates = 0;
    pack->OnUpdated().Subscribe([this](ESpecialOfferType) { ++updates; });
    pack->OnBecameAvailable().Subscribe([this] { ++announced; });
  }
  // Starts the pack as the services' start does, then lets the widget come.
  void Start() {
    Make();
    pack->Initialize();
    harness.RunFrames(4);
  }
  bool Stored() const { return storage->GetSpecialOfferInfo(ESpecialOfferType::StarterPack) != nullptr; }
  // A slot that was never set counts as inactive.
  bool SlotActive() const {
    const auto found = slots->active.find("StarterPack");
    return found != slots->active.end() && found->second;
  }
  // The event is found under the same "StarterPack" name as the slot and the group. `model`
  // receives a copy, so changing it has no effect on the save until it is put back with Set.
  bool EventStored(EventModel& model) const { return timeStorage->TryGet("StarterPack", model); }

  // Declaration order matters here: `time` is built from `timeStorage`, and `views` keeps a
  // reference to `container`. Members are destroyed in reverse, so the pack's pointer goes first
  // and the harness last.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<SpecialOffersStorage> storage = std::make_shared<SpecialOffersStorage>();
  std::shared_ptr<TimeProviderStorage> timeStorage = std::make_shared<TimeProviderStorage>();
  std::shared_ptr<TimeProvider> time =
      std::make_shared<TimeProvider>(timeStorage, std::make_shared<testing_support::ServerClockStub>());
  std::shared_ptr<OffersStateStorage> offersState = std::make_shared<OffersStateStorage>();
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  // Held as a member because one test checks that the storage ends up with this very object and
  // not a copy of it.
  std::shared_ptr<RewardContainer> entry = Offer("offer_starter_pack", {"StarterPack"});
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
  std::shared_ptr<OfferGroups> groups = std::make_shared<OfferGroups>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<Popup> popup = std::make_shared<Popup>();
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
  std::shared_ptr<StarterPackController> pack;
  int updates = 0;
  int announced = 0;
};

TEST_F(StarterPackTest, TheAvailabilityCheckActivatesRestoresOrEndsThePackByItsConditionsSaveAndTimedEvent) {
  // State of the stored timer before the check: absent, with 1000 seconds left, or over for 10
  // seconds.
  enum class Event { None, Running, Expired };
  struct Case {
    const char* what;
    std::optional<std::string> conditions;  // none: no group "StarterPack"
    // True makes the conditions "a" and "b" hold, false makes none hold. It has no say where the
    // condition text is empty or just commas and spaces: those cases activate with false.
    bool satisfied;
    bool infoStored;
    bool offered;
    Event event;
    // After the check:
    bool active;
    bool offeredAfter;
    // The time left of the event, in seconds (a full duration, or what was left of a running one); -1: none
    // is expected.
    double left;
    int updates;
  };
  // The save decides before the conditions do. With the offered flag set and no stored offer, the
  // pack is over and stays so even with empty conditions. A stored offer without an event, as an
  // import leaves it, gets a full timer, yet its flag stays false and no update is raised. When
  // failing conditions end a running pack, its event stays in the save with its 1000 seconds.
  const std::vector<Case> cases = {
      {"empty conditions activate", "", false, false, false, Event::None, true, true, kDuration, 1},
      {"commas and spaces activate", " , ,", false, false, false, Event::None, true, true, kDuration, 1},
      {"conditions that hold activate", "a, b", true, false, false, Event::None, true, true, kDuration, 1},
      {"conditions that fail leave it unoffered", "a, b", false, false, false, Event::None, false, false, -1, 0},
      {"no group never offers it", std::nullopt, true, false, false, Event::None, false, false, -1, 0},
      {"failing conditions end an active pack", "a", false, true, true, Event::Running, false, true, 1000, 1},
      {"an ended pack never returns", "", false, false, true, Event::Expired, false, true, 0, 0},
      {"an imported pack without an event gets a full duration", "", false, true, false, Event::None, true, false,
       kDuration, 0},
      {"an expired event ends the pack", "", false, true, true, Event::Expired, false, true, 0, 1},
      {"a running pack is restored as it was", "", false, true, true, Event::Running, true, true, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New models and groups for each case, so no offer, flag or event leaks from the case before.
    storage->SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
    timeStorage->SetDataSilent(ModelObject::Of(std::make_shared<TimeProviderModel>()));
    groups->groups.clear();
    if (c.conditions) {
      OfferGroupConfigData group;
      group.OfferGroupID = "StarterPack";
      group.Conditions = *c.conditions;
      groups->groups = {group};
    }
    conditions->held = c.satisfied ? std::set<std::string>{"a", "b"} : std::set<std::string>{};
    if (c.infoStored) storage->AddSpecialOfferInfo(Offer("offer_starter_pack", {"StarterPack"}));
    storage->SetIsStarterPackOffered(c.offered);
    const engine::DateTime now = TimeManager::UtcNow();
    // Started 259200 - 1000 = 258200 seconds ago with a length of 259200, so 1000 seconds are
    // left. A restart of the timer would show as 259200 instead and fail the check below.
    if (c.event == Event::Running)
      timeStorage->Set("StarterPack", {now - engine::TimeSpan::FromSeconds(kDuration - 1000),
                                       engine::TimeSpan::FromSeconds(kDuration)});
    // Started 259210 seconds ago with a length of 259200, so it ended 10 seconds before the check.
    if (c.event == Event::Expired)
      timeStorage->Set("StarterPack", {now - engine::TimeSpan::FromSeconds(kDuration + 10),
                                       engine::TimeSpan::FromSeconds(kDuration)});
    Make();
    // Called without Initialize, so the counted updates come from this one check and not from
    // start-up work.
    pack->SyncWithGroupAvailability();
    EXPECT_EQ(Stored(), c.active);
    EXPECT_EQ(!pack->ShouldHideOffer(), c.active);
    EXPECT_EQ(storage->IsStarterPackOffered(), c.offeredAfter);
    // The slots double is not cleared between cases. Where an inactive case follows an active one,
    // as the fourth follows the third, this holds only if the controller has switched the slot
    // off.
    EXPECT_EQ(SlotActive(), c.active);
    EXPECT_EQ(updates, c.updates);
    EventModel event;
    // Below 0 no event may exist; above 0 it must exist with that time left. The 0 of the expired
    // cases makes no statement about the stored event.
    if (c.left < 0) {
      EXPECT_FALSE(EventStored(event));
    } else if (c.left > 0) {
      ASSERT_TRUE(EventStored(event));
      // The clock may move on between the check and this line, hence a tolerance of one second.
      EXPECT_NEAR((event.EndTime() - TimeManager::UtcNow()).TotalSeconds(), c.left, 1.0);
    }
    // Disposed before the next case swaps the models, so the old controller doesn't react to the
    // new data. The reset keeps the destructor from disposing it again.
    pack->Dispose();
    pack.reset();
  }
}

TEST_F(StarterPackTest, WithoutItsCatalogueEntryThePackIsNotMarkedOfferedAndTheNextCheckActivatesIt) {
  // The catalogue isn't empty but holds another kind, so the lookup has to come back without a
  // match.
  catalogue->offers = {Offer("other", {"PremiumPack"})};
  engine::LogCapture log;
  Make();
  pack->SyncWithGroupAvailability();
  EXPECT_FALSE(Stored());
  EXPECT_FALSE(storage->IsStarterPackOffered());
  EventModel event;
  EXPECT_FALSE(EventStored(event)) << "no timer runs for an offer that is not there";
  // Exactly one error: the failed activation must be reported, and reported once.
  EXPECT_EQ(log.Lines(engine::LogType::Error).size(), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("no special offer of kind StarterPack")) << log.Dump();
  // The same controller is asked again. Because the failed attempt left the offered flag false,
  // this check may still activate the pack; had the flag been set, the pack would count as ended.
  catalogue->offers.push_back(entry);
  pack->SyncWithGroupAvailability();
  // Compares pointers: the storage holds the catalogue's own object.
  EXPECT_EQ(storage->GetSpecialOfferInfo(ESpecialOfferType::StarterPack), entry);
  EXPECT_TRUE(storage->IsStarterPackOffered());
}

TEST_F(StarterPackTest, TheWidgetIsAnnouncedOncePerActivationOnlyOncePlacedAndCountsDownToTheEnd) {
  views->refuse = true;
  Start();
  EXPECT_TRUE(Stored()) << "the first check activates the pack";
  EXPECT_TRUE(SlotActive());
  EXPECT_EQ(announced, 0) << "no widget, no announcement";
  // A further Add while no widget can be made must not announce the pack either.
  pack->Add();
  EXPECT_EQ(announced, 0);

  views->refuse = false;
  // The pack isn't called again after the refusal is lifted, so the view has to come from work it
  // carries on itself while time and frames pass.
  harness.AdvanceRealTime(1.5);
  ASSERT_TRUE(harness.RunUntil([this] { return pack->ActiveView() != nullptr; }, 600));
  harness.RunFrames(2);
  EXPECT_EQ(announced, 1);
  // Three different triggers follow: a direct Add, an availability check and a HUD state change.
  // Each may refresh the widget, but the announcement belongs to the activation and stays at 1.
  pack->Add();
  pack->SyncWithGroupAvailability();
  hud->changed.Raise(EGameUIState::Vovurido);
  EXPECT_EQ(announced, 1) << "later updates of the same offer do not announce it again";
  // A little over a second, so that a countdown moving in whole seconds has had a chance to
  // update.
  harness.RunFor(1.1);
  SlotWidgetView& widget = *pack->ActiveView();
  ASSERT_TRUE(widget._timerRoot);
  EXPECT_TRUE(widget._timerRoot->activeSelf()) << "the countdown shows the time left";

  // A store purchase of another product keeps the pack; its own SKU ends it.
  pack->HandlePurchasedItem("gems_1", false);
  EXPECT_TRUE(Stored());
  // This is the PriceValue of the shop row, not its Id "StarterPack". The purchase ends the pack
  // at once: the checks below run without a frame in between.
  pack->HandlePurchasedItem("starterpack_1", true);
  EXPECT_FALSE(Stored());
  EXPECT_FALSE(SlotActive());
  EXPECT_EQ(popup->hidden, 1);
  // Taken after the end so that the two calls below can be shown to raise no further update. The
  // group still has empty conditions, so it is the kept offered flag that stops a new activation.
  const int updatesAfterEnd = updates;
  pack->Add();
  pack->SyncWithGroupAvailability();
  EXPECT_FALSE(Stored()) << "an ended pack is not activated again";
  EXPECT_EQ(updates, updatesAfterEnd);
  EXPECT_EQ(announced, 1);
}

TEST_F(StarterPackTest, TheEventsExpiryWhileRunningEndsThePackAndHidesItsPopup) {
  Start();
  ASSERT_TRUE(Stored());
  EventModel event;
  ASSERT_TRUE(EventStored(event));
  // With a length of zero the end equals the start, which already lies in the past. Writing it
  // back makes the running timer expire without waiting three days.
  event.Duration = engine::TimeSpan::Zero();
  timeStorage->Set("StarterPack", event);
  // Neither a check nor a purchase is triggered here: the pack has to notice the expiry itself as
  // time runs.
  harness.RunFor(1.5);
  EXPECT_FALSE(Stored());
  EXPECT_GE(popup->hidden, 1);
  EXPECT_FALSE(SlotActive());
}

TEST_F(StarterPackTest, ThePopupOpensWithTheOffersRowTellingWhoOpenedItAndKeepsTheFirstOpeningTime) {
  Start();
  ASSERT_TRUE(Stored());
  pack->Show(true);
  harness.RunFrames(1);
  // Read after the first opening. The clock then jumps 60 seconds before the second one, so if
  // that opening overwrote the stored time, the difference checked at the end would be about 60
  // instead of at most 1.
  const engine::DateTime firstOpen = TimeManager::UtcNow();
  harness.JumpWallClock(60);
  pack->ShowWithMechanicDetail(false, "auto");
  harness.RunFrames(1);
  ASSERT_EQ(popup->shown.size(), 2u);
  // Show(true) is logged as "manual"; the other call passes its own text through.
  EXPECT_EQ(analytics->details, (std::vector<std::string>{"manual", "auto"}));
  // ID, price currency and Sku can be traced to the shop row of the fixture: "StarterPack", "IAP"
  // and "starterpack_1".
  const ShopData& data = popup->shown[0];
  EXPECT_EQ(data.ID, "StarterPack");
  EXPECT_EQ(data.ProductQuantity, 1);
  EXPECT_EQ(data.ProductCurrency, EItemType::Lootbox);
  EXPECT_EQ(data.PriceCurrency, EItemType::IAP);
  EXPECT_EQ(data.Args, "StarterPack");
  EXPECT_EQ(data.Sku, "starterpack_1");
  EXPECT_FLOAT_EQ(data.RewardModifier, 1.0f);
  // The popup gets the stored offer object itself, and its end time is the one the time provider
  // reports for the pack's event.
  EXPECT_EQ(popup->infos[0], storage->GetSpecialOfferInfo(ESpecialOfferType::StarterPack));
  EXPECT_EQ(popup->ends[0], time->GetEndTime(ETimeProviderEvent::StarterPack));
  EXPECT_EQ(loader->asked[0], std::vector<std::string>{"feature_offers"});
  engine::DateTime opened;
  ASSERT_TRUE(offersState->TryGetOfferFirstOpenUtc("StarterPack", opened));
  EXPECT_LE((opened - firstOpen).TotalSeconds(), 1.0);

  // A row whose price type is no item type, or no row at all, opens nothing and is logged.
  engine::LogCapture log;
  // The edit goes through the shared row, so the controller meets it on its next read of the shop.
  // The pack itself stays active; what fails is building the popup data.
  shop->rows[0]->PriceType = "Gold";
  pack->Show(false);
  shop->rows.clear();
  pack->Show(false);
  harness.RunFrames(1);
  // Still the two openings from before: neither failed attempt reached the popup.
  EXPECT_EQ(popup->shown.size(), 2u);
  EXPECT_TRUE(log.ContainsPart("The price type 'Gold' of 'StarterPack' is no item type")) << log.Dump();
  // With no row to name, the message carries the Id of the offer, "offer_starter_pack", unlike the
  // price type message, which names "StarterPack".
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Shop Item does not exist offer_starter_pack")) << log.Dump();
}

}  // namespace starter_pack_controller_tests
