/*
 * Wraps a finished fight or an opening encounter in an item visual and passes it to the reward
 * popup base, which does the showing; the second half loads the popup on request and keeps it. The
 * result and encounter requests share one load path, so both interfaces lead to the same object.
 * The buttons are optional parts, and every use of them here checks for their absence first.
 */
#include "economy/presentation/FightPopup.h"

#include <utility>

#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/visuals/DromakVisual.h"
#include "engine/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

void FightPopup::ChangeStyle(const ElementUIStylePreset& style) {
  RewardBasePopup::ChangeStyle(style);
  if (CloseEndButton) CloseEndButton->Setup(style);
}

void FightPopup::HideButtons() {
  if (CloseButton) CloseButton->Hide();
  HideCloseEndButton();
}

void FightPopup::ShowCloseEndButton() {
  if (CloseEndButton) CloseEndButton->Show();
}

void FightPopup::HideCloseEndButton() {
  if (CloseEndButton) CloseEndButton->Hide();
}

bool FightPopup::IsCloseEndButtonActiveAndEnabled() const {
  return CloseEndButton && CloseEndButton->isActiveAndEnabled();
}

// The caller gets a reference, so the fallback is a member that lives as long as the popup, not a
// temporary.
engine::Event<>& FightPopup::CloseEndClicked() {
  return CloseEndButton ? CloseEndButton->Clicked : _noCloseEndButton;
}

engine::Task<> FightPopup::Show(const FightData& fightData, std::vector<ItemCommonVisualDataRef> rewards,
                                ResultViewData viewData) {
  // The visual owns its own copy of the fight and takes over the reward list, so it doesn't depend
  // on the caller's `fightData` outliving the show.
  auto visual = std::make_shared<const FightEndVisual>(
      std::make_shared<const FightData>(fightData),
      std::make_shared<const ItemCommonVisualDataList>(std::move(rewards)));
  return RewardBasePopup::Show(std::move(visual), std::move(viewData), false);
}

engine::Task<> FightPopup::Hide() { return RewardBasePopup::Hide(EWindowEffectsMode::Default); }

engine::Task<engine::GameObject*> FightPopup::EndStateViewAsync() {
  engine::Task<LootViewRouter*> load = GetSubviewRouterAsync();
  LootViewRouter* router = co_await load;
  // A missing router, subview or window each ends in null, so the caller has to check the answer.
  const FightEndSubview* subview = router ? router->GetComponentInChildren<FightEndSubview>(true) : nullptr;
  co_return subview && subview->fightEndWindowView ? &subview->fightEndWindowView->gameObject() : nullptr;
}

engine::Event<>& FightPopup::CloseClicked() { return CloseButton ? CloseButton->Clicked : _noCloseButton; }

engine::Task<> FightPopup::ShowEncounter(std::shared_ptr<const FightEncounterData> encounter, ResultViewData viewData) {
  // The failure travels in the returned task; nothing is thrown from the call itself.
  if (!encounter || !encounter->EnemyLeader)
    return engine::Task<>::FromException(engine::ArgumentNull("An encounter needs its enemy leader."));
  std::shared_ptr<const ItemVisual> visual;
  // The profile alone picks the record. Both records take the enemy leader first, yet the player's
  // power sum before the enemy's.
  if (encounter->PlayerProfile)
    visual = std::make_shared<const PvpFightBeginVisual>(encounter->EnemyLeader, encounter->PlayerProfile,
                                                         encounter->EnemyPortrait, encounter->PlayerPortrait,
                                                         encounter->PlayerPowerSum, encounter->EnemyPowerSum,
                                                         encounter->FlipPlayerPortrait);
  else
    visual = std::make_shared<const FightBeginVisual>(encounter->EnemyLeader, encounter->PlayerPowerSum,
                                                      encounter->EnemyPowerSum);
  return RewardBasePopup::Show(std::move(visual), std::move(viewData), false);
}

engine::Task<> FightPopup::PrewarmAsync() {
  // Only the fetch matters here: the router is dropped and nothing is shown.
  engine::Task<LootViewRouter*> router = GetSubviewRouterAsync();
  co_await router;
}

FightPopupProvider::FightPopupProvider(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<IFightResultPopup*> FightPopupProvider::GetAsync() {
  if (_popup || !_viewProvider)
    return engine::Task<IFightResultPopup*>::FromResult(static_cast<IFightResultPopup*>(_popup.get()));
  // The load gets a weak reference and its own share of the view provider, so it doesn't keep this
  // object alive. Without a `shared_ptr` owner the weak reference is empty, and the loaded popup
  // would be answered but not kept.
  return LoadAsync(weak_from_this(), _viewProvider);
}

engine::Task<IFightEncounterPopup*> FightPopupProvider::GetEncounterAsync() {
  engine::Task<IFightResultPopup*> load = GetAsync();
  IFightResultPopup* popup = co_await load;
  // Every popup this provider answers is the fights' reward popup.
  co_return static_cast<FightPopup*>(popup);
}

engine::Task<IFightResultPopup*> FightPopupProvider::LoadAsync(std::weak_ptr<FightPopupProvider> weak,
                                                               std::shared_ptr<IViewProvider> viewProvider) {
  engine::Task<FightPopup*> load = viewProvider->GetAsync<FightPopup>();
  FightPopup* popup = co_await load;
  // The load may outlast the provider: the view provider keeps the view either way.
  const auto self = weak.lock();
  if (!self) co_return popup;
  // Two requests made before the first load ends each start one. The first to finish stores its
  // popup, and the second answers that stored one. A load that answers null stores nothing, so the
  // next request tries again.
  if (!self->_popup) self->_popup = popup;
  co_return self->_popup.get();
}
