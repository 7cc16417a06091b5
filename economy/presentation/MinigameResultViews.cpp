/*
 * Loads the popup and the banner through the view provider and hands them out as the interfaces
 * the mini-games use. Without a provider both tasks finish with null.
 */
#include "economy/presentation/MinigameResultViews.h"

#include <utility>

#include "economy/presentation/MinigameRewardPopup.h"
#include "economy/presentation/PopupMediatorView.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"

MinigameResultViews::MinigameResultViews(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<IMinigameResultPopup*> MinigameResultViews::LoadPopup() {
  if (!_viewProvider) co_return nullptr;
  engine::Task<MinigameRewardPopup*> load = _viewProvider->GetAsync<MinigameRewardPopup>();
  // The task yields the concrete class; the pointer converts to the interface at co_return, and a
  // null stays null.
  MinigameRewardPopup* popup = co_await load;
  co_return popup;
}

engine::Task<IMinigameWinBanner*> MinigameResultViews::LoadBanner() {
  if (!_viewProvider) co_return nullptr;
  engine::Task<PopupMediatorView*> load = _viewProvider->GetAsync<PopupMediatorView>();
  PopupMediatorView* banner = co_await load;
  co_return banner;
}
