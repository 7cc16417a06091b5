/*
 * Turns the fight screen's start button into a tutorial spot, read from the current screen
 * instance on each request. GetPlaceHolderData goes through GetTutorialFocusTarget and keeps only
 * the PlaceHolder part.
 */
#include "hud/placeholders/FightUiPlaceHolderDataProvider.h"

#include "engine/scene/Component.h"
#include "fight/presentation/FightUIView.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/MButton.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

const std::vector<EPlaceHolder>& FightUiPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::StartFight};
  return targets;
}

std::optional<PlaceHolder> FightUiPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  // The id only fills the parameter, since the lookup ignores it.
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> FightUiPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                          const std::string&) {
  const FightUIView* screen = FightUIView::inst.get();
  // The screen can exist without its button, so both are checked before the target is built.
  if (!screen || !screen->startFightButton) return std::nullopt;
  return PlaceHolderTargetExtensions::ObservedTarget(
      engine::Ref<engine::Component>(screen->startFightButton.get()), place);
}
