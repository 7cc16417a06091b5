#pragma once

#include <memory>

#include "engine/DateTime.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}
class ITimeProvider;

// A countdown label: once a second, and once at the start, it writes the time left to an end time in the
// time provider's timer text; past the end it shows the zero time and keeps ticking.
class TimerView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _timerText;

  // The provider whose timer text the label shows; the popup that holds the label hands it on.
  void SetTimeProvider(std::shared_ptr<ITimeProvider> timeProvider) { _timeProvider = std::move(timeProvider); }
  void StartCountdown(engine::DateTime endTime);
  void Show(engine::DateTime endTime) { StartCountdown(endTime); }
  void StopCountdown();

 protected:
  void OnDestroy() override { StopCountdown(); }

 private:
  void Draw(engine::DateTime endTime);

  std::shared_ptr<ITimeProvider> _timeProvider;
  engine::rx::Disposable _countdownDisposable;
};
