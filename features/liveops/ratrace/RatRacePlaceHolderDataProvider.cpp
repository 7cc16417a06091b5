/*
 * Turns a tooltip spot into the RectTransform it should point at. GetPlaceHolderData asks Anchor,
 * which looks for the view root in the kept _root, then in the loader, then in the view provider.
 * When none of them has it, Anchor starts a background load and returns null. A null anchor
 * becomes a logged error and an empty answer, so the caller has to ask again once the view is
 * there.
 */
#include "features/liveops/ratrace/RatRacePlaceHolderDataProvider.h"

#include <algorithm>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"

// The pointer is copied into _viewProvider before it is moved into _viewInit; this relies on
// _viewProvider being declared first in the class.
RatRacePlaceHolderDataProvider::RatRacePlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(viewProvider), _viewInit("RatRacePlaceHolderDataProvider", std::move(viewProvider)) {}

engine::RectTransform* RatRacePlaceHolderDataProvider::Anchor(EPlaceHolder place) {
  if (std::find(_targets.begin(), _targets.end(), place) == _targets.end()) return nullptr;
  if (!_root) _root = _viewInit.Loaded();
  if (!_root) {
    RatRaceUiRootView* cached = nullptr;
    if (_viewProvider->TryGet(cached)) _root = cached;
  }
  if (!_root) {
    // Loaded in the background, one load at a time; a load that gives nothing is tried again next time.
    engine::Task<RatRaceUiRootView*> load = _viewInit.GetAsync();
    load.Forget();
    return nullptr;
  }
  RatRaceUiRootView& root = *_root;
  if (place == EPlaceHolder::RatRaceHard1) return root.WelcomeWindow() ? root.WelcomeWindow()->HardTutorial1Anchor() : nullptr;
  RatRaceWindowView* window = root.MainWindow();
  if (!window) return nullptr;
  // With the filter on _targets and the early return for RatRaceHard1, default can only mean
  // RatRaceSoft2. A new entry in _targets needs its own case, or it gets the stage restart anchor.
  switch (place) {
    case EPlaceHolder::RatRaceHard2: return window->HardTutorial2Anchor();
    case EPlaceHolder::RatRaceHard3: return window->HardTutorial3Anchor();
    case EPlaceHolder::RatRaceSoft1: return window->SoftTutorialMilestoneAnchor();
    default: return window->SoftTutorialStageRestartAnchor();
  }
}

std::optional<PlaceHolder> RatRacePlaceHolderDataProvider::GetPlaceHolderData(EPlaceHolder place,
                                                                              const std::optional<std::string>&) {
  engine::RectTransform* anchor = Anchor(place);
  if (!anchor) {
    engine::Log::Error("RatRacePlaceHolderDataProvider: no anchor for " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  PlaceHolder answer;
  answer.ClickablePlace = place;
  answer.PlaceRect = anchor;
  return answer;
}
