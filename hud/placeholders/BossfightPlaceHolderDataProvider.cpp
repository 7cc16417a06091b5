/*
 * Finds the boss fight widget on the HUD and describes it as a tutorial target. GetPlaceHolderData
 * converts the result of GetTutorialFocusTarget, so both answers come from one lookup.
 */
#include "hud/placeholders/BossfightPlaceHolderDataProvider.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "hud/GameUI.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/tutorial/PlaceLookupMisses.h"
#include "ui/widgetslots/SlotWidgetView.h"

// The list is built on the first call and then kept, so the returned reference stays valid.
const std::vector<EPlaceHolder>& BossfightPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::Bossfight};
  return targets;
}

std::optional<PlaceHolder> BossfightPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> BossfightPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                            const std::string&) {
  GameUI* hud = GameUI::inst();
  SlotWidgetView* widget = hud ? hud->BossWidget() : nullptr;
  // A missing HUD and a missing widget end here alike: the miss is reported and the caller gets no
  // target.
  if (!widget) {
    place_lookup_misses::Report("[BossfightPlaceHolderDataProvider] Bossfight target not found.");
    return std::nullopt;
  }
  TutorialFocusTarget target;
  target.ClickablePlace = place;
  target.PlaceRect = widget->PlaceRect();
  target.Image = widget->IconImage();
  target.ObservedButton = widget->ObservedButton();
  return target;
}
