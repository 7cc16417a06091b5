/*
 * Ties the widget's countdown to its active state and turns a tap into an event carrying the
 * current event id.
 */
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

void RatRaceWidgetView::Awake() {
  SetNotification(false);
  SetCounterVisible(false);
  _timer.SetText(_timerText);
  engine::Ref<RatRaceWidgetView> self(this);
  // The id is read when the tap comes, so a later SetEventId takes effect without wiring the
  // button again.
  if (_button) _button->onClick.AddListener([self] {
    if (self) self->OnClicked.Raise(self->_eventId);
  });
}

void RatRaceWidgetView::OnEnable() { _timer.Restart(); }

void RatRaceWidgetView::OnDisable() { _timer.Stop(); }

void RatRaceWidgetView::OnDestroy() {
  _timer.Stop();
  _timer.SetSource(nullptr);
  OnClicked.Clear();
}

void RatRaceWidgetView::SetNotification(bool visible) {
  if (_notificationContainer) _notificationContainer->SetActive(visible);
}

void RatRaceWidgetView::SetCounterVisible(bool visible) {
  if (_counterContainer) _counterContainer->SetActive(visible);
}

void RatRaceWidgetView::SetCounter(std::int32_t value) {
  if (_counterText) _counterText->SetText(std::to_string(value));
}

void RatRaceWidgetView::SetTimerSource(std::function<engine::TimeSpan()> timerSource) {
  // Tested before the move below, which leaves the function in an unspecified state.
  if (_timerContainer) _timerContainer->SetActive(static_cast<bool>(timerSource));
  _timer.SetSource(std::move(timerSource));
  // An inactive widget only stores the source; OnEnable starts the loop later.
  if (gameObject().activeInHierarchy())
    _timer.Restart();
  else
    _timer.Stop();
}
