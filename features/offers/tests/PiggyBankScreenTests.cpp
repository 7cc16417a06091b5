#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/IBoardHud.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/offers/IPiggyBankAccumulatorController.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"
#include "features/offers/piggybank/PiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/PiggyBankDataProvider.h"
#include "features/offers/piggybank/PiggyBankDiscountController.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "features/offers/piggybank/ui/PiggyBankAutoShow.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "features/offers/piggybank/ui/PiggyBankOnboardingUiView.h"
#include "features/offers/piggybank/ui/PiggyBankTooltipsHelper.h"
#include "features/offers/piggybank/ui/PiggyBankUiController.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "features/offers/piggybank/ui/PiggyBankViews.h"
#include "features/offers/piggybank/ui/PiggyBankWidgetController.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/ModelType.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/IViewProvider.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetTemplates.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace piggy_bank_screen_tests {

using ::testing::ElementsAre;
using offers_test_doubles::HeldConditions;
using Passes = offers_test_doubles::SavePasses;
using Loader = offers_test_doubles::RecordingLoader;

// Prices as "$" and the product id.
class Prices final : public sdk::store::IPaymentChannel {
 public:
  void Initialize() override {}
  bool IsReady() const override { return ready; }
  sdk::store::EPaymentMethod CurrentPaymentMethod() const override { return {}; }
  sdk::store::PremiumKind PremiumProductKind() const override { return {}; }
  // The price names its product, so a text such as "$piggy_sku" shows which of the two products
  // was priced.
  std::string GetLocalizedPrice(const std::string& id, sdk::store::ProductKind) const override { return "$" + id; }
  double GetLocalizedPriceValue(const std::string&) const override { return 1; }
  std::string IsoCurrencyCode(const std::string&) const override { return "USD"; }
  engine::Task<sdk::store::PurchaseResult> PurchaseAsync(const std::string&, sdk::store::ProductKind) override {
    co_return sdk::store::PurchaseResult{};
  }
  void ConfirmPurchase(const std::string&) override {}
  bool ready = true;
};

// The announcements and the reached state are separate: firing `first` does not set
// `firstReached`. A test sets whichever of the two the code under test reads.
class Milestones final : public IPiggyBankAccumulatorController {
 public:
  engine::rx::Observable<engine::rx::Unit> OnMilestone1Reached() const override { return first.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnMilestone2Reached() const override { return last.AsObservable(); }
  bool IsFirstMilestoneReached() const override { return firstReached; }
  bool IsLastMilestoneReached() const override { return false; }
  std::int32_t GetMilestoneState(std::string_view) const override { return 0; }
  mutable engine::rx::Subject<engine::rx::Unit> first, last;
  bool firstReached = false;
};

class Purchases final : public IPiggyBankPurchaseController {
 public:
  engine::Event<const std::string&, int>& OnPurchasedSuccess() override { return success; }
  // Runs the callback at once, as if the purchase had gone through, but does not raise `success`.
  // The screen's reaction to the callback and the widget's reaction to the event can thus be
  // tested apart.
  void TryPurchasePiggyBank(const std::string& id, std::function<void()> done) override {
    bought.push_back(id);
    if (done) done();
  }
  engine::Event<const std::string&, int> success;
  std::vector<std::string> bought;
};

// Notes requests and withdrawals as "feature/type" and opens nothing itself. An empty type leaves
// the slash at the end, as in "PiggyBank/".
class Queue final : public IPopupQueueController {
 public:
  void OnLogin() override {}
  void OnFeatureStart(const std::string&, const std::string&) override {}
  void OnFeatureAutoShowRequested(const std::string& feature, const std::string& type) override {
    requested.push_back(feature + "/" + type);
  }
  void OnReturnToVovurido() override {}
  void OnSessionStartAutoShowEvent() override {}
  void OnInGameAutoShowEvent() override {}
  void OnWindowOpenedManually(const std::string& feature, const std::string& type) override {
    withdrawn.push_back(feature + "/" + type);
  }
  std::vector<std::string> requested, withdrawn;
};

class Slots final : public IWidgetSlotsController {
 public:
  bool TryPlace(const std::string& id, engine::Transform* view) override {
    // Recorded before the view is judged, so even a refused placement would appear in `placed`. A
    // taken slot is not refused here.
    placed.push_back(id);
    return view != nullptr;
  }
  // Keeps the latest state per slot. A slot that was not touched reads as false through
  // `operator[]`, so a check for a hidden widget means something after the widget has been shown.
  void SetActive(const std::string& id, bool active) override { shown[id] = active; }
  void Remove(const std::string& id) override { removed.push_back(id); }
  std::vector<std::string> placed, removed;
  std::map<std::string, bool> shown;
};

// Serves the screen and the widget from their templates; the widget's answer waits for `widgetGate` while
// it is set, and `bareWidget` serves the plain HUD widget without the piggy bank's part.
class Views final : public IViewProvider {
 public:
  explicit Views(engine::di::Container& container) : container_(container) {}
  bool noScreen = false;
  bool bareWidget = false;
  int widgetRequests = 0;
  std::shared_ptr<engine::TaskCompletionSource<bool>> widgetGate;
  PiggyBankView* screen = nullptr;

 protected:
  // The screen is created once and handed out again, so what one opening leaves behind is still
  // there at the next. A widget is created for each request, which makes `widgetRequests` the sign
  // of whether callers shared a load.
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type == typeid(PiggyBankView)) {
      if (noScreen) co_return nullptr;
      if (!screen) screen = engine::InstantiateTemplate<PiggyBankView>(container_, PiggyBankViews::MakeScreen());
      co_return screen;
    }
    // Counted before the wait, so a request stuck at the gate is already visible in the number.
    ++widgetRequests;
    if (widgetGate) {
      // The task is held in a local that lives on in the suspended coroutine, so the wait does not
      // depend on `widgetGate` still pointing to the same source.
      engine::Task<bool> gate = widgetGate->Task();
      co_await gate;
    }
    if (bareWidget)
      co_return engine::InstantiateTemplate<SlotWidgetView>(container_,
                                                            SlotWidgetTemplates::Make("Bare", "none", "Main/none"));
    co_return engine::InstantiateTemplate<SlotWidgetView>(container_, PiggyBankViews::MakeWidget());
  }
  // The reference is ignored; both kinds of request are answered by view type alone.
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  // Held by reference, so the container must outlive this object. The fixture declares the
  // container earlier and therefore destroys it later.
  engine::di::Container& container_;
};

// The lambda keeps its own shared pointer, so the object stays alive as long as the lazy does and
// resolving gives the same object again.
template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> object) {
  return engine::di::Lazy<T>([object] { return object; });
}

// The condition "open" makes the piggy bank available and "sale" brings the second product. The
// limits of 300 and 1000 give the tests their positions: an amount of 350 has passed the first
// milestone but not the last.
PiggyBankData ScreenRow() {
  PiggyBankData row;
  row.OfferID = "piggy";
  row.OpenConditionId = "open";
  row.Sku = "piggy_sku";
  row.DiscountConditionId = "sale";
  row.DiscountSku = "piggy_sale_sku";
  row.DiscountDisplayValue = "-40%";
  row.Currency = "RUB";
  row.CurrencyCoef = 0.1f;
  row.Milestone1 = 300;
  row.Milestone2 = 1000;
  return row;
}

// The screen, the widget and the popup flow over real storage, availability and discount, with the
// milestones, the purchase and the queue recorded.
class PiggyScreenWorld : public ::testing::Test {
 protected:
  PiggyScreenWorld() {
    // `configs` already shares this vector, so the row added now is visible through it.
    rows->push_back(ScreenRow());
    // "sale" is left out, so a test begins without the discount and adds the condition when it
    // needs it.
    conditions->held = {"open"};
    storage->SetData(ModelObject::Of(std::make_shared<PiggyBankModel>()));
    // These bindings serve the views that `Views` creates through the container, so they are made
    // before a screen or widget can be requested.
    container.Bind<IPiggyBankAvailabilityProvider>().FromInstance(availability);
    container.Bind<IPiggyBankStorage>().FromInstance(storage);
    container.Bind<sdk::store::IPaymentChannel>().FromInstance(prices);
    container.Bind<IPiggyBankDiscountController>().FromInstance(discount);
    container.Bind<IBoardHud>().FromInstance(boardHud);
    ui = std::make_shared<PiggyBankUiController>(
        availability, storage, milestones, discount, purchases, passes, views, widget,
        engine::di::Lazy<engine::di::Optional<IPopupQueueController>>(
            [q = queue] { return engine::di::Optional<IPopupQueueController>(q); }), loader,
        LazyOf<IHudState>(hud));
    // Built after `ui`, which it receives by pointer; the other way round it would be given null.
    autoShow = std::make_shared<PiggyBankAutoShow>(ui, views, loader, availability);
  }
  ~PiggyScreenWorld() override {
    // Users go before what they use: the auto show before the screen controller, that one before
    // the widget, and the discount before the availability it asks. Some tests skip `StartReady`,
    // so `Dispose` also has to work on parts that were not initialized.
    autoShow->Dispose();
    ui->Dispose();
    widget->Dispose();
    discount->Dispose();
    availability->Dispose();
  }
  // The HUD is marked ready first because availability and discount consult it, and availability
  // starts before the discount built on it. Returns once the widget has a view, which `OpenByTap`
  // needs. Storage that should shape the start must be filled before this call.
  void StartReady() {
    hud->ready = true;
    availability->Initialize();
    discount->Initialize();
    widget->Initialize();
    ui->Initialize();
    harness.RunUntil([&] { return widget->ActiveView() != nullptr; }, 50);
  }
  // Needs a widget on display, otherwise the first line follows a null pointer. The two frames
  // give the screen time to load; the result is null if it could not.
  PiggyBankView* OpenByTap() {
    widget->ActiveView()->_openButton->onClick.Invoke();
    harness.RunFrames(2);
    return ui->Screen();
  }
  // Usable once the screen has been opened, since it reads the text straight from it.
  std::string Amount() const { return ui->Screen()->_accumulatedAmountText->text(); }

  testing_support::Harness harness{0.05};
  engine::di::Container container;
  // The order of these members matters: initializers run from top to bottom, and `configs` uses
  // `rows`, `data` uses `configs`, and `availability` uses `data`. Moving one above what it needs
  // would hand it a pointer that is not yet constructed.
  std::shared_ptr<std::vector<PiggyBankData>> rows = std::make_shared<std::vector<PiggyBankData>>();
  std::shared_ptr<OneTableConfigs> configs =
      std::make_shared<OneTableConfigs>(ERemoteConfigs::PiggyBank, std::shared_ptr<const void>(rows));
  std::shared_ptr<HeldConditions> conditions = std::make_shared<HeldConditions>();
  std::shared_ptr<Passes> passes = std::make_shared<Passes>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<PiggyBankStorage> storage = std::make_shared<PiggyBankStorage>();
  std::shared_ptr<PiggyBankDataProvider> data = std::make_shared<PiggyBankDataProvider>(configs);
  std::shared_ptr<PiggyBankAvailabilityProvider> availability =
      std::make_shared<PiggyBankAvailabilityProvider>(data, conditions, passes, LazyOf<IHudState>(hud));
  std::shared_ptr<PiggyBankDiscountController> discount =
      std::make_shared<PiggyBankDiscountController>(storage, availability, conditions, passes, LazyOf<IHudState>(hud));
  std::shared_ptr<Prices> prices = std::make_shared<Prices>();
  std::shared_ptr<testing_support::BoardHudStub> boardHud = std::make_shared<testing_support::BoardHudStub>();
  std::shared_ptr<Milestones> milestones = std::make_shared<Milestones>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Queue> queue = std::make_shared<Queue>();
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<PiggyBankWidgetController> widget =
      std::make_shared<PiggyBankWidgetController>(slots, views, purchases);
  std::shared_ptr<PiggyBankUiController> ui;
  std::shared_ptr<PiggyBankAutoShow> autoShow;
};

TEST_F(PiggyScreenWorld, CallsDuringOneLoadShareItsWidgetAndAPurchaseHidesIt) {
  // The gate keeps the first load open, so the second `ShowAsync` arrives while it is under way
  // and must join it.
  views->widgetGate = std::make_shared<engine::TaskCompletionSource<bool>>();
  widget->Initialize();
  engine::Task<PiggyBankHudUiView*> first = widget->ShowAsync();
  engine::Task<PiggyBankHudUiView*> second = widget->ShowAsync();
  harness.RunFrames(2);
  views->widgetGate->TrySetResult(true);
  harness.RunFrames(2);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_NE(first.Result(), nullptr);
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_EQ(views->widgetRequests, 1);
  EXPECT_THAT(slots->placed, ElementsAre("PiggyBank"));
  EXPECT_TRUE(slots->shown["PiggyBank"]);
  widget->Hide();
  engine::Task<PiggyBankHudUiView*> again = widget->ShowAsync();
  // The result is read without running a frame, so showing a hidden widget has to finish at once.
  EXPECT_EQ(again.Result(), first.Result()) << "a hidden widget shows again without a load";
  EXPECT_EQ(widget->LoadsStarted(), 1);
  // Raised after the widget is back on display, so the false value below can come from nothing but
  // the purchase.
  purchases->success.Raise("piggy", 300);
  EXPECT_FALSE(slots->shown["PiggyBank"]);
}

TEST_F(PiggyScreenWorld, AWidgetWithoutItsPiggyBankPartNeverBecomesActive) {
  views->bareWidget = true;
  engine::Task<PiggyBankHudUiView*> first = widget->ShowAsync();
  harness.RunFrames(2);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), nullptr);
  engine::Task<PiggyBankHudUiView*> second = widget->ShowAsync();
  harness.RunFrames(2);
  // The failed attempt is not remembered as done: the second call starts a new load instead of
  // returning the earlier null.
  EXPECT_EQ(widget->LoadsStarted(), 2);
  EXPECT_EQ(widget->ActiveView(), nullptr);
  // `Slots` records even refused placements, so an empty list shows that the unfit widget was not
  // offered to a slot.
  EXPECT_TRUE(slots->placed.empty());
}

TEST_F(PiggyScreenWorld, TheAmountCountsUpFromTheLastShownAndIsStoredOnlyWhenTheCountEnds) {
  // Without this the screen would open on its onboarding page, and the amount belongs to the main
  // page.
  storage->SetOnboardingShown();
  storage->SetAccumulatedAmount("piggy", 350);
  // Gives the count a start of 200 and an end of 350, with the first milestone at 300 in between.
  storage->SetLastDisplayedAccumulatedCount("piggy", 200);
  StartReady();
  PiggyBankView* screen = OpenByTap();
  ASSERT_TRUE(screen && screen->IsShown());
  EXPECT_EQ(Amount(), "<style=Icon><sprite name=RUB></style> 200");
  EXPECT_EQ(screen->_firstMilestoneText->text(), "<style=Icon><sprite name=RUB></style> 300");
  harness.RunFor(0.7);
  EXPECT_EQ(screen->CurrentDisplayedAccumulated(), 200) << "the count waits 0.8 s";
  // Now 1.3 s after opening, about 0.5 s into the count, so the number must lie strictly between
  // 200 and 350.
  harness.RunFor(0.6);
  EXPECT_GT(screen->CurrentDisplayedAccumulated(), 200);
  EXPECT_LT(screen->CurrentDisplayedAccumulated(), 350);
  // Closing before the end keeps the stored amount.
  screen->Hide();
  // Long enough for the count to have finished if hiding had not stopped it. The stored 200 proves
  // that an interrupted count saves nothing, so the player sees the whole rise next time.
  harness.RunFor(2);
  EXPECT_EQ(storage->GetLastDisplayedAccumulatedCount("piggy"), 200);

  OpenByTap();
  // The reopened screen starts from 200 again, and 2 s cover both the wait and the count.
  harness.RunFor(2);
  EXPECT_EQ(Amount(), "<style=Icon><sprite name=RUB></style> 350");
  EXPECT_EQ(storage->GetLastDisplayedAccumulatedCount("piggy"), 350);
  // 350 is past 300 but short of 1000, so just the first mark is lit.
  EXPECT_TRUE(screen->_millestone1ReachedView->activeSelf());
  EXPECT_FALSE(screen->_millestoneLastReachedView->activeSelf());
  // Opening the screen has to pause the board; hiding it further down gives the state back.
  EXPECT_EQ(boardHud->states.front(), EGameUIState::Paused);

  // A stored amount above the current one (a debug change) counts from the current one.
  screen->Hide();
  EXPECT_EQ(boardHud->state, EGameUIState::Vovurido);
  storage->SetLastDisplayedAccumulatedCount("piggy", 500);
  OpenByTap();
  // No time has passed, so 350 is the starting value itself: the stored 500 is cut down before the
  // count begins and the number does not run backwards.
  EXPECT_EQ(screen->CurrentDisplayedAccumulated(), 350);
}

TEST_F(PiggyScreenWorld, ThePriceShowsTheOldPriceStruckThroughOnceTheDiscountIsOn) {
  storage->SetOnboardingShown();
  StartReady();
  PiggyBankView* screen = OpenByTap();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->_priceText->text(), "$piggy_sku");
  EXPECT_FALSE(screen->_benefitView->activeSelf());
  // The condition alone is enough for the open screen: no save pass is announced, and `Refresh`
  // has to ask for the discount anew.
  conditions->held.insert("sale");
  screen->Refresh("piggy");
  // The regular price stays first, struck through and smaller, and the sale product's price
  // follows it.
  EXPECT_EQ(screen->_priceText->text(), "<size=22><s>$piggy_sku</s></size>  <size=25>$piggy_sale_sku</size>");
  EXPECT_TRUE(screen->_benefitView->activeSelf());
  EXPECT_EQ(screen->_discountPercentText->text(), "-40%");
  prices->ready = false;
  EXPECT_EQ(screen->PriceText("piggy_sku", ""), "") << "no prices yet";
}

TEST_F(PiggyScreenWorld, TheFirstOpeningShowsTheOnboardingPageUntilConfirmedAndAClaimedPiggyBankClosesAtOnce) {
  // Onboarding is left unmarked in storage, so this opening counts as the first.
  StartReady();
  PiggyBankView* screen = OpenByTap();
  ASSERT_TRUE(screen && screen->IsShown());
  EXPECT_TRUE(screen->OnboardingView()->IsShown());
  EXPECT_FALSE(screen->MainView()->activeSelf());
  screen->OnboardingView()->_closeButton->onClick.Invoke();
  // The page needs time to go away; its state, the main page and the stored mark are checked after
  // that.
  harness.RunFor(1);
  EXPECT_FALSE(screen->OnboardingView()->IsShown());
  EXPECT_TRUE(screen->MainView()->activeSelf());
  EXPECT_TRUE(storage->IsOnboardingShown());
  screen->Hide();

  // Claimed while the widget is still on display, which is how a tap can reach a piggy bank that
  // has already been bought.
  storage->SetClaimed("piggy");
  // Goes straight to the view, past the controller, so the screen itself must refuse to stay open.
  screen->ShowPopup(false);
  EXPECT_FALSE(screen->IsShown());
  // No frame runs before the check, so the widget has to be hidden within the tap.
  widget->ActiveView()->_openButton->onClick.Invoke();
  EXPECT_FALSE(slots->shown["PiggyBank"]) << "a tap on a bought piggy bank hides its widget";
}

TEST_F(PiggyScreenWorld, ATapWithdrawsThePendingShowsAndOpensByHandWithoutCountingAsTheQueuesOpening) {
  std::vector<std::string> shows;
  ui->OnPopupShowRequested().Subscribe(
      [&](const PiggyBankPopupShowArgs& args) { shows.push_back(args.OfferId() + "/" + args.MechanicDetail()); });
  StartReady();
  OpenByTap();
  // One withdrawal without a type and one for each of the three auto-show types. Otherwise the
  // queue could open the same screen again after the player has just seen it.
  EXPECT_THAT(queue->withdrawn, ElementsAre("PiggyBank/", "PiggyBank/piggy_bank_milestone_1_reached",
                                            "PiggyBank/piggy_bank_milestone_2_reached",
                                            "PiggyBank/piggy_bank_sale_is_available"));
  EXPECT_THAT(shows, ElementsAre("piggy/manual"));
  // Opening by hand must not set this mark, because the repeated sale popup waits for the queue's
  // own first opening.
  EXPECT_FALSE(storage->IsFeatureFirstOpened());
  // The last request to the loader names both content groups, in this order.
  EXPECT_THAT(loader->asked.back(), ElementsAre("feature_piggybank", "feature_monetization"));

  // Below the first milestone the buy button shows its tip; from it, it buys and closes the screen.
  PiggyBankView* screen = ui->Screen();
  screen->OnboardingView()->_closeButton->onClick.Invoke();
  screen->BuyButton()->onClick.Invoke();
  EXPECT_TRUE(purchases->bought.empty());
  EXPECT_TRUE(screen->TooltipsHelper()->_buyTipView->activeSelf());
  // The flag is changed without an announcement, so the button has to ask for the state when it is
  // pressed.
  milestones->firstReached = true;
  screen->BuyButton()->onClick.Invoke();
  EXPECT_THAT(purchases->bought, ElementsAre("piggy"));
  // The screen closes because `Purchases` runs its callback immediately; no purchase event is
  // raised here.
  EXPECT_FALSE(screen->IsShown());
}

TEST_F(PiggyScreenWorld, TheQueueTypesConvertBothWaysAndPickTheCelebration) {
  struct Case {
    const char* text;
    EAutoShowType type;
  };
  for (const Case& c : {Case{"piggy_bank_milestone_1_reached", EAutoShowType::Milestone1Reached},
                        Case{"piggy_bank_milestone_2_reached", EAutoShowType::Milestone2Reached},
                        Case{"piggy_bank_sale_is_available", EAutoShowType::SaleIsAvailable}}) {
    EXPECT_EQ(PiggyBankAutoShow::FromConfigType(c.text), c.type);
    EXPECT_EQ(PiggyBankAutoShow::ToConfigType(c.type), c.text);
  }
  // Differs from a known text by its capital letter alone, so the comparison respects case and an
  // unknown text gives `None`.
  EXPECT_EQ(PiggyBankAutoShow::FromConfigType("Piggy_bank_sale_is_available"), EAutoShowType::None);
  EXPECT_EQ(PiggyBankAutoShow::ToConfigType(EAutoShowType::None), "");

  storage->SetOnboardingShown();
  StartReady();
  struct Celebration {
    EAutoShowType type;
    bool first, last;
  };
  // The same screen object serves the four rounds, so the order matters. After the last-milestone
  // tooltip, the next round must switch it off and the other on, and `None` must then clear both.
  for (const Celebration& c : {Celebration{EAutoShowType::Milestone2Reached, false, true},
                               Celebration{EAutoShowType::Milestone1Reached, true, false},
                               Celebration{EAutoShowType::None, false, false},
                               Celebration{EAutoShowType::SaleIsAvailable, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // This task finishes once the screen is up, within one frame, and does not wait for it to
    // close as `ShowAutoAsync` does.
    engine::Task<bool> shown = ui->TryShowFromPopupQueue("auto", c.type);
    harness.RunFrames(1);
    ASSERT_TRUE(shown.IsCompleted() && shown.Result());
    PiggyBankTooltipsHelper* tips = ui->Screen()->TooltipsHelper();
    EXPECT_EQ(tips->_firstMilestoneTooltip->activeSelf(), c.first);
    EXPECT_EQ(tips->_lastMilestoneTooltip->activeSelf(), c.last);
    EXPECT_TRUE(storage->IsFeatureFirstOpened());
    // Closed before the next round, so that round begins with an opening and not with a screen
    // already on display.
    ui->Screen()->Hide();
  }
}

TEST_F(PiggyScreenWorld, TheSalePopupIsAskedForAtTheDiscountAndOnceMoreAfterTheFirstQueueOpening) {
  StartReady();
  conditions->held.insert("sale");
  passes->saved.OnNext();  // the discount check switches the discount on
  // The first request comes in the same step that switches the discount on, without waiting for a
  // frame.
  EXPECT_THAT(queue->requested, ElementsAre("PiggyBank/piggy_bank_sale_is_available"));
  passes->saved.OnNext();
  harness.RunFrames(2);
  EXPECT_EQ(queue->requested.size(), 1u) << "not before the queue has opened the screen once";
  // Set directly in storage in place of a real opening by the queue, so no screen gets in the way
  // of the counts.
  storage->SetFeatureFirstOpened();
  passes->saved.OnNext();
  harness.RunFrames(2);
  // The pass before this one made the second request. This one must add nothing, so the total
  // stays at two.
  passes->saved.OnNext();
  harness.RunFrames(2);
  EXPECT_THAT(queue->requested,
              ElementsAre("PiggyBank/piggy_bank_sale_is_available", "PiggyBank/piggy_bank_sale_is_available"));
  EXPECT_FALSE(storage->IsDiscountPopupPendingShow("piggy"));

  // A milestone announcement asks once, with its icon.
  milestones->first.OnNext();
  // The repeated announcement is ignored: two sale requests and one for the milestone make three.
  milestones->first.OnNext();
  EXPECT_EQ(queue->requested.back(), "PiggyBank/piggy_bank_milestone_1_reached");
  EXPECT_EQ(queue->requested.size(), 3u);
  // The comparison is by pointer, so the widget must use its own milestone sprite and not an equal
  // copy.
  EXPECT_EQ(widget->ActiveView()->IconSprite(), widget->ActiveView()->_spriteMilestone1.get());
}

TEST_F(PiggyScreenWorld, TheAutoShowAnswersTrueOnlyAfterTheScreenHasClosed) {
  storage->SetOnboardingShown();
  StartReady();
  // The auto show keeps this type for later calls, so it is set before the first `ShowAutoAsync`
  // and still holds for the second.
  autoShow->SetType("piggy_bank_milestone_1_reached");
  engine::Task<bool> show = autoShow->ShowAutoAsync();
  harness.RunFrames(2);
  ASSERT_TRUE(ui->Screen() && ui->Screen()->IsShown());
  // The queue takes the result as the end of this popup, so finishing while the screen is open
  // would let the next popup appear on top of it.
  EXPECT_FALSE(show.IsCompleted());
  ui->Screen()->CloseButton()->onClick.Invoke();
  harness.RunFrames(1);
  ASSERT_TRUE(show.IsCompleted());
  EXPECT_TRUE(show.Result());

  // A claimed piggy bank gives a screen that will not stay open, so the call has to answer false
  // at once instead of waiting for a close.
  storage->SetClaimed("piggy");
  engine::Task<bool> refused = autoShow->ShowAutoAsync();
  harness.RunFrames(1);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
}

TEST_F(PiggyScreenWorld, AScreenThatCannotBeLoadedLeavesTheTapDoingNothingButALogLine) {
  // The provider now answers null for the screen, while the widget still loads, so `StartReady`
  // can finish and there is something to tap.
  views->noScreen = true;
  StartReady();
  // Started after `StartReady`, so the line found below was logged by the tap.
  engine::LogCapture log;
  int shows = 0;
  ui->OnPopupShowRequested().Subscribe([&](const PiggyBankPopupShowArgs&) { ++shows; });
  EXPECT_EQ(OpenByTap(), nullptr);
  // The show is announced after the screen has been obtained, so a failed load must not report a
  // popup that nobody saw.
  EXPECT_EQ(shows, 0);
  EXPECT_TRUE(log.Contains("[PiggyBankUiController]: The piggy bank screen could not be loaded."));
}

}  // namespace piggy_bank_screen_tests
