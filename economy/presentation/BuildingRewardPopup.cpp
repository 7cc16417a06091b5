/*
 * Builds and drives the popup that shows a building reward. The template puts the popup component
 * on the root canvas and gives it an observed close button, which the show and hide methods of
 * that button and its click event go through. Showing and hiding the popup itself are left to the
 * base popup with fixed arguments. The loader at the end gets the popup from the view provider and
 * hands it out as its interface.
 */
#include "economy/presentation/BuildingRewardPopup.h"

#include <utility>

#include "economy/presentation/FightPopupTemplates.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace building_reward_popup {

// The popup's canvas over the loot router, with the close cross at the top right of the result frame; the
// root and the cross start hidden.
engine::Template MakePopup() {
  return engine::Template(
      BuildingRewardPopup::TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, FightPopupTemplates::SortingOrder);
        auto& popup = root.AddComponent<BuildingRewardPopup>();
        auto& closeRt = ui_nodes::Node("CloseButton", root.transform(), {0.5f, 0.5f}, {400, 520}, {110, 110});
        auto& toolkit = ui_nodes::PlainButton(closeRt, {1, 1, 1, 1});
        if (auto* face = closeRt.gameObject().GetComponent<engine::ui::Image>())
          face->SetSprite(engine::Sprites::Get(FightPopupTemplates::CloseSprite));
        auto& close = closeRt.gameObject().AddComponent<ObservedButton>();
        // The observed button wraps the plain one, and the popup keeps the wrapper because
        // CloseClicked hands out the wrapper's event.
        close.Button = &toolkit;
        popup.CloseButton = &close;
        closeRt.gameObject().SetActive(false);
        root.SetActive(false);
      },
      true);
}

}  // namespace building_reward_popup

engine::Task<> BuildingRewardPopup::Show(std::shared_ptr<const ItemVisual> visual, ResultViewData viewData) {
  return RewardBasePopup::Show(std::move(visual), std::move(viewData), false);
}

engine::Task<> BuildingRewardPopup::Hide() { return RewardBasePopup::Hide(EWindowEffectsMode::Default); }

void BuildingRewardPopup::SetCloseButtonShown(bool shown) {
  if (!CloseButton) return;
  if (shown)
    CloseButton->Show();
  else
    CloseButton->Hide();
}

// Returns a reference in both cases, so a caller can subscribe without testing for a button. A
// subscription made before CloseButton is set stays on _noClicks and does not move over to the
// button.
engine::Event<>& BuildingRewardPopup::CloseClicked() { return CloseButton ? CloseButton->Clicked : _noClicks; }

void BuildingRewardPopup::RegisterTemplate() {
  engine::Templates::Register(TemplateName, building_reward_popup::MakePopup());
}

BuildingRewardPopupViews::BuildingRewardPopupViews(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<IBuildingRewardPopup*> BuildingRewardPopupViews::LoadPopup() {
  // Without a provider the result is null, so callers must test the popup before using it.
  if (!_viewProvider) co_return nullptr;
  engine::Task<BuildingRewardPopup*> load = _viewProvider->GetAsync<BuildingRewardPopup>();
  BuildingRewardPopup* popup = co_await load;
  co_return popup;
}
