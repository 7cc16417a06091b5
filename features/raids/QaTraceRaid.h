#pragma once

#include <string>
#include <memory>
#include <string_view>
#include <vector>

#include "features/raids/ERaidStatus.h"

class IRaidStorage;
class RewardNode;
struct PerkInfo;
struct PerkStack;
struct RaidDromakInfo;

// The raid's details of the QA trace: its status and stage as transitions, its perk offers and choices, a
// stage's rewards and the squad's health. The writers are switch-only and write only while the trace is enabled.
class QaTraceRaid {
 public:
  // Reward items listed in one detail.
  static constexpr int MaxItems = 12;
  static constexpr const char* RaidStatusKey = "raid:status";
  static constexpr const char* RaidStageKey = "raid:stage";

  // "<type>:<rarity>" of each perk joined by ",", "-" for none.
  static std::string Perks(const std::vector<PerkStack>& perks);
  // "what=reward stage=<stage> items=<list>": the nodes walked in order, a wrapper's children in its place,
  // each node with a reward as "<item type>:<minimum>" joined by ","; nodes without a reward are skipped.
  // Once 12 items are listed the next item met adds ",+" and ends the list it belongs to, while the
  // enclosing list goes on. "-" when no item is listed.
  static std::string Rewards(int stage, const std::vector<std::shared_ptr<RewardNode>>& rewards);
  // "what=squad src=<src> stage=<stage> hp=<list>": every record as "<card id>:<health>" ("?" for a record
  // without card, the health with at most three decimals) joined by ",", then " dead=<records at health 0 or
  // below>"; "-" for no records.
  static std::string Squad(std::string_view src, int stage, const std::vector<RaidDromakInfo>& records);

  // Switch-only.
  static void Status(ERaidStatus status, std::string_view src);
  static void Stage(int stage, std::string_view src);
  static void RaidPerkOffer(std::string_view source, const std::vector<PerkStack>& perks, int unclaimed);
  static void RaidPerkChoose(std::string_view source, const PerkInfo* perk, int unclaimed);
  // A raid stage's granted rewards.
  static void RaidRewards(int stage, const std::vector<std::shared_ptr<RewardNode>>& rewards);
  // The squad's health as the storage holds it, at the moment `src` names; nothing without a storage.
  static void RaidSquad(const IRaidStorage* storage, std::string_view src);
};
