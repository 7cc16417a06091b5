#include "hud/placeholders/RaidPlaceHolderDataProvider.h"

#include <utility>

#include "features/raids/IRaidPlaceHolderViewProvider.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

RaidPlaceHolderDataProvider::RaidPlaceHolderDataProvider(
    std::shared_ptr<IRaidPlaceHolderViewProvider> raidPlaceHolderViewProvider)
    : _raidPlaceHolderViewProvider(std::move(raidPlaceHolderViewProvider)) {}

const std::vector<EPlaceHolder>& RaidPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {
      EPlaceHolder::Raid,           EPlaceHolder::Raid_FirstShow,       EPlaceHolder::Raid_Comlexity,
      EPlaceHolder::Raid_AvailableComplexity, EPlaceHolder::Raid_LockedComlexity, EPlaceHolder::Raid_Heal,
      EPlaceHolder::Raid_Swap};
  return targets;
}

std::optional<PlaceHolder> RaidPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  auto target = GetTutorialFocusTarget(place, placeId.value_or(""));
  if (!target) return std::nullopt;
  return *target;
}

std::optional<TutorialFocusTarget> RaidPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                       const std::string& placeId) {
  if (!_raidPlaceHolderViewProvider) return std::nullopt;
  // The view provider hands out a copy of the screen's record, so stamping it leaves the screen's own intact.
  return PlaceHolderTargetExtensions::WithPlace(_raidPlaceHolderViewProvider->GetPlaceHolderView(placeId), place);
}
