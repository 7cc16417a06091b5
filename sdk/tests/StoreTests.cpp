#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Tasks.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace store_tests {

using namespace sdk::store;

LocalStoreSettings Catalogue() {
  return LocalStoreSettings::FromJson(
      nlohmann::json::parse(R"({"paymentMethod":"RuStore","premiumKind":"Subscription"})"),
      nlohmann::json::parse(R"({"products":{
        "gems_small":{"title":"Small gems","price":0.99,"isoCode":"USD","display":"$0.99"},
        "premium_month":{"title":"Premium","price":299,"isoCode":"RUB","display":"299\u00a0₽","kind":"Subscription","subscriptionDays":30}
      }})"));
}

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Boot(); }

  std::unique_ptr<LocalPaymentChannel> ReadyChannel(LocalStoreSettings settings = Catalogue()) {
    auto channel = std::make_unique<LocalPaymentChannel>(std::move(settings));
    channel->Initialize();
    h.RunUntil([&] { return channel->IsReady(); }, 600);
    return channel;
  }

  engine::TestDataFolder data;
  testing_support::Harness h;
};

TEST_F(LocalStoreTest, IsNotDefinedAndPricelessUntilTheStoreAnswered) {
  LocalPaymentChannel channel(Catalogue());
  channel.Initialize();
  EXPECT_FALSE(channel.IsReady());
  EXPECT_EQ(channel.CurrentPaymentMethod(), EPaymentMethod::NotDefined);
  EXPECT_EQ(channel.GetLocalizedPrice("gems_small", ProductKind::Consumable), "");
  EXPECT_EQ(channel.PremiumProductKind(), PremiumKind::Subscription);
  h.RunFor(0.3);
  ASSERT_TRUE(channel.IsReady());
  EXPECT_EQ(channel.CurrentPaymentMethod(), EPaymentMethod::RuStore);
  EXPECT_EQ(channel.GetLocalizedPrice("premium_month", ProductKind::Subscription), "299\u00a0₽");
  EXPECT_EQ(channel.GetLocalizedPriceValue("gems_small"), 0.99);
  EXPECT_EQ(channel.IsoCurrencyCode("premium_month"), "RUB");
  EXPECT_EQ(channel.GetLocalizedPrice("missing", ProductKind::Consumable), "");
}

TEST_F(LocalStoreTest, PurchaseReportsSuccessOnlyAfterTheConfirmedPaymentCompleted) {
  auto channel = ReadyChannel();
  std::optional<engine::TaskCompletionSource<PurchaseAnswer>> asked;
  std::string askedFor;
  channel->SetConfirmationHook([&](const StoreProduct& p) {
    askedFor = p.title + " for " + p.displayPrice;
    asked.emplace();
    return asked->Task();
  });
  std::vector<std::string> completed;
  channel->OnStorePurchaseCompleted.Subscribe([&](const std::string& id, double price) {
    completed.push_back(id + " " + std::to_string(price).substr(0, 4));
  });

  auto purchase = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
  h.RunFor(1.0);
  ASSERT_TRUE(asked.has_value()) << "the player is asked after the store's latency";
  EXPECT_EQ(askedFor, "Small gems for $0.99");
  EXPECT_FALSE(purchase.IsCompleted()) << "no answer before the player confirmed";
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(channel->PendingReceipts().empty());

  asked->TrySetResult(PurchaseAnswer::Approve);
  ASSERT_TRUE(purchase.IsCompleted());
  const auto& r = purchase.Result();
  EXPECT_EQ(r.Status, PurchaseStatus::Purchased);
  EXPECT_EQ(r.OrderId, "LOCAL-1");
  EXPECT_TRUE(r.IsSandbox);
  EXPECT_EQ(r.Revenue, "0.99");
  EXPECT_EQ(r.IsoCurrency, "USD");
  EXPECT_FALSE(r.Subscription.has_value());
  EXPECT_EQ(completed, std::vector<std::string>{"gems_small 0.99"});
  EXPECT_EQ(channel->PendingReceipts(), std::vector<std::string>{r.TransactionId}) << "kept until confirmed";

  channel->ConfirmPurchase(r.TransactionId);
  EXPECT_TRUE(channel->PendingReceipts().empty());
}

TEST_F(LocalStoreTest, RefusedAnswersAndUnavailablePurchasesNeverReportSuccess) {
  struct Case {
    const char* answer;
    PurchaseStatus status;
  };
  for (const auto& c : {Case{"cancel", PurchaseStatus::Cancelled}, Case{"fail", PurchaseStatus::Failed},
                        Case{"pending", PurchaseStatus::Pending}}) {
    SCOPED_TRACE(c.answer);
    auto settings = Catalogue();
    settings.autoAnswer = *ParsePurchaseAnswer(c.answer);
    auto channel = ReadyChannel(settings);
    int completed = 0;
    channel->OnStorePurchaseCompleted.Subscribe([&](const std::string&, double) { ++completed; });
    auto purchase = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
    h.RunFor(0.5);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_EQ(purchase.Result().Status, c.status);
    EXPECT_TRUE(purchase.Result().OrderId.empty());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(channel->PendingReceipts().empty());
  }

  LocalPaymentChannel notReady(Catalogue());
  auto early = notReady.PurchaseAsync("gems_small", ProductKind::Consumable);
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_EQ(early.Result().Status, PurchaseStatus::Failed);

  auto channel = ReadyChannel();
  EXPECT_EQ(channel->PurchaseAsync("nope", ProductKind::Consumable).Result().Status, PurchaseStatus::Failed);
  auto first = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
  auto second = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
  ASSERT_TRUE(second.IsCompleted()) << "one purchase at a time";
  EXPECT_EQ(second.Result().Status, PurchaseStatus::Failed);
  h.RunFor(0.5);
  EXPECT_EQ(first.Result().Status, PurchaseStatus::Purchased);

  channel->SetConfirmationHook([](const StoreProduct&) -> engine::Task<PurchaseAnswer> {
    return engine::Task<PurchaseAnswer>::FromException(engine::InvalidOperation("dialog failed"));
  });
  auto broken = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
  h.RunFor(0.5);
  ASSERT_TRUE(broken.IsSucceeded()) << "a store outcome is a result, never an error";
  EXPECT_EQ(broken.Result().Status, PurchaseStatus::Failed);
  EXPECT_EQ(broken.Result().Error, "dialog failed");
  EXPECT_EQ(channel->PurchaseAsync("gems_small", ProductKind::Consumable).IsCompleted(), false)
      << "the channel is free for the next purchase";
}

TEST_F(LocalStoreTest, HeadlessApprovalIsLoggedAndSubscriptionsEndAfterTheirDays) {
  auto channel = ReadyChannel();
  engine::LogCapture capture;
  engine::DateTime completedAt;
  channel->OnStorePurchaseCompleted.Subscribe(
      [&](const std::string&, double) { completedAt = engine::Clock::UtcNow(); });
  auto purchase = channel->PurchaseAsync("premium_month", ProductKind::Subscription);
  h.RunFor(0.5);
  ASSERT_TRUE(purchase.IsCompleted());
  EXPECT_TRUE(capture.Contains("[sdk.Store] Buy Premium for 299\u00a0₽? answered approve"))
      << capture.Dump();
  const auto& sub = purchase.Result().Subscription;
  ASSERT_TRUE(sub.has_value());
  EXPECT_EQ(sub->PeriodEndUtc, completedAt + engine::TimeSpan::FromDays(30));
  EXPECT_EQ(sub->Remaining, engine::TimeSpan::FromDays(30));
  EXPECT_TRUE(sub->AutoRenewing);
  EXPECT_EQ(sub->Sku, "premium_month");
}

TEST_F(LocalStoreTest, UnconfirmedPurchasesAreRestoredAtTheNextStartAndOrderIdsKeepCounting) {
  std::string confirmedTransaction;
  {
    auto channel = ReadyChannel();
    auto a = channel->PurchaseAsync("gems_small", ProductKind::Consumable);
    h.RunFor(0.5);
    auto b = channel->PurchaseAsync("premium_month", ProductKind::Subscription);
    h.RunFor(0.5);
    channel->ConfirmPurchase(a.Result().TransactionId);
  }
  LocalPaymentChannel next(Catalogue());
  std::vector<std::string> restored;
  next.OnPurchaseRestored.Subscribe([&](const std::string& product, const std::string& order, bool sandbox) {
    restored.push_back(product + " " + order + (sandbox ? " sandbox" : ""));
  });
  next.Initialize();
  h.RunFor(0.3);
  EXPECT_EQ(restored, std::vector<std::string>{"premium_month LOCAL-2 sandbox"}) << "the simulated store's orders are test orders";
  auto c = next.PurchaseAsync("gems_small", ProductKind::Consumable);
  h.RunFor(0.5);
  EXPECT_EQ(c.Result().OrderId, "LOCAL-3");
}

// Stored receipts that cannot be read are dropped with one warning each and never restored; the readable
// ones are restored with their test mark (a receipt without one counts as a test order).
TEST_F(LocalStoreTest, UnreadableReceiptsAreDroppedWithAWarningAndTheRestAreRestored) {
  const struct {
    const char* name;
    const char* receipts;
    std::vector<std::string> restored;
    std::size_t warnings;
  } cases[] = {
      {"a list of good and bad receipts",
       R"([{"orderId":"LOCAL-1","productId":"gems_small","sandbox":false}, 7, {"orderId":"LOCAL-2"},
           {"orderId":"","productId":"gems_small"}, {"orderId":"LOCAL-3","productId":["x"]},
           {"orderId":"LOCAL-4","productId":"premium_month"}])",
       {"gems_small LOCAL-1 real", "premium_month LOCAL-4 sandbox"}, 4},
      {"no list at all", R"("garbage")", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sdk::LocalStore("store").TrySave(nlohmann::json::parse(std::string(R"({"nextOrder":5,"receipts":)") + c.receipts + "}"));
    engine::LogCapture log;
    std::vector<std::string> restored;
    {
      LocalPaymentChannel channel(Catalogue());
      channel.OnPurchaseRestored.Subscribe([&](const std::string& product, const std::string& order, bool sandbox) {
        restored.push_back(product + " " + order + (sandbox ? " sandbox" : " real"));
      });
      channel.Initialize();
      h.RunFor(0.3);
      EXPECT_EQ(restored, c.restored);
      EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << log.Dump();
      EXPECT_TRUE(c.warnings == 0 || log.ContainsPart("dropping the unreadable receipt")) << log.Dump();
      EXPECT_EQ(channel.PendingReceipts().size(), c.restored.size()) << "only the readable receipts stay";
    }
    LocalPaymentChannel again(Catalogue());
    restored.clear();
    log.Clear();
    again.OnPurchaseRestored.Subscribe([&](const std::string& product, const std::string& order, bool sandbox) {
      restored.push_back(product + " " + order + (sandbox ? " sandbox" : " real"));
    });
    again.Initialize();
    h.RunFor(0.3);
    EXPECT_EQ(restored, c.restored) << "unconfirmed readable receipts come back; the dropped ones do not";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
  }
}

TEST(FakeStoreTest, ScriptedAndHeldPurchases) {
  testing_support::Harness h;
  h.Boot();
  FakePaymentChannel fake;
  PurchaseResult cancelled;
  cancelled.Status = PurchaseStatus::Cancelled;
  fake.Script("p", cancelled);
  EXPECT_EQ(fake.PurchaseAsync("p", ProductKind::Consumable).Result().Status, PurchaseStatus::Cancelled);
  EXPECT_EQ(fake.PurchaseAsync("p", ProductKind::Consumable).Result().Status, PurchaseStatus::Purchased);
  fake.holdPurchases = true;
  auto held = fake.PurchaseAsync("q", ProductKind::Consumable);
  EXPECT_FALSE(held.IsCompleted());
  PurchaseResult ok;
  ok.Status = PurchaseStatus::Purchased;
  ok.ProductId = "q";
  EXPECT_TRUE(fake.CompleteHeld(ok));
  EXPECT_EQ(held.Result().ProductId, "q");
  EXPECT_EQ(fake.purchases, (std::vector<std::string>{"p", "p", "q"}));
  fake.ready = false;
  EXPECT_EQ(fake.CurrentPaymentMethod(), EPaymentMethod::NotDefined);
}


TEST(StoreSettingsTest, ShippedSettingsGiveAPricedCatalogue) {
  // The source tree's settings: the test binary has no data folder beside it.
  const auto folder = testing_support::ShippedDataFolder() + "/settings";
  auto settings = sdk::SdkSettings::LoadFrom(folder);
  auto store = LocalStoreSettings::FromSettings(*settings, folder);
  EXPECT_EQ(store.paymentMethod, EPaymentMethod::StorePurchasing);
  EXPECT_EQ(store.autoAnswer, PurchaseAnswer::Approve);
  ASSERT_FALSE(store.catalogue.empty());
  for (const auto& p : store.catalogue) {
    SCOPED_TRACE(p.productId);
    EXPECT_GT(p.price, 0);
    EXPECT_FALSE(p.displayPrice.empty());
    EXPECT_EQ(p.isoCode.size(), 3u);
    EXPECT_EQ(p.kind == ProductKind::Subscription, p.subscriptionDays > 0);
  }
}

}  // namespace store_tests
