/*
 * Drives PremiumPackController through listing, purchase, popup and the queue's automatic show.
 * The fixture prepares everything except the controller: a test first sets up premium, the rows or
 * the conditions, then calls Start(), which creates and initializes it. Outcomes are read mostly
 * from the saves and from the doubles, which record the calls made to them and outlive each
 * controller. The game clock moves only when a test assigns it, while motions and waiting tasks
 * advance with the harness's frames, so both have to be moved on explicitly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "content/IDemandLoader.h"
#include "core/IGameTime.h"
#include "core/RewardContainer.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/offers/ISpecialOfferDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "features/offers/SpecialOffersModel.h"
#include "features/offers/SpecialOffersStorage.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/premium/PremiumPackAutoShowController.h"
#include "features/premium/PremiumPackController.h"
#include "features/premium/PremiumService.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/premium/ui/PremiumPackViews.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopAdditionalOffersController.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopStorage.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace premium_pack_controller_tests {

using engine::DateTime;
using sdk::store::EPaymentMethod;

// Grants and expiries below are counted from this fixed UTC instant, so expected end dates can be
// compared exactly.
const DateTime kNow(2026, 4, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);

// Verified from the start, so PremiumService has no unconfirmed grant to re-anchor; no test raises
// the event.
class Clock final : public IGameTime {
 public:
  DateTime UtcNow() const override { return now; }
  bool IsVerified() const override { return true; }
  engine::Event<>& Verified() override { return verified; }
  DateTime now = kNow;
  engine::Event<> verified;
};

// Knows one offer and answers null for any other type. Each call builds a new RewardContainer, so
// cases that store one do not share it.
class Catalogue final : public ISpecialOfferDataProvider {
 public:
  std::shared_ptr<const RewardContainer> GetSpecialOfferInfo(ESpecialOfferType type) const override {
    if (type != ESpecialOfferType::PremiumPack) return nullptr;
    return std::make_shared<RewardContainer>("offer_premium_pack", std::vector<std::string>{"PremiumPack"},
                                             EItemType::SpecialOffer, std::nullopt, 1, 1, 1, "", "");
  }
};

// Serves rows for the SpecialOffers section alone. They are read on each call, so a test can swap
// them between two taps without restarting the controller.
class Shop final : public ShopDataProviderStub {
 public:
  ShopItemRows GetProductsBySection(std::string_view section, bool) const override {
    return section == "SpecialOffers" ? rows : ShopItemRows{};
  }
  ShopItemRows rows;
};

// Records what the controller lists in the shop, keyed by offer id, so listing the same id twice
// overwrites the entry. Removing an offer erases it from listed only; its purchase callback stays
// in purchases.
class AdditionalOffers final : public IShopAdditionalOffersController {
 public:
  void AddAdditionalOffer(std::function<void()> onPurchase, const ShopItemData& data) override {
    listed[data.Id] = data;
    purchases[data.Id] = std::move(onPurchase);
  }
  void RemoveAdditionalOffer(const std::string& id) override { listed.erase(id); }
  std::map<std::string, ShopItemData> listed;
  std::map<std::string, std::function<void()>> purchases;
};

// PremiumPackDays is the one value configured here, 30, and the ends of kNow.AddDays(30) expected
// after a purchase rest on it.
class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays ? &days : nullptr; }
  bool HasValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays; }
  // GetValue hands out a pointer to this member, so the pointer is valid only as long as the Misc
  // object lives.
  engine::Value days{30};
};

class Slots final : public IWidgetSlotsController {
 public:
  // The insert runs first, so a second placement in the same slot answers false until Remove frees
  // it.
  bool TryPlace(const std::string& slot, engine::Transform* view) override { return placed.insert(slot).second && view; }
  void SetActive(const std::string& slot, bool value) override { active[slot] = value; }
  void Remove(const std::string& slot) override { placed.erase(slot); }
  std::set<std::string> placed;
  std::map<std::string, bool> active;
};

// The multipliers are fixed fillers. Tests steer only the satisfied flag and find the start
// condition again in the listed shop entry.
class PremiumRow final : public IPremiumDataProvider {
 public:
  float GetMaxFightSpeed() const override { return 3; }
  float GetMaxDicesMultiplier() const override { return 1; }
  float GetDiceRegenerationMultiplier() const override { return 1; }
  std::string GetConditionStart() const override { return "account_day_1"; }
  std::string GetConditionEnd() const override { return ""; }
  bool IsConditionsSatisfied() const override { return satisfied; }
  bool satisfied = true;
};

// Keeps the pack's id independent of the shop's rows: a test may replace Shop::rows with a bad row
// and premiumpack_1 is still recognised.
class Skus final : public IPremiumSkuCatalog {
 public:
  bool IsPremiumSku(const std::string& sku) const override { return sku == "premiumpack_1"; }
  std::vector<std::string> AllPremiumSkus() const override { return {"premiumpack_1"}; }
};

// Four content lines for the popup's four text fields; the popup test checks the count and that
// the last one, at index 3, reads "speed".
class Texts final : public IPremiumLocalizationProvider {
 public:
  std::string GetSubscriptionTextByType() override { return "30 days"; }
  std::string GetNextPaymentStr() override { return {}; }
  std::string GetPremiumEndDate() override { return {}; }
  std::vector<std::string> GetPremiumContetnt() override { return {"no ads", "energy", "pace", "speed"}; }
};

// Holds each purchase until the test answers it.
class Store final : public IProductsManager {
 public:
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override {
    bought.push_back(info);
    pending.push_back(args.OnPurchase);
    lastArgs = args;
  }
  // Answers the oldest pending purchase and needs at least one, so callers first assert that a
  // purchase was started. The callback is copied and erased before it runs; one that starts
  // another purchase can then push into pending without disturbing the call in progress.
  void Answer(bool success) {
    auto next = pending.front();
    pending.erase(pending.begin());
    if (next) next(success);
  }
  std::vector<ShopData> bought;
  std::vector<std::function<void(bool)>> pending;
  ProductPurchaseArgs lastArgs;
};

// Treats all content as already present: the two opening methods call their callback straight
// away, while LoadGuardedAsync completes without running its own.
class Loader final : public IDemandLoader {
 public:
  engine::Task<> EnsureReadyAsync(std::vector<std::string>) override { co_return; }
  engine::Task<> LoadGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()>) override { co_return; }
  engine::Task<> OpenGuardedAsync(std::vector<std::string>, std::function<engine::Task<>()> open) override {
    engine::Task<> opening = open();
    co_await opening;
  }
  engine::Task<> EnsureReadyAndOpenAsync(std::vector<std::string>, std::function<bool()>,
                                         std::function<void()> open) override {
    open();
    co_return;
  }
};

// Reports a ready game with a HUD but matches no UI state and offers no HUD object or side panels;
// what the controller places goes to Slots, where tests can read it.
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

// The widget from a widget template and the popup from the pack's own template; none for the popup while
// `refusePopup` holds.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}
  bool refusePopup = false;
  SlotWidgetView* widget = nullptr;
  PremiumPackPopUpView* popup = nullptr;

 protected:
  // Creates each view at its first request and returns the same instance afterwards, so a popup
  // pointer held by a test stays the one used by later shows. The returned task is already
  // completed, so loading itself costs no frames. Only the widget is recognised by type; any other
  // request is taken for the popup.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type == typeid(SlotWidgetView)) {
      if (!widget)
        widget = container_.InstantiateTemplate<SlotWidgetView>(SlotWidgetTemplates::Make("Widget", "w", "Main/w"));
      return engine::Task<engine::Component*>::FromResult(widget);
    }
    if (refusePopup) return engine::Task<engine::Component*>::FromResult(nullptr);
    if (!popup) popup = container_.InstantiateTemplate<PremiumPackPopUpView>(PremiumPackViews::MakePopup());
    return engine::Task<engine::Component*>::FromResult(popup);
  }
  // The asset reference is ignored, so both ways of asking lead to the same instances.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

// A valid subscription row by default. Passing another price type changes that one field only, so
// a test using it knows what caused the difference.
ShopItemRow PackRow(std::string priceType = "Subscription") {
  auto row = std::make_shared<ShopItemData>();
  row->Id = "PremiumPack";
  row->IsEnabled = true;
  row->PriceType = std::move(priceType);
  row->PriceValue = "premiumpack_1";
  row->ShopSection = "SpecialOffers";
  return row;
}

// The premium pack over the real premium service and special offers' save, with the store, the shop and
// the views stood in; the popup is the shipped template.
class PremiumPackTest : public ::testing::Test {
 protected:
  PremiumPackTest() {
    harness.Boot();
    shopStorage->SetData(ModelObject::Of(std::make_shared<ShopModel>()));
    offers->SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
    shop->rows = {PackRow()};
    channel->products["premiumpack_1"].displayPrice = "149 RUB";
    container.Bind<IPremiumLocalizationProvider>().FromInstance(std::make_shared<Texts>());
    container.Bind<sdk::store::IPaymentChannel>().FromInstance(channel);
    // The lambda reads the pack member when it runs, because no controller exists yet when the
    // bindings are made.
    container.Bind<IPremiumPackController>().FromMethod([this] { return std::static_pointer_cast<IPremiumPackController>(pack); });
  }
  // The time scale is global. A test that stops early while the popup has paused the game would
  // leave it at 0 for the next one, so it is set back to 1 here.
  ~PremiumPackTest() override {
    engine::Time::SetTimeScale(1);
    if (pack) pack->Dispose();
  }

  // Acts like a game restart: a new controller over the saves and doubles as they stand. It does
  // not dispose an earlier controller, so tests that start more than once do that first.
  void Start() {
    pack = std::make_shared<PremiumPackController>(
        premium, clock, offers, std::make_shared<Catalogue>(), views, std::make_shared<Loader>(),
        engine::di::Lazy<IShopDataProvider>([s = shop] { return s; }),
        engine::di::Lazy<IShopAdditionalOffersController>([a = additional] { return a; }), std::make_shared<Misc>(),
        slots, state, engine::di::Lazy<IPremiumDataProvider>([r = row] { return r; }), std::make_shared<Skus>(),
        channel, engine::di::Lazy<IProductsManager>([s = store] { return s; }), std::make_shared<Hud>(),
        engine::di::Lazy<engine::di::Optional<IProfileScreenController>>(
            [] { return engine::di::Optional<IProfileScreenController>(); }));
    // Subscribed before Initialize(), so that an announcement made during start-up is counted too.
    announcements = pack->OnBecameAvailable().Subscribe([this] { ++announced; });
    pack->Initialize();
    harness.RunFrames(4);
  }
  // Reads the offers' save, not the controller, so it tells what a restart would find.
  bool Stored() const { return offers->GetSpecialOfferInfo(ESpecialOfferType::PremiumPack) != nullptr; }
  // A slot that was never switched counts as inactive, so false covers both no call at all and a
  // last call with false.
  bool SlotActive() const {
    const auto found = slots->active.find("PremiumPack");
    return found != slots->active.end() && found->second;
  }
  // Shows the popup and runs past its slide-in: two frames for the opening to get going, then 0.6
  // seconds for the motion. The result may be null, so callers assert it before use.
  PremiumPackPopUpView* OpenPopup(bool stopTime = false) {
    pack->Show(stopTime);
    harness.RunFrames(2);
    harness.RunFor(0.6);
    return pack->PopupView();
  }

  // Members are constructed in this order and destroyed in reverse. The harness therefore outlives
  // the rest, and the container, clock and shopStorage must stay above views and premium, which
  // are built from them.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<ShopStorage> shopStorage = std::make_shared<ShopStorage>();
  std::shared_ptr<SpecialOffersStorage> offers = std::make_shared<SpecialOffersStorage>();
  std::shared_ptr<OffersStateStorage> state = std::make_shared<OffersStateStorage>();
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
  std::shared_ptr<AdditionalOffers> additional = std::make_shared<AdditionalOffers>();
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<PremiumRow> row = std::make_shared<PremiumRow>();
  std::shared_ptr<sdk::store::FakePaymentChannel> channel = std::make_shared<sdk::store::FakePaymentChannel>();
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<PremiumService> premium = std::make_shared<PremiumService>(shopStorage, clock);
  // Null until Start(), which is why the destructor and the table tests check it before disposing.
  std::shared_ptr<PremiumPackController> pack;
  engine::SubscriptionToken announcements = 0;
  int announced = 0;
};

TEST_F(PremiumPackTest, StartUpListsThePackOnlyWhilePremiumIsOffAndTheConditionsHold) {
  struct Case {
    const char* what;
    bool premiumActive;
    bool infoStored;
    bool conditions;
    bool listed;
  };
  const std::vector<Case> cases = {
      {"conditions that hold list it", false, false, true, true},
      {"an offer listed before the restart comes back", false, true, true, true},
      {"conditions that fail leave it unlisted", false, false, false, false},
      {"premium at start takes a stored offer back", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is built once for the whole table, so each case clears its traces by hand. The
    // old controller goes first, or it would still be listening while the saves are replaced under
    // it.
    if (pack) pack->Dispose();
    announced = 0;
    additional->listed.clear();
    slots->active.clear();
    slots->placed.clear();
    offers->SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
    shopStorage->SetData(ModelObject::Of(std::make_shared<ShopModel>()));
    if (c.infoStored) offers->AddSpecialOfferInfo(Catalogue().GetSpecialOfferInfo(ESpecialOfferType::PremiumPack));
    row->satisfied = c.conditions;
    // Has to follow the new ShopModel, since the premium record lives in the shop's save and
    // replacing the model afterwards would drop the grant. It also has to precede Start(), so that
    // premium is already on when the controller initializes.
    if (c.premiumActive) premium->ApplyDate(EPremiumSource::Admin, kNow.AddDays(10), "", false, false);
    Start();
    EXPECT_EQ(Stored(), c.listed);
    EXPECT_EQ(additional->listed.count("PremiumPack") == 1, c.listed && !c.premiumActive);
    EXPECT_EQ(SlotActive(), c.listed);
    // An offer restored from the save is announced once just like a new one; a start that lists
    // nothing announces nothing.
    EXPECT_EQ(announced, c.listed ? 1 : 0);
    EXPECT_EQ(pack->SubscriptionId(), "premiumpack_1");
    if (c.listed) {
      const ShopItemData& entry = additional->listed["PremiumPack"];
      EXPECT_EQ(entry.Reward, "PremiumPack");
      // The expected window spans DateTime's whole range, from its minimum to its last second, so
      // the dates never close the listing. The start condition is the one PremiumRow returns.
      EXPECT_EQ(entry.StartDate, "0001-01-01 00:00:00");
      EXPECT_EQ(entry.EndDate, "9999-12-31 23:59:59");
      EXPECT_EQ(entry.ConditionStart, "account_day_1");
    }
  }
}

TEST_F(PremiumPackTest, PremiumEndingListsThePackAgainOnceAndASecondAddOnlyTellsOfAnUpdate) {
  premium->ApplyDate(EPremiumSource::Admin, kNow.AddDays(1), "", false, false);
  Start();
  EXPECT_FALSE(Stored());
  EXPECT_EQ(announced, 0);
  // The grant ends one day after kNow, so at two days it has lapsed. Assigning the clock notifies
  // nobody; RefreshActive() makes the service look again and announce the change, which the
  // controller answers by listing the pack.
  clock->now = kNow.AddDays(2);
  premium->RefreshActive();
  harness.RunFrames(2);
  EXPECT_TRUE(Stored());
  EXPECT_TRUE(SlotActive());
  EXPECT_EQ(announced, 1);

  int updates = 0;
  auto counting = pack->OnUpdated().Subscribe([&updates](ESpecialOfferType) { ++updates; });
  engine::LogCapture log;
  // The offer is already stored here, so Add() must raise updates to 1 and leave announced at 1:
  // listeners can tell a refreshed offer from a new one.
  pack->Add();
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[PremiumPackController] Offer already exists, skipping Add()"));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(announced, 1);
  counting->Dispose();
}

TEST_F(PremiumPackTest, BuyingFromThePopupGrantsThePacksDaysOnceByTheChannelsSourceAndTakesTheOfferBack) {
  struct Case {
    EPaymentMethod method;
    EPremiumSource source;
  };
  // The same purchase through two channels. Xsolla is recorded under its own source, whereas
  // StorePurchasing is expected as Legacy and not as the store source that StoreSubscriptionSource
  // gives for that method.
  for (const Case& c : {Case{EPaymentMethod::Xsolla, EPremiumSource::Xsolla},
                        Case{EPaymentMethod::StorePurchasing, EPremiumSource::Legacy}}) {
    SCOPED_TRACE(static_cast<int>(c.method));
    if (pack) pack->Dispose();
    // The new shop save also drops the premium granted in the previous case; with premium still
    // active, Start() would take the pack back and there would be no popup to buy from.
    shopStorage->SetData(ModelObject::Of(std::make_shared<ShopModel>()));
    offers->SetDataSilent(ModelObject::Of(std::make_shared<SpecialOffersModel>()));
    store->bought.clear();
    store->pending.clear();
    channel->paymentMethod = c.method;
    Start();
    PremiumPackPopUpView* popup = OpenPopup();
    ASSERT_TRUE(popup && popup->IsShown());
    // The buy button starts the purchase; a second one while it runs starts none.
    popup->PurchaseButton()->Click();
    harness.RunFor(0.3);
    popup->PurchaseButton()->Click();
    pack->TryPurchase();
    // Three attempts but one purchase: the second click and the direct TryPurchase() both come
    // before Answer(), so they meet a purchase still in progress.
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0].Sku, "premiumpack_1");
    // The product itself is marked IAP, while the price currency is the item type named by the
    // row's PriceType text, here "Subscription".
    EXPECT_EQ(store->bought[0].ProductCurrency, EItemType::IAP);
    EXPECT_EQ(store->bought[0].PriceCurrency, EItemType::Subscription);
    EXPECT_EQ(store->lastArgs.WindowId, "premium_pack");
    store->Answer(true);
    // Leaves time for the popup's slide-out, so that IsShown() below is read after the hide has
    // ended.
    harness.RunFor(0.6);
    EXPECT_TRUE(premium->IsActive());
    EXPECT_EQ(premium->Source(), c.source);
    EXPECT_EQ(premium->EndUtc(), kNow.AddDays(30));
    EXPECT_FALSE(Stored());
    EXPECT_FALSE(SlotActive());
    EXPECT_EQ(additional->listed.count("PremiumPack"), 0u);
    EXPECT_FALSE(popup->IsShown());
    // The same product reported by the store again stores nothing more.
    pack->HandlePurchasedItem("premiumpack_1", false);
    // Because a grant only moves the end later, a second one that added days would show here as an
    // end beyond day 30.
    EXPECT_EQ(premium->EndUtc(), kNow.AddDays(30));
  }
}

// Covers two ways a purchase attempt ends without a grant, each of which must free the button
// again: the store answers false, or the row is refused before the store is asked.
TEST_F(PremiumPackTest, AFailedPurchaseOrARowWithoutAPriceTypeKeepsTheOfferAndTheBuyButtonWorking) {
  Start();
  PremiumPackPopUpView* popup = OpenPopup();
  ASSERT_TRUE(popup);
  // Taps as far apart as a player's.
  const auto tap = [&] {
    popup->PurchaseButton()->Click();
    harness.RunFor(0.3);
  };
  tap();
  ASSERT_EQ(store->bought.size(), 1u);
  store->Answer(false);
  EXPECT_TRUE(Stored());
  EXPECT_FALSE(premium->IsActive());
  tap();
  ASSERT_EQ(store->bought.size(), 2u) << "the button works again after a failure";
  // This purchase is answered as well; left pending, it would block the next tap by itself and the
  // bad row would prove nothing.
  store->Answer(false);

  // "NoSuchType" names no item type, so the tap must leave bought at 2 and log an error with both
  // the value and the row's id. Putting the good row back then brings the count to 3.
  shop->rows = {PackRow("NoSuchType")};
  engine::LogCapture log;
  tap();
  EXPECT_EQ(store->bought.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PremiumPackController] The price type 'NoSuchType' of 'PremiumPack' is no item type; "
                           "nothing is bought."))
      << log.Dump();
  shop->rows = {PackRow()};
  tap();
  EXPECT_EQ(store->bought.size(), 3u) << "a bad row does not lock the buy button";
  // A report of another product changes nothing.
  pack->HandlePurchasedItem("gems_1", true);
  EXPECT_FALSE(premium->IsActive());
}

TEST_F(PremiumPackTest, ThePopupFillsItsTextsPausesOnlyOnceInAndResumesAtTheStartOfItsHide) {
  Start();
  PremiumPackPopUpView* popup = OpenPopup(true);
  ASSERT_TRUE(popup && popup->IsShown());
  ASSERT_EQ(popup->_premiumTexts.size(), 4u);
  EXPECT_EQ(popup->_premiumTexts[3]->text(), "speed");
  EXPECT_EQ(popup->_subscriptionText->text(), "30 days");
  EXPECT_EQ(popup->_priceText->text(), "149 RUB");
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Taken while the popup is at rest and compared after a hide and again after a second show, so a
  // slide that began from a shifted position and left the popup there would be noticed.
  const engine::Vector2 rest = popup->Motion().RestPosition();
  popup->Hide();
  // Read before any frame has run, so it is Hide() itself that restores the scale, not the end of
  // the motion.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game runs again before the slide-out";
  harness.RunFor(0.6);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(popup->_canvasGroup->gameObject().rectTransform()->anchoredPosition(), rest);
  // A show without stopping the game leaves the time alone and comes back to the first rest position.
  pack->Show(false);
  // The scale is read one frame into the opening and again once it is over, so a pause at either
  // point would be caught.
  harness.RunFrames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  harness.RunFor(0.6);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(popup->_canvasGroup->gameObject().rectTransform()->anchoredPosition(), rest);

  // Without the stored offer nothing opens.
  popup->HideInstant();
  // Removes the stored offer while the popup is already hidden, so IsShown() could only become
  // true through the Show() that follows, which must stop with a warning.
  pack->Confiscate();
  engine::LogCapture log;
  pack->Show(false);
  harness.RunFor(0.6);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PremiumPackController] No special offer found for Show()"));
}

TEST_F(PremiumPackTest, TheQueuesShowEndsOnAnyHideAndAnswersFalseWhenThePopupCannotOpen) {
  Start();
  // Built on the fixture's own pack and views, so the popup it waits for is the same instance the
  // test clicks.
  PremiumPackAutoShowController autoShow(pack, views);
  // A purchase hides the popup: the show ends, shown.
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunFor(0.6);
  ASSERT_TRUE(pack->PopupView() && pack->PopupView()->IsShown());
  // The task stays open as long as the popup is up. Its result says whether the popup was shown,
  // not whether anything was bought.
  EXPECT_FALSE(shown.IsCompleted());
  pack->PopupView()->PurchaseButton()->Click();
  ASSERT_EQ(store->pending.size(), 1u);
  store->Answer(true);
  harness.RunFor(0.8);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());

  // With the offer gone it answers false at once; so it does without a popup.
  engine::Task<bool> hidden = autoShow.ShowAutoAsync();
  harness.RunFrames(2);
  // Done within two frames, so this is the early refusal and not the time-out that the next test
  // waits for.
  ASSERT_TRUE(hidden.IsCompleted());
  EXPECT_FALSE(hidden.Result());
}

TEST_F(PremiumPackTest, AnOpeningThatNeverShowsEndsTheQueuesShowAfterItsTimeOut) {
  Start();
  PremiumPackAutoShowController autoShow(pack, views);
  // The popup the queue sees loads, the pack's own opening does not get one.
  engine::Task<bool> first = autoShow.ShowAutoAsync();
  harness.RunFor(0.6);
  ASSERT_TRUE(first.IsCompleted() || pack->PopupView());
  // Skips the slide-out, so the show has to end without a hide motion; a tenth of a second is all
  // it gets to notice.
  pack->PopupView()->HideInstant();
  harness.RunFor(0.1);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result()) << "an instant hide ends the show as well";

  pack->PopupView()->_canvasGroup = nullptr;  // a popup that can no longer show
  // The offer is still stored, so the show gets past its early refusal and waits for a popup that
  // never reports itself shown.
  engine::Task<bool> stuck = autoShow.ShowAutoAsync();
  // The two checks bracket the limit: one second before OpenTimeoutSeconds the task must still be
  // waiting, and one second after it the task must have ended with false.
  harness.RunFor(PremiumPackAutoShowController::OpenTimeoutSeconds - 1);
  EXPECT_FALSE(stuck.IsCompleted());
  harness.RunFor(2);
  ASSERT_TRUE(stuck.IsCompleted());
  EXPECT_FALSE(stuck.Result());
}

}  // namespace premium_pack_controller_tests
