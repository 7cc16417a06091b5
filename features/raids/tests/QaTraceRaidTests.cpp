#include "features/raids/QaTraceRaid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"

namespace qa_trace_raid_tests {

// The raid's status and stage as transitions of their keys, and its perk offers and choices as raid events.
TEST(QaTraceRaidTest, StatusStageAndPerksAreWrittenUnderTheRaidKeys) {
  QaTrace::Testing::Reset();
  QaTrace::Testing::AllowWithoutSwitch(true);
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  QaTraceRaid::Status(ERaidStatus::InProgress, "start");
  QaTraceRaid::Stage(1, "");
  QaTraceRaid::Stage(2, "fight");
  QaTraceRaid::RaidPerkOffer("stage", {PerkStack(EPerkType::BuffAttackCritChance, EPerkRarity::Rare, 1)}, 2);
  QaTraceRaid::RaidPerkOffer("stage", {}, 0);
  PerkInfo perk;
  perk.Rarity = EPerkRarity::Epic;
  QaTraceRaid::RaidPerkChoose("screen", &perk, 1);
  QaTraceRaid::RaidPerkChoose("screen", nullptr, 0);
  std::vector<std::string> details;
  for (const std::string& line : log.Lines()) details.push_back(line.substr(line.find(' ', line.find(" t=") + 1) + 1));
  QaTrace::Testing::Reset();
  EXPECT_EQ(details, (std::vector<std::string>{
                         "key=raid:status to=InProgress src=start",
                         "key=raid:stage to=1",
                         "key=raid:stage from=1 to=2 src=fight",
                         "what=perk_offer source=stage unclaimed=2 perks=BuffAttackCritChance:Rare",
                         "what=perk_offer source=stage unclaimed=0 perks=-",
                         "what=perk_choose source=screen perk=BuffAttackCritChance:Epic unclaimed=1",
                         "what=perk_choose source=screen perk=- unclaimed=0",
                     }));
}

}  // namespace qa_trace_raid_tests
