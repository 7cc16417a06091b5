/*
 * Passes requests for the chance event's close spot to the event screen, which builds the target
 * itself. The screen is looked up through the view provider each time, so no pointer to it is kept
 * between calls.
 */
#include "hud/placeholders/GameEventPlaceHolderDataProvider.h"

#include <utility>

#include "board/events/GameEventScreen.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/IViewProvider.h"

GameEventPlaceHolderDataProvider::GameEventPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

const std::vector<EPlaceHolder>& GameEventPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::CloseChanceEvent};
  return targets;
}

std::optional<PlaceHolder> GameEventPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>& placeId) {
  // Either method gives the same spot; this one drops whatever the focus target adds to
  // PlaceHolder.
  return place_records::AsPlaceHolder(GetTutorialFocusTarget(place, placeId.value_or("")));
}

std::optional<TutorialFocusTarget> GameEventPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                            const std::string&) {
  GameEventScreen* screen = nullptr;
  // The pointer is used only after TryGet succeeds; a null provider is treated like a screen that
  // is not there.
  if (!_viewProvider || !_viewProvider->TryGet(screen)) return std::nullopt;
  return screen->GetTutorialFocusTarget(place);
}
