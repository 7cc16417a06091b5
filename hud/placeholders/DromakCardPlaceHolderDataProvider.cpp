/*
 * Finds a character card on the gang screen by its id and returns the card's own placeholder
 * record for the requested place. Both queries share one lookup.
 */
#include "hud/placeholders/DromakCardPlaceHolderDataProvider.h"

#include "characters/cards/DromakCardDrawer.h"
#include "hud/GameUI.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/IGangScreenController.h"

const std::vector<EPlaceHolder>& DromakCardPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::OpenMainDromak};
  return targets;
}

std::optional<PlaceHolder> DromakCardPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  // A missing id is looked up as an empty string.
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> DromakCardPlaceHolderDataProvider::GetTutorialFocusTarget(
    EPlaceHolder place, const std::string& placeId) {
  GameUI* hud = GameUI::inst();
  IGangScreenController* gang = hud ? hud->Gang() : nullptr;
  // No HUD, no gang controller or no matching card each give an empty result, without a report.
  if (!gang) return std::nullopt;
  const engine::Ref<DromakCardDrawer> card = gang->GetDromakCard(placeId);
  if (!card) return std::nullopt;
  return place_records::StampedCopy(&card->PlaceHolderData(), place);
}
