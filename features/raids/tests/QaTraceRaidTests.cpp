#include "features/raids/QaTraceRaid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "core/qa/QaTrace.h"
#include "economy/rewards/RewardNode.h"
#include "engine/LogCapture.h"
#include "features/raids/PerkInfo.h"
#include "features/raids/PerkStack.h"
#include "features/raids/RaidModel.h"
#include "features/raids/RaidStorage.h"

namespace qa_trace_raid_tests {

RewardNodePtr Item(EItemType type, std::int32_t count) {
  auto reward = std::make_shared<RewardContainer>();
  reward->ItemType = type;
  reward->CountMin = count;
  reward->CountMax = count + 5;
  return std::make_shared<RewardNode>(reward);
}
// A node holding `children`, with a reward of its own when `own` is given (an opened lootbox).
RewardNodePtr Holding(RewardNodeList children, RewardNodePtr own = nullptr) {
  return std::make_shared<RewardNode>(own ? own->Reward() : nullptr,
                                      std::make_shared<RewardNodeList>(std::move(children)));
}
RewardNodeList Rubles(int count) {
  RewardNodeList nodes;
  for (int i = 1; i <= count; ++i) nodes.push_back(Item(EItemType::RUB, i));
  return nodes;
}
std::string RubleItems(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += (text.empty() ? "" : ",") + std::string("RUB:") + std::to_string(i);
  return text;
}
RaidDromakInfo Record(std::optional<std::int32_t> id, float health) {
  RaidDromakInfo record;
  record.Health = health;
  if (id) {
    DromakCard card;
    card.ID = *id;
    record.Card = card;
  }
  return record;
}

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

// A stage's rewards: wrappers are walked in place (a wrapper's own reward stands for its children and is not
// listed), nodes without a reward are skipped, the minimum is written; past 12 items the next item met writes
// ",+" and ends its own list, and the enclosing list goes on to meet its next item.
TEST(QaTraceRaidTest, RewardsWalkWrappersInPlaceAndCutAfterTwelveItems) {
  struct Case {
    const char* name;
    RewardNodeList nodes;
    std::string items;
  };
  RewardNodeList elevenThenWrapper = Rubles(11);
  elevenThenWrapper.push_back(Holding({Item(EItemType::USD, 1), Item(EItemType::USD, 2)}));
  elevenThenWrapper.push_back(Item(EItemType::Seeds, 3));
  RewardNodeList twelveThenEmptyHolder = Rubles(12);
  twelveThenEmptyHolder.push_back(std::make_shared<RewardNode>(RewardContainerPtr{}));
  const std::vector<Case> cases = {
      {"no nodes", {}, "-"},
      {"only a holder without reward and a missing node", {std::make_shared<RewardNode>(RewardContainerPtr{}), nullptr}, "-"},
      {"wrappers in place, depth first",
       {Item(EItemType::RUB, 10),
        Holding({Item(EItemType::USD, 2), Holding({Item(EItemType::Seeds, 3)})}, Item(EItemType::Energy, 99)),
        std::make_shared<RewardNode>(RewardContainerPtr{}), Item(EItemType::Energy, 5)},
       "RUB:10,USD:2,Seeds:3,Energy:5"},
      {"exactly twelve", Rubles(12), RubleItems(1, 12)},
      {"thirteen", Rubles(13), RubleItems(1, 12) + ",+"},
      {"twelve then a node without reward", twelveThenEmptyHolder, RubleItems(1, 12)},
      {"cut inside a wrapper, then the enclosing list's next item", elevenThenWrapper,
       RubleItems(1, 11) + ",USD:1,+,+"},
      {"thirteen inside one wrapper", {Holding(Rubles(13))}, RubleItems(1, 12) + ",+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QaTraceRaid::Rewards(4, c.nodes), "what=reward stage=4 items=" + c.items);
  }
}

// The squad's health: each record's card id ("?" without card) and health with at most three decimals, the
// records at health 0 or below counted as dead; "-" without records.
TEST(QaTraceRaidTest, SquadListsEveryRecordsHealthAndCountsTheDead) {
  struct Case {
    const char* name;
    std::vector<RaidDromakInfo> records;
    std::string hp;
  };
  const std::vector<Case> cases = {
      {"no records", {}, "-"},
      {"fallen and whole", {Record(101, 0.0f), Record(102, 12.5f)}, "101:0,102:12.5 dead=1"},
      {"no card, a third, below zero",
       {Record(std::nullopt, 1.0f / 3.0f), Record(7, -0.25f), Record(8, 1.0f)},
       "?:0.333,7:-0.25,8:1 dead=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QaTraceRaid::Squad("fight", 3, c.records), "what=squad src=fight stage=3 hp=" + c.hp);
  }
  EXPECT_EQ(QaTraceRaid::Squad("after fight\n", 1, {}), "what=squad src=after_fight_ stage=1 hp=-");
}

// The writers put both details on raid event lines, the squad read from the storage; no storage writes nothing.
TEST(QaTraceRaidTest, RewardsAndSquadAreWrittenAsRaidEvents) {
  QaTrace::Testing::Reset();
  QaTrace::Testing::AllowWithoutSwitch(true);
  QaTrace::SetEnabled(true);
  RaidStorage storage;
  storage.SetCurrentStage(2);
  storage.SetDromakInfo(5, Record(5, 0.5f));
  engine::LogCapture log;
  QaTraceRaid::RaidRewards(2, {Item(EItemType::RUB, 40)});
  QaTraceRaid::RaidSquad(nullptr, "fight");
  QaTraceRaid::RaidSquad(&storage, "revive");
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines()) {
    // The line without its time field.
    const std::size_t time = line.find(" t=");
    lines.push_back(line.substr(0, time) + line.substr(line.find(' ', time + 1)));
  }
  QaTrace::Testing::Reset();
  EXPECT_EQ(lines, (std::vector<std::string>{"[QA] raid what=reward stage=2 items=RUB:40",
                                             "[QA] raid what=squad src=revive stage=2 hp=5:0.5 dead=0"}));
}

}  // namespace qa_trace_raid_tests
