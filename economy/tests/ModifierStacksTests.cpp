/*
 * Pins down how modifiers are grouped into stacks, how a key finds its stack, and how keys are
 * compared, parsed from text and described. The registry is static state behind
 * ModifierStacksManager, so the fixture empties it around the tests. A look-up returns the stack
 * that serves a key and registers a new one when none does, so the order of calls within a test
 * matters. Goods keys carry directions and a comma-separated id list and are matched by coverage;
 * the other kinds match by type alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "economy/currency/ModifierStack.h"
#include "economy/currency/ModifierStacksInstaller.h"
#include "economy/currency/ModifierStacksLocalizationProvider.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"

#include "tests/support/FakeLocalization.h"

namespace modifier_stacks_tests {

// Builds a new key object on each call, so two look-ups that give the same stack prove that keys
// are matched by content and not by address.
std::shared_ptr<MSI_GoodsPrice> Goods(ETransactionType transaction, std::string ids) {
  return std::make_shared<MSI_GoodsPrice>(transaction, std::move(ids));
}

constexpr auto kBuy = ETransactionType::Buy;
constexpr auto kSell = ETransactionType::Sell;
// Directions are flags, so this one value asks for, or covers, both of them.
constexpr auto kBoth = ETransactionType::Buy | ETransactionType::Sell;

// Every test starts from an empty registry, as a run does.
class ModifierStacksTest : public ::testing::Test {
 protected:
  // Clearing before the test drops what other tests in the process may have registered; clearing
  // after it keeps this test's stacks from reaching them.
  void SetUp() override { ModifierStacksManager::modifierStacks().clear(); }
  void TearDown() override { ModifierStacksManager::modifierStacks().clear(); }
};

TEST_F(ModifierStacksTest, AStackIsTheSinglePrecisionProductOfItsModifiersCountedByIdentity) {
  ModifierStack stack(std::make_shared<MSI_FeeIncome>());
  // An empty stack is worth 1, the factor that changes nothing.
  EXPECT_EQ(stack.GetValue(), 1.0f);
  auto bonus = std::make_shared<Modifier>(1.15f);
  // Equal in value to bonus but another object, which is what separates identity from equality in
  // the checks below.
  auto same = std::make_shared<Modifier>(1.15f);
  stack.AddModifier(bonus);
  stack.AddModifier(std::make_shared<Modifier>(1.1f));
  EXPECT_EQ(stack.GetValue(), 1.15f * 1.1f);
  EXPECT_TRUE(stack.HasModifier(bonus));
  EXPECT_FALSE(stack.HasModifier(same));
  EXPECT_EQ(stack.ToString(), "Info: FeeIncome Value: 1.265 Count: 2");

  const auto key = std::make_shared<MSI_ExpGain>();
  ModifierStacksManager::AddModifier(key, bonus);
  // Adding the same object again changes nothing, so three adds leave two modifiers and a value of
  // 1.15 * 1.15, not the cube.
  ModifierStacksManager::AddModifier(key, bonus);
  ModifierStacksManager::AddModifier(key, same);
  const auto registered = ModifierStacksManager::GetModifierStack(std::make_shared<MSI_ExpGain>());
  EXPECT_EQ(registered->stack.size(), 2u) << "one copy of the same object, both equal values";
  EXPECT_EQ(registered->GetValue(), 1.15f * 1.15f);
  // The look-up hands out the registered stack and not a copy: after this removal the manager no
  // longer finds bonus under the key either.
  registered->RemoveModifier(bonus);
  EXPECT_EQ(registered->GetValue(), 1.15f);
  EXPECT_FALSE(ModifierStacksManager::HasModifier(key, bonus));
}

// Three look-ups leave two stacks, because the second fee key is a new object but finds the stack
// of the first.
TEST_F(ModifierStacksTest, EveryKeyOfAKindButGoodsPricesSharesOneStack) {
  const auto fee = ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>());
  EXPECT_EQ(ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>()), fee);
  EXPECT_NE(ModifierStacksManager::GetModifierStack(std::make_shared<MSI_TileUpgradeCost>()), fee);
  EXPECT_EQ(ModifierStacksManager::modifierStacks().size(), 2u);
}

TEST_F(ModifierStacksTest, AGoodsRequestIsServedByTheLongestKeyCoveringItsDirectionsAndGoods) {
  // Nothing is registered yet, so this look-up creates a stack for Buy G1. It stays in the
  // registry and competes with the broader key added next.
  const auto lonely = ModifierStacksManager::GetModifierStack(Goods(kBuy, "G1"));
  EXPECT_EQ(lonely->GetValue(), 1.0f);
  EXPECT_EQ(ModifierStacksManager::modifierStacks().size(), 1u) << "a look-up registers an empty stack";

  // The existing Buy G1 stack does not cover Sell or G2, so the modifier goes into a new stack,
  // found at the back of the registry.
  ModifierStacksManager::AddModifier(Goods(kBoth, "G1,G2"), std::make_shared<Modifier>(1.2f));
  const auto broad = ModifierStacksManager::modifierStacks().back();
  EXPECT_EQ(ModifierStacksManager::modifierStacks().size(), 2u);
  // Both stacks cover Buy G1. The longer key wins although the other one is an exact match and was
  // registered first.
  EXPECT_EQ(ModifierStacksManager::GetModifierStack(Goods(kBuy, "G1")), broad);
  EXPECT_EQ(ModifierStacksManager::GetModifierStack(Goods(kSell, "G1")), broad);
  EXPECT_EQ(ModifierStacksManager::GetModifierStack(Goods(kSell, "G2")), broad);

  // G3 is in neither key, and covering G1 alone is not enough, so a third stack is registered.
  const auto other = ModifierStacksManager::GetModifierStack(Goods(kBuy, "G1,G3"));
  EXPECT_NE(other, broad);
  EXPECT_NE(other, lonely);
  EXPECT_EQ(ModifierStacksManager::modifierStacks().size(), 3u);

  // A buy-only key never serves a request for both directions.
  ModifierStacksManager::modifierStacks().clear();
  // The stacks held in the variables above outlive the clear, but look-ups no longer find them.
  const auto buyOnly = ModifierStacksManager::GetModifierStack(Goods(kBuy, "G1,G2"));
  EXPECT_NE(ModifierStacksManager::GetModifierStack(Goods(kBoth, "G1")), buyOnly);
  // Ids are whole: G1 is not among G10 and G2.
  const auto tenth = ModifierStacksManager::GetModifierStack(Goods(kBoth, "G10,G2"));
  EXPECT_NE(ModifierStacksManager::GetModifierStack(Goods(kBuy, "G1")), tenth);
}

TEST_F(ModifierStacksTest, GoodsKeysCompareWholeIdsAndCoveredDirections) {
  // Equals asks that this key's directions be among the other's; a stack's key serves a request whose
  // directions are among its own. Both ask for the other's ids among this key's, compared whole.
  struct Case {
    ETransactionType mine;
    const char* myIds;
    ETransactionType theirs;
    const char* theirIds;
    bool equals;
    bool includes;
  };
  // In the first row Buy, Sell is not among Buy, so Equals fails, yet Buy is among Buy, Sell, so
  // the key serves the request. The second row swaps the directions and both answers flip. Id
  // order does not matter, as the fifth row shows.
  for (const Case& c : std::vector<Case>{{kBoth, "G1,G2", kBuy, "G1", false, true},
                                         {kBuy, "G1,G2", kBoth, "G1", true, false},
                                         {kBuy, "G10,G2", kBuy, "G1", false, false},
                                         {kBoth, "G1", kBuy, "G1,G2", false, false},
                                         {kSell, "G2,G1", kSell, "G1,G2", true, true},
                                         {kBuy, "G1", kBuy, "G1", true, true}}) {
    SCOPED_TRACE(testing::Message() << c.myIds << " / " << c.theirIds);
    EXPECT_EQ(Goods(c.mine, c.myIds)->Equals(Goods(c.theirs, c.theirIds).get()), c.equals);
    EXPECT_EQ(ModifierStacksManager::InfoIncludes(*Goods(c.mine, c.myIds), *Goods(c.theirs, c.theirIds)),
              c.includes);
  }
  const auto key = Goods(kBuy, "G1");
  EXPECT_TRUE(key->Equals(key.get()));
  EXPECT_FALSE(key->Equals(nullptr));
  EXPECT_FALSE(key->Equals(std::make_shared<MSI_FeeIncome>().get()));
  // Keys without goods are equal as soon as their kinds are, even as separate objects.
  EXPECT_TRUE(MSI_FeeIncome().Equals(std::make_shared<MSI_FeeIncome>().get()));
  // Goods keys with different texts can be equal, such as Buy G1,G2 against Buy G1, and equal keys
  // must share a hash. A hash built from the directions or ids would break that rule.
  EXPECT_EQ(key->GetHashCode(), MSI_GoodsPrice().GetHashCode());
  EXPECT_EQ(Goods(kBoth, "G1,G2")->ToString(), "GoodsPrice Buy, Sell G1,G2");
  EXPECT_EQ(MSI_AttackIncome().ToString(), "AttackIncome");
}

TEST_F(ModifierStacksTest, IdListsIncludeOnlyWholeIds) {
  // Every ","-separated requested part must stand whole among the held ones; empty parts count as ids.
  struct Case {
    const char* held;
    const char* requested;
    bool includes;
  };
  // "G1,,G2" splits into G1, an empty id and G2, so it includes the empty request, while "G1" does
  // not. An empty held list is itself one empty id, so it includes an empty request but not G1.
  for (const Case& c : std::vector<Case>{{"G1,G2", "G2", true},
                                         {"G11,G1", "G1", true},
                                         {"XG1,G1X,H1", "G1", false},
                                         {"G1,G2", "G2,G1", true},
                                         {"G1,G2", "G1,G3", false},
                                         {"good_1_407,good_1_408", "good_1_408", true},
                                         {"good_1_407", "good_2_407", false},
                                         {"G1,,G2", "", true},
                                         {"G1", "", false},
                                         {"", "", true},
                                         {"", "G1", false}}) {
    SCOPED_TRACE(testing::Message() << '"' << c.held << "\" / \"" << c.requested << '"');
    EXPECT_EQ(MSI_GoodsPrice::IdsInclude(c.held, c.requested), c.includes);
  }
}

TEST_F(ModifierStacksTest, KeyTextsParseIntoTheirKeys) {
  const auto exp = ModifierExtensions::ParseToModiferStackInfo("ExpGain");
  ASSERT_TRUE(exp);
  EXPECT_EQ(exp->type(), EModifierStackType::ExpGain);
  EXPECT_TRUE(dynamic_cast<MSI_ExpGain*>(exp.get()));
  // A number is read as the value of the stack type, so the numbering of EModifierStackType is
  // part of the text format and cannot be reordered freely.
  const auto byNumber = ModifierExtensions::ParseToModiferStackInfo("1");
  ASSERT_TRUE(byNumber);
  EXPECT_EQ(byNumber->type(), EModifierStackType::TileUpgradeCost);

  // The bare type name is accepted and gives a key with no direction and no ids, unlike a text
  // with a type and a direction but no ids, which is refused.
  const auto bare =
      std::dynamic_pointer_cast<MSI_GoodsPrice>(ModifierExtensions::ParseToModiferStackInfo("GoodsPrice"));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->transaction, ETransactionType::None);
  EXPECT_EQ(bare->goodsID, "");

  const auto sell = std::dynamic_pointer_cast<MSI_GoodsPrice>(
      ModifierExtensions::ParseToModiferStackInfo("GoodsPrice:Sell:G1,G2"));
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->transaction, kSell);
  EXPECT_EQ(sell->goodsID, "G1,G2");
  // The parts are type, directions and ids. This parser does not check the first part, takes
  // several directions separated by commas, and ignores anything after the third part.
  const auto both = ModifierExtensions::ToGoodsStackInfo("anything:Buy,Sell:G3:ignored");
  ASSERT_TRUE(both);
  EXPECT_EQ(both->transaction, kBoth);
  EXPECT_EQ(both->goodsID, "G3");
  // Direction names are case-sensitive, and a wrong one throws instead of logging and returning
  // null as a text with too few parts does.
  EXPECT_THROW(ModifierExtensions::ToGoodsStackInfo("GoodsPrice:sell:G1"), engine::ArgumentError);
}

TEST_F(ModifierStacksTest, AMalformedKeyTextLogsAndYieldsNoKey) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The first two texts fail as stack types that have no key. "expgain" is no type name in that
  // casing, so it is handled as a goods text and fails for having too few parts.
  for (const Case& c : std::vector<Case>{
           {"None", "None : None can not be parsed into MSI_Modifier"},
           {"9", "9 : 9 can not be parsed into MSI_Modifier"},
           {"GoodsPrice:Sell", "GoodsPrice:Sell have not enough data for parse into MSI_GoodsPrice"},
           {"expgain", "expgain have not enough data for parse into MSI_GoodsPrice"}}) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    EXPECT_EQ(ModifierExtensions::ParseToModiferStackInfo(c.text), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

// The fake localization has no terms and so returns the key between # marks, which makes the
// requested key itself visible to the checks.
TEST_F(ModifierStacksTest, DescriptionsReadTheLowerCaseTypeAndDirectionKeys) {
  engine::di::Container container;
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<ModifierStacksInstaller>();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  const auto texts = container.Resolve<IModifierStacksLocalizationProvider>();
  EXPECT_EQ(container.ResolveAll<IInitializable>().size(), 1u);
  EXPECT_EQ(texts->ModifierIncreaseLocalized(), "#Main/modifier.increase#");
  EXPECT_EQ(texts->ModifierDescreaseLocalized(), "#Main/modifier.descrease#");
  EXPECT_EQ(texts->GetModifierDescLocalized(EModifierStackType::FeeIncome), "#Main/modifier.desc.feeincome#");
  EXPECT_EQ(texts->GetModifierDescLocalized(EModifierStackType::GoodsPrice, kBuy),
            "#Main/modifier.desc.goodsprice.buy#");
  // The key is created outside the container and is given no provider, yet it yields the
  // provider's text, so the container must be set up before this call.
  EXPECT_EQ(MSI_TileUpgradeCost().localizedDesc(), "#Main/modifier.desc.tileupgradecost#");
  EXPECT_EQ(Goods(kSell, "G1")->localizedDesc(), "#Main/modifier.desc.goodsprice.sell#");
  container.Dispose();
}

}  // namespace modifier_stacks_tests
