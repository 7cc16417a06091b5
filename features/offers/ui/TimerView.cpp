/*
 * Runs the countdown through one subscription handle, which starting, stopping and destroying the
 * label all share.
 */
#include "features/offers/ui/TimerView.h"

#include <cstdint>

#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "engine/rx/Sources.h"
#include "engine/ui/Text.h"

void TimerView::StartCountdown(engine::DateTime endTime) {
  // Ends an earlier countdown first, or two would write to the label in turn.
  StopCountdown();
  Draw(endTime);
  _countdownDisposable = engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
                             .Subscribe([self = engine::Ref<TimerView>(this), endTime](std::int64_t) {
                               // A tick that finds the label gone draws nothing.
                               if (self) self->Draw(endTime);
                             });
}

void TimerView::StopCountdown() {
  if (!_countdownDisposable) return;
  _countdownDisposable->Dispose();
  _countdownDisposable.reset();
}

void TimerView::Draw(engine::DateTime endTime) {
  if (!_timerText || !_timeProvider) return;
  engine::TimeSpan left = endTime - TimeManager::UtcNow();
  // Ten seconds past the end, -10 becomes zero.
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  _timerText->SetText(_timeProvider->FormatTimerString(left));
}
