/*
 * Answers tutorial lookups for the pass from two sources: the HUD for the button that opens it,
 * and the pass screen's view for the other places. Both queries split the places in the same way,
 * so a change to one split belongs in the other too. The place id is ignored.
 */
#include "hud/placeholders/DromakPassPlaceHolderDataProvider.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "hud/GameUI.h"
#include "hud/placeholders/PlaceRecords.h"
#include "ui/IViewProvider.h"

DromakPassPlaceHolderDataProvider::DromakPassPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

const std::vector<EPlaceHolder>& DromakPassPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {
      EPlaceHolder::DromakPassQuests, EPlaceHolder::DromakPassPrizeLines, EPlaceHolder::DromakPassQuestLineButton,
      EPlaceHolder::DromakPassScore,  EPlaceHolder::BattlePassHUDButton,  EPlaceHolder::BattlePassInfo};
  return targets;
}

std::optional<PlaceHolder> DromakPassPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>&) {
  // Handled before the screen lookup because this button belongs to the HUD and must be found even
  // while the view provider has no pass screen.
  if (place == EPlaceHolder::BattlePassHUDButton) {
    GameUI* hud = GameUI::inst();
    if (!hud || !hud->dromakPassButton) return std::nullopt;
    PlaceHolder button;
    button.ClickablePlace = EPlaceHolder::BattlePassHUDButton;
    button.PlaceRect = hud->dromakPassButton->gameObject().rectTransform();
    return button;
  }
  DromakPassScreenView* screen = nullptr;
  // TryGet fills the pointer, which is used only after it succeeds; without a provider or a view
  // there is no target.
  if (!_viewProvider || !_viewProvider->TryGet(screen)) return std::nullopt;
  return place_records::AsPlaceHolder(screen->GetPlaceHolder(place));
}

std::optional<TutorialFocusTarget> DromakPassPlaceHolderDataProvider::GetTutorialFocusTarget(EPlaceHolder place,
                                                                                             const std::string&) {
  if (place == EPlaceHolder::BattlePassHUDButton) {
    GameUI* hud = GameUI::inst();
    return hud ? place_records::ButtonTarget(hud->dromakPassButton.get(), place) : std::nullopt;
  }
  DromakPassScreenView* screen = nullptr;
  if (!_viewProvider || !_viewProvider->TryGet(screen)) return std::nullopt;
  return screen->GetTutorialFocusTarget(place);
}
