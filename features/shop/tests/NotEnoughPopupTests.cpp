/*
 * Drives the popup controller and its view, built from the shop's own template, against
 * hand-written doubles. The usual path is to fill rows and shop, call Started to build the
 * controller and deliver the shop's content, call Open to show the popup and wait out its
 * animation, and then buy, tap or answer. The doubles record what they were asked and hold back
 * purchase answers, so a test picks the moment of each outcome. A controller keeps the doubles it
 * was built with, so replacing one in the fixture takes effect only with the next Make.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "core/ITimeProvider.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/NotEnoughPopupController.h"
#include "features/shop/ShopProductUiData.h"
#include "features/shop/ui/NotEnoughPopupView.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopViews.h"
#include "platform/MSound.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/IViewProvider.h"

namespace not_enough_popup_tests {

// Rows in table order, as the shop hands them out.
class Rows final : public ShopDataProviderStub {
 public:
  // The returned reference points into a row with its own allocation, so it stays valid while the
  // list grows. The defaults make an enabled product outside the offer sections; a test changes
  // the returned row for anything else.
  ShopItemData& Add(const std::string& id, const std::string& reward, const std::string& section = "Rubles") {
    auto row = std::make_shared<ShopItemData>();
    row->Id = id;
    row->IsEnabled = true;
    row->Reward = reward;
    row->ShopSection = section;
    row->PriceType = "USD";
    row->PriceValue = "10";
    rows.push_back(row);
    return *row;
  }
  // Both flags are ignored and disabled rows are handed out as well, so leaving them out is up to
  // the code under test.
  const ShopItemRows& GetAllItemsData(bool, bool) const override { return rows; }
  ShopItemRows rows;
};

// Answers the candidates in the order the test sets (all of them, in their order, when it sets none),
// cut to the count asked for; records what it was asked.
class Rewards final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return true; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string&) const override { return nullptr; }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>& ids, EItemType type,
                                                 std::int32_t amount, std::int32_t count) const override {
    askedIds = ids;
    askedType = type;
    askedAmount = amount;
    askedCount = count;
    // A set order is answered as it stands, without comparing it with the ids asked for. With the
    // order RUB_4, RUB_2, RUB_5, RUB_1 and a count of 3 the answer is RUB_4, RUB_2, RUB_5.
    std::vector<std::string> sorted = order.empty() ? ids : order;
    // Only a longer list is resized; resizing a shorter one would pad it with empty ids.
    if (static_cast<std::int32_t>(sorted.size()) > count) sorted.resize(static_cast<std::size_t>(count));
    return sorted;
  }
  std::vector<std::string> order;
  // The asked fields are mutable because the query that records them is const. They hold the
  // latest call only.
  mutable std::vector<std::string> askedIds;
  mutable EItemType askedType = EItemType::None;
  mutable std::int32_t askedAmount = 0;
  mutable std::int32_t askedCount = 0;
};

class Shop final : public IShopUiController {
 public:
  bool IsVisible() const override { return false; }
  bool IsReady() const override { return ready; }
  void Initialize() override {}
  void Show() override {}
  void Hide() override {}
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return records; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  // Gives a product its card. A row added to Rows without a matching record here is a product the
  // shop does not show.
  std::shared_ptr<ShopProductUiData> Add(const std::string& id) {
    auto record = std::make_shared<ShopProductUiData>();
    record->Init(id, EItemType::USD, "10", "", "ProductCard_1", 0, 1, 1, 1);
    records.push_back(record);
    return record;
  }
  bool ready = true;
  std::vector<std::shared_ptr<ShopProductUiData>> records;
};

// Keeps every purchase's answer for the test to give.
class Purchases final : public IShopPurchaseController {
 public:
  engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const override { return bought.AsObservable(); }
  bool IsEnoughToPurchase(const std::string&, bool) override { return true; }
  bool IsItemAvailableToPurchase(const std::string&) override { return true; }
  std::string GetCurrentPrice(const std::string&) override { return "10"; }
  std::int32_t GetDiscount(const std::string&) override { return 0; }
  // Stores the callback instead of calling it. The same index in requests, mechanics and answers
  // belongs to one call, so answers.at(1) settles the second purchase, whenever the test likes.
  void Purchase(const std::string& id, std::function<void(bool)> onResult, EMechanicName name,
                EMechanicDetail detail) override {
    requests.push_back(id);
    mechanics.emplace_back(name, detail);
    answers.push_back(std::move(onResult));
  }
  void HandleItemPurchasedSuccessfully(const std::string&) override {}
  engine::rx::Subject<ProductPurchaseResult> bought;
  std::vector<std::string> requests;
  std::vector<std::pair<EMechanicName, EMechanicDetail>> mechanics;
  std::vector<std::function<void(bool)>> answers;
};

// Takes the requests for box windows and shows nothing; it is here because the popup is given such
// a controller.
class Windows final : public IShopLootboxUIController {
 public:
  void ShowBoxWindow(std::shared_ptr<const RewardContainer>, const std::string&, const std::string&, EItemType) override {}
  void ShowBoxWindow(const std::string&) override {}
  void Hide() override {}
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
};

// Makes the popup from its template, or answers none while `refuse` holds.
class Views final : public IViewProvider {
 public:
  bool refuse = false;
  int requests = 0;
  // Stays null until a view is first requested without a refusal. The later requests get the same
  // instance, so a test that wants a new popup has to replace the whole Views object.
  NotEnoughPopupView* popup = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    ++requests;
    if (refuse) return engine::Task<engine::Component*>::FromResult(nullptr);
    if (!popup) popup = engine::Instantiate(ShopViews::MakeNotEnoughPopup()).GetComponent<NotEnoughPopupView>();
    return engine::Task<engine::Component*>::FromResult(popup);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return popup; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class NotEnoughPopupTest : public ::testing::Test {
 protected:
  NotEnoughPopupTest() { ShopViews::Register(); }
  // The sound service is global and one test installs it, so it is removed here before the next
  // test starts.
  ~NotEnoughPopupTest() override { MSound::Init(nullptr); }

  // Wraps a service as a lazy of its interface. The lambda holds a shared pointer, so the service
  // lives as long as the lazy does; a null service gives a lazy that resolves to null, as for the
  // localization and time providers in Make.
  template <typename I, typename T>
  static engine::di::Lazy<I> LazyOf(std::shared_ptr<T> service) {
    return engine::di::Lazy<I>([service] { return std::shared_ptr<I>(service); });
  }
  std::shared_ptr<NotEnoughPopupController> Make() {
    return std::make_shared<NotEnoughPopupController>(
        LazyOf<IViewProvider>(views), assets, LazyOf<IShopVisualProvider>(std::make_shared<ShopVisualProviderStub>()),
        LazyOf<ILootboxDataProvider>(rewards), LazyOf<IShopDataProvider>(rows),
        LazyOf<IShopLocalizationProvider>(std::shared_ptr<IShopLocalizationProvider>()),
        LazyOf<ITimeProvider>(std::shared_ptr<ITimeProvider>()), LazyOf<IShopLootboxUIController>(windows),
        LazyOf<IShopPurchaseController>(purchases), LazyOf<IShopUiController>(shop));
  }
  // Starts the controller with the shop's content there.
  NotEnoughPopupController& Started() {
    controller = Make();
    controller->Initialize();
    // The wait for the content group begins in Initialize, so the group is completed after it, and
    // the frame that follows lets the waiting code continue. In a test that starts several
    // controllers the group is already complete the second time, which TrySetResult tolerates.
    assets->group.TrySetResult();
    harness.RunFrames(1);
    return *controller;
  }
  // Valid only after a view was requested and not refused; before that the pointer behind it is
  // null.
  NotEnoughPopupView& Popup() const { return *views->popup; }
  // The ids of the active slots, in slot order.
  std::vector<std::string> Offered() const {
    std::vector<std::string> ids;
    for (const auto& slot : Popup()._shopProductViews)
      if (slot && slot->gameObject().activeSelf()) ids.push_back(slot->ProductId());
    return ids;
  }
  // The 0.4 seconds cover the opening animation, which the last assertion confirms. A failed
  // ASSERT leaves only this helper and the calling test goes on.
  void Open(std::function<void()> onSuccess = {}) {
    ASSERT_TRUE(controller->Show(EItemType::RUB, 3000, "kiosk", std::move(onSuccess)));
    harness.RunFor(0.4);
    ASSERT_FALSE(Popup().IsAnimating());
  }
  // Calls the click handler directly, past input and the button's interactable state, so a test
  // that cares about that state has to check it separately.
  void Tap(engine::ui::Button* button) { button->onClick.Invoke(); }

  // Declared first and therefore destroyed last, after the controller and the doubles that were
  // used with it. The controller is declared last and goes first.
  testing_support::Harness harness;
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<testing_support::GroupWaitAssets> assets = std::make_shared<testing_support::GroupWaitAssets>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  std::shared_ptr<NotEnoughPopupController> controller;
};

TEST_F(NotEnoughPopupTest, ShowAnswersFalseAndShowsNothingWithoutTheViewOrAReadyShop) {
  // Each case takes away one condition and leaves the others in place, so a false answer can be
  // traced to that condition.
  const struct {
    const char* name;
    bool groupArrives;
    bool viewRefused;
    bool shopReady;
  } cases[] = {{"content not there", false, false, true},
               {"no view", true, true, true},
               {"shop not ready", true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The views, the content group and the controller are new for each case: a popup already made
    // or a group already completed would carry over into the next one.
    views = std::make_shared<Views>();
    views->refuse = c.viewRefused;
    assets = std::make_shared<testing_support::GroupWaitAssets>();
    shop->ready = c.shopReady;
    controller = Make();
    controller->Initialize();
    EXPECT_EQ(assets->waited, std::vector<std::string>{"feature_shop"});
    if (c.groupArrives) assets->group.TrySetResult();
    harness.RunFrames(1);
    int raised = 0;
    controller->OnNotEnough().Subscribe([&](const NotEnoughDetails&) { ++raised; });
    EXPECT_FALSE(controller->Show(EItemType::RUB, 100, "kiosk", {}));
    EXPECT_EQ(raised, 0);
    // Depending on the case a popup may or may not have been made by now. If there is one, it has
    // to be closed.
    if (views->popup) {
      EXPECT_FALSE(views->popup->IsOpen());
    }
  }
}

TEST_F(NotEnoughPopupTest, ShowPlaysTheSoundThenReportsTheShortfallAndOpens) {
  // With a sound service installed, the request for the sound leaves a line in the log, which is
  // what the order check below reads.
  MSound::Init(std::make_shared<MSound>());
  engine::LogCapture log;
  Started();
  std::vector<std::string> reported;
  bool soundFirst = false;
  controller->OnNotEnough().Subscribe([&](const NotEnoughDetails& details) {
    // The log is read inside the handler, at the moment of the report. Reading it after Show would
    // prove that the sound was asked for, but not that it came first.
    soundFirst = log.ContainsPart("'not_enough_money'");
    // A missing currency or goal turns into a dash, so it shows up as a difference in the
    // comparison instead of being read from an empty optional.
    reported = {details.Currency.value_or("-"), details.Goal.value_or("-"), std::to_string(details.NotEnough)};
  });
  ASSERT_TRUE(controller->Show(EItemType::RUB, 3000, "kiosk", {}));
  EXPECT_TRUE(soundFirst) << "the sound is asked for before the report";
  EXPECT_EQ(reported, (std::vector<std::string>{"RUB", "kiosk", "3000"}));
  EXPECT_TRUE(Popup().IsOpen());
  EXPECT_EQ(Popup().NotEnoughAmount(), 3000);
  EXPECT_EQ(rewards->askedType, EItemType::RUB);
  EXPECT_EQ(rewards->askedAmount, 3000);
  EXPECT_EQ(rewards->askedCount, ShopViews::NotEnoughSlots);
}

TEST_F(NotEnoughPopupTest, OffersOneProductPerRewardOutsideTheOfferSectionsInTheCataloguesOrder) {
  // Candidates are the reward ids the popup sends to be sorted by amount; offered are the product
  // ids that end up in the slots. Checking both tells a row dropped before the sorting from one
  // dropped after it.
  const struct {
    const char* name;
    std::function<void(Rows&, Shop&, Rewards&)> set;
    std::vector<std::string> candidates;
    std::vector<std::string> offered;
  } cases[] = {
      {"the first row of a reward wins",
       [](Rows& r, Shop& s, Rewards&) {
         r.Add("rub_a", "RUB_5000");
         r.Add("rub_b", "RUB_5000");
         s.Add("rub_a");
         s.Add("rub_b");
       },
       {"RUB_5000"},
       {"rub_a"}},
      {"a first row without a card leaves the reward to the next",
       [](Rows& r, Shop& s, Rewards&) {
         // This row gets no record in the shop, so RUB_5000 goes to rub_b although that row comes
         // second.
         r.Add("hidden", "RUB_5000");
         r.Add("rub_b", "RUB_5000");
         s.Add("rub_b");
       },
       {"RUB_5000"},
       {"rub_b"}},
      {"offer sections never offer",
       [](Rows& r, Shop& s, Rewards&) {
         // Each row has its own reward and its own card, so the section is the one thing that can
         // keep the first three out of the candidates.
         r.Add("offer", "RUB_1", "Offers");
         r.Add("special", "RUB_2", "SpecialOffers");
         r.Add("weekly", "RUB_3", "WeeklyOffers");
         r.Add("rub_a", "RUB_4");
         for (const char* id : {"offer", "special", "weekly", "rub_a"}) s.Add(id);
       },
       {"RUB_4"},
       {"rub_a"}},
      {"rows without a reward or disabled are no candidates",
       [](Rows& r, Shop& s, Rewards&) {
         r.Add("empty", "");
         r.Add("off", "RUB_9").IsEnabled = false;
         r.Add("rub_a", "RUB_4");
         for (const char* id : {"empty", "off", "rub_a"}) s.Add(id);
       },
       {"RUB_4"},
       {"rub_a"}},
      {"more fits than slots: the first ones of the catalogue's order",
       [](Rows& r, Shop& s, Rewards& w) {
         for (int i = 1; i <= 5; ++i) {
           r.Add("rub_" + std::to_string(i), "RUB_" + std::to_string(i));
           s.Add("rub_" + std::to_string(i));
         }
         // All five rewards are asked about. The answer leaves out RUB_3 and is cut to three, so
         // the slots follow the answer's order and not the rows'.
         w.order = {"RUB_4", "RUB_2", "RUB_5", "RUB_1"};
       },
       {"RUB_1", "RUB_2", "RUB_3", "RUB_4", "RUB_5"},
       {"rub_4", "rub_2", "rub_5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows, records and the set order belong to the fixture and would pile up from case to case.
    // The new Views gives each new controller its own popup.
    rows->rows.clear();
    shop->records.clear();
    rewards->order.clear();
    views = std::make_shared<Views>();
    c.set(*rows, *shop, *rewards);
    Started();
    Open();
    EXPECT_EQ(rewards->askedIds, c.candidates);
    EXPECT_EQ(Offered(), c.offered);
  }
}

TEST_F(NotEnoughPopupTest, ADisabledRowTakesNoSlotAndTheNextProductMovesUp) {
  // The catalogue answers a record whose row is switched off by the time the popup fills its slots.
  for (int i = 1; i <= 4; ++i) {
    rows->Add("rub_" + std::to_string(i), "RUB_" + std::to_string(i));
    shop->Add("rub_" + std::to_string(i));
  }
  Started();
  auto records = shop->records;
  rows->rows[0]->IsEnabled = false;
  // Calls the view directly, past the controller, with the records of all four products although
  // the first row is now disabled. The view itself has to skip rub_1, so the three slots take
  // rub_2, rub_3 and rub_4.
  Popup().Show(EItemType::RUB, 100, records, rows->rows, windows);
  harness.RunFor(0.4);
  EXPECT_EQ(Offered(), (std::vector<std::string>{"rub_2", "rub_3", "rub_4"}));
}

TEST_F(NotEnoughPopupTest, ASlotPurchaseSuccessRunsTheCallbackAndClosesAFailureStaysOpen) {
  rows->Add("rub_a", "RUB_1");
  shop->Add("rub_a");
  Started();
  int succeeded = 0;
  Open([&] { ++succeeded; });
  ShopProductView& slot = *Popup()._shopProductViews[0];
  slot.BuyItem();
  ASSERT_EQ(purchases->requests, std::vector<std::string>{"rub_a"});
  EXPECT_EQ(purchases->mechanics.at(0), std::make_pair(EMechanicName::Ad, EMechanicDetail::NotEnoughPopup));

  // Answering false must neither run the callback nor close the popup. The slot can be bought from
  // again, and that second purchase is answered through index 1.
  purchases->answers.at(0)(false);
  harness.RunFor(0.4);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(Popup().IsOpen()) << "a failed purchase leaves the popup open";

  slot.BuyItem();
  purchases->answers.at(1)(true);
  // Checked before any more time passes: the callback runs within the answer itself and does not
  // wait for the closing animation.
  EXPECT_EQ(succeeded, 1);
  harness.RunFor(0.4);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_TRUE(Offered().empty()) << "every slot is put away";
}

TEST_F(NotEnoughPopupTest, ASuccessWhileOpeningRunsTheCallbackAndClosesOnceOpen) {
  rows->Add("rub_a", "RUB_1");
  shop->Add("rub_a");
  Started();
  int succeeded = 0;
  // Uses Show and not Open, because Open would wait until the animation is over and the purchase
  // has to succeed during it.
  ASSERT_TRUE(controller->Show(EItemType::RUB, 100, "kiosk", [&] { ++succeeded; }));
  Popup()._shopProductViews[0]->BuyItem();
  purchases->answers.at(0)(true);
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(Popup().IsAnimating()) << "still opening";
  // Time for two animations, the rest of the opening and then the closing; the other tests allow
  // 0.4 seconds for one.
  harness.RunFor(0.8);
  EXPECT_FALSE(Popup().IsOpen()) << "closed once the opening played out";
}

TEST_F(NotEnoughPopupTest, AnAnswerToASlotDrawnAnewTouchesNothing) {
  rows->Add("rub_a", "RUB_1");
  rows->Add("rub_b", "RUB_2");
  shop->Add("rub_a");
  shop->Add("rub_b");
  rewards->order = {"RUB_1"};
  Started();
  int first = 0;
  int second = 0;
  Open([&] { ++first; });
  // This purchase is left unanswered when the popup closes, so its callback is still around when
  // the same slot is filled with rub_b.
  Popup()._shopProductViews[0]->BuyItem();
  Tap(Popup()._closeButton.get());
  harness.RunFor(0.4);

  rewards->order = {"RUB_2"};
  Open([&] { ++second; });
  ASSERT_EQ(Offered(), std::vector<std::string>{"rub_b"});
  // Answers the purchase of rub_a while the slot shows rub_b. Neither the first nor the second
  // opening's callback may run, and the popup must not close.
  purchases->answers.at(0)(true);
  EXPECT_EQ(first + second, 0) << "the answer belongs to the slot's earlier product";
  EXPECT_TRUE(Popup().IsOpen());
  Popup()._shopProductViews[0]->BuyItem();
  EXPECT_EQ(purchases->requests, (std::vector<std::string>{"rub_a", "rub_b"})) << "the slot buys its new product";
}

TEST_F(NotEnoughPopupTest, TheCloseButtonAndEscapeCloseItButNotWhileItOpens) {
  rows->Add("rub_a", "RUB_1");
  shop->Add("rub_a");
  Started();
  ASSERT_TRUE(controller->Show(EItemType::RUB, 100, "kiosk", {}));
  EXPECT_FALSE(Popup()._closeButton->interactable()) << "not while opening";
  Popup().Hide();
  // Lets the opening finish. Had the hide only been postponed, the popup would be closed after
  // this wait.
  harness.RunFor(0.4);
  EXPECT_TRUE(Popup().IsOpen()) << "a hide during the opening is ignored";

  Tap(Popup()._closeButton.get());
  harness.RunFor(0.4);
  EXPECT_FALSE(Popup().IsOpen());

  Open();
  // The release is queued along with the press so that Escape does not stay held. The two frames
  // deliver the input and the wait after them covers the closing.
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  harness.RunFrames(2);
  harness.RunFor(0.4);
  EXPECT_FALSE(Popup().IsOpen());

  Open();
  controller->Hide();
  harness.RunFor(0.4);
  EXPECT_FALSE(Popup().IsOpen());
}

}  // namespace not_enough_popup_tests
