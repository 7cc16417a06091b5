/*
 * Opens the raid launch screen, fills it according to the raid's status, and passes the player's
 * choices to the raid controller. TryShow asks the HUD for permission and has the content loaded;
 * ShowLoadedScreen then pauses the board, connects the events, fills the view and starts the
 * countdown. Closing the screen undoes this in OnScreenClosed, which gives the board back unless a
 * raid is starting. Since loading and layout waits can overlap with new status changes, each
 * UpdateView takes a refresh number and gives up once a newer one has overtaken it.
 */
#include "features/raids/RaidLaunchScreenController.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "ui/items/ItemCommonVisualData.h"

RaidLaunchScreenController::RaidLaunchScreenController(
    std::shared_ptr<IRaidSystemController> raidSystemController, std::shared_ptr<IRaidController> raidController,
    std::shared_ptr<IRaidScreenController> screenController, std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
    std::shared_ptr<IRaidEventsDataProvider> events, std::shared_ptr<IUniversalConditionsController> conditions,
    std::shared_ptr<IRaidRewardProvider> rewards, std::shared_ptr<IRaidStorage> storage,
    std::shared_ptr<IRaidTooltipController> tooltips, std::shared_ptr<IDemandLoader> loader,
    std::shared_ptr<IRaidHud> hud)
    : _raidSystemController(std::move(raidSystemController)),
      _raidController(std::move(raidController)),
      _screenController(std::move(screenController)),
      _difficulties(std::move(difficulties)),
      _events(std::move(events)),
      _conditions(std::move(conditions)),
      _rewards(std::move(rewards)),
      _storage(std::move(storage)),
      _tooltips(std::move(tooltips)),
      _loader(std::move(loader)),
      _hud(std::move(hud)) {}

// The flag drops first, so callbacks and coroutines that still hold a copy of it see the end
// before the events are disconnected.
RaidLaunchScreenController::~RaidLaunchScreenController() {
  *_alive = false;
  UnsubscribeFromEvents();
}

// A missing HUD counts as a refusal.
bool RaidLaunchScreenController::CanOpenRaid() const { return _hud && _hud->CanOpenRaid(); }

// False means the HUD refused. True means the loader's request has run to its end, which is no
// proof that the screen is on display.
engine::Task<bool> RaidLaunchScreenController::TryShow() {
  if (!CanOpenRaid()) co_return false;
  auto alive = _alive;
  // Held weakly, so a pending load does not keep the screen controller alive; once that is gone
  // the screens count as not ready.
  std::weak_ptr<IRaidScreenController> screens = _screenController;
  std::function<bool()> isReady = [screens] {
    const auto live = screens.lock();
    return live && live->IsReady();
  };
  std::function<void()> open = [this, alive] {
    if (!*alive) return;
    engine::Task<> showing = ShowLoadedScreen();
    showing.Forget();
  };
  engine::Task<> opening = _loader->EnsureReadyAndOpenAsync({RaidLabel}, std::move(isReady), std::move(open));
  co_await opening;
  co_return true;
}

engine::Task<> RaidLaunchScreenController::ShowLoadedScreen() {
  // Asked again while open (the button, the banner, a command): the open screen only refreshes.
  if (_subscribed) {
    engine::Task<> refreshing = UpdateView();
    co_await refreshing;
    co_return;
  }
  // Kept for RestoreBoardState. Only Vovurido is turned into Paused, so opening from another state
  // changes nothing and closing has nothing to restore.
  _previousGameUiState = _hud ? _hud->State() : std::nullopt;
  if (_previousGameUiState == EGameUIState::Vovurido) _hud->SetState(EGameUIState::Paused);
  _raidStarting = false;
  // The screen has to be shown before it is fetched, as the pointer from GetScreen is what the
  // events and the view are attached to.
  _screenController->ShowScreen(ERaidScreenType::LaunchScreen);
  auto* screen = _screenController->GetScreen<RaidLaunchScreen>(ERaidScreenType::LaunchScreen);
  if (!screen) {
    engine::Log::Error("[RaidLaunchScreenController] screen is null!");
    co_return;
  }
  _screen = engine::Ref<RaidLaunchScreen>(screen);
  SubscribeEvents();
  engine::Task<> updating = UpdateView();
  co_await updating;
  engine::Task<> timer = StartTimer();
  // Detached, because the loop runs for as long as the screen is open and would keep the opening
  // task from finishing.
  timer.Forget();
}

void RaidLaunchScreenController::SubscribeEvents() {
  if (_subscribed || !_screen) return;
  _subscribed = true;
  auto alive = _alive;
  _screen->OnCloseClicked = [this, alive] {
    if (*alive) OnClose();
  };
  _screen->OnInfoButtonClicked = [this, alive] {
    if (*alive) OnInfoButtonClicked();
  };
  _screen->OnStartRaidClicked = [this, alive](std::int32_t difficulty) {
    if (*alive) OnStartRaidClicked(difficulty);
  };
  _screen->OnDifficultyClicked = [this, alive](std::int32_t difficulty) {
    if (*alive) OnDifficultyButtonClicked(difficulty);
  };
  _screenController->OnScreenClosed().Subscribe(this, &RaidLaunchScreenController::OnScreenClosed);
  if (_raidSystemController)
    _raidSystemController->OnStatusChanged().Subscribe(this, &RaidLaunchScreenController::OnRaidStatusChanged);
}

void RaidLaunchScreenController::UnsubscribeFromEvents() {
  if (!_subscribed) return;
  // Cleared before the work, so a repeated call, for instance from the destructor after a close,
  // returns at once.
  _subscribed = false;
  if (_screenController) _screenController->OnScreenClosed().UnsubscribeAll(this);
  if (_raidSystemController) _raidSystemController->OnStatusChanged().UnsubscribeAll(this);
  if (!_screen) return;
  _screen->OnCloseClicked = nullptr;
  _screen->OnInfoButtonClicked = nullptr;
  _screen->OnStartRaidClicked = nullptr;
  _screen->OnDifficultyClicked = nullptr;
}

engine::Task<> RaidLaunchScreenController::UpdateView() {
  if (!_screen || !_raidController) co_return;
  // Numbers this pass. If pass 4 is still waiting for rewards when a status change starts pass 5,
  // pass 4 stops at its next check and does not overwrite the newer view.
  const std::uint64_t refresh = ++_refresh;
  RaidEventData row;
  if (_events && _events->TryGetEventData(_raidController->RaidId(), row)) _screen->SetRaidNameLocalization(row.RaidTitle);
  // Difficulty 0 means none is chosen yet, so the rewards of difficulty 1 are shown instead.
  engine::Task<> rewards = UpdateRewards(std::max(1, _raidController->Difficulty()), refresh);
  co_await rewards;
  if (Superseded(refresh)) co_return;
  switch (_raidController->Status()) {
    case ERaidStatus::NotStarted: {
      const std::int32_t max = _difficulties ? _difficulties->GetMaxDifficulty() : 0;
      _maxUnlockedDifficulty = GetMaxUnlockedDifficulty();
      _screen->ShowNotStartedState({1, max}, _maxUnlockedDifficulty);
      _screen->SetStartButtonInteractable(_raidController->Difficulty() > 0);
      _screen->ClickButton(_maxUnlockedDifficulty);
      // The buttons were only just set up, so scrolling waits until the frame's end, when their
      // layout can be in place.
      engine::Wait laidOut = engine::EndOfFrame();
      co_await laidOut;
      if (Superseded(refresh)) co_return;
      _screen->ScrollToButton(_maxUnlockedDifficulty);
      engine::Task<> tooltips = HandleDifficultyTooltips(_maxUnlockedDifficulty);
      co_await tooltips;
      if (Superseded(refresh)) co_return;
      break;
    }
    case ERaidStatus::InProgress:
      _screen->ShowInProgressState(_raidController->Difficulty(), _raidController->CurrentStage(),
                                   _raidController->TotalStages());
      break;
    case ERaidStatus::Completed:
      _screen->ShowCompletedState();
      break;
    case ERaidStatus::NotCreated:
      break;
  }
  UpdateTimer();
}

// Counts the conditions met in a row from the start; difficulty n is guarded by the condition at
// index n - 1. With five difficulties and only the conditions at 0, 1 and 3 met, the loop stops at
// index 2 and returns 2: difficulties 1 and 2 are open, and the one met later does not count. A
// missing or empty condition id also stops it, and so does a missing conditions service.
std::int32_t RaidLaunchScreenController::GetMaxUnlockedDifficulty() const {
  const std::int32_t count = _difficulties ? _difficulties->GetMaxDifficulty() : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    std::string conditionId;
    const bool found = _difficulties->TryGetConditionId(i, conditionId);
    if (!found || conditionId.empty() || !_conditions || !_conditions->IsConditionSatisfied(conditionId)) return i;
  }
  return count;
}

void RaidLaunchScreenController::OnDifficultyButtonClicked(std::int32_t difficulty) {
  // With 2 as the highest unlocked, a tap on 3 brings up the tooltip and leaves the rewards, the
  // start button and the selection as they were.
  if (difficulty > _maxUnlockedDifficulty) {
    if (_tooltips) _tooltips->ShowLockedDifficultyTooltip(difficulty);
    return;
  }
  // Reuses the current refresh number instead of taking a new one, so a tap does not cancel a
  // running UpdateView, while a later UpdateView still overtakes this load.
  engine::Task<> rewards = UpdateRewards(difficulty, _refresh);
  rewards.Forget();
  if (_screen) _screen->SetStartButtonInteractable(difficulty > 0);
  _onDifficultySelected(difficulty);
}

engine::Task<> RaidLaunchScreenController::UpdateRewards(std::int32_t difficulty, std::uint64_t refresh) {
  if (!_rewards) co_return;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> loading = _rewards->GetFullRaidRewardsAsync(difficulty);
  const std::shared_ptr<const ItemCommonVisualList> list = co_await loading;
  // Checked after the load, since the screen may have moved on meanwhile; a null list leaves the
  // rewards already shown in place.
  if (Superseded(refresh) || !list) co_return;
  _screen->SetRewards(*list);
}

void RaidLaunchScreenController::OnStartRaidClicked(std::int32_t difficulty) {
  if (!_raidController) return;
  // The difficulty is fixed once a raid is under way, so resuming one ignores the argument.
  if (_raidController->Status() == ERaidStatus::NotStarted) _raidController->SetDifficulty(difficulty);
  // Set before StartRaid, because a close of the screen during that call reads it to leave the
  // board state alone.
  _raidStarting = true;
  _raidController->StartRaid();
}

void RaidLaunchScreenController::OnInfoButtonClicked() { _screenController->ShowScreen(ERaidScreenType::AboutRaid); }

void RaidLaunchScreenController::OnClose() {
  _raidStarting = false;
  _screenController->CloseScreen(ERaidScreenType::LaunchScreen);
}

// Every close but the raid start's gives the board back: the close button, Escape and a tap outside alike.
void RaidLaunchScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type != ERaidScreenType::LaunchScreen) return;
  // The countdown loop notices this when its current delay ends, not at once.
  _timerActive = false;
  UnsubscribeFromEvents();
  if (!_raidStarting) RestoreBoardState();
  // Reset after use, so the next ordinary close restores the board again.
  _raidStarting = false;
}

void RaidLaunchScreenController::RestoreBoardState() {
  if (!_hud || _previousGameUiState != EGameUIState::Vovurido) return;
  // A state changed by someone else meanwhile is left alone.
  if (_hud->State() == EGameUIState::Paused) _hud->SetState(EGameUIState::Vovurido);
}

void RaidLaunchScreenController::OnRaidStatusChanged() {
  if (!_screen) return;
  engine::Task<> refreshing = UpdateView();
  refreshing.Forget();
}

engine::Task<> RaidLaunchScreenController::StartTimer() {
  _timerActive = true;
  // Tells loops apart. If the screen is closed and reopened within one delay, the old loop wakes
  // to find the timer active again, but its run 1 no longer equals 2 and it ends.
  const std::uint64_t run = ++_timerRun;
  auto alive = _alive;
  while (*alive && _screen && run == _timerRun) {
    UpdateTimer();
    // Realtime keeps the countdown independent of any scaling of game time.
    engine::Wait step = engine::Delay(TimerStepMs, engine::TimeKind::Realtime);
    co_await step;
    if (!*alive || !_timerActive) co_return;
  }
}

void RaidLaunchScreenController::UpdateTimer() {
  if (_screen && _raidSystemController) _screen->SetTimeUntilRefresh(_raidSystemController->GetTimeUntilRefresh());
}

engine::Task<> RaidLaunchScreenController::HandleDifficultyTooltips(std::int32_t maxUnlockedDifficulty) {
  if (!_storage) co_return;
  // The first visit shows the general hint and records the current level, so only later unlocks
  // are announced. With 2 recorded and 3 now open, the other branch shows the tooltip for 3 once
  // and records 3; an equal or lower level shows nothing.
  if (!_storage->IsDifficultyTooltipShown()) {
    auto alive = _alive;
    engine::Wait delay = engine::Delay(FirstTooltipDelayMs);
    co_await delay;
    if (!*alive) co_return;
    if (_tooltips) _tooltips->ShowDifficultyLevelTooltip();
    _storage->SetIsDifficultyTooltipShown(true);
    _storage->SetLastUnlockedDifficulty(maxUnlockedDifficulty);
  } else if (_storage->LastUnlockedDifficulty() < maxUnlockedDifficulty) {
    if (_tooltips) _tooltips->ShowNewDifficultyLevelTooltip(maxUnlockedDifficulty);
    _storage->SetLastUnlockedDifficulty(maxUnlockedDifficulty);
  }
}
