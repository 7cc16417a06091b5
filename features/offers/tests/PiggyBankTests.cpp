/*
 * Drives the piggy bank services against a fake config table, fake conditions, and recording
 * reward and product doubles. The fixture builds the services in dependency order around one
 * shared storage; a test then sets which conditions hold, feeds currency gains or purchase
 * attempts, and reads the results from the storage and the doubles. Gains go through the
 * accumulator into the stored amount, which the purchase controller checks against the milestones
 * before it asks the product double, and the test supplies the answer itself. Work tied to save
 * passes happens when the test calls Pass after Start. The last tests run the console commands
 * over the same services.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/EItemType.h"
#include "core/RewardContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "core/ServiceLocator.h"
#include "startup/foundation/GameConfigSO.h"
#include "engine/rx/Subject.h"
#include "features/offers/piggybank/EMilestoneState.h"
#include "features/offers/piggybank/PiggyBankAccumulatorController.h"
#include "features/offers/piggybank/PiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/PiggyBankCheats.h"
#include "features/offers/piggybank/PiggyBankData.h"
#include "features/offers/piggybank/PiggyBankDataProvider.h"
#include "features/offers/piggybank/PiggyBankDiscountController.h"
#include "features/offers/piggybank/PiggyBankModel.h"
#include "features/offers/piggybank/PiggyBankPurchaseController.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "features/offers/tests/OffersTestDoubles.h"
#include "features/shop/IProductsManager.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/ModelType.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace piggy_bank_tests {

using ::testing::ElementsAre;
using Conditions = offers_test_doubles::HeldConditions;
using offers_test_doubles::SavePasses;

// Keeps every claim as "TYPE amount" with its context.
class Rewards final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // Records the claim in three parallel vectors, so index 0 of each describes the same call. The
  // null result means a caller under test has to cope without a reward node. The list and string
  // overloads below record nothing, so a payment made through them would show up as an empty
  // claims list.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args, const std::vector<CurrencyOpArgs>*,
                      bool silent) override {
    claims.push_back(engine::Enum::ToString(reward->ItemType) + " " + std::to_string(reward->CountMin));
    contexts.push_back(args);
    silents.push_back(silent);
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  engine::Event<const RewardContainerPtr&> received;
  std::vector<std::string> claims;
  std::vector<CurrencyOpArgs> contexts;
  std::vector<bool> silents;
};

// Holds each purchase until the test answers it.
class Products final : public IProductsManager {
 public:
  // Stores the arguments, callback included, without calling back, which leaves the purchase in
  // flight for as long as the test wants.
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override { asked.push_back({info, args}); }
  // An answered entry stays in the list, so a later purchase has to be answered by its own index.
  // An index past the end throws instead of passing silently.
  void Answer(bool success, std::size_t index = 0) { asked.at(index).second.OnPurchase(success); }
  std::vector<std::pair<ShopData, ProductPurchaseArgs>> asked;
};

// The lambda holds its own shared_ptr, so the lazy value resolves to the object passed at this
// moment. Assigning a new object to the fixture member later does not reach services that were
// already built.
template <class T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> object) {
  return engine::di::Lazy<T>([object] { return object; });
}

// Derives the row's other ids from the offer id: "piggy" gives "piggy_sku", the discount condition
// "piggy_sale" and the discount product "piggy_sale_sku". Tests switch the discount on by holding
// that condition id.
PiggyBankData Row(std::string id, std::string open, int m1 = 20000, int m2 = 60000, float coef = 0.1f) {
  PiggyBankData row;
  // The parameter is moved from here, so the lines below have to read row.OfferID and not id.
  row.OfferID = std::move(id);
  row.OpenConditionId = std::move(open);
  row.Sku = row.OfferID + "_sku";
  row.DiscountConditionId = row.OfferID + "_sale";
  row.DiscountSku = row.OfferID + "_sale_sku";
  row.DiscountDisplayValue = "-40%";
  row.Currency = "RUB";
  row.CurrencyCoef = coef;
  row.Milestone1 = m1;
  row.Milestone2 = m2;
  return row;
}

// The piggy bank's services over rows the test sets, with the game ready at once.
class PiggyWorld : public ::testing::Test {
 protected:
  // Rebuilds every service from the fixture's current doubles and storage. The order matters: data
  // feeds availability, availability feeds the accumulator and discount, and discount feeds
  // purchase. A test that wants a different storage has to assign it before calling this.
  void Make(std::vector<PiggyBankData> table) {
    rows = std::make_shared<std::vector<PiggyBankData>>(std::move(table));
    // The config double shares ownership of the same vector that rows points to, so a test can
    // read the table through rows after it was handed over.
    configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::PiggyBank, std::shared_ptr<const void>(rows));
    data = std::make_shared<PiggyBankDataProvider>(configs);
    availability = std::make_shared<PiggyBankAvailabilityProvider>(data, conditions, saves, LazyOf<IHudState>(hud));
    accumulator = std::make_shared<PiggyBankAccumulatorController>(LazyOf<IPiggyBankAvailabilityProvider>(availability),
                                                                   storage, data,
                                                                   LazyOf<IPlayerDataStorageController>(saves),
                                                                   LazyOf<IHudState>(hud));
    discount = std::make_shared<PiggyBankDiscountController>(storage, availability, conditions, saves,
                                                             LazyOf<IHudState>(hud));
    purchase = std::make_shared<PiggyBankPurchaseController>(data, storage, discount, LazyOf<IRewardController>(rewards),
                                                             LazyOf<IProductsManager>(products));
    // Gives the storage a fresh, empty model, so a repeated call starts without the records of the
    // earlier one.
    storage->SetData(ModelObject::Of(std::make_shared<PiggyBankModel>()));
  }
  // Marks the HUD ready before initializing the services, then runs two frames. Tests that call
  // the controllers directly leave this out; those that depend on save passes need it first.
  void Start() {
    hud->ready = true;
    availability->Initialize();
    accumulator->Initialize();
    discount->Initialize();
    harness.RunFrames(2);
  }
  // The null checks cover a test that never called Make. Dispose is also reached for services that
  // were never initialized, and for an accumulator that the gains test has already disposed, so it
  // has to tolerate both.
  void TearDown() override {
    if (accumulator) accumulator->Dispose();
    if (availability) availability->Dispose();
    if (discount) discount->Dispose();
  }
  // Arguments for a gain whose source counts towards the piggy bank, unlike a purchase, an ad or
  // the shop.
  static CurrencyOpArgs Quest() {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Quest;
    return args;
  }

  testing_support::Harness harness{0.1};
  std::shared_ptr<std::vector<PiggyBankData>> rows;
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<SavePasses> saves = std::make_shared<SavePasses>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<PiggyBankStorage> storage = std::make_shared<PiggyBankStorage>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Products> products = std::make_shared<Products>();
  std::shared_ptr<PiggyBankDataProvider> data;
  std::shared_ptr<PiggyBankAvailabilityProvider> availability;
  std::shared_ptr<PiggyBankAccumulatorController> accumulator;
  std::shared_ptr<PiggyBankDiscountController> discount;
  std::shared_ptr<PiggyBankPurchaseController> purchase;
};

// Table order decides, not the order of the conditions. "late" fails because d2 is not held,
// "blank" is passed over, and "mid" wins before "early" is considered. Claiming does not move the
// choice on to "early"; the row stays current, so code that must ignore bought offers has to check
// the claim separately.
TEST_F(PiggyWorld, TheCurrentRowIsTheFirstWhoseOpenConditionHoldsAndABoughtOneStaysCurrent) {
  Make({Row("late", "d2"), Row("blank", ""), Row("mid", "d1"), Row("early", "d0")});
  // The empty id is put among the held ones, so "blank" is not ruled out merely by being absent
  // from this set.
  conditions->held = {"d0", "d1", ""};
  const PiggyBankData* row = nullptr;
  ASSERT_TRUE(availability->IsFeatureAvailable(row));
  EXPECT_EQ(row->OfferID, "mid") << "the earlier of two satisfied rows; an empty condition id is never current";
  storage->SetClaimed("mid");
  ASSERT_TRUE(availability->IsFeatureAvailable(row));
  EXPECT_EQ(row->OfferID, "mid");
  conditions->held.clear();
  EXPECT_FALSE(availability->IsFeatureAvailable(row));
}

// Compares addresses, not contents, so a lookup that returned a pointer to a copy would fail. Both
// routes must give element 1 of the table, and the pointers are therefore good only while that
// table lives.
TEST_F(PiggyWorld, LookupsHandOutTheTablesOwnRowsInsteadOfCopies) {
  Make({Row("late", "d2"), Row("mid", "d1")});
  conditions->held = {"d1"};
  const std::vector<PiggyBankData>* table = nullptr;
  ASSERT_TRUE(data->TryGetPiggyBankData(table));
  const PiggyBankData* current = nullptr;
  ASSERT_TRUE(availability->IsFeatureAvailable(current));
  const PiggyBankData* byId = nullptr;
  ASSERT_TRUE(data->TryGetPiggyBankDataByOfferId("mid", byId));
  EXPECT_EQ(current, &(*table)[1]);
  EXPECT_EQ(byId, &(*table)[1]);
  EXPECT_FALSE(data->TryGetPiggyBankDataByOfferId("none", byId));
  // A failed lookup has to null the out pointer, which still held the "mid" row from the call
  // before. Otherwise a caller that skipped the result check would go on using a stale row.
  EXPECT_EQ(byId, nullptr);
  conditions->held.clear();
  EXPECT_FALSE(availability->IsFeatureAvailable(current));
  EXPECT_EQ(current, nullptr);
}

// The pass before the condition holds announces nothing, the first pass after it announces once,
// and the next pass adds nothing because the feature was already available.
TEST_F(PiggyWorld, BecomingAvailableIsAnnouncedOnceAtTheNextSavePass) {
  Make({Row("piggy", "open")});
  int announced = 0;
  availability->OnFeatureBecomeAvailable().Subscribe([&] { ++announced; });
  Start();
  saves->Pass();
  EXPECT_EQ(announced, 0);
  conditions->held = {"open"};
  EXPECT_EQ(announced, 0) << "nothing between save passes";
  saves->Pass();
  saves->Pass();
  EXPECT_EQ(announced, 1);
}

TEST_F(PiggyWorld, AnEmptyTableLogsOnEveryQueryAndKeepsTheFeatureHidden) {
  Make({});
  engine::LogCapture log;
  const PiggyBankData* row = nullptr;
  EXPECT_FALSE(availability->IsFeatureAvailable(row));
  EXPECT_FALSE(availability->IsFeatureAvailable(row));
  EXPECT_EQ(log.Count("[PiggyBankDataProvider]: PiggyBankData list is null or empty"), 2u);
  EXPECT_FALSE(accumulator->IsFirstMilestoneReached());
  // Two direct queries plus the one made inside IsFirstMilestoneReached give three requests. An
  // empty table is thus not cached, so rows that arrive later can still be picked up.
  EXPECT_EQ(configs->asked.size(), 3u) << "an empty answer is asked for again at each query";
}

// Follows which calls create a record, which publish a change and which do neither. The amounts
// add up to 5 + 7 = 12 even though the second call names another currency, because the currency is
// fixed by the first call and no conversion takes place.
TEST_F(PiggyWorld, TheStorageWritesRecordsOnlyWhenAskedAndKeepsTheFirstCurrency) {
  Make({Row("piggy", "open")});
  std::vector<std::string> published;
  storage->OnChanged().Subscribe([&](const PiggyBankOfferSave& r) { published.push_back(r.OfferId); });
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 0);
  EXPECT_FALSE(storage->IsDiscountPopupPendingShow("piggy"));
  storage->ClearDiscountPopupPendingShow("piggy");
  EXPECT_TRUE(storage->CurrentModel()->OfferSaves.empty()) << "readers and a clear without a record create none";
  EXPECT_TRUE(published.empty());

  storage->AddAccumulatedAmount("piggy", 5, "RUB");
  storage->AddAccumulatedAmount("piggy", 7, "USD");
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 12);
  EXPECT_EQ(storage->CurrentModel()->OfferSaves.at(0).Currency, "RUB");
  // One call both activates the discount and marks its popup as pending, yet publishes a single
  // change. Clearing the popup later leaves the activation in place.
  storage->SetDiscountActivated("piggy");
  EXPECT_TRUE(storage->IsDiscountPopupPendingShow("piggy"));
  storage->ClearDiscountPopupPendingShow("piggy");
  storage->ClearDiscountPopupPendingShow("piggy");
  EXPECT_FALSE(storage->IsDiscountPopupPendingShow("piggy"));
  EXPECT_TRUE(storage->IsDiscountActivated("piggy"));
  // The four entries are the two additions, the activation and the first clear. Publishing on the
  // second clear would add a fifth.
  EXPECT_THAT(published, ElementsAre("piggy", "piggy", "piggy", "piggy")) << "the second clear changes nothing";

  // A loaded model republishes each record in order.
  auto loaded = std::make_shared<PiggyBankModel>();
  loaded->OfferSaves.resize(2);
  loaded->OfferSaves[0].OfferId = "a";
  loaded->OfferSaves[1].OfferId = "b";
  published.clear();
  // The subscription made at the top belongs to the storage and not to the model, so it survives
  // the swap and receives the loaded records.
  storage->SetData(ModelObject::Of(loaded));
  EXPECT_THAT(published, ElementsAre("a", "b"));
}

// Only the day is stored, so the time of the first opening is lost after the first call: that call
// returns 17:45:10, and a call three hours later returns 00:00 of the same date. Callers must not
// expect the two results to be equal.
TEST_F(PiggyWorld, TheFirstUseDateIsTheMomentOnceThenThatDayAtMidnight) {
  Make({Row("piggy", "open")});
  const engine::DateTime now(2026, 12, 31, 17, 45, 10, 0, engine::DateTimeKind::Utc);
  // An empty offer id gets the passed moment back but leaves no record behind.
  EXPECT_EQ(storage->GetOrSetFirstOpenedUtc("", now), now);
  EXPECT_TRUE(storage->CurrentModel()->OfferSaves.empty());
  EXPECT_EQ(storage->GetOrSetFirstOpenedUtc("piggy", now), now);
  EXPECT_EQ(storage->CurrentModel()->OfferSaves.at(0).FirstOpenedUtcDate, "2026-12-31");
  const engine::DateTime later = storage->GetOrSetFirstOpenedUtc("piggy", now + engine::TimeSpan::FromHours(3));
  EXPECT_EQ(later, engine::DateTime(2026, 12, 31, 0, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(later.Kind(), engine::DateTimeKind::Utc);
  engine::DateTime read;
  EXPECT_TRUE(storage->TryGetFirstOpenedUtc("piggy", read));
  EXPECT_EQ(read, later);
  storage->CurrentModel()->OfferSaves.at(0).FirstOpenedUtcDate = "31.12.2026";
  EXPECT_FALSE(storage->TryGetFirstOpenedUtc("piggy", read)) << "an unparsable date counts as unset";
  // With the stored text unreadable, the call behaves like a first opening again and returns the
  // full moment instead of midnight.
  EXPECT_EQ(storage->GetOrSetFirstOpenedUtc("piggy", now), now);
}

// One gain and its expected outcome. A before of 0 leaves the storage without a record, and an
// empty from leaves the argument's From untouched, so those cases also cover the unset state.
struct GainCase {
  const char* name;
  float coef;
  int before;
  EItemType type;
  int amount;
  EMechanicName mechanic;
  const char* from;
  const char* currency;
  int after;
  std::vector<int> announced;  // 1 and 2 for the milestones, in order
};

// The added share is amount times coefficient, rounded down: 6 at 0.15 is 0.9 and adds 0, while 7
// is 1.05 and adds 1. The sum is capped at the second milestone, so 950 + 200 stops at 1000. A
// mark is announced only when this gain reaches it, which is why 950 yields just the second, 400 +
// 100 lands exactly on 500 and counts, and an already full bank yields none.
TEST_F(PiggyWorld, GainsFillTheCurrentPiggyBankBySourceAndCurrency) {
  const std::vector<GainCase> cases = {
      {"a share that floors to nothing", 0.15f, 0, EItemType::RUB, 6, EMechanicName::Quest, "", "RUB", 0, {}},
      {"the smallest share that counts", 0.15f, 0, EItemType::RUB, 7, EMechanicName::Quest, "", "RUB", 1, {}},
      {"capped at the full mark", 1.0f, 950, EItemType::RUB, 200, EMechanicName::Quest, "", "RUB", 1000, {2}},
      {"both marks at once", 1.0f, 0, EItemType::RUB, 5000, EMechanicName::Quest, "", "RUB", 1000, {1, 2}},
      {"the first mark", 1.0f, 400, EItemType::RUB, 100, EMechanicName::Map, "", "RUB", 500, {1}},
      {"a full piggy bank", 1.0f, 1000, EItemType::RUB, 50, EMechanicName::Quest, "", "RUB", 1000, {}},
      {"a shop in the text", 1.0f, 0, EItemType::RUB, 50, EMechanicName::Quest, "daily_shopping_bonus", "RUB", 0, {}},
      {"a purchase", 1.0f, 0, EItemType::RUB, 50, EMechanicName::IAP, "", "RUB", 0, {}},
      {"an ad", 1.0f, 0, EItemType::RUB, 50, EMechanicName::Ad, "", "RUB", 0, {}},
      {"the shop", 1.0f, 0, EItemType::RUB, 50, EMechanicName::Shop, "", "RUB", 0, {}},
      {"a currency in other letters", 1.0f, 0, EItemType::RUB, 50, EMechanicName::Quest, "", "rub", 0, {}},
      {"another currency", 1.0f, 0, EItemType::USD, 50, EMechanicName::Quest, "", "RUB", 0, {}},
      {"nothing gained", 1.0f, 0, EItemType::RUB, 0, EMechanicName::Quest, "", "RUB", 0, {}},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.name);
    PiggyBankData row = Row("piggy", "open", 500, 1000, c.coef);
    row.Currency = c.currency;
    // Replaced before Make, because the controllers built there keep the storage of that moment.
    // Replacing it afterwards would leave them writing to one storage while the checks read
    // another.
    storage = std::make_shared<PiggyBankStorage>();
    Make({row});
    conditions->held = {"open"};
    // Written straight to the storage before anything subscribes, so the starting amount cannot
    // appear among the announcements.
    if (c.before) storage->SetAccumulatedAmount("piggy", c.before);
    std::vector<int> announced;
    accumulator->OnMilestone1Reached().Subscribe([&] { announced.push_back(1); });
    accumulator->OnMilestone2Reached().Subscribe([&] { announced.push_back(2); });
    CurrencyOpArgs args;
    args.MechanicName = c.mechanic;
    // The text is matched by content: "daily_shopping_bonus" blocks the gain because it contains
    // "shop", although the mechanic is Quest.
    if (*c.from) args.From = c.from;
    accumulator->OnCurrencyAdded(c.type, c.amount, args);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), c.after);
    EXPECT_EQ(announced, c.announced);
    // The next Make overwrites this pointer and TearDown reaches only the last accumulator, so
    // each case has to dispose its own. The subscribers also refer to the announced vector, which
    // ends with this iteration.
    accumulator->Dispose();
  }
}

// A gain of 1000 at 0.1 stores 100 and creates the record with its currency. Reaching exactly 500
// already moves the state on to the second milestone, and an id without a row gives state 0. After
// the claim the same gain leaves the amount at 500.
TEST_F(PiggyWorld, GainsArriveThroughTheEconomyOnceTheGameIsReadyAndNeverForAClaimedPiggyBank) {
  Make({Row("piggy", "open", 500, 1000, 0.1f)});
  conditions->held = {"open"};
  accumulator->OnCurrencyAdded(EItemType::RUB, 1000, Quest());
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 100);
  EXPECT_EQ(storage->CurrentModel()->OfferSaves.at(0).Currency, "RUB");
  EXPECT_EQ(accumulator->GetMilestoneState("piggy"), static_cast<int>(EMilestoneState::GoingToMilestone1));
  storage->SetAccumulatedAmount("piggy", 500);
  EXPECT_EQ(accumulator->GetMilestoneState("piggy"), static_cast<int>(EMilestoneState::GoingToMilestone2));
  EXPECT_TRUE(accumulator->IsFirstMilestoneReached());
  EXPECT_FALSE(accumulator->IsLastMilestoneReached());
  EXPECT_EQ(accumulator->GetMilestoneState("unknown"), 0);
  storage->SetClaimed("piggy");
  accumulator->OnCurrencyAdded(EItemType::RUB, 1000, Quest());
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 500);
  EXPECT_TRUE(accumulator->IsFirstMilestoneReached()) << "the milestones do not look at the claim";
}

// An amount of 499 stops the purchase one short of the milestone, and 700 lets it through under
// the regular product. Once the sale condition holds, the purchase itself activates the discount,
// so no save pass is needed for the buyer to get the discounted product.
TEST_F(PiggyWorld, ThePurchaseSellsFromTheFirstMilestoneUnderTheDiscountProductOnceOn) {
  Make({Row("piggy", "open", 500, 1000)});
  conditions->held = {"open"};
  storage->SetAccumulatedAmount("piggy", 499);
  purchase->TryPurchasePiggyBank("piggy", nullptr);
  EXPECT_TRUE(products->asked.empty()) << "below the first milestone";

  storage->SetAccumulatedAmount("piggy", 700);
  std::vector<std::string> activated;
  discount->OnDiscountFirstActivated().Subscribe([&](const std::string& id) { activated.push_back(id); });
  purchase->TryPurchasePiggyBank("piggy", nullptr);
  ASSERT_EQ(products->asked.size(), 1u);
  EXPECT_EQ(products->asked[0].first.ID, "piggy");
  EXPECT_EQ(products->asked[0].first.Sku, "piggy_sku");
  products->asked.clear();
  // The first purchase is still unanswered, and a controller allows only one in flight for each
  // piggy bank. A new controller starts without that pending entry, so the next attempt can reach
  // the product double.
  purchase = std::make_shared<PiggyBankPurchaseController>(data, storage, discount, LazyOf<IRewardController>(rewards),
                                                           LazyOf<IProductsManager>(products));

  conditions->held.insert("piggy_sale");
  purchase->TryPurchasePiggyBank("piggy", nullptr);
  ASSERT_EQ(products->asked.size(), 1u);
  const auto& [record, args] = products->asked[0];
  // The record id gets the "_Discount" suffix together with the discount product, while WindowId
  // keeps the plain offer id.
  EXPECT_EQ(record.ID, "piggy_Discount");
  EXPECT_EQ(record.Sku, "piggy_sale_sku");
  EXPECT_EQ(record.PriceCurrency, EItemType::IAP);
  EXPECT_EQ(record.ProductCurrency, EItemType::IAP);
  EXPECT_EQ(args.PurchaseFrom, "PiggyBank");
  EXPECT_EQ(args.WindowId, "piggy");
  EXPECT_EQ(args.MechanicName, static_cast<int>(EMechanicName::IAP));
  EXPECT_EQ(args.MechanicDetail, static_cast<int>(EMechanicDetail::Offers));
  EXPECT_THAT(activated, ElementsAre("piggy"));
  EXPECT_TRUE(storage->IsDiscountPopupPendingShow("piggy"));

  conditions->held.erase("piggy_sale");
  const PiggyBankData row = rows->at(0);
  // Activation is stored with the offer, so losing the condition does not bring back the regular
  // price. Without an offer id there is no stored activation to consult and the regular product is
  // returned; without a row there is no product at all.
  EXPECT_EQ(discount->GetActiveSku(&row, "piggy"), "piggy_sale_sku") << "the discount stays on";
  EXPECT_EQ(discount->GetActiveSku(&row, ""), "piggy_sku");
  EXPECT_EQ(discount->GetActiveSku(nullptr, "piggy"), std::nullopt);
  EXPECT_THAT(activated, ElementsAre("piggy"));
}

// Activation and product choice are separate. The discount is recorded as active on purchase, but
// with no discount product both the id and the product stay regular, so the suffix never appears
// without a product to match it.
TEST_F(PiggyWorld, AnEmptyDiscountProductKeepsTheOfferIdAndSkuAndAnEmptyOfferIdNeverSwitches) {
  PiggyBankData row = Row("piggy", "open", 500, 1000);
  row.DiscountSku.clear();
  Make({row});
  conditions->held = {"open", "piggy_sale"};
  // The sale condition already holds here, yet a query without an offer id neither returns a
  // discount nor activates one.
  EXPECT_EQ(discount->GetActiveSku(&row, ""), "piggy_sku");
  EXPECT_FALSE(storage->IsDiscountActivated("piggy"));
  storage->SetAccumulatedAmount("piggy", 600);
  purchase->TryPurchasePiggyBank("piggy", nullptr);
  ASSERT_EQ(products->asked.size(), 1u);
  EXPECT_EQ(products->asked[0].first.ID, "piggy");
  EXPECT_EQ(products->asked[0].first.Sku, "piggy_sku");
  EXPECT_TRUE(storage->IsDiscountActivated("piggy"));
}

// The amount is read when the store answers, not when the purchase starts: 600 at the tap, 1400 at
// the answer, and 1000 paid because the second milestone caps it. The row's "rub" is paid as the
// RUB item type, so case is ignored here, whereas the accumulator takes gains only for an exact
// match.
TEST_F(PiggyWorld, ASuccessfulPurchasePaysWhatTheRecordHoldsAtTheAnswerOnceAndASecondTapWaits) {
  PiggyBankData row = Row("piggy", "open", 500, 1000);
  row.Currency = "rub";
  Make({row});
  conditions->held = {"open"};
  storage->SetAccumulatedAmount("piggy", 600);
  std::vector<std::pair<std::string, int>> paid;
  purchase->OnPurchasedSuccess().Subscribe([&](const std::string& id, int amount) { paid.push_back({id, amount}); });
  int callbacks = 0;
  purchase->TryPurchasePiggyBank("piggy", [&] { ++callbacks; });
  // This tap is dropped, not queued. Its callback does not run later, which the single callback
  // counted at the end confirms.
  purchase->TryPurchasePiggyBank("piggy", [&] { ++callbacks; });
  ASSERT_EQ(products->asked.size(), 1u) << "one purchase per piggy bank in flight";

  // A refusal changes nothing and the piggy bank can be bought again.
  products->Answer(false);
  EXPECT_FALSE(storage->WasClaimed("piggy"));
  purchase->TryPurchasePiggyBank("piggy", [&] { ++callbacks; });
  ASSERT_EQ(products->asked.size(), 2u);

  // A gain while the store answers is paid too, within the full mark.
  storage->SetAccumulatedAmount("piggy", 1400);
  // Index 1 is the retry, since the refused purchase still occupies index 0.
  products->Answer(true, 1);
  EXPECT_THAT(rewards->claims, ElementsAre("RUB 1000"));
  EXPECT_EQ(rewards->contexts.at(0).MechanicName, EMechanicName::IAP);
  EXPECT_EQ(rewards->contexts.at(0).ObjectName, "PiggyBank_piggy");
  EXPECT_FALSE(rewards->silents.at(0));
  EXPECT_TRUE(storage->WasClaimed("piggy"));
  EXPECT_THAT(paid, ElementsAre(std::pair<std::string, int>{"piggy", 1000}));
  EXPECT_EQ(callbacks, 1);

  purchase->TryPurchasePiggyBank("piggy", nullptr);
  EXPECT_EQ(products->asked.size(), 2u) << "a claimed piggy bank is not sold again";
}

// Both amounts are above the first milestone, so the currency alone stops these purchases. Only a
// non-empty name that matches no item type is worth a warning; an empty currency and an empty
// offer id are turned away silently, which is why exactly one line is expected. No open condition
// is held, so the warning does not depend on the offer being current.
TEST_F(PiggyWorld, ACurrencyThatNamesNoItemTypeIsWarnedAboutAndBuysNothing) {
  PiggyBankData row = Row("piggy", "open", 500, 1000);
  row.Currency = "Rubles";
  PiggyBankData blank = Row("blank", "open", 500, 1000);
  blank.Currency.clear();
  Make({row, blank});
  storage->SetAccumulatedAmount("piggy", 600);
  storage->SetAccumulatedAmount("blank", 600);
  engine::LogCapture log;
  purchase->TryPurchasePiggyBank("piggy", nullptr);
  purchase->TryPurchasePiggyBank("blank", nullptr);
  purchase->TryPurchasePiggyBank("", nullptr);
  EXPECT_TRUE(products->asked.empty());
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            std::vector<std::string>{"[PiggyBankPurchaseController]: Unknown piggy bank currency 'Rubles'."});
}

// Both conditions hold before Start, and the first check would fail if initialization alone
// activated the discount, since an activation stays. The switch is therefore made by the pass, and
// the claim blocks it.
TEST_F(PiggyWorld, TheSavePassSwitchesTheDiscountOnForTheCurrentUnboughtPiggyBank) {
  Make({Row("piggy", "open", 500, 1000)});
  conditions->held = {"open", "piggy_sale"};
  Start();
  storage->SetClaimed("piggy");
  saves->Pass();
  EXPECT_FALSE(storage->IsDiscountActivated("piggy")) << "a bought piggy bank is not switched";
  // Edits the record directly, so no change is published and the next pass has to read the flag
  // afresh.
  storage->CurrentModel()->OfferSaves.at(0).WasClaimed = false;
  saves->Pass();
  EXPECT_TRUE(storage->IsDiscountActivated("piggy"));
}

// ----- The developer commands -----

class PiggyCheatsTest : public PiggyWorld {
 protected:
  // The bindings are made through the interface types and the locator is built over the container
  // before the cheats, which are themselves handed only the console and the config. The Dev
  // environment matters, because a Prod one registers no commands.
  void SetUp() override {
    Make({Row("piggy", "open", 500)});
    conditions->held = {"open"};
    container.Bind<IPiggyBankAvailabilityProvider>().FromInstance(std::static_pointer_cast<IPiggyBankAvailabilityProvider>(availability));
    container.Bind<IPiggyBankStorage>().FromInstance(std::static_pointer_cast<IPiggyBankStorage>(storage));
    container.Bind<IPiggyBankPurchaseController>().FromInstance(std::static_pointer_cast<IPiggyBankPurchaseController>(purchase));
    locator = std::make_unique<ServiceLocator>(container);
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = EBuildEnvironment::Dev;
    cheats = std::make_unique<PiggyBankCheats>(console, config);
  }
  // Returns the last line the command printed, or an empty string when it printed nothing.
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    return result.lines.empty() ? std::string() : result.lines.back();
  }
  // Raises both celebration flags whatever the amount, so a test can tell a command that clears
  // them from one that leaves them alone.
  void Filled(int amount) {
    storage->SetAccumulatedAmount("piggy", amount);
    storage->SetMilestone1CelebrationAnimShown("piggy", true);
    storage->SetMilestone2CelebrationAnimShown("piggy", true);
  }

  // Members are destroyed in reverse order, so the cheats go before the console and the locator
  // before the container it was built over.
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<PiggyBankCheats> cheats;
};

// The amount is clamped at zero: 300 - 1000 gives 0, while the printed text still shows the
// requested -1000. The flags survive at exactly 500, since only an amount below the first
// milestone clears them; 200 + 100 = 300 does.
TEST_F(PiggyCheatsTest, AddingSetsBothCountsNotBelowZeroAndClearsTheCelebrationsBelowTheFirstMilestone) {
  const struct {
    const char* name;
    int held;
    int amount;
    int value;
    bool flagsKept;
    const char* line;
  } cases[] = {
      {"emptied", 300, -1000, 0, false, "[PiggyBankCheats]: Копилка piggy: accumulated и lastDisplayed = 0 (-1000)."},
      {"onto the first milestone", 200, 300, 500, true,
       "[PiggyBankCheats]: Копилка piggy: accumulated и lastDisplayed = 500 (+300)."},
      {"short of it", 200, 100, 300, false, "[PiggyBankCheats]: Копилка piggy: accumulated и lastDisplayed = 300 (+100)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Filled(c.held);
    EXPECT_EQ(Run("piggybank_add " + std::to_string(c.amount)), c.line);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), c.value);
    EXPECT_EQ(storage->GetLastDisplayedAccumulatedCount("piggy"), c.value);
    EXPECT_EQ(storage->IsMilestone1CelebrationAnimShown("piggy"), c.flagsKept);
    EXPECT_EQ(storage->IsMilestone2CelebrationAnimShown("piggy"), c.flagsKept);
  }
}

TEST_F(PiggyCheatsTest, ResettingClaimedCountsTheClearedRecordsAndWritesNothingWithoutOne) {
  Filled(700);
  int published = 0;
  auto watching = storage->OnChanged().Subscribe([&](const PiggyBankOfferSave&) { ++published; });
  EXPECT_EQ(Run("piggy_reset_claimed"), "[PiggyBankCheats]: снята отметка «выкуплена» у 0 копилок.");
  EXPECT_EQ(published, 0);
  storage->SetClaimed("piggy");
  // Setting the claim published a change of its own, so the counter restarts here to count only
  // what the command writes.
  published = 0;
  EXPECT_EQ(Run("piggy_reset_claimed"), "[PiggyBankCheats]: снята отметка «выкуплена» у 1 копилок.");
  EXPECT_FALSE(storage->WasClaimed("piggy"));
  // Only the claim is undone; the stored amount stays, so the piggy bank is at once as full as
  // before.
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 700);
  EXPECT_EQ(published, 1);
}

// With no condition held the add command reports the failure and leaves the 300 untouched, and the
// buy command never reaches the product double.
TEST_F(PiggyCheatsTest, WithoutACurrentPiggyBankNothingChangesAndAProdBuildHasNoCommands) {
  conditions->held.clear();
  Filled(300);
  EXPECT_EQ(Run("piggybank_add 100"),
            "[PiggyBankCheats]: Не удалось получить текущий оффер копилки (фича недоступна или данные не загружены).");
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy"), 300);
  Run("piggy_buy");
  EXPECT_TRUE(products->asked.empty());

  auto prod = std::make_shared<GameConfigSO>();
  prod->BuildEnvironment = EBuildEnvironment::Prod;
  // A separate console is needed, because the fixture's one already carries the commands
  // registered for the Dev build.
  auto own = std::make_shared<engine::console::DebugConsole>();
  PiggyBankCheats registering(own, prod);
  EXPECT_EQ(own->Commands().size(), 1u) << "only the console's own help";
}

}  // namespace piggy_bank_tests
