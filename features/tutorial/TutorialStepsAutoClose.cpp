/*
 * Tutorial steps that close HUD windows before the tutorial goes on. Each Execute first asks the
 * shared HUD whether it exists, then asks the window or the gang screen to close. The steps differ
 * in how they wait: the kiosk step polls the window's container state through the helpers below,
 * the business step waits before closing, and the others let the frame end.
 */
#include "features/tutorial/TutorialStepsAutoClose.h"

#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/tutorial/ITutorialHud.h"
#include "ui/IGangScreenController.h"
#include "ui/UIContainer.h"
#include "ui/UIScreen.h"

namespace {

// A null window or an inactive root counts as closed. An active window without a container never
// does, so a caller has to bound its wait.
bool AutoCloseFullyClosed(const UIScreen* window) {
  if (!window || !window->rootIsActive()) return true;
  const UIContainer* container = window->container.get();
  return container && container->state() == UIContainerState::IsClosed;
}

bool AutoCloseClosing(const UIScreen* window) {
  const UIContainer* container = window ? window->container.get() : nullptr;
  return container && container->state() == UIContainerState::Closing;
}

bool AutoCloseShowingOrShown(const UIScreen* window) {
  if (!window) return false;
  const UIContainer* container = window->container.get();
  if (!container) return window->rootIsActive();
  return container->state() == UIContainerState::Showing || container->state() == UIContainerState::IsShown;
}

}  // namespace

engine::Task<> TutorialStep_AutoCloseAllWindows::Execute(const TutorialStepData&, const engine::CancellationToken&) {
  if (_hud->HudExists()) {
    _hud->CloseAllWindows(true);
    co_await engine::EndOfFrame();
  }
  _stepFailed = false;
}

engine::Task<> TutorialStep_AutoCloseWarehouse::Execute(const TutorialStepData&, const engine::CancellationToken&) {
  UIScreen* window = _hud->HudExists() ? _hud->WarehouseWindow() : nullptr;
  if (window && window->rootIsActive()) {
    window->Show(false);
    co_await engine::EndOfFrame();
  }
  _stepFailed = false;
}

engine::Task<> TutorialStep_AutoCloseKiosk::Execute(const TutorialStepData&, const engine::CancellationToken& token) {
  // The token comes by reference, and a coroutine keeps only that reference across a suspension;
  // the copy lives in the coroutine's own frame.
  const engine::CancellationToken runToken = token;
  const engine::Ref<UIScreen> window = _hud->HudExists() ? _hud->KioskWindow() : nullptr;
  if (!window || (!window->rootIsActive() && !AutoCloseClosing(window.get()))) {
    _stepFailed = false;
    co_return;
  }
  if (window->rootIsActive() || AutoCloseShowingOrShown(window.get())) window->Show(false);
  // Running out of time is no failure: with a start at 10.0 s the first check at or after 12.0 s
  // ends the loop, and the step still succeeds.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + 2.0;
  while (window && !AutoCloseFullyClosed(window.get()) && engine::Time::realtimeSinceStartupAsDouble() < deadline) {
    runToken.ThrowIfCancellationRequested();
    co_await engine::Delay(50, engine::TimeKind::Unscaled, runToken);
  }
  _stepFailed = false;
}

engine::Task<> TutorialStep_AutoCloseBusiness::Execute(const TutorialStepData&, const engine::CancellationToken& token) {
  if (_hud->HudExists() && _hud->BusinessWindow()) {
    const engine::CancellationToken runToken = token;
    co_await engine::Delay(1000, engine::TimeKind::Scaled, runToken);
    // The HUD and its window are looked up again, because either may have gone during the delay.
    if (UIScreen* window = _hud->HudExists() ? _hud->BusinessWindow() : nullptr) window->Show(false);
  }
  _stepFailed = false;
}

engine::Task<> TutorialStep_AutoCloseDromakWindow::Execute(const TutorialStepData&, const engine::CancellationToken&) {
  if (_hud->HudExists()) {
    if (IGangScreenController* gang = _hud->GangScreen()) gang->HideDromak();
    co_await engine::EndOfFrame();
  }
  _stepFailed = false;
}

engine::Task<> TutorialStep_AutoCloseGangScreen::Execute(const TutorialStepData&, const engine::CancellationToken&) {
  if (_hud->HudExists()) {
    if (IGangScreenController* gang = _hud->GangScreen()) gang->HideGang();
    co_await engine::EndOfFrame();
  }
  _stepFailed = false;
}
