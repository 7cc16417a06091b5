#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Camera;
}
class HorizontalTooltipView;
class RotationInputView;
class SelectableTicketView;
class VerticalDragTooltipView;
class WheelRotationView;

// The selection wheel: the carousel of tickets, the front one lit and pushed out, and the upward drag that
// pulls the front ticket out and selects it.
class LotteryWheelView : public engine::Component {
 public:
  engine::Ref<RotationInputView> _inputView;
  engine::Ref<WheelRotationView> _wheelRotationView;
  engine::Ref<HorizontalTooltipView> _beginDragTooltip;
  engine::Ref<VerticalDragTooltipView> _verticalDragTooltip;
  std::vector<engine::Ref<SelectableTicketView>> _tickets;
  float _ticketAutoBlackoutAlpha = 0.8f;
  float _centerTicketAutoForwardingDistance = 0.01f;
  float _ticketDragResistance = 0.03f;
  float _ticketDragDistance = 0.5f;
  engine::Ref<engine::Camera> _camera;

  // The pulled ticket's artwork number.
  engine::Event<std::int32_t> TicketSelected;

  void Initialize(engine::Vector3 position);
  // One artwork number per ticket; when there are fewer numbers than tickets, the extra tickets take numbers
  // from the start of the list again.
  void Show(const std::vector<std::int32_t>& nums, const std::string& language);
  void Hide();
  engine::Task<> MoveSelectedToErasingSocket();

  std::int32_t FocusedTicketNumber() const { return _focusedTicketNumber; }
  SelectableTicketView* FocusedTicket() const;
  bool SelectionConfirming() const { return _selectionConfirming; }
  bool TicketDragging() const { return _isTicketVerticalDragging; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnCarouselDragStarted();
  void OnSectionFocused(std::int32_t index);
  void OnVerticalDragStarted();
  void OnDragVertical();
  void OnVerticalDragEnded();

  std::int32_t _focusedTicketNumber = -1;
  bool _isTicketVerticalDragging = false;
  bool _selectionConfirming = false;
  bool _wasFirstDragging = false;
  bool _wrapLogged = false;
  engine::Vector2 _dragStartPos;
  engine::Vector3 _cachedTicketPos;
};
