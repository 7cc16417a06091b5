/*
 * Follows a special offer popup from opening through purchase to hiding, and then the automatic
 * opening of the starter pack that waits on the same popup. The fixture replaces the services
 * behind the controller with in-memory doubles and offers ShowOffer and Buy as the usual steps. A
 * purchase is not answered by itself: Products keeps the callback, and the test calls it with true
 * or false when the answer should arrive. The harness moves time forward, and the waits leave room
 * for the slide animations, so shortening one can make a check look at a popup that is still
 * moving.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "core/ITimeProvider.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/OfferLootboxUIController.h"
#include "features/offers/StarterPackAutoShowController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/offers/ui/OfferViews.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopLootboxUIController.h"
#include "platform/AnalyticsMechanics.h"
#include "tests/support/Harness.h"
#include "tests/support/LootboxPanelStub.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemCommonVisualData.h"

namespace offer_lootbox_window_tests {

// A storage in which purchase counts are the part that works: SetOfferPurchaseCount writes the
// map, while the other mutators do nothing. The remaining getters return public fields that stay
// empty unless a test fills them.
class Counts final : public IOffersStateStorage {
 public:
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return active; }
  const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const override { return counts; }
  const std::map<std::string, engine::DateTime>& OfferFirstOpenUtc() const override { return opened; }
  const std::vector<std::string>& ExpiredOfferIds() const override { return expired; }
  void AddActiveOffer(std::shared_ptr<ActiveOfferModel>) override {}
  void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>&) override {}
  void SetOfferPurchaseCount(const std::string& id, std::int32_t count) override { counts[id] = count; }
  void SetOfferFirstOpenUtcIfAbsent(const std::string&, engine::DateTime) override {}
  // Reports that no first opening is stored and leaves the output value as the caller set it.
  bool TryGetOfferFirstOpenUtc(std::string_view, engine::DateTime&) const override { return false; }
  void MarkOfferExpired(const std::string&) override {}
  void ClearOfferExpired(const std::string&) override {}
  std::vector<std::shared_ptr<ActiveOfferModel>> active;
  std::map<std::string, std::int32_t> counts;
  std::map<std::string, engine::DateTime> opened;
  std::vector<std::string> expired;
};

class StarterPack final : public IStarterPackController {
 public:
  void Add() override {}
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::StarterPack; }
  void Show(bool) override {}
  bool ShouldHideOffer() override { return hidden; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return updated.AsObservable(); }
  std::string Timer() override { return {}; }
  engine::Event<>& OnBecameAvailable() override { return becameAvailable; }
  // The detail is recorded before the callback runs, so an attempt is counted even when nothing
  // opens. An unset `onShow` plays exactly that case, and the check is needed because calling an
  // empty std::function throws.
  void ShowWithMechanicDetail(bool, const std::string& detail) override {
    details.push_back(detail);
    if (onShow) onShow();
  }
  engine::rx::Subject<ESpecialOfferType> updated;
  std::function<void()> onShow;
  std::vector<std::string> details;
  bool hidden = false;
  engine::Event<> becameAvailable;
  void Confiscate() override { ++confiscated; }
  int confiscated = 0;
};

// Records purchase requests without answering them. Each request adds one entry to both lists, and
// the test plays the shop's answer by calling OnPurchase on the stored arguments.
class Products final : public IProductsManager {
 public:
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override {
    bought.push_back(info.ID);
    // The arguments are copied, because the test runs their callback long after this call has
    // returned.
    asked.push_back(args);
  }
  std::vector<std::string> bought;
  std::vector<ProductPurchaseArgs> asked;
};

// An offer record named after its container.
class Visuals final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override {
    // The type is SpecialOffer whatever the container's own type is; the container's id is the one
    // part of it that is passed on.
    co_return std::make_shared<ItemCommonVisualData>(reward->Id, "1", nullptr, EItemType::SpecialOffer);
  }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
};

class Windows final : public IShopLootboxUIController {
 public:
  void ShowBoxWindow(std::shared_ptr<const RewardContainer>, const std::string&, const std::string&, EItemType) override {}
  // The overload with a single id is the one that records, so an info button that used the longer
  // form would leave `shown` empty.
  void ShowBoxWindow(const std::string& id) override { shown.push_back(id); }
  void Hide() override {}
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  std::vector<std::string> shown;
};

// A time provider that knows no events: nothing loads and each id counts as expired. The popup's
// countdown uses it for formatting, while the end time comes from the test.
class Clock final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, engine::DateTime, engine::TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return expiry.AsObservable(); }
  bool IsExpired(const std::string&) const override { return true; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // The cast cuts off the fraction, so 7199.6 seconds read "7199s". Negative spans are printed
  // with their sign, which means that clamping at zero has to happen before this call.
  std::string FormatTimerString(engine::TimeSpan span) const override {
    return std::to_string(static_cast<long long>(span.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float) const override { return {}; }
  engine::rx::Subject<engine::rx::Unit> expiry;
};

// Makes the popup from its template through a container, or answers none while `refuse` holds.
class Views final : public IViewProvider {
 public:
  // The container is held by reference and must outlive this object. The fixture declares
  // `container` ahead of `views`, so it is constructed first and destroyed later.
  explicit Views(engine::di::Container& container) : container_(container) {}
  bool refuse = false;
  int requests = 0;
  OfferPackPopUpView* popup = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted ahead of the refusal, so the number includes loads that were answered with null.
    ++requests;
    if (refuse) return engine::Task<engine::Component*>::FromResult(nullptr);
    // The popup is made through the container, where the fixture has bound the shop window
    // controller and the clock. It is made once, and later requests get the same instance along
    // with its position and subscriptions.
    if (!popup) popup = container_.InstantiateTemplate<OfferPackPopUpView>(OfferViews::MakeOfferPackPopup());
    return engine::Task<engine::Component*>::FromResult(popup);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  // Null until the first successful request and the popup from then on, whichever id is asked for.
  engine::Component* Cached(const ViewId&) const override { return popup; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  engine::di::Container& container_;
};

class OfferLootboxWindowTest : public ::testing::Test {
 protected:
  // The members declared further down are initialised before this body runs, so the doubles
  // already exist when they are bound and captured here.
  OfferLootboxWindowTest() {
    // Registered ahead of the first popup, because the tests cast the popup's info panel to this
    // stub.
    testing_support::LootboxPanelStub::Register();
    container.Bind<IShopLootboxUIController>().FromInstance(windows);
    container.Bind<ITimeProvider>().FromInstance(std::make_shared<Clock>());
    // Each lazy handle captures a copy of the fixture's pointer. Assigning a new object to a
    // fixture member later would not reach the controller, so tests change the fields of the
    // existing doubles.
    controller = std::make_shared<OfferLootboxUIController>(
        engine::di::Lazy<IViewProvider>([w = views] { return std::shared_ptr<IViewProvider>(w); }),
        engine::di::Lazy<IItemVisualProvider>([v = visuals] { return std::shared_ptr<IItemVisualProvider>(v); }),
        counts, engine::di::Lazy<IStarterPackController>([s = starterPack] { return std::shared_ptr<IStarterPackController>(s); }),
        engine::di::Lazy<IProductsManager>([p = products] { return std::shared_ptr<IProductsManager>(p); }));
    // The two ids differ and are not interchangeable: the offer's ID keys the purchase, the count
    // and the info window, while the container's Id is what the panel shows.
    offer.ID = "starterpack";
    box->Id = "StarterPack_Box";
  }
  // The end lies 7200 seconds after the call, and 0.4 seconds then pass. The countdown may
  // therefore already read one second less by the time a test looks at it.
  void ShowOffer() {
    controller->Show(TimeManager::UtcNow() + engine::TimeSpan::FromHours(2), offer, box);
    harness.RunFor(0.4);
  }
  // Dereferences without a check, so it is valid only after a request has created the popup. Call
  // ShowOffer first, with `refuse` off.
  OfferPackPopUpView& Popup() const { return *views->popup; }
  // Presses the button and waits, but the purchase stays open until the test calls the stored
  // OnPurchase.
  void Buy() {
    Popup().PurchaseButton()->Click();
    harness.RunFor(0.3);
  }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Views> views = std::make_shared<Views>(container);
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  std::shared_ptr<StarterPack> starterPack = std::make_shared<StarterPack>();
  std::shared_ptr<Products> products = std::make_shared<Products>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  std::shared_ptr<OfferLootboxUIController> controller;
  ShopData offer;
  std::shared_ptr<RewardContainer> box = std::make_shared<RewardContainer>();
};

TEST_F(OfferLootboxWindowTest, ShowsTheOfferWithItsCountdownAndItsInfoOpensTheShopWindow) {
  EXPECT_FALSE(controller->IsViewLoaded());
  ShowOffer();
  ASSERT_TRUE(controller->IsViewLoaded());
  EXPECT_TRUE(Popup().IsShown());
  // The cast succeeds because the fixture registered the stub as the panel. With another panel
  // type it would give null, and the dereference would crash the test instead of failing it.
  EXPECT_EQ(dynamic_cast<testing_support::LootboxPanelStub*>(Popup().LootboxInfoView())->shown, "StarterPack_Box");
  EXPECT_EQ(Popup().OfferId(), "starterpack");
  const std::string left = Popup()._timerView->_timerText->text();
  EXPECT_TRUE(left == "7199s" || left == "7200s") << left;
  Popup()._infoButton->Click();
  EXPECT_EQ(windows->shown, std::vector<std::string>{"starterpack"});
  // Shows the offer again while the popup is still open. The controller has to reuse the view it
  // holds, so the number of requests stays at 1.
  controller->Show(TimeManager::UtcNow(), offer, box);
  harness.RunFrames(1);
  EXPECT_EQ(views->requests, 1) << "the loaded view is kept";
}

TEST_F(OfferLootboxWindowTest, WithoutAViewNothingIsShownOrLoggedAndTheNextShowTriesAgain) {
  views->refuse = true;
  // Capturing begins before the refused show. The controller must neither log the missing view nor
  // remember the failure, or the second ShowOffer could not open the popup.
  engine::LogCapture log;
  ShowOffer();
  EXPECT_FALSE(controller->IsViewLoaded());
  EXPECT_TRUE(log.Lines().empty());
  views->refuse = false;
  ShowOffer();
  EXPECT_TRUE(Popup().IsShown());
}

TEST_F(OfferLootboxWindowTest, TheBuyBuysTheOfferRowAsAPopUpPurchaseOnceUntilItsAnswer) {
  ShowOffer();
  Buy();
  Buy();
  ASSERT_EQ(products->bought, std::vector<std::string>{"starterpack"}) << "a second tap waits for the answer";
  // This reference points into the `asked` vector, so it must not be used after the next Buy,
  // whose push_back may move the entries.
  const ProductPurchaseArgs& args = products->asked.at(0);
  EXPECT_EQ(args.PurchaseFrom, "Pop-up");
  EXPECT_EQ(args.WindowId, "lootbox_offer");
  EXPECT_EQ(args.PurchaseSection, "SpecialOffers");
  EXPECT_EQ(args.PurchaseDiscount, 0);
  // The arguments carry both mechanics as plain integers, hence the casts from the enums.
  EXPECT_EQ(args.MechanicDetail, static_cast<std::int32_t>(EMechanicDetail::Offers));
  EXPECT_EQ(args.MechanicName, static_cast<std::int32_t>(EMechanicName::Shop));

  args.OnPurchase(false);
  // Other tests find the popup hidden after this same 0.6 seconds, so a failed purchase that
  // wrongly closed it would be noticed here.
  harness.RunFor(0.6);
  EXPECT_TRUE(Popup().IsShown()) << "a failed purchase leaves the popup";
  EXPECT_TRUE(counts->counts.empty());
  EXPECT_EQ(starterPack->confiscated, 0);
  Buy();
  EXPECT_EQ(products->bought.size(), 2u) << "the answer opened the latch";
}

TEST_F(OfferLootboxWindowTest, ABoughtOfferIsCountedTakenBackAndHidden) {
  // `before` is the stored count and is absent for an offer never bought: no entry becomes 1, and
  // 2 becomes 3.
  const struct {
    std::optional<std::int32_t> before;
    std::int32_t after;
  } cases[] = {{std::nullopt, 1}, {2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    // Both cases run on one fixture, so leftovers of the first are cleared by hand. Emptying
    // `asked` also makes index 0 below refer to the current round's request.
    counts->counts.clear();
    if (c.before) counts->counts["starterpack"] = *c.before;
    products->asked.clear();
    starterPack->confiscated = 0;
    ShowOffer();
    Buy();
    products->asked.at(0).OnPurchase(true);
    harness.RunFor(0.6);
    EXPECT_EQ(counts->counts.at("starterpack"), c.after);
    EXPECT_EQ(starterPack->confiscated, 1);
    EXPECT_FALSE(Popup().IsShown());
  }
}

TEST_F(OfferLootboxWindowTest, TheCloseButtonAndTheDimHideThePopupAfterItsAnimation) {
  int hidden = 0;
  ShowOffer();
  // Subscribed after ShowOffer, since there is no popup before it. The subscription survives the
  // second opening because the instance is reused, so the count goes on to 2.
  Popup().OnHidden.Subscribe([&] { ++hidden; });
  Popup().CloseButton()->Click();
  harness.RunFrames(1);
  EXPECT_TRUE(Popup().IsShown()) << "still sliding out";
  harness.RunFor(0.6);
  EXPECT_FALSE(Popup().IsShown());
  EXPECT_EQ(hidden, 1);

  ShowOffer();
  Popup()._backgroundCloseButton->Click();
  harness.RunFor(0.6);
  EXPECT_FALSE(Popup().IsShown());
  EXPECT_EQ(hidden, 2);
}

TEST_F(OfferLootboxWindowTest, ThePopupSlidesBackToTheRestItsFirstShowFoundAndTellsItsHideOnceInactive) {
  ShowOffer();
  // Added to the 0.4 seconds in ShowOffer, this lets the slide in finish. The position read next
  // is then the rest and not a point on the way to it.
  harness.RunFor(0.3);
  engine::RectTransform& content = *Popup()._content;
  const engine::Vector2 rest = content.anchoredPosition();
  // A layout pass moves the panel while it shows; the next hide and show still return to the first rest.
  content.SetAnchoredPosition({rest.x + 40, rest.y + 120});
  // Both values are sampled inside the callback, because a check made afterwards could not tell
  // what was already hidden when listeners were told. "not told" differs from the empty string, so
  // a callback that never ran fails the check on the panel.
  bool inactiveWhenTold = false;
  std::string panelWhenTold = "not told";
  Popup().OnHidden.Subscribe([&] {
    inactiveWhenTold = !Popup().IsShown();
    panelWhenTold = dynamic_cast<testing_support::LootboxPanelStub*>(Popup().LootboxInfoView())->shown;
  });
  controller->Hide();
  harness.RunFor(0.6);
  EXPECT_TRUE(inactiveWhenTold);
  EXPECT_EQ(panelWhenTold, "") << "the panel is hidden before the hide is told";
  // The panel is back at its first rest as soon as the hide is over, without the shift of 40 and
  // 120. A popup that took its current position as the new rest would fail here.
  EXPECT_EQ(content.anchoredPosition(), rest);
  // The hide switches interaction off and the next show must switch it on again, or the popup
  // would come back visible but deaf to presses.
  EXPECT_FALSE(Popup()._canvasGroup->interactable);
  ShowOffer();
  harness.RunFor(0.3);
  EXPECT_EQ(content.anchoredPosition(), rest);
  EXPECT_TRUE(Popup()._canvasGroup->interactable);
}

TEST_F(OfferLootboxWindowTest, AnEndInThePastCountsDownFromZeroAtOnce) {
  // One hour ago would be -3600 seconds. The clock double would print that as "-3600s", so reading
  // "0s" shows that the span was clamped before formatting.
  controller->Show(TimeManager::UtcNow() - engine::TimeSpan::FromHours(1), offer, box);
  harness.RunFrames(1);
  EXPECT_EQ(Popup()._timerView->_timerText->text(), "0s");
  // Runs for more than a full second, so that a countdown which went on below zero would show it.
  harness.RunFor(1.2);
  EXPECT_EQ(Popup()._timerView->_timerText->text(), "0s");
}

TEST_F(OfferLootboxWindowTest, TheAutoShowEndsWithAnyHideAndAnswersFalseForAnOpeningThatNeverShows) {
  // Takes the same `views` as the controller, so the automatic show and the controller deal with
  // one popup instance.
  StarterPackAutoShowController autoShow(starterPack, views);
  int announced = 0;
  autoShow.OnBecameAvailable().Subscribe([&](const std::string& type) {
    EXPECT_EQ(type, "");
    ++announced;
  });
  starterPack->becameAvailable.Raise();
  EXPECT_EQ(announced, 1);

  // A purchase hides the popup without its close button: the show still ends, answered true.
  starterPack->onShow = [this] { controller->Show(TimeManager::UtcNow() + engine::TimeSpan::FromHours(1), offer, box); };
  // The task stays pending while the popup is up, and it is the popup's hide that completes it.
  engine::Task<bool> shown = autoShow.ShowAutoAsync();
  harness.RunFor(0.6);
  ASSERT_TRUE(Popup().IsShown());
  EXPECT_FALSE(shown.IsCompleted());
  Buy();
  // The successful answer makes the controller hide the popup, with no press on the close button
  // or the dim.
  products->asked.back().OnPurchase(true);
  harness.RunFor(0.6);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  EXPECT_EQ(starterPack->details, std::vector<std::string>{"auto"});

  // An opening that shows nothing (no shop row, content that fails) lets the queue go.
  starterPack->onShow = nullptr;
  engine::LogCapture log;
  engine::Task<bool> skipped = autoShow.ShowAutoAsync();
  // Real time is moved one second past the limit, since waiting for an opening that never comes
  // ends by timeout. The frames after it let the task notice and complete with false.
  harness.AdvanceRealTime(StarterPackAutoShowController::OpenTimeoutSeconds + 1);
  harness.RunFrames(3);
  ASSERT_TRUE(skipped.IsCompleted());
  EXPECT_FALSE(skipped.Result());

  // A hidden offer is not opened at all.
  starterPack->hidden = true;
  engine::Task<bool> refused = autoShow.ShowAutoAsync();
  harness.RunFrames(2);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
  // One entry comes from the opening that showed and one from the opening that timed out. The
  // refused attempt added none, so it ended before ShowWithMechanicDetail was called.
  EXPECT_EQ(starterPack->details.size(), 2u);
}

}  // namespace offer_lootbox_window_tests
