/*
 * Runs the completion screen through static coroutines that take the shared Core by value and
 * leave the controller itself alone. Showing and preloading both pass through EnsureViewAsync,
 * which returns the kept view, joins the load in flight or starts one. LoadWithRetryAsync fetches
 * the view, then stores it, forwards its events and marks readiness, in that order.
 */
#include "worldmap/areas/AreaCompletionScreenController.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"
#include "worldmap/areas/AreaCompletionScreen.h"

// What the flows share with the controller; a flow holds it, so it stays safe past the controller.
struct AreaCompletionScreenController::Core {
  std::shared_ptr<IViewProvider> viewProvider;
  ReadinessFlag readiness;
  engine::Ref<AreaCompletionScreen> view;
  engine::Event<const ScreenEvent&> onEvent;
  // The one load in flight, which every caller awaits.
  std::optional<engine::Task<AreaCompletionScreen*>> loading;
  engine::CancellationTokenSource lifetime;
};

AreaCompletionScreenController::AreaCompletionScreenController(std::shared_ptr<IViewProvider> viewProvider)
    : core_(std::make_shared<Core>()) {
  core_->viewProvider = std::move(viewProvider);
}

AreaCompletionScreenController::~AreaCompletionScreenController() {
  // Letting go of Core is not enough to end a load: a caller waiting in EnsureViewAsync still
  // holds it, so the expiry test in LoadWithRetryAsync would stay false. The token ends the retry
  // in that case.
  core_->lifetime.Cancel();
}

bool AreaCompletionScreenController::IsVisible() const {
  return core_->view && core_->view->rootIsActive();
}

engine::Event<const ScreenEvent&>& AreaCompletionScreenController::OnEvent() {
  return core_->onEvent;
}

bool AreaCompletionScreenController::IsReady() const {
  return core_->readiness.IsReady();
}

engine::Event<>& AreaCompletionScreenController::OnReadyChanged() {
  return core_->readiness.OnReadyChanged();
}

AreaCompletionScreen* AreaCompletionScreenController::View() const {
  return core_->view.get();
}

engine::Task<AreaCompletionScreen*> AreaCompletionScreenController::EnsureViewAsync(
    std::shared_ptr<Core> core) {
  if (core->view) co_return core->view.get();
  if (!core->loading) core->loading.emplace(LoadWithRetryAsync(core));
  // A copy, because the loader clears `core->loading` before it finishes, while callers are still
  // awaiting the task.
  engine::Task<AreaCompletionScreen*> loading = *core->loading;
  AreaCompletionScreen* view = co_await loading;
  co_return core->view ? core->view.get() : view;
}

engine::Task<AreaCompletionScreen*> AreaCompletionScreenController::LoadWithRetryAsync(
    std::shared_ptr<Core> core) {
  if (!core->viewProvider) co_return nullptr;
  // Core owns this task through `loading`, so a strong hold kept here across the wait would make a
  // cycle.
  const std::weak_ptr<Core> weak = core;
  std::function<engine::Task<AreaCompletionScreen*>()> attempt =
      [weak]() -> engine::Task<AreaCompletionScreen*> {
    const auto held = weak.lock();
    if (!held) return engine::Task<AreaCompletionScreen*>::FromResult(nullptr);
    return held->viewProvider->GetAsync<AreaCompletionScreen>();
  };
  std::function<bool()> gone = [weak] { return weak.expired(); };
  // Read now, since `core` is null after the reset below.
  const engine::CancellationToken token = core->lifetime.Token();
  // The wait between attempts must not keep the controller alive.
  core.reset();
  engine::Task<AreaCompletionScreen*> retry = RetryBackoff::UntilNotNull<AreaCompletionScreen*>(
      std::move(attempt), RetryBackoff::BackgroundMaxDelaySeconds, std::move(gone), token);
  AreaCompletionScreen* view = co_await retry;
  core = weak.lock();
  if (!core || !view) co_return nullptr;
  core->loading.reset();
  // Subscribing to a second view would pass its events on as well, so the first one stored wins.
  if (core->view) co_return core->view.get();
  core->view = view;
  // The view may outlive Core; its events are then dropped.
  view->OnEvent.Subscribe([weak](const ScreenEvent& e) {
    if (const auto held = weak.lock()) held->onEvent.Raise(e);
  });
  // Comes last, so whoever reacts to readiness finds the view stored and its events connected.
  core->readiness.MarkReady();
  co_return view;
}

engine::Task<> AreaCompletionScreenController::PreloadAsync() {
  engine::Task<AreaCompletionScreen*> load = EnsureViewAsync(core_);
  co_await load;
}

engine::Task<> AreaCompletionScreenController::ShowAnimatedAsync() {
  engine::Task<> flow = ShowAnimatedFlow(core_);
  co_await flow;
}

engine::Task<> AreaCompletionScreenController::ShowAnimatedFlow(std::shared_ptr<Core> core) {
  engine::Task<AreaCompletionScreen*> load = EnsureViewAsync(core);
  AreaCompletionScreen* loaded = co_await load;
  engine::Ref<AreaCompletionScreen> view(loaded);
  // A screen already up is left as it is, without replaying the reveal.
  if (!view || view->rootIsActive()) co_return;
  engine::Task<> content = view->PrepareContentAsync();
  co_await content;
  // Tested again because the screen may have gone during the wait for its content.
  if (view) view->ShowAnimated();
}

void AreaCompletionScreenController::Hide() {
  // With no view loaded there is nothing to hide, and no load is started for it.
  if (core_->view) core_->view->Show(false);
}
