/*
 * Resolves eleven HUD places by letting GameUI map each one to its observed button, so the mapping
 * lives there and the list here only says which places are answered. GetPlaceHolderData returns
 * the same result cut down to its PlaceHolder part.
 */
#include "hud/placeholders/GameUiButtonsPlaceHolderDataProvider.h"

#include "engine/Enum.h"
#include "hud/GameUI.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/PlaceLookupMisses.h"

const std::vector<EPlaceHolder>& GameUiButtonsPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {
      EPlaceHolder::Authority,   EPlaceHolder::Power,    EPlaceHolder::Energy,
      EPlaceHolder::RollDice,    EPlaceHolder::LapEvents, EPlaceHolder::NextMap,
      EPlaceHolder::OpenShop,    EPlaceHolder::OpenHome, EPlaceHolder::OpenDromakGallery,
      EPlaceHolder::CloseGallery, EPlaceHolder::CloseDromak};
  return targets;
}

std::optional<PlaceHolder> GameUiButtonsPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  auto target = GetTutorialFocusTarget(place, placeId.value_or(""));
  if (!target) return std::nullopt;
  return *target;
}

std::optional<TutorialFocusTarget> GameUiButtonsPlaceHolderDataProvider::GetTutorialFocusTarget(
    EPlaceHolder place, const std::string&) {
  GameUI* hud = GameUI::inst();
  // No HUD and no button for the place both end as null, so the two cases share one miss report.
  ObservedButton* button = hud ? hud->TryResolveTutorialObservedButton(place) : nullptr;
  if (!button) {
    place_lookup_misses::Report("GameUiButtonsPlaceHolderDataProvider: no GameUI button for " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  TutorialFocusTarget target = button->AsTutorialFocusTarget();
  // The asked place replaces whatever value the button's own target carried.
  target.ClickablePlace = place;
  return target;
}
