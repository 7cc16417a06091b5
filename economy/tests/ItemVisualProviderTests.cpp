/*
 * Tests how ItemVisualProvider routes a reward to a specialised provider, converts the answer to
 * the requested record type and reports misses. The fakes answer with recognisable records, and
 * several of them write to one shared Journal, so a test can see which provider was called and in
 * what order. The fixture builds the provider over these fakes, and Await runs the harness until a
 * task is done. Misses are expected as null plus logged errors, while an exception in a provider
 * must reach whoever reads the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/tests/ItemVisualFakes.h"
#include "economy/visuals/ItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "core/VezaDB.h"
#include "tests/support/SourceTree.h"

namespace item_visual_provider_tests {

using namespace VisualTests;

// Every specialised provider answers a record named after itself; each call is journaled.
struct Journal {
  // Entries have the form "provider id", for example "lootbox box". The tests compare the whole
  // list, so an extra call fails as surely as a missing one.
  std::vector<std::string> calls;
};

class FakeLootboxes final : public ILootboxVisualProvider {
 public:
  explicit FakeLootboxes(Journal& journal) : journal_(journal) {}
  // The outer record is a LootboxVisual around a common record named "box". Tests recognise the
  // route by its type name, so its contents can stay empty.
  engine::Task<VisualRef> CreateLootboxViewData(std::shared_ptr<const RewardContainer> reward) override {
    journal_.calls.push_back("lootbox " + reward->Id);
    auto box = std::make_shared<const ItemCommonVisualData>("box", "1", Icons("box"), EItemType::Lootbox);
    return engine::Task<VisualRef>::FromResult(std::make_shared<const LootboxVisual>(
        box, std::make_shared<ItemCommonVisualDataList>(), std::make_shared<ChanceList>(), nullptr, "", false));
  }
  // The list overload throws so that a test fails if lists are handed over whole; the provider is
  // expected to go through them element by element.
  engine::Task<VisualListRef> CreateLootboxViewData(std::vector<std::shared_ptr<const RewardContainer>>) override {
    throw std::logic_error("not used");
  }

 private:
  Journal& journal_;
};

class FakeOffers final : public IOfferVisualProvider {
 public:
  explicit FakeOffers(Journal& journal) : journal_(journal) {}
  // Wraps a common record in an OfferVisual, the type name by which the routing test knows that
  // the offer provider answered.
  engine::Task<std::shared_ptr<const OfferVisual>> GetOfferViewData(std::shared_ptr<const RewardContainer> reward) override {
    journal_.calls.push_back("offer " + reward->Id);
    auto offer = std::make_shared<const ItemCommonVisualData>("offer", "1", Icons("offer"), EItemType::SpecialOffer);
    return engine::Task<std::shared_ptr<const OfferVisual>>::FromResult(
        std::make_shared<const OfferVisual>(offer, nullptr, nullptr, 1));
  }

 private:
  Journal& journal_;
};

class FakeBuildings final : public IBuildingVisualProvider {
 public:
  explicit FakeBuildings(Journal& journal) : journal_(journal) {}
  engine::Task<VisualRef> CreateViewData(RewardContainerRef reward) override {
    journal_.calls.push_back("building " + reward->Id);
    // The exception leaves the call itself and is not stored in a returned task. The failure test
    // uses it to check that the outer provider still delivers it through its own task.
    if (reward->IconId == "x") throw std::runtime_error("icon id is no number");
    return engine::Task<VisualRef>::FromResult(std::make_shared<const BuildingVisual>(Art("banner"), "Kiosk"));
  }
  engine::Task<VisualListRef> CreateViewData(std::vector<RewardContainerRef>) override {
    throw std::logic_error("not used");
  }

 private:
  Journal& journal_;
};

class FakeShards final : public IDromakShardsVisualProvider {
 public:
  explicit FakeShards(Journal& journal) : journal_(journal) {}
  // Answers with a plain common record, so the type name cannot tell this route from the currency
  // one. Only the journal entry "shards" does.
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> GetDromakShardsViewData(
      std::shared_ptr<const RewardContainer> reward) override {
    journal_.calls.push_back("shards " + reward->Id);
    return engine::Task<std::shared_ptr<const ItemCommonVisualData>>::FromResult(
        std::make_shared<const ItemCommonVisualData>("shards", "1", Icons("shards"), EItemType::ConcreteDromakShards));
  }

 private:
  Journal& journal_;
};

// Keeps its own list and does not write to the Journal, so badge lookups do not disturb the
// comparisons of provider calls.
class FakeRarities final : public IRarityIconProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetRarityIcon(EItemType type, ERarity rarity) override {
    asked.emplace_back(type, rarity);
    // The badge is named after the rarity in lower case, so Legendary gives "badge_legendary" and
    // a test can read the requested rarity off the sprite.
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(Art("badge_" + engine::Enum::ToLowerString(rarity)));
  }
  std::vector<std::pair<EItemType, ERarity>> asked;
};

class FakeGoods final : public IGoodsController {
 public:
  // Knows a single good. Any other id gives null, which is how the miss test gets a Goods reward
  // that cannot be drawn.
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    if (id != "good_3_bread") return nullptr;
    auto good = std::make_shared<GoodInfo>();
    good->goodID = "good_3_bread";
    good->iconID = 3;
    return good;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
};

// Journals the currency calls too, so one list shows the order of all provider calls.
class JournaledCurrencies final : public ICurrencyVisualProvider {
 public:
  JournaledCurrencies(Journal& journal, std::shared_ptr<FakeCurrencies> inner) : journal_(journal), inner_(inner) {}
  engine::Task<VisualRef> GetCurrencyViewData(std::shared_ptr<const RewardContainer> reward) override {
    journal_.calls.push_back("currency " + reward->Id);
    // Both conditions are needed to hold a request back: the gate must be set and the reward must
    // have the id "gated". Other currency rewards go straight to the inner fake.
    if (gate && reward->Id == "gated") {
      engine::Task<VisualRef> wait = gate->Task();
      return wait;
    }
    return inner_->GetCurrencyViewData(reward);
  }
  // The amount arrives as finished text and is journaled as it came, so a test can prove that it
  // was not reformatted on the way.
  engine::Task<VisualRef> GetCurrencyViewData(EItemType type, std::string amount) override {
    journal_.calls.push_back("currency text " + engine::Enum::ToString(type) + " " + amount);
    return inner_->GetCurrencyViewData(type, std::move(amount));
  }
  engine::Task<VisualListRef> GetCurrencyViewData(std::vector<std::shared_ptr<const RewardContainer>>) override {
    throw std::logic_error("not used");
  }
  // Empty by default. A test has to emplace it before making the request and later set its result,
  // otherwise the gated task never completes.
  std::optional<engine::TaskCompletionSource<VisualRef>> gate;

 private:
  Journal& journal_;
  std::shared_ptr<FakeCurrencies> inner_;
};

// Members are initialised in the order of declaration, and that order matters here: the fakes keep
// a reference to the journal, and the provider takes the fakes, so the journal comes before them
// and the provider comes last.
class ItemVisualProviderTest : public ::testing::Test {
 protected:
  ItemVisualProviderTest() {
    // Goods icons come from the shipped art database.
    VezaDB::TryInit(artDB);
    harness.Boot();
    localization->terms[DeviceLanguage::English] = {{"Goods/good.name.good_3_bread", "Bread"}};
    // Character 4 is the one the tests use; its rarity decides which badge a converted card must
    // get.
    dromaks->rarities[4] = ERarity::Legendary;
  }

  // Runs the harness until the task is complete and then reads Result, which throws if the task
  // failed. Tests that need to look at the state in between run frames themselves and call this
  // later.
  template <class T>
  T Await(engine::Task<T> task) {
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }

  Journal journal;
  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");
  testing_support::Harness harness;
  engine::LogCapture log;
  std::shared_ptr<FakeCurrencies> currencyRecords = std::make_shared<FakeCurrencies>();
  std::shared_ptr<JournaledCurrencies> currencies = std::make_shared<JournaledCurrencies>(journal, currencyRecords);
  std::shared_ptr<FakeDromaks> dromaks = std::make_shared<FakeDromaks>();
  std::shared_ptr<FakeRarities> rarities = std::make_shared<FakeRarities>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  // The arguments are positional, so a new constructor parameter has to be matched here in the
  // same place.
  ItemVisualProvider provider{currencies,
                              std::make_shared<FakeLootboxes>(journal),
                              std::make_shared<FakeBuildings>(journal),
                              dromaks,
                              std::make_shared<FakeOffers>(journal),
                              rarities,
                              std::make_shared<FakeShards>(journal),
                              localization,
                              std::make_shared<FakeGoods>()};
};

TEST_F(ItemVisualProviderTest, EachItemTypeGoesToItsProviderAndShardsOfACharacterBeforeTheCurrencies) {
  const struct {
    EItemType type;
    // The expected journal prefix. An empty text means that the journal is not checked, because
    // the character fake is shared and its calls are not expected there.
    const char* call;
    std::string_view record;
  } cases[] = {
      {EItemType::ConcreteDromak, "", DromakVisual::kTypeName},
      {EItemType::RandomDromak, "", ItemCommonVisualData::kTypeName},
      {EItemType::Lootbox, "lootbox", LootboxVisual::kTypeName},
      {EItemType::SpecialOffer, "offer", OfferVisual::kTypeName},
      {EItemType::ConcreteDromakShards, "shards", ItemCommonVisualData::kTypeName},
      {EItemType::Business, "building", BuildingVisual::kTypeName},
      {EItemType::Kiosk, "building", BuildingVisual::kTypeName},
      {EItemType::Store, "building", BuildingVisual::kTypeName},
      {EItemType::RUB, "currency", ItemCommonVisualData::kTypeName},
      {EItemType::RandomDromakShards, "currency", ItemCommonVisualData::kTypeName},
      {EItemType::PvpTickets, "currency", ItemCommonVisualData::kTypeName},
      {EItemType::Subscription, "currency", ItemCommonVisualData::kTypeName},
  };
  // Each case is judged by the type of the record and, where a prefix is given, by the journal.
  // ConcreteDromakShards is the telling case: it must give "shards r" although it also counts as a
  // currency elsewhere in these tests.
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.type));
    // Cleared per case because the comparison below expects exactly one entry.
    journal.calls.clear();
    // The list with "4" names the character for the card case; the other types get the same
    // argument so that one loop can serve them all.
    auto visual = Await(provider.CreateVisual(Reward(c.type, "r", std::vector<std::string>{"4"})));
    ASSERT_NE(visual, nullptr) << log.Dump();
    EXPECT_EQ(visual->TypeName(), c.record);
    if (*c.call) {
      EXPECT_EQ(journal.calls, std::vector<std::string>{std::string(c.call) + " r"});
    }
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(ItemVisualProviderTest, GoodsAreDrawnFromTheCatalogueWithOneIconUnderTwoSizes) {
  // The reward carries the numbers 4 and 9, and the record must show "4", the first of them.
  auto good = std::dynamic_pointer_cast<const ItemCommonVisualData>(
      Await(provider.CreateVisual(Reward(EItemType::Goods, "good_3_bread", std::nullopt, 4, 9))));
  ASSERT_NE(good, nullptr) << log.Dump();
  EXPECT_EQ(good->LocalizedName, "Bread");
  EXPECT_EQ(good->Amount, "4");
  EXPECT_EQ(good->ItemType, EItemType::Goods);
  ASSERT_EQ(good->Icons->size(), 2u);
  // The sprite name comes from the good's iconID, here 3, and not from the text of its id.
  EXPECT_EQ(good->Icons->at(EItemSize::Default)->name(), "Good_3");
  // Both sizes must hold the same sprite, so the smaller size is not a separate picture.
  EXPECT_EQ(good->Icons->at(EItemSize::Default), good->Icons->at(EItemSize::TextSymbolSize));
  EXPECT_EQ(good->RarityIcon, nullptr);
}

// A null answer produces two error lines in a fixed order, first from the routing and then from
// the single-visual call. The cases cover two types without a provider and a Goods id that the
// catalogue does not know.
TEST_F(ItemVisualProviderTest, AMissLogsTheRoutingErrorThenTheSingleVisualError) {
  const struct {
    EItemType type;
    const char* id;
    const char* name;
  } cases[] = {{EItemType::Ads, "ad", "Ads"}, {EItemType::None, "nothing", "None"}, {EItemType::Goods, "good_x", "Goods"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lines are checked by index, so those of the previous case have to go first.
    log.Clear();
    EXPECT_EQ(Await(provider.CreateVisual(Reward(c.type, c.id))), nullptr);
    const auto lines = log.Lines(engine::LogType::Error);
    ASSERT_EQ(lines.size(), 2u) << log.Dump();
    EXPECT_EQ(lines[0], std::string("Visual provider returned null for ") + c.name + ", ID " + c.id);
    EXPECT_EQ(lines[1], std::string("CreateVisual returned null for type ") + c.name + ", ID " + c.id);
  }
  log.Clear();
  // A null reward is reported with its own message, since there is no type or id to name.
  EXPECT_EQ(Await(provider.CreateVisual(std::shared_ptr<const RewardContainer>())), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "nameof(rewardData) is null"));
}

TEST_F(ItemVisualProviderTest, AProviderFailureReachesTheCallerAndFailsAWholeList) {
  // The reward is copied into a mutable container so that its IconId can be set to the value that
  // makes the building fake throw.
  auto kiosk = std::make_shared<RewardContainer>(*Reward(EItemType::Kiosk, "k"));
  kiosk->IconId = "x";
  // The call itself must not throw, even though the fake does. The exception appears only when
  // Result is read on the completed task.
  auto single = provider.CreateVisual(kiosk);
  harness.RunUntil([&] { return single.IsCompleted(); });
  EXPECT_THROW(single.Result(), std::runtime_error);
  // The valid first element does not save the list: one failing element fails the whole task, and
  // no partial list is returned.
  auto list = provider.CreateVisual(std::vector<IItemVisualProvider::RewardRef>{Reward(EItemType::RUB, "a"), kiosk});
  harness.RunUntil([&] { return list.IsCompleted(); });
  EXPECT_THROW(list.Result(), std::runtime_error);
}

TEST_F(ItemVisualProviderTest, ListsHaveOneEntryPerInputAndAwaitEachElementBeforeTheNext) {
  // The gate is set before the list is requested, so the first element is held from the start.
  currencies->gate.emplace();
  auto list = provider.CreateVisual(std::vector<IItemVisualProvider::RewardRef>{
      Reward(EItemType::RUB, "gated"), Reward(EItemType::Ads, "ad"), Reward(EItemType::Lootbox, "box")});
  // Gives the provider three frames in which it could wrongly start the next element.
  harness.RunFrames(3);
  EXPECT_EQ(journal.calls, std::vector<std::string>{"currency gated"}) << "the next element waits";
  // Completing the gate lets the first element finish, and only then may the lootbox provider be
  // called.
  currencies->gate->TrySetResult(
      std::make_shared<const ItemCommonVisualData>("RUB", "1", Icons("rub"), EItemType::RUB));
  auto visuals = Await(list);
  ASSERT_EQ(visuals->size(), 3u);
  EXPECT_NE((*visuals)[0], nullptr);
  // A miss keeps its place as null, so result index 1 still belongs to input index 1.
  EXPECT_EQ((*visuals)[1], nullptr);
  EXPECT_EQ((*visuals)[2]->TypeName(), LootboxVisual::kTypeName);
  // The Ads element leaves no entry because it reaches none of the journaling fakes.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"currency gated", "lootbox box"}));
  // An empty input gives an empty list and not null, so callers can read its size directly.
  EXPECT_EQ(Await(provider.CreateVisual(std::vector<IItemVisualProvider::RewardRef>{}))->size(), 0u);
}

// Converting a card builds a new common record out of the card's data: the name, the amount, the
// portrait as the single Default icon, and a badge fetched from the rarity provider.
TEST_F(ItemVisualProviderTest, ACardAskedAsACommonRecordIsConvertedWithItsPortraitAmountAndRarityIcon) {
  // The "4" selects the character, and the numbers 2 and 5 are the reward's amounts, of which the
  // first one is shown.
  auto reward = Reward(EItemType::ConcreteDromak, "card", std::vector<std::string>{"4"}, 2, 5);
  auto common = Await(provider.CreateVisual<ItemCommonVisualData>(reward));
  ASSERT_NE(common, nullptr) << log.Dump();
  EXPECT_EQ(common->TypeName(), ItemCommonVisualData::kTypeName);
  EXPECT_EQ(common->LocalizedName, "Dromak 4");
  EXPECT_EQ(common->Amount, "2");
  EXPECT_EQ(common->ItemType, EItemType::ConcreteDromak);
  ASSERT_EQ(common->Icons->size(), 1u);
  EXPECT_EQ(common->Icons->at(EItemSize::Default)->name(), "portrait_4");
  ASSERT_NE(common->RarityIcon, nullptr);
  EXPECT_EQ(common->RarityIcon->name(), "badge_legendary");
  // The list has one pair, so the badge was requested once, with the type of the card and the
  // rarity the fixture gave to character 4.
  EXPECT_EQ(rarities->asked, (std::vector<std::pair<EItemType, ERarity>>{{EItemType::ConcreteDromak, ERarity::Legendary}}));

  // Asking for the card's own type returns it unconverted, with the drawer data still attached.
  auto card = Await(provider.CreateVisual<DromakVisual>(reward));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->CardDrawerData->DromakCard.ID, 4);
  // Neither a card nor a common record: none, without a cast error.
  EXPECT_EQ(Await(provider.CreateVisual<LootboxVisual>(reward)), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// Contrasts two list calls. The typed list keeps one place per input and puts null where the cast
// fails; the common list drops such elements, so positions there no longer match the input.
TEST_F(ItemVisualProviderTest, AnotherKindIsACastErrorAndTheCommonListLeavesOutWhatHasNoCommonRecord) {
  auto kiosk = Reward(EItemType::Kiosk, "kiosk_1");
  auto rub = Reward(EItemType::RUB, "rub_1");
  // A building is not a common record and has no conversion like the card's, so it becomes null
  // and an error names both the reward and the wanted type.
  auto typed = Await(provider.CreateVisual<ItemCommonVisualData>(std::vector<IItemVisualProvider::RewardRef>{kiosk, rub}));
  ASSERT_EQ(typed->size(), 2u);
  EXPECT_EQ((*typed)[0], nullptr);
  ASSERT_NE((*typed)[1], nullptr);
  EXPECT_EQ((*typed)[1]->ItemType, EItemType::RUB);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot cast visual for Kiosk, ID kiosk_1 to ItemCommonVisualData"))
      << log.Dump();

  // Of three inputs only the roubles remain: the kiosk cannot be cast and the ad has no visual at
  // all.
  auto list = Await(provider.CreateVisualList({kiosk, Reward(EItemType::Ads, "ad"), rub}));
  EXPECT_EQ(list->LocalizedName, "Rewards");
  ASSERT_EQ(list->Items->size(), 1u);
  EXPECT_EQ((*list->Items)[0]->ItemType, EItemType::RUB);
  EXPECT_TRUE(Await(provider.CreateVisualList({}))->Items->empty());
}

// This entry point has its own set of accepted types. Subscription is drawn through the currencies
// by CreateVisual but refused here, and character shards go to the currencies here but to the
// shards provider there.
TEST_F(ItemVisualProviderTest, CurrencyVisualsTakeOnlyCurrencyTypesAndPassTheAmountTextThrough) {
  auto shards = Await(provider.CreateCurrencyVisual(EItemType::ConcreteDromakShards, "1,5K"));
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->Amount, "1,5K");
  EXPECT_EQ(journal.calls, std::vector<std::string>{"currency text ConcreteDromakShards 1,5K"})
      << "as a currency, not through the shards provider";

  for (EItemType refused : {EItemType::Lootbox, EItemType::Subscription, EItemType::Goods}) {
    SCOPED_TRACE(engine::Enum::ToString(refused));
    // Clearing per case makes sure that the message found belongs to this type.
    log.Clear();
    EXPECT_EQ(Await(provider.CreateCurrencyVisual(refused, "1")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Unsupported currency item type: " + engine::Enum::ToString(refused)));
  }
  // An accepted type whose record is missing gives a different message from a refused type, so the
  // two causes can be told apart in the log.
  currencyRecords->missing.insert(EItemType::USD);
  EXPECT_EQ(Await(provider.CreateCurrencyVisual(EItemType::USD, "1")), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Currency visual is null for USD"));
}

}  // namespace item_visual_provider_tests
