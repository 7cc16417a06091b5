#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/liveops/ratrace/ui/RatRaceTimerLoop.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// A running race's HUD widget: the time left, the player's place and a badge when something new waits in
// the race window. A tap reports the widget's event.
class RatRaceWidgetView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _notificationContainer;
  engine::Ref<engine::GameObject> _counterContainer;
  engine::Ref<engine::ui::Text> _counterText;
  engine::Ref<engine::GameObject> _timerContainer;
  engine::Ref<engine::ui::Text> _timerText;
  engine::Ref<engine::ui::Button> _button;

  engine::Event<const std::string&> OnClicked;

  void SetNotification(bool visible);
  void SetCounterVisible(bool visible);
  void SetCounter(std::int32_t value);
  void SetEventId(const std::string& eventId) { _eventId = eventId; }
  const std::string& EventId() const { return _eventId; }
  void SetTimerSource(std::function<engine::TimeSpan()> timerSource);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::string _eventId;
  RatRaceTimerLoop _timer;
};
