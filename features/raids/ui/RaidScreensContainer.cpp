#include "features/raids/ui/RaidScreensContainer.h"

#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "ui/UIScreen.h"

UIScreen* RaidScreensContainer::GetScreen(ERaidScreenType type) const {
  UIScreen* found = nullptr;
  for (const auto& [entryType, screen] : screens)
    if (entryType == type && screen) found = screen.get();
  return found;
}

RaidLaunchScreen* RaidScreensContainer::LaunchScreen() const { return Get<RaidLaunchScreen>(ERaidScreenType::LaunchScreen); }

RaidBeforeFightScreen* RaidScreensContainer::BeforeFightScreen() const {
  return Get<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
}
