/*
 * Drives the unlock controller through fakes that the tests fill by hand and then change between
 * calls of GetUnlockedDromaks, to show which inputs are read again and which results stick. The
 * first call gathers ids from the roster, the board gangs and the boss fight; a change of district
 * brings in that district's condition rows and boss presets. Ids found earlier stay in the answer.
 * A separate test loads the condition table from JSON and checks how its comma-separated texts are
 * split and how a repeated id is looked up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/DromakUnlockConditionProvider.h"
#include "characters/DromakUnlockController.h"
#include "characters/tests/CharacterTablesFixture.h"
#include "tests/support/DromaksStorageStub.h"

namespace dromak_unlock_tests {

using character_tables_fixture::Tables;
using testing::ElementsAre;
using testing::IsEmpty;

// Lookup by id finds nothing here, so the controller tests rest on GetAllConditions alone. The
// read counter is mutable because that getter is const.
class Rows final : public IDromakUnlockConditionProvider {
 public:
  const DromakUnlockConditionData* GetConditionData(std::string_view) const override { return nullptr; }
  const std::vector<DromakUnlockConditionData>& GetAllConditions() const override {
    ++reads;
    return rows;
  }
  std::vector<DromakUnlockConditionData> rows;
  mutable int reads = 0;
};

class District final : public ICurrentDistrict {
 public:
  std::int32_t DistrictIndex() const override { return index; }
  std::int32_t index = 0;
};

// Only the ids in `holding` are satisfied.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return holding.contains(std::string(id)); }
  // Answers false even when everything holds, so a row can unlock in these tests only if its
  // conditions are asked one at a time through IsConditionSatisfied.
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> holding;
};

class Sources final : public IDromakUnlockSources {
 public:
  std::vector<std::int32_t> BoardGangDromakIds() const override { return board; }
  std::vector<std::int32_t> BossFightDromakIds() const override { return bossFight; }
  std::optional<std::vector<std::string>> BossMobPresetIds(std::int32_t district) const override {
    const auto it = bossPresets.find(district);
    // A district without an entry answers nullopt, which differs from an entry holding an empty
    // list.
    if (it == bossPresets.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::int32_t> board, bossFight;
  std::map<std::int32_t, std::vector<std::string>> bossPresets;
};

class Presets final : public IGangPresetDataProvider {
 public:
  std::vector<DromakInGangPreset> GetGangPreset(const std::string& id) override {
    const auto it = presets.find(id);
    return it == presets.end() ? std::vector<DromakInGangPreset>{} : it->second;
  }
  std::map<std::string, std::vector<DromakInGangPreset>> presets;
};

// Takes the raw comma-separated texts through FromRaw, so "101,x1,102" reaches the controller
// already split. Rows made here share the id "row", and several of them must still be evaluated
// separately.
DromakUnlockConditionData Row(std::string conditions, std::string dromaks) {
  return DromakUnlockConditionData::FromRaw({"row", std::move(conditions), std::move(dromaks)});
}

// The fakes are declared before the controller because members are initialised in order and its
// lambdas copy these pointers. Moved above them, it would capture pointers not yet constructed. As
// the pointers are shared, a test can edit a fake after the controller exists and the next call
// sees it.
struct Unlocks {
  template <class T>
  static engine::di::Lazy<engine::di::Optional<T>> Optional(std::shared_ptr<T> value) {
    return engine::di::Lazy<engine::di::Optional<T>>([value] { return engine::di::Optional<T>(value); });
  }
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  std::shared_ptr<District> district = std::make_shared<District>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Sources> sources = std::make_shared<Sources>();
  std::shared_ptr<Presets> presets = std::make_shared<Presets>();
  DromakUnlockController controller{engine::di::Lazy<IDromakUnlockConditionProvider>([r = rows] { return r; }),
                                    engine::di::Lazy<IDromaksStorage>([s = roster] { return s; }),
                                    Optional<ICurrentDistrict>(district),
                                    Optional<IUniversalConditionsController>(conditions),
                                    Optional<IDromakUnlockSources>(sources), Optional<IGangPresetDataProvider>(presets)};
};

TEST(DromakUnlockConditionProviderTest, SplitsTheRowsTextsAtEveryCommaKeepingEmptyPieces) {
  auto tables = std::make_shared<Tables>();
  tables->Set(ERemoteConfigs::DromakUnlockConditions,
              R"([{"Id":"a","Conditions":"x, y","Dromaks":"1,,2,"},{"Id":"a","Conditions":"","Dromaks":"9"}])");
  DromakUnlockConditionProvider provider(tables);
  provider.InitializeConfig();
  ASSERT_EQ(provider.GetAllConditions().size(), 2u);
  EXPECT_THAT(provider.GetAllConditions()[0].Conditions, ElementsAre("x", " y"));
  // Two neighbouring commas and a trailing one each leave an empty piece, so "1,,2," gives four
  // pieces; the space after the comma in "x, y" is kept too.
  EXPECT_THAT(provider.GetAllConditions()[0].Dromaks, ElementsAre("1", "", "2", ""));
  // Compares addresses: the lookup must point into the provider's own list, at the first of the
  // two rows with id "a".
  EXPECT_EQ(provider.GetConditionData("a"), &provider.GetAllConditions()[0]) << "the first row of the id";
  EXPECT_EQ(provider.GetConditionData("b"), nullptr);
}

TEST(DromakUnlockControllerTest, TheFirstCallTakesTheRosterTheBoardGangsAndTheBossFight) {
  Unlocks unlocks;
  DromakCard owned;
  owned.ID = -1;
  unlocks.roster->cards.push_back(owned);
  unlocks.sources->board = {101, 102};
  unlocks.sources->bossFight = {1001};
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(-1, 101, 102, 1001));

  // Later gangs and cards do not join by themselves.
  unlocks.sources->board = {103};
  owned.ID = 5;
  unlocks.roster->cards.push_back(owned);
  // The new district causes a fresh evaluation, yet 103 and card 5 still stay out: the roster and
  // the gangs were taken on the first call.
  unlocks.district->index = 1;
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(-1, 101, 102, 1001));
}

TEST(DromakUnlockControllerTest, RowsAreEvaluatedOncePerDistrictAndIdsStayUnlocked) {
  Unlocks unlocks;
  unlocks.rows->rows = {Row("d0", "101,x1,102"), Row("d1", "201")};
  unlocks.conditions->holding = {"d0"};
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(101, 102)) << "an unparsable id is skipped";

  unlocks.conditions->holding = {"d1"};
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(101, 102)) << "same district: not evaluated again";
  // Now "d1" is evaluated and adds 201. "d0" no longer holds, but 101 and 102 remain because
  // unlocking is not undone.
  unlocks.district->index = 1;
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(101, 102, 201));
  EXPECT_EQ(unlocks.rows->reads, 1) << "the rows are copied once";
}

TEST(DromakUnlockControllerTest, ARowWithAnUnknownOrEmptyConditionStaysLocked) {
  Unlocks unlocks;
  unlocks.conditions->holding = {"ok"};
  // Every piece must hold: "ok,missing" fails on its second id, and "ok," on the empty piece after
  // the comma. A row with no condition text is locked, not free, which leaves 4.
  unlocks.rows->rows = {Row("ok,missing", "1"), Row("", "2"), Row("ok,", "3"), Row("ok", "4")};
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(4));
}

TEST(DromakUnlockControllerTest, OnlyTheBossPresetsFixedIdsUnlock) {
  Unlocks unlocks;
  unlocks.sources->bossPresets[0] = {"boss_gang", "missing_gang"};
  // Of the four members only "1001" gives an id. The -1, the empty text and the word add nothing,
  // and "missing_gang" resolves to an empty preset.
  unlocks.presets->presets["boss_gang"] = {{ERarity::Boss, EDromakClass::Rat, "1001"},
                                           {ERarity::Common, EDromakClass::Rat, "-1"},
                                           {ERarity::Common, EDromakClass::Rat, ""},
                                           {ERarity::Common, EDromakClass::Rat, "boss"}};
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(1001));
  unlocks.district->index = 1;
  EXPECT_THAT(unlocks.controller.GetUnlockedDromaks(), ElementsAre(1001)) << "a district without a boss row";
}

}  // namespace dromak_unlock_tests
