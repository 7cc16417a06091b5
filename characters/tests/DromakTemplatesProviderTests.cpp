/*
 * Exercises the provider that turns the friendly and enemy config tables into templates and lists
 * those that are available, along with the template data itself and the portrait flip. The fixture
 * joins a real provider to in-memory fakes that it shares with the test. A test therefore sets
 * unlocked ids and presets first and then queries, because the lists are built from the unlocked
 * ids on demand and kept until the district changes. Rows are written as JSON text, so parsing is
 * covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/DromakPortraitHelper.h"
#include "characters/DromakTemplatesProvider.h"
#include "characters/tests/CharacterTablesFixture.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "ui/StatContainers.h"

namespace dromak_templates_provider_tests {

using character_tables_fixture::Tables;
using RemoteConfigs::Data::DromakRarityParamsData;
using testing::ElementsAre;

// Hands out the ids in ascending order, as the set stores them, and counts the requests so that a
// test can tell how often the lists were rebuilt.
class Unlocked final : public IDromakUnlockController {
 public:
  std::vector<std::int32_t> GetUnlockedDromaks() override {
    ++calls;
    return {ids.begin(), ids.end()};
  }
  std::set<std::int32_t> ids;
  int calls = 0;
};

// Raises no event: the provider has to notice a new index by itself at the next query, and a test
// changes it to make the kept lists stale.
class District final : public ICurrentDistrict {
 public:
  std::int32_t DistrictIndex() const override { return index; }
  std::int32_t index = 0;
};

class Presets final : public IGangPresetDataProvider {
 public:
  // Indexing the map creates an empty preset for an unknown name, so the answer is an empty list
  // and not an exception.
  std::vector<DromakInGangPreset> GetGangPreset(const std::string& id) override { return presets[id]; }
  std::map<std::string, std::vector<DromakInGangPreset>> presets;
};

// Common Rat curves with Power 10, 20, 40 for friends and 100, 200 for enemies.
class Params final : public IDromakRarityParamsProvider {
 public:
  // Levels count from 1, so level n reads entry n - 1: friendly level 2 gives 20 and enemy level 1
  // gives 100. The two sides share no value, which shows whose rows a curve came from.
  Params() {
    for (std::int32_t power : {10, 20, 40}) friendly.push_back(Row(power));
    for (std::int32_t power : {100, 200}) enemy.push_back(Row(power));
  }
  static DromakRarityParamsData Row(std::int32_t power) {
    DromakRarityParamsData row;
    row.StatPower = power;
    row.StatAttackCooldown = 1000;
    return row;
  }
  const std::vector<DromakRarityParamsData>& GetFriendlyData() const override { return friendly; }
  const std::vector<DromakRarityParamsData>& GetEnemyData() const override { return enemy; }
  const std::vector<DromakRarityParamsData>& GetData() const override { return friendly; }
  std::vector<DromakRarityParamsData> friendly, enemy;
};

// Rarity 0 and Class 0 are what the tests expect back as Common and Rat. The extra text goes after
// the fixed fields, so passing "Rarity":1 puts that key in the object twice, and the tests rely on
// the later value winning.
std::string Row(std::int32_t id, const std::string& extra = "") {
  return "{\"ID\":" + std::to_string(id) + ",\"SkinIds\":\"skin_" + std::to_string(id) + "\",\"Rarity\":0,\"Class\":0" +
         (extra.empty() ? "" : "," + extra) + "}";
}

// Holds the provider and the fakes behind it. The tables are filled before InitializeConfig reads
// them, and the fakes can still be changed afterwards through the shared pointers.
struct Templates {
  Templates(const std::vector<std::string>& friendly, const std::vector<std::string>& enemies) {
    const auto list = [](const std::vector<std::string>& rows) {
      std::string out = "[";
      // A size above 1 means a row already follows the opening bracket, so a comma is needed
      // first.
      for (const auto& row : rows) out += (out.size() > 1 ? "," : "") + row;
      return out + "]";
    };
    tables->Set(ERemoteConfigs::Dromaks, list(friendly)).Set(ERemoteConfigs::Enemies, list(enemies));
    provider.InitializeConfig();
  }
  template <class T>
  static engine::di::Lazy<engine::di::Optional<T>> Optional(std::shared_ptr<T> value) {
    return engine::di::Lazy<engine::di::Optional<T>>([value] { return engine::di::Optional<T>(value); });
  }
  std::vector<std::int32_t> Ids(const DromakTemplateList& list) const {
    std::vector<std::int32_t> ids;
    // A null entry becomes 0, so a list with a hole fails the comparison instead of crashing.
    for (const auto& info : list) ids.push_back(info ? info->dromakID : 0);
    return ids;
  }
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  std::shared_ptr<Unlocked> unlocked = std::make_shared<Unlocked>();
  std::shared_ptr<District> district = std::make_shared<District>();
  std::shared_ptr<Presets> presets = std::make_shared<Presets>();
  std::shared_ptr<Params> params = std::make_shared<Params>();
  // Must stay the last member: members are initialised in the order of declaration, and this
  // initialiser copies the pointers above it.
  DromakTemplatesProvider provider{tables, engine::di::Lazy<IDromakUnlockController>([u = unlocked] { return u; }),
                                   Optional<IGangPresetDataProvider>(presets), Optional<ICurrentDistrict>(district),
                                   Optional<IDromakRarityParamsProvider>(params)};
};

TEST(DromakInfoDataTest, ARowGivesIdRarityClassModelTypeAndSkinsAsWritten) {
  struct Case {
    std::string skins, model;
    std::vector<std::string> expectedSkins;
    std::string expectedModel;
  };
  // Empty pieces are kept, even the one after a trailing comma, so "a,,b," gives four skins; only
  // a wholly empty text gives none. A model name that is empty or just spaces becomes "Men".
  const Case cases[] = {{"a,,b,", "  ", {"a", "", "b", ""}, "Men"},
                        {"", "Women", {}, "Women"},
                        {",x", "", {"", "x"}, "Men"}};
  for (const Case& c : cases) {
    DromaksData row;
    row.ID = 7;
    row.Rarity = ERarity::Epic;
    row.Class = EDromakClass::Toughguy;
    row.SkinIds = c.skins;
    row.ModelTypeName = c.model;
    const DromakInfoData info(row);
    EXPECT_EQ(info.DromakSkins, c.expectedSkins) << c.skins;
    EXPECT_EQ(info.ModelTypeName, c.expectedModel) << c.skins;
    EXPECT_EQ(info.dromakClass, EDromakClass::Toughguy);
    EXPECT_EQ(info.Rarity, ERarity::Epic);
  }
}

TEST(DromakInfoDataTest, AbilitiesComeInTheirOrderFromTheirLevel) {
  // The number beside an ability is the level from which it is available. ParaliseTarget has 0 and
  // appears at none of the levels asked for below.
  Templates templates({Row(1, R"("Berserk":5,"HealTarget":3,"ParaliseTarget":0)")}, {});
  templates.unlocked->ids = {1};
  const auto info = templates.provider.FindAnyDromakTemplate(1);
  ASSERT_TRUE(info);
  EXPECT_THAT(info->GetAvailableAbilities(3), ElementsAre(EDromakAbilityType::HealTarget));
  // Berserk comes first although HealTarget is available two levels earlier, so the result is not
  // sorted by level.
  EXPECT_THAT(info->GetAvailableAbilities(5), ElementsAre(EDromakAbilityType::Berserk, EDromakAbilityType::HealTarget));
  EXPECT_TRUE(info->GetAvailableAbilities(2).empty());
}

TEST(DromakTemplatesProviderTest, CurvesComeFromTheSidesRowsAndAreSharedByKind) {
  Templates templates({Row(1), Row(2)}, {Row(101)});
  templates.unlocked->ids = {1, 2, 101};
  const auto one = templates.provider.FindAnyDromakTemplate(1);
  const auto two = templates.provider.FindAnyDromakTemplate(2);
  const auto enemy = templates.provider.FindAnyDromakTemplate(101);
  ASSERT_TRUE(one && two && enemy);
  // Compares the pointers and not the contents: both rows are Common Rats on the friendly side, so
  // they must hold the very same list.
  EXPECT_EQ(one->stats, two->stats) << "one list per rarity, class and side";
  ASSERT_EQ(one->stats->size(), 11u);
  EXPECT_EQ((*one->stats)[0]->type, EStatType::Damage);
  EXPECT_EQ((*one->stats)[10]->type, EStatType::ExpRequired);
  EXPECT_EQ(IntStatValue(one->GetStat(EStatType::Power), 2), 20);
  EXPECT_EQ(IntStatValue(one->GetStat(EStatType::Power), 9), 40) << "past the last row the curve keeps its last value";
  EXPECT_EQ(IntStatValue(enemy->GetStat(EStatType::Power), 1), 100);
}

TEST(DromakTemplatesProviderTest, AnIdInBothTablesIsFriendlyInTheMapAndEnemyInItsList) {
  // The rarity tells the two rows of id 5 apart: Rare in the friendly table, Common in the enemy
  // one.
  Templates templates({Row(5, R"("Rarity":1)")}, {Row(5)});
  templates.unlocked->ids = {5};
  const auto found = templates.provider.FindAnyDromakTemplate(5);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Rarity, ERarity::Rare);
  EXPECT_EQ(templates.provider.AllAvailableDromaks()->at(5), found);
  ASSERT_EQ(templates.provider.EnemyAvailableDromaks()->size(), 1u);
  EXPECT_EQ((*templates.provider.EnemyAvailableDromaks())[0]->Rarity, ERarity::Common);
  EXPECT_EQ(templates.Ids(*templates.provider.FriendlyAvailableDromaks()), std::vector<std::int32_t>{5});
}

TEST(DromakTemplatesProviderTest, ALockedIdResolvedOnDemandStaysAvailableUntilTheNextChange) {
  Templates templates({Row(1)}, {Row(101), Row(102)});
  templates.unlocked->ids = {101};
  EXPECT_EQ(templates.Ids(*templates.provider.EnemyAvailableDromaks()), std::vector<std::int32_t>{101});
  // Id 102 is not unlocked, yet looking it up adds it to the lists already built, and the skins
  // needed grow with it.
  ASSERT_TRUE(templates.provider.FindAnyDromakTemplate(102));
  EXPECT_EQ(templates.Ids(*templates.provider.EnemyAvailableDromaks()), (std::vector<std::int32_t>{101, 102}));
  EXPECT_EQ(templates.Ids(*templates.provider.GetAvailableDromaks(ERarity::Common, EDromakClass::Rat, true)),
            (std::vector<std::int32_t>{101, 102}));
  EXPECT_EQ(templates.provider.GetSkinsPlayerNeed(), (std::vector<std::string>{"skin_101", "skin_102"}));
  const auto kept = templates.provider.FindAnyDromakTemplate(101);

  // The new index makes the kept lists stale. The next query starts again from the unlocked ids,
  // so 102 drops out.
  templates.district->index = 1;
  EXPECT_EQ(templates.Ids(*templates.provider.EnemyAvailableDromaks()), std::vector<std::int32_t>{101});
  // One call for the first build and one after the district change; looking up 102 in between did
  // not ask for the unlocked ids again.
  EXPECT_EQ(templates.unlocked->calls, 2) << "rebuilt once after the change";
  EXPECT_EQ(templates.provider.FindAnyDromakTemplate(101), kept) << "a template of one table is reused";
}

TEST(DromakTemplatesProviderTest, TheReferenceIsFoundSilentlyAndNeverFriendly) {
  // The row with id -100 stands in the friendly table but is kept out of the friendly list. It is
  // found although it is locked, and without a log entry, whereas the unknown id 77 is reported as
  // an error.
  Templates templates({Row(-100), Row(1)}, {});
  templates.unlocked->ids = {1};
  engine::LogCapture log;
  EXPECT_TRUE(templates.provider.FindAnyDromakTemplate(-100));
  EXPECT_EQ(templates.Ids(*templates.provider.FriendlyAvailableDromaks()), std::vector<std::int32_t>{1});
  EXPECT_EQ(templates.provider.FindAnyDromakTemplate(77), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Dromak template not found for dromakID = 77"));
  EXPECT_FALSE(log.ContainsPart("-100"));

  // Unlocking the reference changes nothing for the friendly list; it shows up only in the map of
  // all templates.
  Templates unlockedReference({Row(-100)}, {});
  unlockedReference.unlocked->ids = {-100};
  EXPECT_TRUE(unlockedReference.provider.FriendlyAvailableDromaks()->empty());
  EXPECT_TRUE(unlockedReference.provider.AllAvailableDromaks()->contains(-100));
}

TEST(DromakTemplatesProviderTest, ADuplicateRowTakesTheLaterContentInTheEarlierPlace) {
  // The third row replaces the content of the first but not its position, so the order stays 1, 2
  // and id 1 turns Legendary.
  Templates templates({Row(1), Row(2), Row(1, R"("Rarity":3)")}, {});
  templates.unlocked->ids = {1, 2};
  const auto& friendly = *templates.provider.FriendlyAvailableDromaks();
  EXPECT_EQ(templates.Ids(friendly), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(friendly[0]->Rarity, ERarity::Legendary);
}

TEST(DromakTemplatesProviderTest, RandomPresetEntriesNeverRepeatAnIdAndFixedOnesResolve) {
  // Id 103 is locked and Rare, so it never matches a Common Rat entry and can be reached only
  // through an override.
  Templates templates({}, {Row(101), Row(102), Row(103, R"("Rarity":1)")});
  templates.unlocked->ids = {101, 102};
  // An empty last field leaves the choice to chance among the available templates of that rarity
  // and class; a number there names the template directly.
  const DromakInGangPreset rat{ERarity::Common, EDromakClass::Rat, ""};
  templates.presets->presets["rats"] = {rat, rat, rat};
  templates.presets->presets["fixed"] = {rat, {ERarity::Common, EDromakClass::Rat, "103"},
                                         {ERarity::Common, EDromakClass::Rat, "x"}};
  // Repeated because the choice is random and a single run could avoid a repeat by luck. With two
  // candidates for three entries, two distinct ids are the most that can come out.
  for (int i = 0; i < 20; ++i) {
    const auto ids = templates.Ids(templates.provider.GetAvailableDromaks(std::string("rats"), true));
    ASSERT_EQ(ids.size(), 2u) << "the third entry finds none left";
    EXPECT_NE(ids[0], ids[1]);
  }
  const auto fixed = templates.Ids(templates.provider.GetAvailableDromaks(std::string("fixed"), true));
  ASSERT_EQ(fixed.size(), 2u) << "an unparsable override yields nothing";
  // The result keeps the order of the entries: a random Rat first, then 103, which resolves
  // although it is locked.
  EXPECT_EQ(fixed[1], 103);
  // Three entries with two candidates each; unlike the random choice, this list keeps the repeats.
  EXPECT_EQ(templates.provider.GetAllAvailableDromaks("rats", true).size(), 6u) << "every candidate of every entry";
  EXPECT_TRUE(templates.provider.GetAvailableDromaks(std::string("unknown"), true).empty());
}

TEST(DromakTemplatesProviderTest, LevelFromPowerSearchesThePowerCurve) {
  Templates templates({Row(1)}, {});
  templates.unlocked->ids = {1};
  struct Case {
    std::int32_t power, level;
    bool warned;
  };
  // Power 10, 20, 40 at levels 1..3.
  const Case cases[] = {{0, 1, false}, {10, 1, false}, {20, 2, false}, {21, 3, false}, {40, 3, false}, {41, 3, true}};
  // The answer is the first level whose power reaches the target: 20 is met at level 2, while 21
  // needs level 3 with its 40. A target of 41 is beyond the curve and gives the last level
  // together with a warning.
  for (const Case& c : cases) {
    // A fresh capture for each case, so a warning from one can't count for another.
    engine::LogCapture log;
    EXPECT_EQ(templates.provider.GetLevelFromPower(1, c.power), c.level) << c.power;
    EXPECT_EQ(log.ContainsPart("[DromakTemplatesProvider] Target power 41 exceeds curve max for dromak 1 (maxLevel=3)"),
              c.warned)
        << c.power;
  }
  // Levels start at 1, so 0 can't be mistaken for a real one.
  EXPECT_EQ(templates.provider.GetLevelFromPower(9, 50), 0) << "no template";
  EXPECT_EQ(templates.provider.GetStatPowerAtLevel(1, 2), 20);
  EXPECT_EQ(templates.provider.GetStatPowerAtLevel(1, 0), 10) << "clamped into the curve";
}

TEST(DromakPortraitHelperTest, MirrorsTheXScaleOnly) {
  struct Case {
    float scale;
    bool flip;
    float expected;
  };
  // The flip sets the sign and does not toggle it: -3 stays -3 when flipped, and -2 becomes 2 when
  // not. Applying it again to the same object therefore changes nothing.
  const Case cases[] = {{-2, false, 2}, {3, true, -3}, {-3, true, -3}, {2, false, 2}};
  testing_support::Harness harness;
  for (const Case& c : cases) {
    auto& object = engine::GameObject::Create("portrait");
    auto* image = &object.AddComponent<engine::ui::Image>();
    object.transform().SetLocalScale({c.scale, 5, 1});
    DromakPortraitHelper::SetPortraitFlip(image, c.flip);
    EXPECT_EQ(object.transform().localScale().x, c.expected);
    EXPECT_EQ(object.transform().localScale().y, 5);
  }
  // A null image has to be accepted without a crash.
  DromakPortraitHelper::SetPortraitFlip(nullptr, true);
}

}  // namespace dromak_templates_provider_tests
