/*
 * Loads the container of raid screens in the background, then shows, closes and tracks those
 * screens by type. Loading waits for the HUD, then for the asset group, then for the container
 * view, and is retried when it fails. Two guards protect each step that resumes later: a shared
 * alive flag that the destructor clears, and a generation number that ResetScreens raises. Until
 * loading ends, requests to show or close a screen only log a warning.
 */
#include "features/raids/RaidScreenController.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "features/raids/ui/RaidScreensContainer.h"
#include "ui/IViewProvider.h"
#include "ui/UIScreen.h"

RaidScreenController::RaidScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                           std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IRaidHud> hud)
    : _viewProvider(std::move(viewProvider)), _assets(std::move(assets)), _hud(std::move(hud)) {}

// Waiting coroutines and screen callbacks hold their own copy of this shared flag, so they can
// still read it after the object is gone and stop before touching a member.
RaidScreenController::~RaidScreenController() { *_alive = false; }

void RaidScreenController::Initialize() {
  // Started without being awaited, so Initialize returns before any screen is available.
  engine::Task<> loading = DelayedInitialize(_initGeneration);
  loading.Forget();
}

engine::Task<> RaidScreenController::DelayedInitialize(std::int32_t generation) {
  auto alive = _alive;
  // A destroyed controller counts as done, which ends the wait; the flag is tested first because
  // the rest reads members.
  std::function<bool()> hudExists = [this, alive] { return !*alive || (_hud && _hud->HudExists()); };
  engine::Wait waitHud = engine::WaitUntil(hudExists);
  co_await waitHud;
  if (!*alive || Stale(generation)) co_return;
  // A failing run would leave the raid without screens for the session: it is tried again on the back-off.
  std::function<engine::Task<>()> attempt = [this, alive, generation] { return LoadContainer(generation); };
  std::function<bool()> stale = [this, alive, generation] { return !*alive || Stale(generation); };
  engine::Task<> retrying = RetryBackoff::UntilSucceeds(std::move(attempt), MaxRetryDelaySeconds, std::move(stale));
  co_await retrying;
}

// One attempt at loading. Returning normally, even because the run is stale, counts as finished,
// while a thrown error leads to another attempt.
engine::Task<> RaidScreenController::LoadContainer(std::int32_t generation) {
  auto alive = _alive;
  try {
    if (_assets) {
      engine::Task<> group = _assets->WaitForGroupAsync(RaidLabel);
      co_await group;
    }
    if (!*alive || Stale(generation)) co_return;
    std::function<engine::Task<RaidScreensContainer*>()> get = [this] {
      return _viewProvider->GetAsync<RaidScreensContainer>();
    };
    std::function<bool()> stale = [this, alive, generation] { return !*alive || Stale(generation) || !_viewProvider; };
    engine::Task<RaidScreensContainer*> getting =
        RetryBackoff::UntilNotNull<RaidScreensContainer*>(std::move(get), MaxRetryDelaySeconds, std::move(stale));
    RaidScreensContainer* container = co_await getting;
    // Checked again because the controller may have been destroyed or reset during the wait.
    if (!*alive || Stale(generation) || !container) co_return;
    _screensContainer = engine::Ref<RaidScreensContainer>(container);
    InitializeScreens();
  } catch (const engine::OperationCanceled&) {
    // Cancellation is passed on without an error in the log.
    throw;
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[RaidScreenController] Loading the raid screens failed: {0}", error.what()));
    // Thrown on after logging so that the retry in DelayedInitialize sees the failure.
    throw;
  }
}

void RaidScreenController::InitializeScreens() {
  if (!_screensContainer) {
    engine::Log::Error("[RaidScreenController] ScreensContainer is null!");
    return;
  }
  for (const auto& [type, screen] : _screensContainer->GetAllScreens()) {
    if (!screen) continue;
    _screens[type] = screen;
    SubscribeToScreenClose(type, *screen);
  }
}

void RaidScreenController::SubscribeToScreenClose(ERaidScreenType type, UIScreen& screen) {
  auto alive = _alive;
  const std::int32_t generation = _initGeneration;
  screen.OnEvent.Subscribe([this, alive, generation, type](const ScreenEvent& e) {
    // The subscription can outlast a reset, so a late close from a screen of an earlier load is
    // ignored; otherwise it would mark the newly loaded screen of that type as closed.
    if (e.type != ScreenEventType::AfterClose || !*alive || generation != _initGeneration) return;
    _openScreens[type] = false;
    _onScreenClosed(type);
  });
}

bool RaidScreenController::HasOpenScreens() const {
  // Closed screens keep an entry set to false, so the values have to be checked and not just
  // whether the map is empty.
  for (const auto& [type, open] : _openScreens)
    if (open) return true;
  return false;
}

EndRaidFightScreen* RaidScreenController::EndFightScreen() const {
  return _screensContainer ? _screensContainer->EndFightScreen() : nullptr;
}

engine::Transform* RaidScreenController::RaidUiRoot() const {
  return _screensContainer ? &_screensContainer->transform() : nullptr;
}

void RaidScreenController::ShowScreen(ERaidScreenType type) {
  if (!_screensContainer) {
    engine::Log::Warning("[RaidScreenController] ScreensContainer is not initialized yet!");
    return;
  }
  const auto found = _screens.find(type);
  if (found == _screens.end() || !found->second) {
    engine::Log::Warning(fmt::format("[{0}] Screen {1} not found!", "RaidScreenController", engine::Enum::ToString(type)));
    return;
  }
  found->second->Show(true);
  _openScreens[type] = true;
}

// Clears the open mark at once but does not raise the closed event itself; that comes from the
// screen's AfterClose event.
void RaidScreenController::CloseScreen(ERaidScreenType type) {
  if (!_screensContainer) {
    engine::Log::Warning("[RaidScreenController] ScreensContainer is not initialized yet!");
    return;
  }
  const auto found = _screens.find(type);
  if (found == _screens.end() || !found->second) return;
  found->second->Show(false);
  _openScreens[type] = false;
}

engine::Task<> RaidScreenController::ShowScreenAndWaitClose(ERaidScreenType type) {
  ShowScreen(type);
  auto alive = _alive;
  // A type with no entry counts as closed, so the wait does not hang when ShowScreen found no
  // screen or when ResetScreens clears the map.
  std::function<bool()> closed = [this, alive, type] {
    if (!*alive) return true;
    const auto open = _openScreens.find(type);
    return open == _openScreens.end() || !open->second;
  };
  engine::Wait waitClosed = engine::WaitUntil(closed);
  co_await waitClosed;
}

UIScreen* RaidScreenController::GetScreen(ERaidScreenType type) const {
  const auto found = _screens.find(type);
  return found == _screens.end() ? nullptr : found->second.get();
}

void RaidScreenController::ResetScreens() {
  // Raised before anything else so that loads and callbacks from the earlier generation are out of
  // date by the time the new load starts.
  ++_initGeneration;
  _screens.clear();
  _openScreens.clear();
  _screensContainer = nullptr;
  engine::Task<> loading = DelayedInitialize(_initGeneration);
  loading.Forget();
}
