#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ILocalization.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "features/raids/PerkInfoBuilder.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "tests/support/SourceTree.h"

namespace perks_tests {

using raid_test_support::RaidTables;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Terms by key; "{0}" is replaced as the game's localization replaces it, a missing key reads "#key#".
class TermsLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? "#" + std::string(key) + "#" : found->second;
  }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view pattern, std::string_view replacement) override {
    std::string text = Get(key);
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
      text.replace(at, pattern.size(), replacement);
    return text;
  }
  void ConfigureLanguage() override {}

  std::map<std::string, std::string> terms;
  engine::Event<> changed;
};

std::string Perk(const std::string& id, const std::string& type, const std::string& rarity, float amount = 0.1f) {
  return R"({"BuffID":")" + id + R"(","BuffType":")" + type + R"(","BuffRarity":")" + rarity +
         R"(","BonusAmount":)" + std::to_string(amount) + R"(,"TitleLoc":"t.)" + id + R"(","DescLoc":"d.)" + id +
         R"(","ShortDescLoc":"s.)" + id + R"("})";
}

std::string Rows(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (const std::string& row : rows) text += (text.size() > 1 ? "," : "") + row;
  return text + "]";
}

std::string Main(int common, int rare, int epic, int legendary, int maxStack) {
  return R"([{"Name":"BuffCommonWeight","Value":)" + std::to_string(common) + R"(},{"Name":"BuffRareWeight","Value":)" +
         std::to_string(rare) + R"(},{"Name":"BuffEpicWeight","Value":)" + std::to_string(epic) +
         R"(},{"Name":"BuffLegendaryWeight","Value":)" + std::to_string(legendary) +
         R"(},{"Name":"BuffMaxStuck","Value":)" + std::to_string(maxStack) + "}]";
}

// The perk tables read, the offers' provider, the raid save and the perks controller over them.
struct Perks {
  Perks(const std::vector<std::string>& perks, const std::string& main) {
    auto tables = std::make_shared<RaidTables>();
    tables->With(ERemoteConfigs::RaidBuffs, Rows(perks)).With(ERemoteConfigs::RaidMain, main);
    mainData = std::make_shared<RaidMainDataProvider>(tables);
    buffs = std::make_shared<RaidBuffsDataProvider>(tables);
    mainData->InitializeConfig();
    buffs->InitializeConfig();
    offers = std::make_shared<PerksDataProvider>(mainData, buffs);
    offers->InitializeConfig();
    storage->SetData(ModelObject::Of(std::make_shared<RaidModel>()));
    controller = std::make_shared<PerksController>(offers, storage, buffs);
  }

  std::vector<std::string> Offer(const std::vector<PerkStack>& held, int count, bool expected = true) {
    std::vector<PerkStack> offer{{EPerkType::BuffMaxHP, EPerkRarity::Epic, 9}};
    EXPECT_EQ(offers->TryGetSelectablePerks(held, offer, count), expected);
    std::vector<std::string> named;
    for (const PerkStack& stack : offer) {
      EXPECT_EQ(stack.StackCount, 1);
      named.push_back(engine::Enum::ToString(stack.Type) + " " + engine::Enum::ToString(stack.Rarity));
    }
    return named;
  }

  std::shared_ptr<RaidMainDataProvider> mainData;
  std::shared_ptr<RaidBuffsDataProvider> buffs;
  std::shared_ptr<PerksDataProvider> offers;
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<PerksController> controller;
};

// Stacks add up in one entry and never go below 0; an unknown id adds nothing and raises nothing; the
// power of a pair is its bonus times its count and a type sums its rarities.
TEST(PerksControllerTest, StacksAddUpInOneEntryAndPowersSumOverRarities) {
  Perks p({Perk("dmg_c", "BuffDamage", "Common", 0.05f), Perk("dmg_r", "BuffDamage", "Rare", 0.1f),
           Perk("evade_e", "BuffEvadeChance", "Epic", 0.12f)},
          Main(1, 1, 1, 1, 3));
  int changes = 0;
  p.controller->OnPerksChanged().Subscribe([&] { ++changes; });
  p.controller->AddPerk(EPerkType::BuffDamage, EPerkRarity::Common, 1);
  p.controller->AddPerk("DMG_C", 1);
  p.controller->AddPerk(EPerkType::BuffDamage, EPerkRarity::Rare, 1);
  EXPECT_EQ(changes, 3);
  EXPECT_THAT(p.controller->GetActivePerks(), ElementsAre(PerkStack(EPerkType::BuffDamage, EPerkRarity::Common, 2),
                                                          PerkStack(EPerkType::BuffDamage, EPerkRarity::Rare, 1)));
  float power = 0;
  ASSERT_TRUE(p.controller->TryGetPerkPower(EPerkType::BuffDamage, EPerkRarity::Common, power));
  EXPECT_FLOAT_EQ(power, 0.1f);
  ASSERT_TRUE(p.controller->TryGetPerkPower(EPerkType::BuffDamage, power));
  EXPECT_FLOAT_EQ(power, 0.2f);
  EXPECT_FALSE(p.controller->TryGetPerkPower(EPerkType::BuffEvadeChance, power));
  EXPECT_EQ(power, 0.0f);
  p.controller->AddPerk(EPerkType::BuffEvadeChance, EPerkRarity::Epic, 1);
  ASSERT_TRUE(p.controller->TryGetPerkPower(EPerkType::BuffEvadeChance, power));
  EXPECT_FLOAT_EQ(power, 0.12f);

  p.controller->AddPerk(EPerkType::BuffDamage, EPerkRarity::Common, -3);
  PerkStack stack;
  ASSERT_TRUE(p.storage->TryGetPerk(EPerkType::BuffDamage, EPerkRarity::Common, stack));
  EXPECT_EQ(stack.StackCount, 0);
  EXPECT_FALSE(p.controller->TryGetPerkPower(EPerkType::BuffDamage, EPerkRarity::Common, power));

  engine::LogCapture log;
  changes = 0;
  p.controller->AddPerk("nope", 1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PerksController] Perk with Id 'nope' not found!"));
  // A held stack whose row is gone has no power.
  p.storage->SetPerk({EPerkType::BuffMaxHP, EPerkRarity::Legendary, 2});
  EXPECT_FALSE(p.controller->TryGetPerkPower(EPerkType::BuffMaxHP, EPerkRarity::Legendary, power));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PerksController] Power for perk BuffMaxHP Legendary not found"));
}

// A stack at the limit is no longer offerable; limit 0 leaves out every held pair, even at count 0, and
// keeps the pairs never taken; when nothing is offerable the offer is false and empty.
TEST(PerksDataProviderTest, HeldStacksAtTheLimitAreNoLongerOffered) {
  engine::Random::Seed(3);
  const std::vector<std::string> rows = {Perk("a", "BuffDamage", "Common"), Perk("b", "BuffMaxHP", "Rare")};
  Perks limitTwo(rows, Main(1, 1, 1, 1, 2));
  const std::vector<PerkStack> full = {{EPerkType::BuffDamage, EPerkRarity::Common, 2},
                                       {EPerkType::BuffMaxHP, EPerkRarity::Rare, 5}};
  EXPECT_TRUE(limitTwo.offers->GetAvailablePerks(full).empty());
  EXPECT_TRUE(limitTwo.Offer(full, 3, false).empty());
  EXPECT_EQ(limitTwo.offers->GetAvailablePerks({{EPerkType::BuffDamage, EPerkRarity::Common, 1}}).size(), 2u);
  limitTwo.storage->SetPerk(full[0]);
  EXPECT_TRUE(limitTwo.controller->HasSelectablePerks());
  limitTwo.storage->SetPerk(full[1]);
  EXPECT_FALSE(limitTwo.controller->HasSelectablePerks());

  Perks limitZero(rows, Main(1, 1, 1, 1, 0));
  const auto left = limitZero.offers->GetAvailablePerks({{EPerkType::BuffDamage, EPerkRarity::Common, 0}});
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].Id, "b");
}

// One offerable perk fills an offer of three; only zero weights among the offerable rarities, or a count
// of 0, give no offer.
TEST(PerksDataProviderTest, AShortOfferRepeatsItsPicksAndZeroWeightsOfferNothing) {
  engine::Random::Seed(5);
  Perks one({Perk("a", "BuffDamage", "Rare")}, Main(1, 1, 1, 1, 3));
  EXPECT_THAT(one.Offer({}, 3), ElementsAre("BuffDamage Rare", "BuffDamage Rare", "BuffDamage Rare"));
  EXPECT_TRUE(one.Offer({}, 0, false).empty());

  Perks onlyCommonWeighs({Perk("e", "BuffDamage", "Epic"), Perk("l", "BuffMaxHP", "Legendary")}, Main(1, 0, 0, 0, 3));
  EXPECT_TRUE(onlyCommonWeighs.Offer({}, 2, false).empty());

  Perks noMain({Perk("a", "BuffDamage", "Rare")}, "");
  EXPECT_EQ(noMain.offers->MaxPerksStack(), 0);
  EXPECT_TRUE(noMain.Offer({}, 1, false).empty()) << "without main values every weight is 0";
}

// With one type at every rarity, later picks can only fall back by rarity, so the offer lists the search
// order: the start rarity, the ones below it downward, then the ones above it upward.
TEST(PerksDataProviderTest, PicksFollowTheSearchOrderOfTheStartRarity) {
  struct Case {
    EPerkRarity start;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {EPerkRarity::Legendary, {"Legendary", "Epic", "Rare", "Common"}},
      {EPerkRarity::Epic, {"Epic", "Rare", "Common", "Legendary"}},
      {EPerkRarity::Rare, {"Rare", "Common", "Epic", "Legendary"}},
      {EPerkRarity::Common, {"Common", "Rare", "Epic", "Legendary"}},
  };
  const std::vector<std::string> rows = {Perk("c", "BuffDamage", "Common"), Perk("r", "BuffDamage", "Rare"),
                                         Perk("e", "BuffDamage", "Epic"), Perk("l", "BuffDamage", "Legendary")};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.start));
    engine::Random::Seed(11);
    const auto weight = [&](EPerkRarity r) { return r == c.start ? 1 : 0; };
    Perks p(rows, Main(weight(EPerkRarity::Common), weight(EPerkRarity::Rare), weight(EPerkRarity::Epic),
                       weight(EPerkRarity::Legendary), 3));
    std::vector<std::string> expected;
    for (const std::string& rarity : c.order) expected.push_back("BuffDamage " + rarity);
    EXPECT_THAT(p.Offer({}, 4), ElementsAreArray(expected));
  }
}

// A later pick looks for a type not yet offered through the whole search order before it repeats a type
// at another rarity; picks are distinct perks.
TEST(PerksDataProviderTest, ANewTypeIsSoughtInEveryRarityBeforeATypeRepeats) {
  for (int seed = 0; seed < 5; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(static_cast<std::uint64_t>(seed));
    Perks p({Perk("dmg_r", "BuffDamage", "Rare"), Perk("dmg_c", "BuffDamage", "Common"),
             Perk("hp_l", "BuffMaxHP", "Legendary")},
            Main(0, 1, 0, 0, 3));
    EXPECT_THAT(p.Offer({}, 3), ElementsAre("BuffDamage Rare", "BuffMaxHP Legendary", "BuffDamage Common"));

    Perks sameType({Perk("r", "BuffDamage", "Rare"), Perk("e", "BuffDamage", "Epic")}, Main(0, 1, 0, 0, 3));
    EXPECT_THAT(sameType.Offer({}, 2), ElementsAre("BuffDamage Rare", "BuffDamage Epic"));
  }
}

// The percent text: bonus times count times 100 in single precision, halves to even.
TEST(PerkInfoBuilderTest, PercentTextsRoundInSinglePrecisionHalvesToEven) {
  const std::vector<std::tuple<float, int, std::string>> cases = {
      {0.1f, 1, "+10%"},  {0.025f, 1, "+2%"}, {0.035f, 1, "+4%"}, {0.125f, 1, "+12%"},
      {0.135f, 1, "+14%"}, {0.045f, 1, "+4%"}, {0.015f, 1, "+2%"}, {0.05f, 3, "+15%"},
  };
  for (const auto& [amount, count, text] : cases)
    EXPECT_EQ(PerkInfoBuilder::PercentText(amount, count), text) << amount << " x " << count;
}

// Texts come from "Raids/" + the row's keys with "{0}" filled; other braces stay as written; stacks
// without a row are skipped.
TEST(PerkInfoBuilderTest, TextsAreFilledWithTheStackBonusAndStrayBracesShowAsWritten) {
  Perks p({Perk("dmg", "BuffDamage", "Rare", 0.05f)}, Main(1, 1, 1, 1, 3));
  auto terms = std::make_shared<TermsLocalization>();
  terms->terms = {{"Raids/t.dmg", "Damage"}, {"Raids/s.dmg", "Damage {0}"}, {"Raids/d.dmg", "{1} deals {0} more {"}};
  PerkInfoBuilder builder(terms, p.buffs);
  const auto infos = builder.Create({{EPerkType::BuffMaxHP, EPerkRarity::Rare, 1},
                                     {EPerkType::BuffDamage, EPerkRarity::Rare, 3}});
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0], (PerkInfo{EPerkType::BuffDamage, EPerkRarity::Rare, 3, "Damage", "Damage +15%",
                                "{1} deals +15% more {"}));
}

// Every shipped perk row has its title, short text and description in both languages, the two texts with
// their "{0}", and every raid event its title.
TEST(PerkInfoBuilderTest, EveryShippedPerkAndRaidHasItsTermsInBothLanguages) {
  auto tables = raid_test_support::ShippedRaidTables();
  RaidBuffsDataProvider buffs(tables);
  buffs.InitializeConfig();
  for (const char* language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    const engine::Json terms = engine::json::Parse(
        engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/localization/" + language + ".json"));
    for (const RaidPerkData& perk : buffs.GetAllBuffs()) {
      SCOPED_TRACE(perk.Id);
      ASSERT_TRUE(terms.contains("Raids/" + perk.TitleLocKey));
      for (const std::string& key : {perk.ShortDescLocKey, perk.DescLocKey}) {
        ASSERT_TRUE(terms.contains("Raids/" + key)) << key;
        EXPECT_NE(terms["Raids/" + key].get<std::string>().find("{0}"), std::string::npos) << key;
      }
    }
    for (const char* title : {"Raids/raid.title.docks", "Raids/raid.title.market"})
      EXPECT_TRUE(terms.contains(title)) << title;
  }
}

}  // namespace perks_tests
