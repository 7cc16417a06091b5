#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/windows/DromakWindowData.h"
#include "characters/windows/DromakWindowView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine
class IStatIconProvider;
class IStatsLocalizationProvider;
class MDrawer;

// A character's fighter as the raid's fight set-up built it: the stats the raid section compares.
struct RaidFighterStats {
  float maxHealth = 0;
  float damage = 0;
  // Seconds.
  float attackCooldown = 0;
  float attackCritChance = 0;
  float attackCritFactor = 0;
  float evadeChance = 0;
};

// What a character's window in the raid opens with: the character and its fighter in the raid's fight
// set-up, when it has one.
struct RaidDromakWindowData : DromakWindowData {
  std::optional<RaidFighterStats> fighter;
};

// The raid's section of a character window: one row per fight stat, its base value beside its value in the
// raid fight.
struct RaidStatsSection {
  // Shown with the header.
  engine::Ref<engine::GameObject> _raidStatsRoot;
  engine::Ref<engine::RectTransform> _raidStatsContainer;
  engine::Ref<MDrawer> _raidStatRowTemplate;
  engine::Ref<engine::ui::Text> _raidStatsHeader;
  std::vector<engine::Ref<MDrawer>> rows;

  // The header "В рейде (база → рейд)" and the rows of HP, damage, attack cooldown, crit chance, crit factor
  // and evade chance, each "base → raid".
  void Draw(const DromakCard& card, const RaidFighterStats& fighter, IStatIconProvider* icons,
            IStatsLocalizationProvider* texts);
  // Destroys the rows and hides the header.
  void Clear();
};

// The plain character window in the raid, with the raid's stats section while its fighter is known.
class RaidDromakWindowView : public DromakWindowView {
 public:
  RaidStatsSection raidStats;

  // Takes the services from the service locator, keeps the fighter and the roster's card, then opens.
  void OpenRaid(RaidDromakWindowData value);
  const RaidStatsSection& RaidStats() const { return raidStats; }

 protected:
  void Awake() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void BindLocated();

  std::optional<RaidFighterStats> _fighter;
  std::optional<DromakCard> _baseCard;
};

// The shards character window in the raid, with the same stats section.
class RaidDromakWindowView_Shards : public DromakWindowView_Shards {
 public:
  RaidStatsSection raidStats;

  void OpenRaid(RaidDromakWindowData value);
  const RaidStatsSection& RaidStats() const { return raidStats; }

 protected:
  void Awake() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void BindLocated();

  std::optional<RaidFighterStats> _fighter;
  std::optional<DromakCard> _baseCard;
};
