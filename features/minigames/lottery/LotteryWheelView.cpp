/*
 * Runs the choosing of a ticket, from showing the wheel to the pull that picks one. The rotation
 * view reports which ticket is at the front, and that index decides which ticket a vertical drag
 * may pull. While nothing is chosen, LateUpdate shades and places the tickets anew every frame,
 * leaving out the one being dragged. A pull to full length sets _selectionConfirming, which stops
 * LateUpdate and further drags until the next Show, and then raises TicketSelected.
 */
#include "features/minigames/lottery/LotteryWheelView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "features/minigames/lottery/LotteryTooltipViews.h"
#include "features/minigames/lottery/RotationInputView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "features/minigames/lottery/WheelRotationView.h"

void LotteryWheelView::Awake() {
  if (_wheelRotationView) {
    _wheelRotationView->DragStartedEvent.Subscribe(this, [this] { OnCarouselDragStarted(); });
    _wheelRotationView->SectionFocused.Subscribe(this, [this](std::int32_t index) { OnSectionFocused(index); });
  }
  if (_inputView) {
    _inputView->OnVerticalDragStarted.Subscribe(this, [this] { OnVerticalDragStarted(); });
    _inputView->OnVerticalDragEnded.Subscribe(this, [this] { OnVerticalDragEnded(); });
    _inputView->OnDragVertical.Subscribe(this, [this](engine::Vector2) { OnDragVertical(); });
  }
}

void LotteryWheelView::OnDestroy() {
  if (_wheelRotationView) {
    _wheelRotationView->DragStartedEvent.UnsubscribeAll(this);
    _wheelRotationView->SectionFocused.UnsubscribeAll(this);
  }
  if (_inputView) {
    _inputView->OnVerticalDragStarted.UnsubscribeAll(this);
    _inputView->OnVerticalDragEnded.UnsubscribeAll(this);
    _inputView->OnDragVertical.UnsubscribeAll(this);
  }
  TicketSelected.Clear();
}

// Null until a section has been focused, since the index starts at -1, and also for an index past
// the list or an empty slot, so callers test the result.
SelectableTicketView* LotteryWheelView::FocusedTicket() const {
  if (_focusedTicketNumber < 0 || _focusedTicketNumber >= static_cast<std::int32_t>(_tickets.size())) return nullptr;
  return _tickets[static_cast<std::size_t>(_focusedTicketNumber)].get();
}

void LotteryWheelView::Initialize(engine::Vector3 position) {
  transform().SetPosition(position);
}

// Clears the drag and confirming flags and turns the input back on, because a finished selection
// leaves the input disabled and the wheel frozen.
void LotteryWheelView::Show(const std::vector<std::int32_t>& nums, const std::string& language) {
  _isTicketVerticalDragging = false;
  _selectionConfirming = false;
  _wasFirstDragging = false;
  if (_verticalDragTooltip) _verticalDragTooltip->Hide();
  if (_beginDragTooltip) _beginDragTooltip->Show();
  if (_inputView) _inputView->EnableInput(true);
  gameObject().SetActive(true);
  // _wrapLogged keeps this warning to one per view, however often the wheel is shown.
  if (nums.size() < _tickets.size() && !_wrapLogged) {
    _wrapLogged = true;
    engine::Log::Warning(fmt::format("[LotteryWheelView] {0} wallpaper numbers for {1} tickets; the extra tickets "
                                     "take numbers from the start of the list again.",
                                     nums.size(), _tickets.size()));
  }
  for (std::size_t i = 0; i < _tickets.size(); ++i) {
    // With 4 numbers for 9 tickets, ticket 5 takes nums[1] and ticket 8 takes nums[0]. An empty
    // list gives each ticket its own index, which also avoids a modulo by zero.
    const std::int32_t number = nums.empty() ? static_cast<std::int32_t>(i) : nums[i % nums.size()];
    if (SelectableTicketView* ticket = _tickets[i].get()) ticket->Initialize(number, language);
  }
  if (_wheelRotationView) _wheelRotationView->Show();
}

void LotteryWheelView::Hide() {
  // The focused ticket may have been pulled or animated out of its place, so it gets its home pose
  // back before the wheel is switched off.
  if (SelectableTicketView* ticket = FocusedTicket()) ticket->ResetState();
  if (_wheelRotationView) _wheelRotationView->Hide();
  gameObject().SetActive(false);
}

// Finishes when the focused ticket's selecting animation has run its length, or at once when no
// ticket is focused.
engine::Task<> LotteryWheelView::MoveSelectedToErasingSocket() {
  SelectableTicketView* ticket = FocusedTicket();
  if (!ticket) co_return;
  engine::Task<> animation = ticket->PlaySelectingAnimation();
  co_await animation;
}

void LotteryWheelView::OnCarouselDragStarted() {
  if (_beginDragTooltip) _beginDragTooltip->Hide();
  if (_verticalDragTooltip) _verticalDragTooltip->Hide();
  _wasFirstDragging = true;
}

void LotteryWheelView::OnSectionFocused(std::int32_t index) {
  _focusedTicketNumber = index;
  // The hint to pull waits for the first carousel drag since Show, so a section focused before
  // that brings up no tooltip.
  if (_wasFirstDragging && _verticalDragTooltip) _verticalDragTooltip->Show();
}

void LotteryWheelView::LateUpdate() {
  // Once a ticket is chosen its pose belongs to the selecting animation; placing it here would
  // pull it back to the wheel.
  if (_selectionConfirming) return;
  for (std::size_t i = 0; i < _tickets.size(); ++i) {
    SelectableTicketView* ticket = _tickets[i].get();
    if (!ticket || !ticket->transform().parent()) continue;
    // DeltaAngle folds the yaw into a signed turn from zero, so 350 degrees counts as 10. With the
    // default settings a ticket at 15 degrees has k = 0.5, blackout 0.4 and a push of 0.005; from
    // 30 degrees on it has the full 0.8 and no push.
    const float angle = std::fabs(engine::Mathf::DeltaAngle(0, ticket->transform().eulerAngles().y));
    const float k = std::min(angle, 30.0f) / 30.0f;
    ticket->SetBlackout(_ticketAutoBlackoutAlpha * k);
    const bool dragged = static_cast<std::int32_t>(i) == _focusedTicketNumber && _isTicketVerticalDragging;
    if (!dragged) ticket->MoveForwardFromRoot(_centerTicketAutoForwardingDistance * (1 - k));
  }
}

// A pull begins only on a resting wheel and when the ray through the pointer hits the focused
// ticket or one of its children. Any failed check leaves _isTicketVerticalDragging false, so
// OnDragVertical ignores the rest of the gesture.
void LotteryWheelView::OnVerticalDragStarted() {
  if ((_wheelRotationView && _wheelRotationView->IsWheelMoving()) || _selectionConfirming) return;
  SelectableTicketView* ticket = FocusedTicket();
  if (!ticket) return;
  if (!_camera) _camera = engine::Camera::main();
  if (!_camera) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(_camera->ScreenPointToRay(pointer), hit)) return;
  const engine::Transform* hitTransform = hit.transform();
  if (!hitTransform || !(hitTransform == &ticket->transform() || hitTransform->IsChildOf(ticket->transform()))) return;
  if (_beginDragTooltip) _beginDragTooltip->Hide();
  if (_verticalDragTooltip) _verticalDragTooltip->Hide();
  _cachedTicketPos = ticket->transform().localPosition();
  _dragStartPos = {pointer.x, pointer.y};
  _isTicketVerticalDragging = true;
}

void LotteryWheelView::OnDragVertical() {
  if (!_isTicketVerticalDragging || _selectionConfirming) return;
  SelectableTicketView* ticket = FocusedTicket();
  if (!ticket) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  // Measured from the drag's start rather than summed per frame, so moving back down lowers the
  // ticket again, and a pointer below the start counts as zero.
  const float distance =
      std::clamp(((pointer.y - _dragStartPos.y) * 0.1f) / _ticketDragResistance, 0.0f, _ticketDragDistance);
  ticket->MoveForward(distance, _cachedTicketPos);
  // The clamp returns the limit itself at full pull, so this comparison is exact.
  if (distance < _ticketDragDistance) return;
  // Both flags change before the event is raised, so a handler already sees the selection as
  // confirming.
  _isTicketVerticalDragging = false;
  _selectionConfirming = true;
  if (_inputView) _inputView->EnableInput(false);
  TicketSelected.Raise(ticket->ViewNumber);
}

// A ticket let go too early needs no move back here: with the flag cleared, the next LateUpdate
// sets it on its place again.
void LotteryWheelView::OnVerticalDragEnded() {
  _isTicketVerticalDragging = false;
  _cachedTicketPos = engine::Vector3::negativeInfinity();
}
