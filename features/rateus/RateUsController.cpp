/*
 * Decides when to ask for a store review, driven by HUD state changes. Initialize starts a
 * coroutine that waits for the game to be ready and then subscribes, unless the request limit is
 * already reached. Each change to the awaited state runs CheckAndRequest, which tests the
 * conditions, updates the counters and sends the request. The subscription ends with the last
 * permitted request, at a check that finds the limit reached, or on Dispose.
 */
#include "features/rateus/RateUsController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "config/EMiscType.h"
#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"
#include "platform/services/IReviewController.h"
#include "player/IPlayerTimeTrackingController.h"
#include "ui/IHudState.h"

RateUsController::RateUsController(std::shared_ptr<IPlayerStatsStorage> playerStats,
                                   std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
                                   std::shared_ptr<IMiscInfoDataProvider> miscInfo,
                                   std::shared_ptr<IUniversalConditionsController> conditions,
                                   std::shared_ptr<IReviewController> reviewController,
                                   std::shared_ptr<IHudState> hudState)
    : _playerStats(std::move(playerStats)),
      _timeTracking(std::move(timeTracking)),
      _miscInfo(std::move(miscInfo)),
      _conditions(std::move(conditions)),
      _reviewController(std::move(reviewController)),
      _hudState(std::move(hudState)) {}

std::int32_t RateUsController::CooldownFor(std::int32_t count) {
  // The clamp keeps the index within 0 to 4: a count of 7 reads the last entry, 28 days, and a
  // negative count reads entry 0.
  return CooldownDays[static_cast<std::size_t>(std::clamp(count, 0, MaxShowCount - 1))];
}

bool RateUsController::CooldownPassed(std::int32_t count, engine::DateTime lastShown, engine::DateTime nowUtc) {
  if (lastShown == engine::DateTime::MinValue()) return true;
  return (nowUtc - lastShown).TotalDays() >= CooldownFor(count);
}

void RateUsController::Initialize() {
  // weak_from_this yields a usable pointer only once a shared_ptr owns the object, so this cannot
  // move into the constructor.
  engine::Task<> arm = ArmAsync(weak_from_this());
  arm.Forget();
}

engine::Task<> RateUsController::ArmAsync(std::weak_ptr<RateUsController> weak) {
  std::function<bool()> ready = [weak] {
    const auto self = weak.lock();
    // The wait also ends when the controller is gone or disposed or has no HUD state; otherwise it
    // would go on polling for nothing.
    return !self || self->_disposed || !self->_hudState || self->_hudState->IsGameReady();
  };
  engine::Wait wait = engine::WaitUntil(ready);
  co_await wait;
  // The strong reference is taken only after the wait, so a pending wait does not keep the
  // controller alive. The end reasons must be told apart again here, since only readiness may lead
  // to a subscription.
  const auto self = weak.lock();
  if (!self || self->_disposed || !self->_hudState) co_return;
  if (self->_playerStats->GetStat(EPlayerStatInt::RateUsShownCount) < MaxShowCount) self->Subscribe();
}

void RateUsController::Subscribe() {
  if (_isSubscribedToUiState || !_hudState) return;
  engine::Event<EGameUIState>* changed = _hudState->StateChanged();
  if (!changed) return;
  _uiStateEvent = changed;
  _hudObject = _hudState->HudObject();
  // Remembers whether there was a HUD object at all, so that an empty reference later means a
  // destroyed HUD and not one that never gave an object.
  _hudTracked = static_cast<bool>(_hudObject);
  const std::weak_ptr<RateUsController> weak = weak_from_this();
  _uiStateToken = changed->Subscribe([weak](EGameUIState state) {
    if (const auto self = weak.lock()) self->OnUiStateChanged(state);
  });
  _isSubscribedToUiState = true;
}

void RateUsController::Unsubscribe() {
  if (!_isSubscribedToUiState) return;
  _isSubscribedToUiState = false;
  // A HUD that went took its event with it.
  const bool hudGone = _hudTracked && !_hudObject;
  // The event is held by raw pointer, so it must not be touched once its HUD is gone.
  if (_uiStateEvent && !hudGone) _uiStateEvent->Unsubscribe(_uiStateToken);
  _uiStateEvent = nullptr;
  _hudObject = nullptr;
}

void RateUsController::OnUiStateChanged(EGameUIState state) {
  if (state == EGameUIState::Vovurido) CheckAndRequest();
}

void RateUsController::CheckAndRequest() {
  const std::int32_t count = _playerStats->GetStat(EPlayerStatInt::RateUsShownCount);
  if (count >= MaxShowCount) {
    Unsubscribe();
    return;
  }
  const engine::DateTime now = TimeManager::UtcNow();
  if (count <= 0) {
    // An empty condition id means the first request is never made.
    const auto conditionId = _miscInfo->GetValue<std::string>(EMiscType::RateUsUnlockConditionID);
    if (conditionId.empty() || !_conditions->IsConditionSatisfied(conditionId)) return;
  } else {
    if (!CooldownPassed(count, _playerStats->GetStat(EPlayerStatDateTime::RateUsLastShown), now)) return;
    const engine::TimeSpan played = _timeTracking->GetPlaytimeForLastDays(RequiredPlaytimeDays);
    // Exactly two hours of play is enough.
    if (played < engine::TimeSpan::FromHours(RequiredPlaytimeHours)) return;
  }
  // A negative stored count is treated as zero, so the first request always stores 1.
  const std::int32_t shown = std::max(count, 0) + 1;
  // The counters are written before the request and whatever its outcome, so an attempt counts
  // even without a review controller, and the next state change already meets the new cooldown.
  _playerStats->SetStat(EPlayerStatInt::RateUsShownCount, shown);
  _playerStats->SetStat(EPlayerStatDateTime::RateUsLastShown, now);
  engine::Log::Info(engine::text::Format(engine::CultureInfo::Invariant(), "[{0}] Requesting review (show #{1}/{2})",
                                         "RateUsController", shown, MaxShowCount));
  if (_reviewController) {
    engine::Task<> request = _reviewController->RequestReview();
    request.Forget();
  }
  if (shown >= MaxShowCount) Unsubscribe();
}

void RateUsController::Dispose() {
  if (_disposed) return;
  // Set before unsubscribing, this flag also makes a still waiting ArmAsync finish without
  // subscribing.
  _disposed = true;
  Unsubscribe();
}
