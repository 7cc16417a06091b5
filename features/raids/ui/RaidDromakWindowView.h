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
#include "features/raids/RaidFighterStats.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine
class IDromaksStorage;
class IStatIconProvider;
class IStatsLocalizationProvider;
class MDrawer;

// What a character's window in the raid opens with: the character and its fighter in the raid's fight
// set-up, when it has one.
struct RaidDromakWindowData : DromakWindowData {
  std::optional<RaidFighterStats> fighter;
};

// The raid's section of a character window: one row per fight stat, its base value beside its value in the
// raid fight. Both raid windows keep, draw and clear it the same way.
struct RaidStatsSection {
  // Shown with the header.
  engine::Ref<engine::GameObject> _raidStatsRoot;
  engine::Ref<engine::RectTransform> _raidStatsContainer;
  engine::Ref<MDrawer> _raidStatRowTemplate;
  engine::Ref<engine::ui::Text> _raidStatsHeader;
  std::vector<engine::Ref<MDrawer>> rows;
  // What the window was opened with: the unit's fighter and its card in the roster.
  std::optional<RaidFighterStats> fighter;
  std::optional<DromakCard> baseCard;

  // Keeps the data's fighter and the roster's card of its character (none without a roster).
  void Keep(const RaidDromakWindowData& data, IDromaksStorage* roster);
  // Draws the kept fighter against the kept card; nothing without either.
  void Show(IStatIconProvider* icons, IStatsLocalizationProvider* texts);
  // Clears the section and forgets what it kept.
  void Hide();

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
};
