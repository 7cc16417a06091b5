#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "features/raids/EPerkRarity.h"
#include "fight/EPerkType.h"

namespace engine {
class RectTransform;
}
class RaidScreensContainer;

// The raid's stage screens, built into the raid screens container: the fight overlay, revive, heal for an ad,
// enemy info, completion, the three perk screens and the fight-end screen, and the unit detail windows the
// before-fight screen opens.
class RaidStageScreenTemplates {
 public:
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

  // Builds every stage screen under `area` and enters it in the container: the screens by type, the fight-end
  // screen in its own field.
  static void AddTo(RaidScreensContainer& container, engine::RectTransform& area);
  // The unit detail windows, plain and with the shards' rank.
  static engine::Template DromakWindowTemplate();
  static engine::Template DromakWindowShardsTemplate();
  // The perk card's icon of each perk type (sprite names) and background colour of each rarity.
  static std::vector<std::pair<EPerkType, const char*>> PerkTypeIcons();
  static std::vector<std::pair<EPerkRarity, engine::Color>> PerkRarityColors();
};
