/*
 * Checks that a bought product turns into a granted and shown reward, that product texts are
 * found, and that the purchase console commands print and edit the history. In the reward tests
 * Buy raises a purchase event, a real ShopPurchasesHandler looks the reward up in the fake
 * Catalogue, claims it from Rewards and passes the result to Popup, and the last two record what
 * they get. The command tests run lines through a real console and compare the captured log text
 * with the records held by a fake storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "features/shop/PurshaseCheats.h"
#include "features/shop/ShopPurchasesHandler.h"
#include "features/shop/tests/ShopTestWorld.h"
#include "tests/support/FakeLocalization.h"

namespace reward_grant_and_cheats_tests {

using namespace shop_test_world;
using ::testing::ElementsAre;

// Only the lookups by a single id work from boxes; the filters and list queries return empty
// results, so a reward reaches the handler only through WithId with one id.
class Catalogue final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return boxes.count(id) > 0; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    const auto found = boxes.find(id);
    // Hands out the pointer held in boxes, so code that scaled the reward in place would also
    // change later lookups.
    if (found != boxes.end()) return found->second;
    // A test counts this error and expects exactly one, so a second message for the same unknown
    // id would fail it.
    engine::Log::Error("no reward " + id);
    return nullptr;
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
  std::map<std::string, RewardContainerPtr> boxes;
};

// Remembers each claim: the amounts and the context.
class Rewards final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // The only overload that records. A grant made through one of the others leaves claims empty and
  // fails the tests that expect a claim.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args, const std::vector<CurrencyOpArgs>*,
                      bool silent) override {
    // Amounts, context and the silent flag go into one string, so a single comparison covers them
    // all, for example "Seeds 4-7 IAP Shop row_seeds_3_5 silent". The reward is dereferenced here
    // and must not be null.
    claims.push_back(fmt::format("{} {}-{} {} {} {} {}", reward->Id, reward->CountMin, reward->CountMax,
                                 engine::Enum::ToString(args.MechanicName), engine::Enum::ToString(args.MechanicDetail),
                                 args.ObjectName.value_or(""), silent ? "silent" : "shown"));
    // The node wraps the claimed reward, which gives the caller something to pass on to the popup.
    return std::make_shared<RewardNode>(reward);
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  engine::Event<const RewardContainerPtr&> received;
  std::vector<std::string> claims;
};

class Popup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return false; }
  // Stores the number of nodes for each call. The returned task is already complete, so a caller
  // that awaits it has no popup to wait for. The other overloads record nothing.
  engine::Task<> Show(RewardNodeList nodes) override {
    shown.push_back(nodes.size());
    return engine::CompletedTask();
  }
  engine::Task<> Show(RewardNodePtr) override { return engine::CompletedTask(); }
  engine::Task<> Show(std::optional<RewardContainerList>) override { return engine::CompletedTask(); }
  engine::Task<> Show(RewardContainerPtr) override { return engine::CompletedTask(); }
  std::vector<std::size_t> shown;
};

class Events final : public IProductsEvents {
 public:
  engine::Event<const ShopData&, const ProductPurchaseArgs&>& ProductBuyed() override { return bought; }
  engine::Event<const PurchaseDetails&>& OnPurchaseHappened() override { return happened; }
  engine::Event<const std::string&, double>& OnStorePurchaseCompleted() override { return storeBought; }
  engine::Event<const Analytics::Data::PurchaseIAPDetails&>& OnPurchase() override { return storePurchase; }
  // Raises the same event that ProductBuyed exposes, so subscribers run before this call returns
  // and a test can look at the claims right after buying.
  void ReceiveProduct(const ShopData& info, const ProductPurchaseArgs& args) override { bought.Raise(info, args); }
  engine::Event<const ShopData&, const ProductPurchaseArgs&> bought;
  engine::Event<const PurchaseDetails&> happened;
  engine::Event<const std::string&, double> storeBought;
  engine::Event<const Analytics::Data::PurchaseIAPDetails&> storePurchase;
};

class NotReadyRows final : public ShopDataProviderStub {
 public:
  bool IsReady() const override { return ready; }
  // Starts false, so a test can buy before the rows are ready and then flip it.
  bool ready = false;
};

class RewardGrantTest : public ::testing::Test {
 protected:
  // The handler already exists when this body runs, as members are built first. The catalogue is
  // filled before Initialize, so the handler never starts with an empty one.
  RewardGrantTest() {
    catalogue->boxes["seeds_3_5"] = ItemRewardFactory::CreateCurrency(EItemType::Seeds, 3, 5);
    catalogue->boxes["one_card"] = ItemRewardFactory::CreateCurrency(EItemType::Seeds, 1, 1);
    handler->Initialize();
  }
  // One test disposes the handler itself, so Dispose has to put up with a second call.
  ~RewardGrantTest() override { handler->Dispose(); }

  // The reward id travels in Args, while ID gets a "row_" prefix. That keeps the two apart in the
  // recorded claim, whose object name must be the product's ID and not the reward's.
  void Buy(const std::string& reward, float modifier) {
    ShopData product;
    product.ID = "row_" + reward;
    product.Args = reward;
    product.RewardModifier = modifier;
    ProductPurchaseArgs args;
    args.MechanicName = static_cast<std::int32_t>(EMechanicName::IAP);
    args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::Shop);
    events->ReceiveProduct(product, args);
  }

  testing_support::Harness harness;
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Popup> popup = std::make_shared<Popup>();
  std::shared_ptr<NotReadyRows> rows = std::make_shared<NotReadyRows>();
  std::shared_ptr<Events> events = std::make_shared<Events>();
  // Must stay declared below the fakes: members are built in declaration order, and this
  // initializer reads their pointers. Placed higher, it would use members that are not yet
  // constructed.
  std::shared_ptr<ShopPurchasesHandler> handler = std::make_shared<ShopPurchasesHandler>(
      LazyOf<IRewardController>(rewards), LazyOf<ILootboxDataProvider>(catalogue),
      engine::di::Lazy<engine::di::Optional<IRewardPopupController>>(
          [p = popup] { return engine::di::Optional<IRewardPopupController>(p); }),
      LazyOf<IShopDataProvider>(rows), LazyOf<IProductsEvents>(events));
};

TEST_F(RewardGrantTest, ABoughtRewardIsScaledDownToWholeItemsGrantedSilentlyAndShown) {
  Buy("seeds_3_5", 1.5f);
  EXPECT_TRUE(rewards->claims.empty()) << "nothing is granted before the shop's rows are ready";
  EXPECT_FALSE(handler->IsReady());
  rows->ready = true;
  // Gives the handler frames in which to notice that the rows have become ready.
  harness.RunFrames(2);
  ASSERT_TRUE(handler->IsReady());

  Buy("seeds_3_5", 1.5f);
  Buy("one_card", 0.5f);
  // Fractions are cut off: 3 x 1.5 = 4.5 gives 4, 5 x 1.5 = 7.5 gives 7, and 1 x 0.5 gives 0,
  // which is still claimed and shown. Two claims in all also prove that the purchase made before
  // the rows were ready is not replayed.
  EXPECT_THAT(rewards->claims, ElementsAre("Seeds 4-7 IAP Shop row_seeds_3_5 silent", "Seeds 0-0 IAP Shop row_one_card silent"));
  // Each purchase opens a show of its own with a single node.
  EXPECT_THAT(popup->shown, ElementsAre(1u, 1u));
  EXPECT_EQ(catalogue->boxes["seeds_3_5"]->CountMax, 5) << "the catalogue's reward is not touched";
}

TEST_F(RewardGrantTest, AProductWithoutAKnownRewardGrantsAndShowsNothing) {
  rows->ready = true;
  harness.RunFrames(2);
  Buy("", 1);
  // The capture starts after the purchase with an empty reward, so the single error counted below
  // belongs to the unknown id.
  engine::LogCapture log;
  Buy("no_such_reward", 1);
  EXPECT_TRUE(rewards->claims.empty());
  EXPECT_TRUE(popup->shown.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "the catalogue says it lacks the id";

  handler->Dispose();
  // This reward is known and the rows are ready, so only the disposal can explain the missing
  // claim.
  Buy("seeds_3_5", 1);
  EXPECT_TRUE(rewards->claims.empty()) << "disposed, it listens no more";
}

TEST(MonetizationTextsTest, ProductTextsAreReadByTheLowerCaseId) {
  auto texts = std::make_shared<FakeLocalization>();
  // The terms are keyed in lower case while the ids asked for below are mixed or upper case, so
  // "Offer_Gambler" has to be lowered before the key is put together.
  texts->terms[DeviceLanguage::English] = {{"Main/product.name.offer_gambler", "Gambler"},
                                            {"Main/product.desc.offer_gambler", "Dice!"},
                                            {"Main/title:error", "Error"}};
  MonetizationLocalizationProvider provider(texts);
  EXPECT_EQ(provider.GetProductNameLocalized("Offer_Gambler"), "Gambler");
  EXPECT_EQ(provider.GetProductDescLocalized("OFFER_GAMBLER"), "Dice!");
  EXPECT_EQ(provider.TitleErrorLocalized(), "Error");
}

// The purchase history commands, on the records the service locator reaches.
class PurchaseCheatsTest : public ::testing::Test {
 protected:
  // The cheats receive only the console, so the storage has to be bound and the locator installed
  // and resolved before a command runs.
  PurchaseCheatsTest() {
    container.Bind<IPurchasesStorage>().FromInstance(purchases);
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
  }
  ~PurchaseCheatsTest() override { container.Dispose(); }

  // The capture lives for one call, so the text holds only what this command logged. A line break
  // is added after each entry, which is why the expected texts end with one; a command that logs
  // nothing gives an empty string.
  std::string Run(const std::string& line) {
    engine::LogCapture log;
    console->Execute(line);
    std::string text;
    for (const auto& entry : log.Lines()) text += entry + "\n";
    return text;
  }
  static engine::DateTime At(int day, int hour) {
    return engine::DateTime(2026, 5, day, hour, 0, 0, 0, engine::DateTimeKind::Utc);
  }

  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  // Built from console, so it has to stay declared below it.
  PurshaseCheats cheats{console};
  engine::di::Container container;
};

TEST_F(PurchaseCheatsTest, TheHistoryIsPrintedByProductMostBoughtFirstAndNewestFirst) {
  EXPECT_EQ(Run("print_purchases"), "Нет сохраненных IAP покупок\n");
  EXPECT_EQ(Run("purchase_stats"), "Нет сохраненных покупок\n");
  purchases->history = {{"gems_small", At(1, 10)}, {"premium", At(2, 10)}, {"gems_small", At(3, 12)}, {"", At(4, 1)}};
  // The record with an empty product id is left out, hence 3 purchases from 4 records. The dates
  // of gems_small come out newest first although they were stored oldest first, and premium,
  // bought once, gets no list of all purchases.
  EXPECT_EQ(Run("print_purchases"),
            "=== ВСЕГО IAP ПОКУПОК: 3 ===\n"
            "\nProduct ID: gems_small\n"
            "  Количество покупок: 2\n"
            "  Последняя покупка: 2026-05-03 12:00:00\n"
            "  Все покупки:\n"
            "    - 2026-05-03 12:00:00\n"
            "    - 2026-05-01 10:00:00\n"
            "\nProduct ID: premium\n"
            "  Количество покупок: 1\n"
            "  Последняя покупка: 2026-05-02 10:00:00\n"
            "\n=== ИТОГО: 3 покупок ===\n");
  // The nameless record is skipped here too: 2 products, 3 purchases. With no totals stored, a
  // placeholder line stands in for the spending list.
  EXPECT_EQ(Run("purchase_stats"),
            "=== СТАТИСТИКА ПОКУПОК ===\n"
            "Всего уникальных продуктов: 2\n"
            "Всего покупок: 3\n"
            "\nПокупки по продуктам:\n"
            "  gems_small: 2 покупок\n"
            "  premium: 1 покупок\n"
            "\nПотрачено по типам валют:\n"
            "  Нет данных о потраченных средствах\n");
  purchases->totals[EItemType::IAP] = 9.98f;
  purchases->totals[EItemType::Ads] = 3;
  purchases->totals[EItemType::Seeds] = 40;
  // Fixes the order and number format of the lines right after the heading: 9.98 keeps its
  // decimals and 3 prints without any.
  EXPECT_NE(Run("purchase_stats").find("\nПотрачено по типам валют:\n  IAP: 9.98\n  Ads: 3\n"), std::string::npos);
  EXPECT_EQ(Run("purchase_count gems_small"),
            "=== ПОКУПКИ: gems_small ===\n"
            "Всего покупок: 2\n"
            "Последняя покупка: 2026-05-03 12:00:00\n"
            "\nВсе покупки:\n"
            "  - 2026-05-03 12:00:00\n"
            "  - 2026-05-01 10:00:00\n");
  // An id that no record carries gets a message of its own instead of a report with a count of 0.
  EXPECT_EQ(Run("purchase_count bucks"), "Покупок с productID 'bucks' не найдено\n");
}

TEST_F(PurchaseCheatsTest, TestPurchasesAreAddedAndTheHistoryCleared) {
  // The quoted pair reaches the command as an empty id. It must be refused without adding a
  // record, as the history size of 1 after the next command confirms.
  EXPECT_EQ(Run("purchase_add_test \"\""), "Необходимо указать productID\n");
  // A result of 0 from rfind with position 0 means "starts with". Only the beginning is compared,
  // as the text after it depends on when the test runs.
  EXPECT_EQ(Run("purchase_add_test gems_small").rfind("Добавлена тестовая покупка: gems_small в ", 0), 0u);
  ASSERT_EQ(purchases->history.size(), 1u);
  EXPECT_EQ(Run("purchase_clear"), "Очищено покупок: 1\n");
  EXPECT_TRUE(purchases->history.empty());
}

}  // namespace reward_grant_and_cheats_tests
