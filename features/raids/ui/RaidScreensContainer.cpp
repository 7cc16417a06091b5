/*
 * Finds raid screens in the container's list by type and hands them out as their concrete classes.
 * The named getters go through Get, which casts what GetScreen found, so a caller gets null both
 * for a missing screen and for one of another class. They are defined here because the cast needs
 * the full classes, which the header only forward-declares.
 */
#include "features/raids/ui/RaidScreensContainer.h"

#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "ui/UIScreen.h"

UIScreen* RaidScreensContainer::GetScreen(ERaidScreenType type) const {
  UIScreen* found = nullptr;
  // Running to the end lets the last filled entry win; after {FightScreen, A} and {FightScreen,
  // empty} the result is still A.
  for (const auto& [entryType, screen] : screens)
    if (entryType == type && screen) found = screen.get();
  return found;
}

RaidLaunchScreen* RaidScreensContainer::LaunchScreen() const { return Get<RaidLaunchScreen>(ERaidScreenType::LaunchScreen); }

RaidBeforeFightScreen* RaidScreensContainer::BeforeFightScreen() const {
  return Get<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
}

RaidFightScreen* RaidScreensContainer::FightScreen() const { return Get<RaidFightScreen>(ERaidScreenType::FightScreen); }

RaidPerksScreen* RaidScreensContainer::PerksScreen() const { return Get<RaidPerksScreen>(ERaidScreenType::PerksScreen); }

RaidEnemyInfoScreen* RaidScreensContainer::EnemyInfoScreen() const {
  return Get<RaidEnemyInfoScreen>(ERaidScreenType::EnemyInfoScreen);
}

RaidPerksForAdScreen* RaidScreensContainer::PerksForAdScreen() const {
  return Get<RaidPerksForAdScreen>(ERaidScreenType::PerksForAdScreen);
}

RaidReviveScreen* RaidScreensContainer::ReviveScreen() const { return Get<RaidReviveScreen>(ERaidScreenType::ReviveScreen); }

RaidHealForAdScreen* RaidScreensContainer::HealForAdScreen() const {
  return Get<RaidHealForAdScreen>(ERaidScreenType::HealForAdScreen);
}

RaidCompleteScreen* RaidScreensContainer::CompleteRaidScreen() const {
  return Get<RaidCompleteScreen>(ERaidScreenType::CompleteRaidScreen);
}
