#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/raids/ui/ERaidScreenType.h"

class UIScreen;
class RaidLaunchScreen;
class RaidBeforeFightScreen;
class RaidFightScreen;
class RaidPerksScreen;
class RaidEnemyInfoScreen;
class RaidPerksForAdScreen;
class RaidReviveScreen;
class RaidHealForAdScreen;
class RaidCompleteScreen;
class EndRaidFightScreen;

// The one scene object all raid screens live under. Its template fills the screens by type (empty entries
// are kept and skipped by the readers) and the fight-end screen, which is no UIScreen and so stands apart.
class RaidScreensContainer : public engine::Component {
 public:
  using ScreenEntry = std::pair<ERaidScreenType, engine::Ref<UIScreen>>;

  // In the template's order; a later entry of a type replaces an earlier one for the readers.
  std::vector<ScreenEntry> screens;
  // The fight-end screen, which is opened with a fight's result rather than by type.
  engine::Ref<EndRaidFightScreen> endFightScreen;

  // The last entry's screen of that type, or none.
  UIScreen* GetScreen(ERaidScreenType type) const;
  const std::vector<ScreenEntry>& GetAllScreens() const { return screens; }

  // The entry of `type` as a T; none when missing or of another class.
  template <typename T>
  T* Get(ERaidScreenType type) const {
    return dynamic_cast<T*>(GetScreen(type));
  }
  RaidLaunchScreen* LaunchScreen() const;
  RaidBeforeFightScreen* BeforeFightScreen() const;
  RaidFightScreen* FightScreen() const;
  RaidPerksScreen* PerksScreen() const;
  RaidEnemyInfoScreen* EnemyInfoScreen() const;
  RaidPerksForAdScreen* PerksForAdScreen() const;
  RaidReviveScreen* ReviveScreen() const;
  RaidHealForAdScreen* HealForAdScreen() const;
  RaidCompleteScreen* CompleteRaidScreen() const;
  EndRaidFightScreen* EndFightScreen() const { return endFightScreen.get(); }
};
