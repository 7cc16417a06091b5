#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/raids/ERaidStatus.h"

struct PerkInfo;
struct PerkStack;

// The raid's details of the QA trace: its status and stage as transitions, and its perk offers and choices.
// The writers are switch-only and write only while the trace is enabled.
class QaTraceRaid {
 public:
  static constexpr const char* RaidStatusKey = "raid:status";
  static constexpr const char* RaidStageKey = "raid:stage";

  // "<type>:<rarity>" of each perk joined by ",", "-" for none.
  static std::string Perks(const std::vector<PerkStack>& perks);

  // Switch-only.
  static void Status(ERaidStatus status, std::string_view src);
  static void Stage(int stage, std::string_view src);
  static void RaidPerkOffer(std::string_view source, const std::vector<PerkStack>& perks, int unclaimed);
  static void RaidPerkChoose(std::string_view source, const PerkInfo* perk, int unclaimed);
};
