/*
 * Pins down what the plain fight records hold before anybody fills them, how they work out power
 * and level, and how a lineup is written as JSON. Each test builds its own records and needs no
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "fight/DamageArgs.h"
#include "fight/FightData.h"
#include "fight/MobInfo.h"

namespace fight_records_tests {

MobData GangOfLevels(const std::vector<std::int32_t>& levels) {
  MobData gang;
  for (const std::int32_t level : levels) {
    DromakCard card;
    card.level = level;
    card.isEnemy = true;
    gang.mobsters.push_back(card);
  }
  return gang;
}

TEST(FightRecordsTest, NewRecordsStartAsTheFightsExpectThem) {
  const FightData fight;
  EXPECT_EQ(fight.result, EFightResult::None);
  EXPECT_EQ(static_cast<int>(fight.MechanicName), 22);
  EXPECT_TRUE(fight.SelectedAllies.empty());
  EXPECT_TRUE(fight.InitialHealthFactors.empty());
  EXPECT_EQ(fight.allyPower, 0);
  EXPECT_TRUE(fight.dialogueStart.empty() && fight.dialogeEndWin.empty() && fight.dialogeEndLose.empty());

  const MobInfo info;
  EXPECT_EQ(info.power, -1.0f);
  EXPECT_EQ(info.type, EFightType::None);

  const DamageArgs hit;
  EXPECT_EQ(hit.damage, 0);
  EXPECT_FALSE(hit.isCrit || hit.isSuperpunch);
  EXPECT_EQ(hit.limb, HitLimb::Hand);
}

TEST(FightRecordsTest, PowerFactorDividesInFloatingPointAndIsZeroWithoutAllies) {
  // Dividing 150 by 100 as integers would give 1; the expected 1.5 shows that the division is done
  // in floating point.
  EXPECT_FLOAT_EQ(FightData::PowerFactorOf(150, 100), 1.5f);
  EXPECT_EQ(FightData::PowerFactorOf(150, 0), 0.0f);
  FightData fight;
  // The gang has members but allyPower is still at its initial 0, so the factor has to come out as
  // 0 and not as a division by zero.
  fight.mobData = GangOfLevels({5, 5});
  EXPECT_EQ(fight.PowerFactor(), 0.0f) << "no allies placed";
}

TEST(FightRecordsTest, AverageLevelTruncatesTheMeanAndIsZeroForAnEmptyGang) {
  struct Case {
    std::vector<std::int32_t> levels;
    std::int32_t average;
  };
  // Levels 3, 4 and 4 add up to 11, and 11 / 3 = 3.67 is cut to 3 where rounding would give 4. The
  // empty gang answers 0 without dividing by its size.
  for (const Case& c : std::vector<Case>{{{3, 4, 4}, 3}, {{7}, 7}, {{1, 2}, 1}, {{10, 10, 11}, 10}, {{}, 0}})
    EXPECT_EQ(GangOfLevels(c.levels).avgLevel(), c.average) << c.levels.size() << " cards";
}

TEST(FightRecordsTest, ASavedLineupKeepsItsFieldNamesAndComesBackWhole) {
  MobInfo lineup;
  lineup.type = EFightType::Bossfight;
  lineup.power = 1250.5f;
  lineup.mobsterIDs = {1001, 4, 7};
  lineup.MobPresetIds = {"boss_0_a", "boss_0_b"};
  const auto settings = engine::serialization::JsonSettings::Save();
  const std::string text = engine::serialization::Serialize(lineup, settings);
  // The round trip below would still succeed if a field were renamed on both ways, so the names
  // are checked separately, including their mixed capitals.
  for (const char* key : {"\"type\"", "\"power\"", "\"mobsterIDs\"", "\"MobPresetIds\""})
    EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
  EXPECT_EQ(engine::serialization::Deserialize<MobInfo>(text, settings), lineup);
}

}  // namespace fight_records_tests
