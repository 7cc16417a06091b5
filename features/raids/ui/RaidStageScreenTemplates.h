#pragma once

#include <string>

// The templates of the raid's stage screens, and their content keys.
class RaidStageScreenTemplates {
 public:
  static constexpr const char* BeforeFight = "RaidBeforeFightScreen";
  static constexpr const char* Fight = "RaidFightScreen";
  static constexpr const char* Revive = "RaidReviveScreen";
  static constexpr const char* HealForAd = "RaidHealForAdScreen";
  static constexpr const char* EnemyInfo = "RaidEnemyInfoScreen";
  static constexpr const char* Complete = "RaidCompleteScreen";
  static constexpr const char* Perks = "RaidPerksScreen";
  static constexpr const char* PerksSelection = "RaidPerksSelectionScreen";
  static constexpr const char* PerksForAd = "RaidPerksForAdScreen";
  static constexpr const char* EndFight = "EndRaidFightScreen";
  static constexpr const char* PerkCard = "RaidPerkCard";
  static constexpr const char* DromakWindow = "RaidDromakWindowView";
  static constexpr const char* DromakWindowShards = "RaidDromakWindowView_Shards";
  // Enemy card slots of the enemy info screen.
  static constexpr int EnemySlots = 5;
  // Cards of one perk choice.
  static constexpr int PerkChoiceCards = 3;

  // Registers every template above.
  static void Register();
};
