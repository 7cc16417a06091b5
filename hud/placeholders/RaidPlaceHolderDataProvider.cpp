/*
 * Answers lookups of the raid's tutorial places from the view provider it is built with. Both
 * lookups share one path: the plain one turns an absent id into an empty string, calls the
 * focus-target one and has the result converted.
 */
#include "hud/placeholders/RaidPlaceHolderDataProvider.h"

#include <utility>

#include "features/raids/IRaidPlaceHolderViewProvider.h"
#include "hud/placeholders/PlaceRecords.h"

RaidPlaceHolderDataProvider::RaidPlaceHolderDataProvider(
    std::shared_ptr<IRaidPlaceHolderViewProvider> raidPlaceHolderViewProvider)
    : _raidPlaceHolderViewProvider(std::move(raidPlaceHolderViewProvider)) {}

const std::vector<EPlaceHolder>& RaidPlaceHolderDataProvider::HandledTargets() const {
  // Built once on the first call, so the returned reference stays valid after the call ends.
  static const std::vector<EPlaceHolder> targets = {
      EPlaceHolder::Raid,           EPlaceHolder::Raid_FirstShow,       EPlaceHolder::Raid_Comlexity,
      EPlaceHolder::Raid_AvailableComplexity, EPlaceHolder::Raid_LockedComlexity, EPlaceHolder::Raid_Heal,
      EPlaceHolder::Raid_Swap};
  return targets;
}

std::optional<PlaceHolder> RaidPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> RaidPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                       const std::string& placeId) {
  if (!_raidPlaceHolderViewProvider) return std::nullopt;
  const std::optional<TutorialFocusTarget> record = _raidPlaceHolderViewProvider->GetPlaceHolderView(placeId);
  // An absent record goes in as a null pointer; `record` is a local, so its address is good only
  // during this call.
  return place_records::StampedCopy(record ? &*record : nullptr, place);
}
