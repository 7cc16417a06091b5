/*
 * Runs one popup's show and hide cycle on top of a shared router that picks the subview for each
 * visual. Show either queues the request or claims the popup, waits for the router and records the
 * resolved subview. Hide drains those recorded subviews, frees the popup and starts the oldest
 * queued request. Both suspend midway, so they recheck the popup after the wait before touching
 * its members.
 */
#include "economy/presentation/RewardBasePopup.h"

#include <utility>

#include "economy/presentation/LootSubview.h"
#include "economy/presentation/LootViewRouter.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

void RewardBasePopup::Construct(std::shared_ptr<IViewProvider> viewProvider) { _viewProvider = std::move(viewProvider); }

void RewardBasePopup::ChangeStyle(const ElementUIStylePreset&) {}

engine::Task<> RewardBasePopup::Show(std::shared_ptr<const ItemVisual> visualData, ResultViewData viewData,
                                     bool force) {
  // The flag is raised before the router is awaited, so a second unforced call made during the
  // load is queued as well.
  if (_isShowing) {
    if (!force) {
      _queue.emplace_back(std::move(visualData), std::move(viewData));
      co_return;
    }
    // The recorded subviews stay in _activeViews, so the next Hide takes down the older ones
    // together with the forced one.
    _queue.clear();
  }
  // Marks this call as the latest. If call A takes 1 and a forced call B takes 2 while A waits for
  // the router, A resumes, finds 2 instead of 1 and leaves B's state alone.
  const std::int32_t generation = ++_showGeneration;
  _isShowing = true;
  if (viewData.Style) ChangeStyle(*viewData.Style);

  engine::Ref<RewardBasePopup> self(this);
  engine::Task<LootViewRouter*> routerLoad = GetSubviewRouterAsync();
  LootViewRouter* router = co_await routerLoad;
  // A hide or a newer show took over while the router loaded.
  if (!self || !_isShowing || _showGeneration != generation) co_return;
  // The popup still counts as showing here, so later unforced shows queue until Hide.
  if (!router) {
    engine::Log::Warning("[RewardBasePopup] Loot view router unavailable (offline?), popup shown without reward views.");
    gameObject().SetActive(true);
    co_return;
  }
  LootSubviewBase* subview = router->Resolve(visualData.get());
  if (!subview) {
    _isShowing = false;
    co_return;
  }
  gameObject().SetActive(true);
  subview->transform().SetAsLastSibling();
  // Recorded before the subview's show is awaited, so that a Hide arriving in the middle of it
  // finds the subview.
  _activeViews.emplace_back(subview);
  router->Show();
  engine::Task<> shown = subview->Show(std::move(viewData), std::move(visualData));
  co_await shown;
}

engine::Task<> RewardBasePopup::Hide(EWindowEffectsMode) {
  // Read before the button is hidden, since the queued show needs to know whether to bring it
  // back.
  const bool closeButtonWasVisible = CloseButton && CloseButton->gameObject().activeSelf();
  if (CloseButton) CloseButton->Hide();
  engine::Ref<RewardBasePopup> self(this);
  // A copy, because _activeViews can change while the last hide is awaited.
  const std::vector<engine::Ref<LootSubviewBase>> views = _activeViews;
  if (!views.empty()) {
    // With three views, 0 and 1 start hiding unawaited and 2 is awaited below.
    for (std::size_t i = 0; i + 1 < views.size(); ++i)
      if (views[i]) views[i]->Hide().Forget();
    if (views.back()) {
      engine::Task<> last = views.back()->Hide();
      co_await last;
    }
  }
  if (!self) co_return;
  _activeViews.clear();
  gameObject().SetActive(false);
  // Must be cleared before the queued show starts, or its unforced Show would put the request
  // straight back in the queue.
  _isShowing = false;
  if (!_queue.empty()) {
    auto [visual, viewData] = std::move(_queue.front());
    _queue.pop_front();
    ShowQueuedAsync(std::move(visual), std::move(viewData), closeButtonWasVisible).Forget();
  } else if (_subviewRouter) {
    // The blackout is lifted only when nothing is waiting, so it is left alone between queued
    // popups.
    _subviewRouter->SetBlackout(false);
  }
}

engine::Task<> RewardBasePopup::ShowQueuedAsync(std::shared_ptr<const ItemVisual> visual, ResultViewData viewData,
                                                bool showCloseButton) {
  engine::Ref<RewardBasePopup> self(this);
  engine::Task<> show = Show(std::move(visual), std::move(viewData), false);
  co_await show;
  if (self && showCloseButton && CloseButton) CloseButton->Show();
}

engine::Task<> RewardBasePopup::HideResultContainer() {
  const std::vector<engine::Ref<LootSubviewBase>> views = _activeViews;
  // The containers hide one after another, each awaited before the next starts.
  for (const engine::Ref<LootSubviewBase>& view : views) {
    if (!view) continue;
    engine::Task<> hide = view->HideResultContainer();
    co_await hide;
  }
}

engine::Task<LootViewRouter*> RewardBasePopup::GetSubviewRouterAsync() {
  if (_subviewRouter) co_return _subviewRouter.get();
  if (!_viewProvider) co_return nullptr;
  engine::Ref<RewardBasePopup> self(this);
  engine::Task<LootViewRouter*> load = _viewProvider->GetAsync<LootViewRouter>();
  LootViewRouter* router = co_await load;
  // The loaded router is returned even if the popup is gone, but cached only while it exists. A
  // null result leaves the cache empty, so the next call asks the provider again.
  if (self) _subviewRouter = router;
  co_return router;
}
