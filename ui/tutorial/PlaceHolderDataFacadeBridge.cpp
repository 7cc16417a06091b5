/*
 * Forwards place lookups to the current facade, fetched again on each call because it can appear
 * or go away in between; without one the answer is empty and no error is logged here.
 */
#include "ui/tutorial/PlaceHolderDataFacadeBridge.h"

#include "ui/tutorial/PlaceHolderDataFacade.h"

std::optional<PlaceHolder> PlaceHolderDataFacadeBridge::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  auto* facade = PlaceHolderDataFacade::Instance();
  return facade ? facade->GetPlaceHolderData(place, placeId) : std::nullopt;
}

std::optional<TutorialFocusTarget> PlaceHolderDataFacadeBridge::GetTutorialFocusTarget(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  auto* facade = PlaceHolderDataFacade::Instance();
  return facade ? facade->GetTutorialFocusTarget(place, placeId) : std::nullopt;
}
