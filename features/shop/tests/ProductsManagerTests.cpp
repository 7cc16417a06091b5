/*
 * Checks the way of a purchase through ProductsManager, from payment by the strategy for its price
 * type to the grant, the announcements and the buyer's answer, and the direct spending of game
 * currency. The doubles and the event subscriptions write to one shared journal, so a single
 * comparison covers the order of steps that happen in different objects. Store payments are
 * scripted on a fake channel, keyed by SKU. The last part runs the manager over several starts
 * against a simulated store whose receipts stay on disk, to see that an order is granted no more
 * than once and is finished.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/json/JsonLibrary.h"
#include "features/shop/ProductsManager.h"
#include "features/shop/PurchaseStrategy_GameCurrency.h"
#include "features/shop/tests/ShopTestWorld.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/GameConfigSO.h"

namespace products_manager_tests {

using namespace shop_test_world;
using ::testing::ElementsAre;
using sdk::store::PurchaseResult;
using sdk::store::PurchaseStatus;

// Answers ad-priced purchases as the test scripts them.
class AdStrategy final : public IAdPurchaseStrategy {
 public:
  // Answers within the call, right after the base class has run its own start, so an ad purchase
  // is settled without waiting for an ad.
  void StartPurchase(const ShopData& info, Callback callback, EMechanicDetail detail, const std::string& windowId) override {
    PurchaseStrategy::StartPurchase(info, callback, detail, windowId);
    PurchaseStrategyResult result;
    result.product = info;
    result.success = succeed;
    callback(result);
  }
  std::string Name() const override { return "AdStrategy"; }
  bool succeed = true;
};

// The SKU matters for store purchases and stays empty for the others. Store products here pass a
// price of 0, since their amount comes from the channel or from the shop's dollar prices.
ShopData Product(const std::string& id, EItemType priceType, int price, const std::string& sku = {}) {
  ShopData product;
  product.ID = id;
  product.PriceCurrency = priceType;
  product.PriceQuantity = price;
  product.Sku = sku;
  return product;
}

// The transaction id differs from the order id on purpose: a grant is recorded under ORDER-1 while
// the channel is told to confirm tx-ORDER-1, so mixing up the two makes a test fail.
PurchaseResult Paid(const std::string& order, bool sandbox = false) {
  PurchaseResult result;
  result.Status = PurchaseStatus::Purchased;
  result.OrderId = order;
  result.TransactionId = "tx-" + order;
  result.Revenue = "4.99";
  result.IsoCurrency = "USD";
  result.IsSandbox = sandbox;
  return result;
}

class ProductsManagerTest : public ::testing::Test, public EconomyWorld {
 protected:
  // The event bus is global and the subscription is keyed by this fixture, so the destructor has
  // to remove it; otherwise a later event would call into a destroyed object.
  ProductsManagerTest() { MEvent::Subscribe<PlayEvent_BuyInShop>(this, [this](const PlayEvent_BuyInShop& e) {
      journal->push_back("bus " + e.productInfo.ID);
    });
    // The one dollar price in the table belongs to the id gems_small. A product with another id,
    // such as gems_row, has none even if its SKU is gems_small.
    rows->usd["gems_small"] = 4.99f;
    purchases->journal = journal;
  }
  ~ProductsManagerTest() override {
    MEvent::Unsubscribe<PlayEvent_BuyInShop>(this);
    if (manager) manager->Dispose();
  }

  // Builds the manager at the first call and returns the same one afterwards. A test can therefore
  // still adjust the doubles before its first purchase, but a double replaced after that is not
  // seen by the manager.
  ProductsManager& Manager() {
    if (manager) return *manager;
    engine::di::List<IPurchaseResultHandler> handlers;
    handlers.push_back(handler);
    manager = std::make_shared<ProductsManager>(
        purchases, rows, timers, engine::di::Lazy<IShopPurchaseController>([] { return nullptr; }), premium, pack,
        skus, purchases, channel, config, ads,
        engine::di::Lazy<engine::di::List<IPurchaseResultHandler>>([handlers] { return handlers; }));
    // Both subscriptions come before Init, so that anything Init itself announces is in the
    // journal too.
    manager->ProductBuyed().Subscribe([this](const ShopData& p, const ProductPurchaseArgs& a) {
      journal->push_back("bought " + p.ID + " " + engine::Enum::ToString(static_cast<EMechanicName>(a.MechanicName)));
    });
    manager->OnPurchaseHappened().Subscribe([this](const PurchaseDetails& d) {
      journal->push_back("happened " + d.ObjectName + " " + d.OrderName + " " + d.OrderId + " " + d.MechanicName);
    });
    manager->Init();
    return *manager;
  }

  // Buys and answers the outcome, or nullopt while it is still open.
  std::optional<bool> Buy(const ShopData& product, EMechanicName mechanic = EMechanicName::Shop) {
    // Held by shared pointer because the callback may come after Buy has returned; it then still
    // writes to living memory, although Buy has already answered nullopt.
    auto outcome = std::make_shared<std::optional<bool>>();
    ProductPurchaseArgs args;
    args.MechanicName = static_cast<std::int32_t>(mechanic);
    args.PurchaseSection = "Currency";
    args.OnPurchase = [this, outcome](bool ok) {
      journal->push_back(ok ? "answer true" : "answer false");
      *outcome = ok;
    };
    Manager().TryPurchase(product, args);
    // Gives the asynchronous parts of a purchase two frames to finish. What is still open after
    // them is reported as open, not as failed.
    harness.RunFrames(2);
    return *outcome;
  }

  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<PremiumPack> pack = std::make_shared<PremiumPack>();
  std::shared_ptr<SkuCatalog> skus = std::make_shared<SkuCatalog>();
  std::shared_ptr<sdk::store::FakePaymentChannel> channel = std::make_shared<sdk::store::FakePaymentChannel>();
  // The fixture plays a production build, where test orders do not count. The test for other
  // builds therefore sets up its own manager.
  std::shared_ptr<GameConfigSO> config = [] {
    auto c = std::make_shared<GameConfigSO>();
    c->BuildEnvironment = EBuildEnvironment::Prod;
    return c;
  }();
  std::shared_ptr<AdStrategy> ads = std::make_shared<AdStrategy>();
  std::shared_ptr<Handler> handler = std::make_shared<Handler>();
  std::shared_ptr<ProductsManager> manager;
};

TEST_F(ProductsManagerTest, AGameCurrencyPurchaseIsPaidCountedGrantedAnnouncedAndAnsweredInThatOrder) {
  Credit(EItemType::Seeds, 50);
  // 50 seeds less 30 leave 20, and the same purchase is then repeated with too little.
  EXPECT_EQ(Buy(Product("seeds_box", EItemType::Seeds, 30)), true);
  EXPECT_EQ(Balance(EItemType::Seeds), 20);
  EXPECT_THAT(*journal, ElementsAre("bought seeds_box Shop", "bus seeds_box", "answer true"));
  EXPECT_TRUE(purchases->history.empty()) << "only store purchases have a history";
  EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::Seeds), 30);

  journal->clear();
  // The refusal leaves one entry, the answer itself: no purchase is announced, the spent total
  // stays at 30, and the player is sent to the flow for missing currency.
  EXPECT_EQ(Buy(Product("seeds_box", EItemType::Seeds, 30)), false);
  EXPECT_THAT(*journal, ElementsAre("answer false")) << "20 seeds do not pay 30";
  EXPECT_THAT(hud->asked, ElementsAre("Seeds 30 seeds_box"));
  EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::Seeds), 30);
}

TEST_F(ProductsManagerTest, AStorePurchaseIsPaidInTheChannelReportedFirstAndConfirmedAfterItsGrant) {
  channel->Script("gems_small", Paid("ORDER-1"));
  // The row id and the SKU differ, so the journal shows which of them each step uses: the history
  // and the channel go by gems_small, the purchase events by gems_row. Although Buy passes the
  // Shop mechanic, a store purchase is announced as IAP.
  EXPECT_EQ(Buy(Product("gems_row", EItemType::IAP, 0, "gems_small")), true);
  EXPECT_THAT(channel->purchases, ElementsAre("gems_small"));
  EXPECT_THAT(*journal, ElementsAre("happened gems_row gems_small ORDER-1 IAP", "history gems_small",
                                    "bought gems_row IAP", "granted ORDER-1", "bus gems_row", "answer true"));
  // The confirmation is not written to the journal, so it is checked on its own. It carries the
  // transaction id.
  EXPECT_THAT(channel->confirmed, ElementsAre("tx-ORDER-1"));
  EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::IAP), 0) << "gems_row has no dollar price";
}

TEST_F(ProductsManagerTest, AStorePurchaseThatIsNotCompletedKeepsNothing) {
  // A pending payment is treated like a cancelled or failed one: the buyer hears false, nothing is
  // recorded, and the order is not confirmed.
  for (const auto status : {PurchaseStatus::Cancelled, PurchaseStatus::Failed, PurchaseStatus::Pending}) {
    journal->clear();
    PurchaseResult answer;
    answer.Status = status;
    channel->Script("gems_small", answer);
    EXPECT_EQ(Buy(Product("gems_small", EItemType::IAP, 0, "gems_small")), false) << PurchaseStatusName(status);
    EXPECT_THAT(*journal, ElementsAre("answer false")) << PurchaseStatusName(status);
  }
  EXPECT_TRUE(purchases->history.empty());
  // The keys are the ids of the orders already granted. An order entered here without a grant
  // would later be taken for a paid-out one.
  EXPECT_TRUE(purchases->keys.empty());
  EXPECT_TRUE(channel->confirmed.empty());

  // A test order of the sandbox pays nothing in a production build, and is finished so that it is not
  // restored later.
  channel->Script("gems_small", Paid("SANDBOX-1", true));
  engine::LogCapture log;
  EXPECT_EQ(Buy(Product("gems_small", EItemType::IAP, 0, "gems_small")), false);
  EXPECT_TRUE(purchases->history.empty());
  EXPECT_TRUE(purchases->keys.empty());
  EXPECT_THAT(channel->confirmed, ElementsAre("tx-SANDBOX-1")) << "the refused order is finished";
}

TEST(ProductsManagerSandboxTest, TestOrdersCountOutsideProduction) {
  // Declared before the manager, so the world it works in is destroyed after it.
  EconomyWorld world;
  auto purchases = std::make_shared<Purchases>();
  auto channel = std::make_shared<sdk::store::FakePaymentChannel>();
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = EBuildEnvironment::Stage;
  // The premium, pack, SKU and ad services are null here; a plain store purchase has to get
  // through without them. Only the build environment and this reduced setup set it apart from the
  // refused sandbox order above.
  ProductsManager manager(purchases, std::make_shared<Rows>(), std::make_shared<Timers>(),
                          engine::di::Lazy<IShopPurchaseController>([] { return nullptr; }), nullptr, nullptr,
                          nullptr, purchases, channel, config, nullptr,
                          engine::di::Lazy<engine::di::List<IPurchaseResultHandler>>(
                              [] { return engine::di::List<IPurchaseResultHandler>(); }));
  manager.Init();
  channel->Script("gems_small", Paid("SANDBOX-1", true));
  bool bought = false;
  ProductPurchaseArgs args;
  args.OnPurchase = [&bought](bool ok) { bought = ok; };
  manager.TryPurchase(Product("gems_small", EItemType::IAP, 0, "gems_small"), args);
  world.harness.RunFrames(2);
  EXPECT_TRUE(bought);
  // A counted test order is recorded under its order id like a real one.
  EXPECT_THAT(purchases->keys, ElementsAre("SANDBOX-1"));
  manager.Dispose();
}

TEST_F(ProductsManagerTest, AnAdPurchaseCountsOneAndAdvertisesPremiumOnceEveryTwoMinutes) {
  // The price is 0, yet the total for ads goes up by 1: ads are counted by purchase and not by
  // price.
  EXPECT_EQ(Buy(Product("ad_chest", EItemType::Ads, 0)), true);
  EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::Ads), 1);
  EXPECT_TRUE(pack->shown.empty()) << "the advert waits a second";
  // Just over the one-second delay. The check before this line would catch an advert shown at
  // once, the one after it an advert that does not come at all.
  harness.RunFor(1.1);
  EXPECT_THAT(pack->shown, ElementsAre(false)) << "shown without pausing the game";
  ASSERT_EQ(timers->running.count("PremiumAdvertisement"), 1u);
  EXPECT_EQ(timers->running["PremiumAdvertisement"], engine::TimeSpan::FromMinutes(2));

  // The two-minute pause is still running, so the advert count stays at 1. The failed ad does not
  // raise the spent total either.
  ads->succeed = false;
  EXPECT_EQ(Buy(Product("ad_chest", EItemType::Ads, 0)), false);
  harness.RunFor(1.1);
  EXPECT_EQ(pack->shown.size(), 1u) << "the pause holds, for a failed ad as well";
  EXPECT_FLOAT_EQ(purchases->GetTotalSpentPurchases(EItemType::Ads), 1);

  // Ends the pause by hand instead of letting two minutes pass. The ad still fails, which
  // separates the advert from the purchase's success.
  timers->Expire("PremiumAdvertisement");
  EXPECT_EQ(Buy(Product("ad_chest", EItemType::Ads, 0)), false);
  harness.RunFor(1.1);
  EXPECT_EQ(pack->shown.size(), 2u) << "a failed ad advertises too once the pause ran out";
}

TEST_F(ProductsManagerTest, PremiumIsNeverAdvertisedToAPremiumPlayerAndAPausedAdvertSurvivesARestart) {
  // Active premium blocks the advert before its pause is started, so no timer may be left behind
  // either.
  premium->active = true;
  EXPECT_EQ(Buy(Product("ad_chest", EItemType::Ads, 0)), true);
  harness.RunFor(1.1);
  EXPECT_TRUE(pack->shown.empty());
  EXPECT_TRUE(timers->running.empty()) << "no pause is started";

  premium->active = false;
  // Plays a timer that was saved with a minute to go: premium is off now, so this pause is the one
  // thing left to hold the advert back. The manager exists already because of the first purchase,
  // and Init is run on it again as at a start.
  timers->running["PremiumAdvertisement"] = engine::TimeSpan::FromMinutes(1);
  manager->Init();
  EXPECT_EQ(Buy(Product("ad_chest", EItemType::Ads, 0)), true);
  harness.RunFor(1.1);
  EXPECT_TRUE(pack->shown.empty()) << "the stored pause still runs";
}

TEST_F(ProductsManagerTest, APremiumProductIsRefusedWhilePremiumIsActive) {
  premium->active = true;
  engine::LogCapture log;
  // It is the SKU premium_pack that makes this a premium purchase, not the row's id. The refusal
  // has to come before payment, so the channel must not have been asked.
  EXPECT_EQ(Buy(Product("premium_row", EItemType::IAP, 0, "premium_pack")), false);
  // The whole line is compared, so a change to its wording or to the date format breaks this test.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[ProductsManager] покупка премиума premium_pack отменена: "
                                                     "премиум активен до 2030-01-01T00:00:00.0000000Z (None)"))
      << log.Dump();
  EXPECT_TRUE(channel->purchases.empty());
  EXPECT_TRUE(purchases->history.empty());

  // The same product goes through once premium has ended, which shows that the refusal hung on the
  // active premium alone.
  premium->active = false;
  EXPECT_EQ(Buy(Product("premium_row", EItemType::IAP, 0, "premium_pack")), true);
  EXPECT_THAT(channel->purchases, ElementsAre("premium_pack"));
}

TEST_F(ProductsManagerTest, APriceTypeWithoutStrategyIsRefusedOnceAndInitRegistersOnce) {
  // Manager has already run Init, so this is the second run. If it registered the strategies
  // again, each purchase would start twice.
  Manager().Init();
  engine::LogCapture log;
  int answers = 0;
  ProductPurchaseArgs args;
  // A refusal adds 1 and a success 100, so a total of 1 can only mean one refusal: two refusals
  // would give 2, and a success would give at least 100.
  args.OnPurchase = [&answers](bool ok) { answers += ok ? 100 : 1; };
  Manager().TryPurchase(Product("energy", EItemType::Energy, 5), args);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();

  Credit(EItemType::RUB, 10);
  // Drops the error of the refused purchase, so that only the lines of the next one are counted.
  log.Clear();
  EXPECT_EQ(Buy(Product("rub_box", EItemType::RUB, 10)), true);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("Start purchase rub_box") != std::string::npos; }),
            1)
      << "one strategy ran after two Inits";
}

TEST_F(ProductsManagerTest, RestoredOrdersAreGrantedOnceAfterInitAndConfirmed) {
  // Restored orders arrive with a SKU and an order id only. This row is how gems_small is traced
  // back to gems_row and its reward.
  rows->Add("gems_row", "IAP", "gems_small").Reward = "gems_reward";
  // The channel restores an order before the saves are loaded, and again after.
  manager = nullptr;
  engine::di::List<IPurchaseResultHandler> handlers;
  handlers.push_back(handler);
  // Built here and not through Manager, which would run Init at once; the order has to arrive in
  // the gap before it.
  manager = std::make_shared<ProductsManager>(
      purchases, rows, timers, engine::di::Lazy<IShopPurchaseController>([] { return nullptr; }), premium, pack, skus,
      purchases, channel, config, ads,
      engine::di::Lazy<engine::di::List<IPurchaseResultHandler>>([handlers] { return handlers; }));
  manager->ProductBuyed().Subscribe([this](const ShopData& p, const ProductPurchaseArgs& a) {
    // Also writes the product's arguments, since the reward of the row has to travel with the
    // restored product.
    journal->push_back("bought " + p.ID + " " + p.Args + " " +
                       engine::Enum::ToString(static_cast<EMechanicName>(a.MechanicName)));
  });
  channel->InjectRestore("gems_small", "ORDER-7");
  EXPECT_TRUE(journal->empty()) << "nothing before Init";
  manager->Init();
  // Init lets the waiting order through: history first, then the grant, then the record of the
  // order id. There is no bus event and no buyer's answer as in a live purchase.
  EXPECT_THAT(*journal, ElementsAre("history gems_small", "bought gems_row gems_reward IAP", "granted ORDER-7"));
  EXPECT_THAT(handler->skus, ElementsAre("gems_small"));
  EXPECT_THAT(purchases->keys, ElementsAre("ORDER-7"));
  // Here the order id serves as the transaction id as well, because the restore brings just one
  // id.
  EXPECT_THAT(channel->confirmed, ElementsAre("ORDER-7"));

  // The channel brings the order again, as it would if the first confirmation had been lost. The
  // recorded key stops a second grant, but the order must still be confirmed, or it would keep
  // coming back.
  channel->InjectRestore("gems_small", "ORDER-7");
  EXPECT_EQ(journal->size(), 3u) << "a granted order is only confirmed again";
  EXPECT_EQ(handler->skus.size(), 1u);
  EXPECT_THAT(channel->confirmed, ElementsAre("ORDER-7", "ORDER-7"));
}

// The game-currency spend of the board and the raids.
class SpendTest : public ::testing::Test, public EconomyWorld {
 protected:
  // Starts the spending without waiting for it to end and reports nullopt while a confirmation is
  // pending. The answer may arrive after this call returns, which is why it lives in shared
  // memory.
  std::optional<bool> Spend(CurrencyContainer price) {
    auto answer = std::make_shared<std::optional<bool>>();
    // The lambda is a coroutine and is itself a temporary that is gone after this statement. It
    // has no captures and takes what it needs as parameters, since those live in the coroutine's
    // frame; a capture would dangle after the first suspension.
    [](PurchaseStrategy_GameCurrency& spend, CurrencyContainer p,
       std::shared_ptr<std::optional<bool>> out) -> engine::Task<> {
      engine::Task<bool> paid = spend.SpendCurrency(std::move(p), "T1_01", "Kiosk BuyTile", 3, "Map");
      *out = co_await paid;
    }(spend, std::move(price), answer)
        .Forget();
    harness.RunFrames(1);
    return *answer;
  }
  PurchaseStrategy_GameCurrency spend;
};

TEST_F(SpendTest, SeedsArePaidAtOnceAndDollarsOnlyAfterTheConfirmationOutsideTheTutorial) {
  // The price equals the balance, so the check has to allow spending down to exactly 0.
  Credit(EItemType::Seeds, 10);
  EXPECT_EQ(Spend(CurrencyContainer::Seeds(10)), true);
  EXPECT_EQ(Balance(EItemType::Seeds), 0);
  EXPECT_TRUE(popups->asked.empty());

  Credit(EItemType::USD, 5);
  EXPECT_EQ(Spend(CurrencyContainer::USD(5)), std::nullopt) << "waits for the answer";
  ASSERT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(popups->asked[0].Amount, "5");
  EXPECT_EQ(popups->asked[0].DescriptionKey, "PopupInfo/info.currency_alert");
  // After a decline the spending task ends without touching the balance, so the same 5 dollars
  // serve for the next attempt.
  popups->Answer(false);
  harness.RunFrames(1);
  EXPECT_EQ(Balance(EItemType::USD), 5) << "declined keeps the dollars";

  // The result is ignored here: at this point it is still open, and the balance after the answer
  // tells whether the spending went through.
  Spend(CurrencyContainer::USD(5));
  popups->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(Balance(EItemType::USD), 0) << "confirmed spends";

  Credit(EItemType::USD, 5);
  tutorial->active = true;
  EXPECT_EQ(Spend(CurrencyContainer::USD(5)), true);
  // The count stays at the two earlier questions, and the purchase was answered within the one
  // frame.
  EXPECT_EQ(popups->asked.size(), 2u) << "no question in the tutorial";
  EXPECT_EQ(Balance(EItemType::USD), 0);
}

TEST_F(SpendTest, AnUnaffordablePriceOpensTheNotEnoughFlowAndAChangedBalanceIsTestedAfterTheAnswer) {
  // The balance is checked before the question is asked, so the player is not asked to confirm a
  // price that is out of reach.
  EXPECT_EQ(Spend(CurrencyContainer::USD(5)), false);
  EXPECT_THAT(hud->asked, ElementsAre("USD 5 Kiosk BuyTile"));
  EXPECT_TRUE(popups->asked.empty()) << "no confirmation for what cannot be paid";

  Credit(EItemType::USD, 5);
  Spend(CurrencyContainer::USD(5));
  // Takes 3 of the 5 dollars away while the question is open. On approval 2 are left against a
  // price of 5, so nothing is spent and the flow for missing currency opens a second time.
  Credit(EItemType::USD, -3);
  popups->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(Balance(EItemType::USD), 2) << "spent elsewhere while the question stood";
  EXPECT_EQ(hud->asked.size(), 2u);
}

}  // namespace products_manager_tests

namespace products_manager_tests::restored_orders {

// The simulated store's receipts on disk, as a store that really takes payments would keep them: the
// orders come back at every start until finished, and it does not count as a simulation.
class PayingStore final : public sdk::store::IPaymentChannel {
 public:
  // Wraps the simulated store and does not derive from it, so a cast to LocalPaymentChannel finds
  // nothing. The wrapper has a restore event of its own, the one its users subscribe to, so the
  // inner event has to be passed on by hand.
  explicit PayingStore(bool sandbox) : _local(Settings(sandbox)) {
    _local.OnPurchaseRestored.Subscribe([this](const std::string& product, const std::string& order, bool test) {
      OnPurchaseRestored.Raise(product, order, test);
    });
  }
  void Initialize() override { _local.Initialize(); }
  bool IsReady() const override { return _local.IsReady(); }
  sdk::store::EPaymentMethod CurrentPaymentMethod() const override { return _local.CurrentPaymentMethod(); }
  sdk::store::PremiumKind PremiumProductKind() const override { return _local.PremiumProductKind(); }
  std::string GetLocalizedPrice(const std::string& id, sdk::store::ProductKind kind) const override {
    return _local.GetLocalizedPrice(id, kind);
  }
  double GetLocalizedPriceValue(const std::string& id) const override { return _local.GetLocalizedPriceValue(id); }
  std::string IsoCurrencyCode(const std::string& id) const override { return _local.IsoCurrencyCode(id); }
  engine::Task<PurchaseResult> PurchaseAsync(const std::string& id, sdk::store::ProductKind kind) override {
    return _local.PurchaseAsync(id, kind);
  }
  void ConfirmPurchase(const std::string& transactionId) override { _local.ConfirmPurchase(transactionId); }
  // Not part of the channel interface; it lets the test see which orders are still unfinished on
  // disk.
  std::vector<std::string> PendingReceipts() const { return _local.PendingReceipts(); }

 private:
  // Static, because it runs while the inner store is still being constructed. Without latency a
  // payment completes in the short time the test allows. The store sells old_gems, which the
  // shop's rows do not have, for the case of the unknown product.
  static sdk::store::LocalStoreSettings Settings(bool sandbox) {
    auto settings = sdk::store::LocalStoreSettings::FromJson(
        nlohmann::json::parse(R"({"latencySeconds":0})"),
        nlohmann::json::parse(R"({"products":{"gems_small":{"price":4.99,"display":"$4.99"},
                                              "old_gems":{"price":0.99,"display":"$0.99"}}})"));
    settings.sandbox = sandbox;
    return settings;
  }
  sdk::store::LocalPaymentChannel _local;
};

enum class Order { Live, Restored, RestoredAfterItsGrant, RestoredUnknownProduct };

// One order over three starts of the game, with the purchase save kept between them: a live order is bought
// at the first start; a restored one was paid at the first start while the game stopped before granting it
// (or, for the last kinds, after granting it but before finishing it; or it names a product the shop no
// longer sells). Whatever the build, the order is granted at most once, where it may count, and is finished,
// so the third start restores nothing.
TEST(RestoredOrdersTest, AnOrderIsGrantedOnceWhereItCountsAndNeverComesBackAfterTheSecondStart) {
  // The grants are the total over all three starts. In the cases restored after a grant the single
  // grant is the one the test enters by hand at the first start, so a repeated grant by the
  // manager would show as 2.
  const struct {
    const char* name;
    EBuildEnvironment build;
    Order order;
    bool sandbox;
    int grants;
    const char* warning;  // logged once, at the start that restores the order
  } cases[] = {
      {"developer, live, test order", EBuildEnvironment::Dev, Order::Live, true, 1, nullptr},
      {"developer, live, paid order", EBuildEnvironment::Dev, Order::Live, false, 1, nullptr},
      {"player, live, test order", EBuildEnvironment::Prod, Order::Live, true, 0, nullptr},
      {"player, live, paid order", EBuildEnvironment::Prod, Order::Live, false, 1, nullptr},
      {"developer, restored, test order", EBuildEnvironment::Dev, Order::Restored, true, 1, nullptr},
      {"developer, restored, paid order", EBuildEnvironment::Dev, Order::Restored, false, 1, nullptr},
      {"player, restored, test order", EBuildEnvironment::Prod, Order::Restored, true, 0,
       "[ProductsManager] The restored test order LOCAL-1 of gems_small is refused: test orders do not count in "
       "this build."},
      {"player, restored, paid order", EBuildEnvironment::Prod, Order::Restored, false, 1, nullptr},
      {"developer, restored after its grant", EBuildEnvironment::Dev, Order::RestoredAfterItsGrant, true, 1, nullptr},
      {"player, restored after its grant", EBuildEnvironment::Prod, Order::RestoredAfterItsGrant, false, 1, nullptr},
      {"developer, restored, unknown product", EBuildEnvironment::Dev, Order::RestoredUnknownProduct, true, 0,
       "[ProductsManager] The restored order LOCAL-1 names the unknown product 'old_gems': it is finished without "
       "a grant."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyWorld world;
    world.harness.Boot();
    // A new folder for each case, so that its receipts do not reach the next one. It stays in
    // place across the three starts, which is what lets an unfinished order return.
    engine::TestDataFolder data;
    auto rows = std::make_shared<Rows>();
    rows->Add("gems_row", "IAP", "gems_small");
    rows->usd["gems_row"] = 4.99f;
    // Created outside the loop over the starts: this is the save the game keeps. The store, the
    // manager, the handler and the log are created inside it, as a new start would do.
    auto purchases = std::make_shared<Purchases>();
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = c.build;
    int grants = 0;
    std::vector<std::string> pendingAfterStart;
    for (int launch = 1; launch <= 3; ++launch) {
      SCOPED_TRACE("start " + std::to_string(launch));
      engine::LogCapture log;
      auto store = std::make_shared<PayingStore>(c.sandbox);
      auto handler = std::make_shared<Handler>();
      engine::di::List<IPurchaseResultHandler> handlers{handler};
      auto manager = std::make_shared<ProductsManager>(
          purchases, rows, std::make_shared<Timers>(), engine::di::Lazy<IShopPurchaseController>([] { return nullptr; }),
          std::make_shared<Premium>(), std::make_shared<PremiumPack>(), std::make_shared<SkuCatalog>(), purchases,
          store, config, std::make_shared<AdStrategy>(),
          engine::di::Lazy<engine::di::List<IPurchaseResultHandler>>([handlers] { return handlers; }));
      // Subscribed before Init, because restored orders may be granted from there on.
      manager->ProductBuyed().Subscribe([&grants](const ShopData&, const ProductPurchaseArgs&) { ++grants; });
      manager->Init();
      world.harness.RunFor(0.2);
      if (launch == 1) {
        if (c.order == Order::Live) {
          ProductPurchaseArgs args;
          args.OnPurchase = [](bool) {};
          manager->TryPurchase(Product("gems_row", EItemType::IAP, 0, "gems_small"), args);
        } else {
          // Paid, and the game stopped before (or, after its grant, before finishing) the order.
          const std::string product = c.order == Order::RestoredUnknownProduct ? "old_gems" : "gems_small";
          // Pays at the store directly, past the manager, so the receipt exists but no one grants
          // or finishes it in this start.
          engine::Task<PurchaseResult> paid = store->PurchaseAsync(product, sdk::store::ProductKind::Consumable);
          world.harness.RunFor(0.2);
          ASSERT_TRUE(paid.IsCompleted());
          // The first order in a fresh folder gets this number, and the expected warnings above
          // contain it.
          EXPECT_EQ(paid.Result().OrderId, "LOCAL-1");
          if (c.order == Order::RestoredAfterItsGrant) {
            ++grants;
            // Records the order as granted without confirming it to the store, the state left by a
            // stop between the two steps.
            purchases->MarkGranted(paid.Result().OrderId);
          }
        }
        world.harness.RunFor(0.2);
      }
      if (launch == 2) {
        if (c.warning) {
          const auto lines = log.Lines();
          // Counts lines equal to the full text, so a warning that is repeated or worded
          // differently fails.
          EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.warning)), 1) << log.Dump();
        }
        EXPECT_EQ(grants, c.grants) << log.Dump();
      }
      if (launch == 3) {
        // By now the second start has finished the order, so the third has nothing to restore and
        // nothing to warn about.
        EXPECT_FALSE(log.ContainsPart("restoring")) << "nothing comes back: " << log.Dump();
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
      }
      // The handler is new at each start, so this counts the current start alone. It is told of a
      // restored grant at start 2 only: once for a paid order in a player's build, not at all for
      // a refused test order. A live purchase and an order already granted do not reach it.
      EXPECT_EQ(handler->skus.size(), launch == 2 && c.order == Order::Restored ? static_cast<std::size_t>(c.grants) : 0u)
          << "the features hear a restored grant, at the start it happens";
      if (launch >= 2) {
        EXPECT_TRUE(store->PendingReceipts().empty()) << "the order is finished";
      }
      // Disposed at the end of each pass, so that a manager from an earlier start cannot add to
      // the shared grant count later on.
      manager->Dispose();
    }
    // Checked again after the last start, where a late second grant would show.
    EXPECT_EQ(grants, c.grants);
  }
}

}  // namespace products_manager_tests::restored_orders
