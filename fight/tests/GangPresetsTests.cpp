/*
 * Checks the lookup of gang members and of gang power limits, each fed from a JSON table. The
 * small builders make rows and tables as text, and Presets and Caps load such a payload into a
 * provider, after which tests query it and compare the result together with the errors logged. Two
 * tests read the shipped gang table instead of a made one and so fail when its data breaks the
 * rules written here. The rest covers the console commands that switch the limits and a write and
 * read of both tables in binary form.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/random/Random.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/GangPresetDataProvider.h"
#include "fight/MapGangPowerCheats.h"
#include "fight/MapGangPowerDataProvider.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace gang_presets_tests {

using testing::ElementsAre;

// The three lists are parallel: item n of each describes member n. The text goes into the JSON
// unescaped, so a quote or backslash in it would break the row.
std::string Preset(const std::string& id, const std::string& rarities, const std::string& classes,
                   const std::string& overrides) {
  return R"({"GangId":")" + id + R"(","Rarities":")" + rarities + R"(","Classes":")" + classes +
         R"(","IdOverrides":")" + overrides + R"("})";
}

std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// The payload is moved into the configs object, and InitializeConfig runs here so that a test can
// query at once.
struct Presets {
  explicit Presets(std::string payload)
      : provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::GangPresets, std::move(payload))) {
    provider.InitializeConfig();
  }
  GangPresetDataProvider provider;
};

// Turns a member into text such as Rare Fighter [1005], so a mismatch is readable and an empty
// override shows as [].
std::vector<std::string> Described(const std::vector<DromakInGangPreset>& members) {
  std::vector<std::string> out;
  for (const DromakInGangPreset& m : members)
    out.push_back(engine::Enum::ToString(m.Rarity) + " " + engine::Enum::ToString(m.Class) + " [" + m.IdOverride +
                  "]");
  return out;
}

TEST(GangPresetDataProviderTest, IndexesMembersWithTheirOverrides) {
  struct Case {
    const char* name;
    std::string rarities, classes, overrides;
    std::vector<std::string> members;
  };
  // An override of -1, an empty item and a list that ends early all mean no override. Numbers
  // stand for enum values: 0 and 4 are Common and Boss, 2 and 1 are Toughguy and Fighter.
  const std::vector<Case> cases = {
      {"no overrides", "Common,Rare,Boss", "Rat,Fighter,Toughguy", "",
       {"Common Rat []", "Rare Fighter []", "Boss Toughguy []"}},
      {"-1 and a short list", "Common,Rare,Common", "Rat,Fighter,Toughguy", "-1,1005",
       {"Common Rat []", "Rare Fighter [1005]", "Common Toughguy []"}},
      {"numbers and an empty item", "0,4", "2,1", ",1002", {"Common Toughguy []", "Boss Fighter [1002]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Presets presets(Table({Preset("g", c.rarities, c.classes, c.overrides)}));
    EXPECT_EQ(Described(presets.provider.GetGangPreset("g")), c.members);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  }
}

TEST(GangPresetDataProviderTest, ABadMemberIsDroppedWithItsErrorAndTheRestStay) {
  struct Case {
    const char* name;
    std::string rarities, classes;
    std::string error;
    std::vector<std::string> members;
  };
  // Names have to match in case, and the error for a missing class counts members from 1: two
  // classes for three rarities name member 3.
  const std::vector<Case> cases = {
      {"rarity", "Common,Epik", "Rat,Fighter", "Can't parse rarity: Epik", {"Common Rat []"}},
      {"rarity is case-sensitive", "common,Rare", "Rat,Fighter", "Can't parse rarity: common", {"Rare Fighter []"}},
      {"class", "Common,Rare", "Rat,Ninja", "Can't parse class: Ninja", {"Common Rat []"}},
      {"too few classes", "Common,Rare,Rare", "Rat,Fighter",
       "Gang preset g has no class for member 3; the member is skipped.", {"Common Rat []", "Rare Fighter []"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Presets presets(Table({Preset("g", c.rarities, c.classes, ""), Preset("after", "Rare", "Rat", "")}));
    EXPECT_EQ(Described(presets.provider.GetGangPreset("g")), c.members);
    EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre(c.error));
    EXPECT_EQ(presets.provider.GetGangPreset("after").size(), 1u) << "the rows after it are indexed";
  }
}

TEST(GangPresetDataProviderTest, ARepeatedIdKeepsTheFirstRowAndAnUnknownIdGivesNothing) {
  engine::LogCapture log;
  // The second g row is ignored whole, not merged, and the rows behind it are still read.
  Presets presets(Table({Preset("g", "Common", "Rat", ""), Preset("g", "Rare,Rare", "Rat,Rat", ""),
                         Preset("bad", "Epik", "Rat", ""), Preset("h", "Boss", "Rat", "1001")}));
  EXPECT_EQ(Described(presets.provider.GetGangPreset("g")), (std::vector<std::string>{"Common Rat []"}));
  EXPECT_TRUE(presets.provider.GetGangPreset("bad").empty()) << "a row whose members all fail still exists";
  EXPECT_EQ(presets.provider.GetGangPreset("h").size(), 1u);
  // The bad row has logged its own error by now; clearing leaves only the one for the unknown id.
  log.Clear();
  EXPECT_TRUE(presets.provider.GetGangPreset("nope").empty());
  EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre("Can't find gang preset for id nope"));
}

TEST(GangPresetDataProviderTest, TheShippedTableNamesEveryBuildingPresetAndTheBossesWithoutErrors) {
  engine::LogCapture log;
  Presets presets(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/GangPresets.json"));
  for (int district = 1; district <= 3; ++district) {
    for (int gang = 1; gang <= 5; ++gang) {
      const std::string id = "gang_" + std::to_string(district) + "_0" + std::to_string(gang);
      SCOPED_TRACE(id);
      const auto members = presets.provider.GetGangPreset(id);
      EXPECT_GE(members.size(), 2u);
      EXPECT_LE(members.size(), 4u);
      for (const auto& m : members) EXPECT_TRUE(m.Rarity == ERarity::Common || m.Rarity == ERarity::Rare);
    }
    const auto boss = presets.provider.GetGangPreset("boss_" + std::to_string(district));
    // The district's boss is tied to a fixed override: 1001 in district 1, 1002 in 2 and 1003 in
    // 3. Other members may stand beside it.
    const bool hasBoss = std::any_of(boss.begin(), boss.end(), [&](const DromakInGangPreset& m) {
      return m.Rarity == ERarity::Boss && m.IdOverride == std::to_string(1000 + district);
    });
    EXPECT_TRUE(hasBoss) << "boss_" << district;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// A raid's stage gangs are drawn from the enemies of the district where the raid opens: the docks raid opens in
// the first district, whose enemies are all common; the market raid in the second, which adds rare ones. A member
// of another rarity finds no enemy there and drops out, and a gang made only of such members has no one to fight.
TEST(GangPresetDataProviderTest, EveryShippedRaidStageGangIsMadeOfEnemiesItsRaidsDistrictHas) {
  Presets presets(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/GangPresets.json"));
  const struct {
    const char* raid;
    // The allowed rarities are written out here and not read from the district data, so a change
    // to the enemies of either district has to be made here too.
    std::vector<ERarity> rarities;
  } raids[] = {{"raid_docks", {ERarity::Common}}, {"raid_market", {ERarity::Common, ERarity::Rare}}};
  for (const auto& raid : raids) {
    for (int stage = 1; stage <= 6; ++stage) {
      const std::string id = std::string(raid.raid) + "_" + std::to_string(stage);
      SCOPED_TRACE(id);
      const auto members = presets.provider.GetGangPreset(id);
      // Needed because the loop below would pass without a single check on an empty gang.
      EXPECT_FALSE(members.empty());
      for (const auto& m : members)
        EXPECT_NE(std::find(raid.rarities.begin(), raid.rarities.end(), m.Rarity), raid.rarities.end())
            << engine::Enum::ToString(m.Rarity);
    }
  }
}

std::string PowerRow(int mapId, int min, int max, int boss) {
  return R"({"MapId":)" + std::to_string(mapId) + R"(,"MinPower":)" + std::to_string(min) + R"(,"MaxPower":)" +
         std::to_string(max) + R"(,"BossMaxPower":)" + std::to_string(boss) + "}";
}

struct Caps {
  explicit Caps(std::string payload)
      : provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::MapGangPower, std::move(payload))) {
    provider.InitializeConfig();
  }
  MapGangPowerDataProvider provider;
};

TEST(MapGangPowerDataProviderTest, FindsRowsByPositionAndSpreadsTheClaimCap) {
  // MapId is only a label: the second row serves district 1 whatever it says.
  Caps caps(Table({PowerRow(7, 100, 2500, 4000), PowerRow(7, 800, 10000, 12000)}));
  EXPECT_EQ(caps.provider.GetMinPower(1), 800);
  EXPECT_EQ(caps.provider.GetBossMaxPower(0), 4000);
  EXPECT_EQ(caps.provider.GetMaxPower(1, 0), 10000);
  bool below = false, above = false;
  // A spread of 0.2 on 10000 allows 8000 to 12000. The draws are random, and 400 of them make it
  // all but certain that both sides of 10000 turn up.
  for (int i = 0; i < 400; ++i) {
    const auto cap = caps.provider.GetMaxPower(1, 0.2f);
    ASSERT_GE(cap, 8000);
    ASSERT_LE(cap, 12000);
    below |= cap < 10000;
    above |= cap > 10000;
  }
  EXPECT_TRUE(below && above) << "the spread draws on both sides";
}

TEST(MapGangPowerDataProviderTest, LimitsOffOrAMissingRowGiveTheFakeMaximum) {
  engine::LogCapture log;
  // One row serves district 0 only, so district 3 has none.
  Caps caps(Table({PowerRow(0, 100, 2500, 4000)}));
  EXPECT_EQ(caps.provider.GetMaxPower(3, 0.2f), 999999);
  EXPECT_EQ(caps.provider.GetBossMaxPower(3), 999999);
  EXPECT_EQ(caps.provider.GetMinPower(3), 0);
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              testing::Each("[MapGangPowerDataProvider] No MapGangPower row for district 3; its gangs are not capped."));
  log.Clear();
  // District 0 has a row, so the open limits now come from the switch; the row itself is kept, and
  // 4000 returns when limits are on again.
  caps.provider.SetLimitsEnabled(false);
  EXPECT_EQ(caps.provider.GetMaxPower(0, 0.2f), 999999);
  EXPECT_EQ(caps.provider.GetBossMaxPower(0), 999999);
  EXPECT_EQ(caps.provider.GetMinPower(0), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "switching off is no error";
  caps.provider.SetLimitsEnabled(true);
  EXPECT_EQ(caps.provider.GetBossMaxPower(0), 4000);
}

TEST(MapGangPowerCheatsTest, TheCommandsSwitchTheLimitsOfTheBoundProvider) {
  engine::di::Container container;
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::MapGangPower, Table({PowerRow(0, 100, 2500, 4000)}))));
  // AsSingle makes the instance resolved below the same one the commands change; with separate
  // instances the checks would see no effect.
  container.BindInterfacesTo<MapGangPowerDataProvider>().AsSingle();
  // The commands take no arguments, so the locator has to give them the provider and must exist
  // before they run.
  ServiceLocator located(container);
  const auto provider = container.Resolve<IMapGangPowerDataProvider>();
  // Only the provider interface was resolved, so the cast reaches its second interface to load the
  // table.
  std::dynamic_pointer_cast<IConfigDataProviderInitializer>(provider)->InitializeConfig();
  MapGangPowerCheats::Cmd_disableLimits();
  EXPECT_EQ(provider->GetBossMaxPower(0), 999999);
  MapGangPowerCheats::Cmd_enableLimits();
  EXPECT_EQ(provider->GetBossMaxPower(0), 4000);
}

TEST(GangBinaryCodecsTest, TheSnapshotCodecsKeepEveryField) {
  const std::vector<GangPresetDataRaw> presets = {{"g", "Common,Rare", "Rat,Fighter", "-1,105"}};
  const std::vector<MapGangPowerData> caps = {{0, 100, 2500, 4000}, {1, 800, 8000, 12000}};
  engine::BinaryWriter writer;
  const GangPresetBinaryCodec presetCodec;
  presetCodec.Write(writer, &presets);
  const MapGangPowerBinaryCodec capCodec;
  capCodec.Write(writer, &caps);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // Read hands back an untyped pointer, so the cast must name the type its codec wrote. Both
  // tables share one buffer and are read in the order written; the second comes out right only if
  // the first took exactly its own bytes.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<GangPresetDataRaw>>(presetCodec.Read(reader)), presets);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<MapGangPowerData>>(capCodec.Read(reader)), caps);
}

}  // namespace gang_presets_tests
