/*
 * Drives the real `OffersWindowController` through shows that are refused, completed, replaced or
 * left without templates. A show is an awaited task: the controller checks the tutorial and the
 * running offers, loads the templates record once, builds the view and reports the show through an
 * event. Tests put runs into `offers`, start a show, advance the harness until the task completes
 * and then read the view's texts. The second argument of `TryShowOfferAsync` decides whether the
 * task ends when the window is up or when it has closed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ui/IOffersWidgetController.h"
#include "features/offers/ui/OfferWindowPrefabsConfig.h"
#include "features/offers/ui/OfferWindowTemplates.h"
#include "features/offers/ui/OfferWindowView.h"
#include "features/offers/ui/OffersWindowController.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

using WindowOffers = offers_test_doubles::RunningOffers;
using WindowRows = offers_test_doubles::OfferRows;


// Keeps first-open dates and drops the other writes. Apart from those dates, what the controller
// reads back is what a test has put into the public fields, so a purchase count or an expiry it
// tries to store will not be seen later.
class WindowState final : public IOffersStateStorage {
 public:
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return runs; }
  const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const override { return counts; }
  const std::map<std::string, engine::DateTime>& OfferFirstOpenUtc() const override { return opened; }
  const std::vector<std::string>& ExpiredOfferIds() const override { return expired; }
  void AddActiveOffer(std::shared_ptr<ActiveOfferModel>) override {}
  void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>&) override {}
  void SetOfferPurchaseCount(const std::string&, std::int32_t) override {}
  // `emplace` does nothing for an id that is already there, which gives the "if absent" rule: the
  // earliest date stays.
  void SetOfferFirstOpenUtcIfAbsent(const std::string& id, engine::DateTime at) override { opened.emplace(id, at); }
  // On a miss it returns false and leaves `at` untouched, so the caller must look at the result
  // first. The id is copied to a string because the map's default comparison cannot search by a
  // view.
  bool TryGetOfferFirstOpenUtc(std::string_view id, engine::DateTime& at) const override {
    const auto found = opened.find(std::string(id));
    if (found == opened.end()) return false;
    at = found->second;
    return true;
  }
  void MarkOfferExpired(const std::string&) override {}
  void ClearOfferExpired(const std::string&) override {}
  std::vector<std::shared_ptr<ActiveOfferModel>> runs;
  std::map<std::string, std::int32_t> counts;
  std::map<std::string, engine::DateTime> opened;
  std::vector<std::string> expired;
};

// Says that its data is ready but contains nothing: single lookups give null and the others an
// empty list. Windows in these tests are therefore built without reward contents.
class WindowCatalogue final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return false; }
  bool IsAvailable(const std::string&) const override { return false; }
  bool IsAvailable(const RewardContainer*) const override { return false; }
  RewardContainerPtr WithId(const std::string&) const override { return nullptr; }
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

// Answers the window templates record from its text, counting the loads.
class WindowAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader read) override {
    ++loads;
    // The record lists no ids, just a default, so the window shown for the row's
    // `OfferWindow_Default` has to come from that default.
    co_return read(engine::json::Parse(R"({"default": "OfferWindowView"})"));
  }
  void ReleaseAsset(const AssetReference&) override {}
  int loads = 0;
};

// Widgets that are never tapped.
class NoWidgets final : public IOffersWidgetController {
 public:
  engine::Event<const std::string&>& OnOfferClicked() override { return clicked; }
  // The controller receives a reference to this event, so it lives in the object and not in the
  // getter.
  engine::Event<const std::string&> clicked;
};

// A switch that a test can flip after the controller has been built, because the fixture and the
// controller's lazy lookup share this one object.
class WindowTutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

// The figures feed the expected texts: a limit of 3 with 1 purchase made leaves 2, and the
// discount of 50 goes with an old price next to the current one. Tests change their own copy of
// the row to reach the other cases.
OfferConfigData MegapackRow() {
  OfferConfigData row;
  row.OfferID = "offer_megapack";
  row.SKUID = "offer_megapack";
  row.IsActive = true;
  row.OfferBuyAmountMax = 3;
  row.OfferGroupID = "Megapack";
  row.OfferTitleLoc = "Offers/megapack.title";
  row.OfferWindowPrefabID = "OfferWindow_Default";
  row.SaleDiscount = 50;
  row.ShowOldPrice = true;
  return row;
}

class OffersWindowControllerTest : public ::testing::Test {
 protected:
  OffersWindowControllerTest() {
    // Registered before a show is asked for, since the record answers with nothing more than the
    // template's name, `OfferWindowView`.
    OfferWindowTemplates::Register();
    rows->rows = {MegapackRow()};
    store->products["offer_megapack"].displayPrice = "$4.99";
    localization->terms[localization->language]["Offers/megapack.title"] = "Megapack";
    featureRoot = &engine::GameObject::CreateUI("OffersSystemFeature").transform();
  }
  // The visual provider, the shop and the products manager resolve to null, so the paths tested
  // here have to work without them. The tutorial's lambda holds its own shared pointer to the
  // fixture's object, so later changes of `active` reach the controller.
  std::shared_ptr<OffersWindowController> Make(AssetReference reference = AssetReference("offer_window_prefabs")) {
    auto made = std::make_shared<OffersWindowController>(
        std::make_shared<NoWidgets>(), offers, rows, state, std::make_shared<WindowCatalogue>(),
        engine::di::Lazy<ILootboxVisualProvider>([] { return std::shared_ptr<ILootboxVisualProvider>(); }),
        std::make_shared<testing_support::DromakTemplatesStub>(),
        engine::di::Lazy<IShopUiController>([] { return std::shared_ptr<IShopUiController>(); }), store,
        std::move(reference), assets, featureRoot,
        engine::di::Lazy<ITutorialController>([t = tutorial] { return std::shared_ptr<ITutorialController>(t); }),
        localization, engine::di::Lazy<IProductsManager>([] { return std::shared_ptr<IProductsManager>(); }));
    // Returned already initialized, so a test can ask for a show straight away.
    made->Initialize();
    return made;
  }
  // Adds the run without raising an event. The controller has to find it in `offers` at the time
  // of the show, which is why a test may call this after `Make`.
  void Run(const std::string& id) {
    auto run = std::make_shared<ActiveOfferModel>();
    run->OfferID = id;
    offers->runs.push_back(run);
  }

  // As the first member it is destroyed last, after the objects below that were created while it
  // was running.
  testing_support::Harness harness;
  std::shared_ptr<WindowOffers> offers = std::make_shared<WindowOffers>();
  std::shared_ptr<WindowRows> rows = std::make_shared<WindowRows>();
  std::shared_ptr<WindowState> state = std::make_shared<WindowState>();
  std::shared_ptr<sdk::store::FakePaymentChannel> store = std::make_shared<sdk::store::FakePaymentChannel>();
  std::shared_ptr<WindowAssets> assets = std::make_shared<WindowAssets>();
  std::shared_ptr<WindowTutorial> tutorial = std::make_shared<WindowTutorial>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::Ref<engine::Transform> featureRoot;
};

TEST_F(OffersWindowControllerTest, ATutorialOrAnOfferNotRunningShowsNoWindow) {
  const auto controller = Make();
  int shown = 0;
  // Subscribed before the first attempt, so the final count of 0 covers both refusals.
  controller->OnOfferShowed().Subscribe([&](const std::string&, const std::string&, const std::string&) { ++shown; });
  engine::Task<bool> notRunning = controller->TryShowOfferAsync("offer_megapack", false, "manual");
  harness.RunUntil([&] { return notRunning.IsCompleted(); }, 10);
  EXPECT_FALSE(notRunning.Result());
  // With the offer now running, the tutorial is the remaining reason for the second refusal.
  Run("offer_megapack");
  tutorial->active = true;
  engine::Task<bool> inTutorial = controller->TryShowOfferAsync("offer_megapack", false, "manual");
  harness.RunUntil([&] { return inTutorial.IsCompleted(); }, 10);
  EXPECT_FALSE(inTutorial.Result());
  EXPECT_EQ(controller->ActiveView(), nullptr);
  EXPECT_EQ(shown, 0);
  // Both refusals must come before the templates record is asked for; a refused show costs no
  // load.
  EXPECT_EQ(assets->loads, 0);
}

TEST_F(OffersWindowControllerTest, AShownWindowCarriesThePriceTheOldPriceAndThePurchasesLeft) {
  const auto controller = Make();
  Run("offer_megapack");
  offers->runs.back()->PurchaseCount = 1;
  std::vector<std::string> shown;
  controller->OnOfferShowed().Subscribe([&](const std::string& id, const std::string& sku, const std::string& why) {
    shown = {id, sku, why};
  });
  // With `false` the task finishes while the window is still open, as the `activeSelf` check
  // shows. The last argument is the reason, which comes back unchanged as the third value of the
  // event.
  engine::Task<bool> show = controller->TryShowOfferAsync("offer_megapack", false, "cheat_offer");
  harness.RunUntil([&] { return show.IsCompleted(); }, 10);
  ASSERT_TRUE(show.Result());
  OfferWindowView* view = controller->ActiveView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->_titleText->text(), "Megapack");
  // The old price stands between its two markers and the current price follows directly after,
  // without a space.
  EXPECT_EQ(view->_priceText->text(), std::string(OfferWindowView::OldPriceOpen) + "$9.99" +
                                          OfferWindowView::OldPriceClose + "$4.99");
  // Without the game's located services the view writes the template key for its text.
  EXPECT_EQ(view->_availablePurchasesText->text(), "Offers/available_purchases 2");
  EXPECT_EQ(shown, (std::vector<std::string>{"offer_megapack", "offer_megapack", "cheat_offer"}));
  // Showing the window must also store the first-open date. The map holds at most one entry for an
  // id, so the count is 1 or 0.
  EXPECT_EQ(state->opened.count("offer_megapack"), 1u);

  // Purchases left by limit and count; sale 0 gives no sale texts and no old price.
  OfferConfigData row = MegapackRow();
  // Four purchases against a limit of 3 would give -1; the result must stop at 0.
  offers->runs.back()->PurchaseCount = 4;
  EXPECT_EQ(controller->ResolveAvailablePurchases(row), 0);
  row.OfferBuyAmountMax = 0;
  EXPECT_EQ(controller->ResolveAvailablePurchases(row), 0);
  // With a limit of 0 the number left is 0 as well, so the view data hides the line instead of
  // telling the player that nothing remains.
  EXPECT_FALSE(controller->BuildViewData(row, nullptr, 0, std::nullopt).ShowAvailablePurchases);
  // `ShowOldPrice` is still true in the row. The missing discount has to override it, because
  // there is no former price to set against the current one.
  row.SaleDiscount = 0;
  const OfferWindowViewData plain = controller->BuildViewData(row, nullptr, 0, std::nullopt);
  EXPECT_FALSE(plain.ShowSale);
  EXPECT_FALSE(plain.ShowOldPrice);
  EXPECT_EQ(plain.SaleText, "");
  EXPECT_EQ(plain.OldPriceText, "");
}

// A second show replaces the first window; the first show, waiting for its window to close, learns that it
// went away unclosed instead of waiting for ever.
TEST_F(OffersWindowControllerTest, AReplacedWindowEndsTheWaitOfItsShow) {
  const auto controller = Make();
  Run("offer_megapack");
  // With `true` the task stays open until the window goes away, so it must still be pending after
  // the short run below.
  engine::Task<bool> first = controller->TryShowOfferAsync("offer_megapack", true, "auto");
  harness.RunFor(0.1);
  ASSERT_FALSE(first.IsCompleted());
  // The same offer again while its first window is open. The old window has to be given up and its
  // waiting task answered, although nobody pressed its close button.
  engine::Task<bool> second = controller->TryShowOfferAsync("offer_megapack", true, "manual");
  harness.RunUntil([&] { return first.IsCompleted(); }, 10);
  ASSERT_TRUE(first.IsCompleted());
  // False marks a window that was replaced. The true result below is kept for the one that the
  // player closed.
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_EQ(assets->loads, 1) << "the templates record is loaded once";
  controller->ActiveView()->_closeButton->Click();
  harness.RunUntil([&] { return second.IsCompleted(); }, 10);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_TRUE(second.Result());
  // Closing hides the window but does not clear `ActiveView`, so the pointer can still be followed
  // here.
  EXPECT_FALSE(controller->ActiveView()->gameObject().activeSelf());
}

TEST_F(OffersWindowControllerTest, AnUnsetTemplatesReferenceIsLoggedAndEveryShowAnswersFalse) {
  engine::LogCapture log;
  const auto controller = Make(AssetReference(""));
  Run("offer_megapack");
  // The second attempt shows that the refusal can be repeated: it neither hangs on the first one
  // nor starts a load.
  for (int attempt = 0; attempt < 2; ++attempt) {
    engine::Task<bool> show = controller->TryShowOfferAsync("offer_megapack", false, "manual");
    harness.RunUntil([&] { return show.IsCompleted(); }, 10);
    EXPECT_FALSE(show.Result());
  }
  EXPECT_TRUE(log.ContainsPart("[OffersWindowController]: _prefabsConfigAssetReference is not configured."));
  EXPECT_EQ(assets->loads, 0);
  EXPECT_EQ(controller->ActiveView(), nullptr);
}

}  // namespace
