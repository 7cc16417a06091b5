/*
 * Finds a fighter's squad card by passing the place id to the fight screen and stamping the asked
 * place on a copy of the record it returns.
 */
#include "hud/placeholders/FightPlaceHolderDataProvider.h"

#include "fight/presentation/FightUIView.h"
#include "hud/placeholders/PlaceRecords.h"

const std::vector<EPlaceHolder>& FightPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::PickFighter};
  return targets;
}

std::optional<PlaceHolder> FightPlaceHolderDataProvider::GetPlaceHolderData(EPlaceHolder place,
                                                                            const std::optional<std::string>& placeId) {
  // A missing id is looked up as an empty string rather than refused here.
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> FightPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                        const std::string& placeId) {
  const FightUIView* screen = FightUIView::inst.get();
  if (!screen) return std::nullopt;
  // A null record, or one without a rectangle, also ends as an empty result.
  return place_records::StampedCopy(screen->GetCharacterPlaceHolderData(placeId), place);
}
