/*
 * Turns a press on an ally into either a tap that deselects it or a drag that moves it to another
 * slot. Tracked fighters report presses to OnPress, Tick then polls the pointer until it is
 * released, and EndGesture decides between the two by whether the hold lasted long enough. The
 * held fighter, the hold timer and the dragging flag are the whole state of a gesture, and one
 * fighter is held at a time. Swap clicks from the slots are handled apart from this and open a
 * hint.
 */
#include "fight/slots/AllyDragController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/IAllySelectionController.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

// A ray this close to parallel with the ground meets it nowhere useful.
constexpr float kParallelEpsilon = 1e-6f;

// The fighter's place in the fight area: its world x and z less those of the fight manager's object.
void SetFightAreaPosition(Fighter& fighter) {
  const FightManager* manager = FightManager::inst.get();
  const engine::Vector3 world = fighter.transform().position();
  // Without a manager the origin is zero and the world position is used as it stands.
  const engine::Vector3 origin = manager ? manager->transform().position() : engine::Vector3{};
  // A fighter at x 5, z 3 with the manager at x 2, z 1 gets the place 3, 2; height plays no part.
  fighter.currentPosition = {world.x - origin.x, world.z - origin.z};
}

}  // namespace

AllyDragController::AllyDragController(std::shared_ptr<IAllySelectionController> selection,
                                       std::shared_ptr<IAllySlotsController> slots,
                                       engine::di::Optional<ITooltipController> tooltip,
                                       engine::di::Optional<ITutorialController> tutorial)
    : _selection(std::move(selection)),
      _slots(std::move(slots)),
      _tooltip(std::move(tooltip)),
      _tutorial(std::move(tutorial)) {
  if (_slots) _swapToken = _slots->OnSwapClicked().Subscribe([this](std::int32_t slot) { OnSwapClicked(slot); });
}

AllyDragController::~AllyDragController() { Dispose(); }

void AllyDragController::Track(Fighter& fighter) {
  // Tracking the same fighter twice would subscribe twice, and Untrack would release just one of
  // the two.
  for (const auto& [tracked, token] : _trackedFighters)
    if (tracked.get() == &fighter) return;
  const engine::SubscriptionToken token = fighter.OnTapAction.Subscribe([this](Fighter& pressed) { OnPress(pressed); });
  _trackedFighters.emplace_back(engine::Ref<Fighter>(&fighter), token);
}

void AllyDragController::Untrack(Fighter& fighter) {
  const auto it = std::find_if(_trackedFighters.begin(), _trackedFighters.end(),
                               [&fighter](const auto& entry) { return entry.first.get() == &fighter; });
  if (it == _trackedFighters.end()) return;
  fighter.OnTapAction.Unsubscribe(it->second);
  _trackedFighters.erase(it);
  // A fighter that leaves in the middle of a gesture must not stay held or keep the drag overlay
  // open.
  if (_dragged.get() == &fighter) Cancel();
}

void AllyDragController::OnPress(Fighter& fighter) {
  // One gesture at a time, and only while the squad is being set up.
  if (!_active || _dragged) return;
  _dragged = engine::Ref<Fighter>(&fighter);
  _holdTimer = 0;
  _dragging = false;
}

bool AllyDragController::PointerIsDown(engine::Vector3& screenPosition) {
  // The mouse button is read before touches. On false, `screenPosition` is left unwritten, so the
  // caller must not use it.
  if (engine::Input::GetMouseButton(0)) {
    screenPosition = engine::Input::mousePosition();
    return true;
  }
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A finger in its final phase is still counted among the touches, so it has to be treated as
    // released here.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) return false;
    screenPosition = {touch.position.x, touch.position.y, 0};
    return true;
  }
  return false;
}

void AllyDragController::Tick() {
  if (!_dragged) {
    // Also a held fighter destroyed meanwhile: nothing is left to drop.
    _dragging = false;
    return;
  }
  engine::Vector3 pointer{};
  if (!PointerIsDown(pointer)) {
    EndGesture();
    return;
  }
  if (_dragging) {
    FollowPointer(pointer);
    return;
  }
  // The press becomes a drag once the summed frame times reach HoldDuration. That frame only opens
  // the overlay; the fighter starts to follow the pointer on the next Tick.
  _holdTimer += engine::Time::deltaTime();
  if (_holdTimer >= HoldDuration) {
    _dragging = true;
    if (FightManager* manager = FightManager::inst.get()) manager->SetDragOverlay(true, _dragged.get());
  }
}

void AllyDragController::FollowPointer(engine::Vector3 screenPosition) {
  const FightManager* manager = FightManager::inst.get();
  if (!manager || !manager->fightCamera || !_dragged) return;
  const engine::Ray ray = manager->fightCamera->ScreenPointToRay(screenPosition);
  const engine::Vector3 up = engine::Vector3::up();
  if (std::fabs(engine::Vector3::Dot(ray.direction, up)) < kParallelEpsilon) return;
  // The plane passes through the fighter's own position, so dragging changes x and z and keeps its
  // height. From a ray origin 10 above it with a downward direction of 0.5, `enter` is 20.
  const engine::Plane ground(up, _dragged->transform().position());
  float enter = 0;
  ground.Raycast(ray, enter);
  // Zero or a negative distance means the ground is not ahead of the ray. Written as a negation,
  // the test also rejects NaN; the fighter then keeps its last position.
  if (!(enter > 0)) return;
  _dragged->transform().SetPosition(ray.origin + ray.direction * enter);
}

void AllyDragController::EndGesture() {
  const engine::Ref<Fighter> fighter = _dragged;
  const bool dragging = _dragging;
  // The gesture is cleared before the calls below, so if they lead back to Untrack or Cancel, no
  // held fighter is found and the overlay is not closed a second time.
  _dragged = engine::Ref<Fighter>();
  _dragging = false;
  if (!fighter) return;
  if (!dragging) {
    // A short tap takes the ally out of the squad.
    if (_selection) _selection->TryDeselect(fighter->DromakCard.ID);
    return;
  }
  if (FightManager* manager = FightManager::inst.get()) manager->SetDragOverlay(false, fighter.get());
  std::int32_t slot = -1;
  bool moved = false;
  if (_slots && _slots->TryGetNearestSlotIndex(fighter->transform().position(), slot)) {
    // The dropped position is stored before the move, so whatever reacts to the move reads where
    // the ally was let go.
    SetFightAreaPosition(*fighter);
    // A successful move raises the selection change, on which the fight manager walks the allies over.
    moved = _selection && _selection->MoveToSlot(fighter->DromakCard.ID, slot);
  }
  // No slot nearby and a refused move both end here. The Ref is tested again because the move may
  // have removed the fighter.
  if (!moved && fighter) PutBack(*fighter);
}

void AllyDragController::PutBack(Fighter& fighter) {
  std::int32_t slot = -1;
  // A fighter without a slot stays where it was dropped.
  if (!_slots || !_slots->TryGetSlotIndexById(fighter.DromakCard.ID, slot)) return;
  engine::Transform* place = _slots->GetSlotTransform(slot);
  if (!place) return;
  fighter.transform().SetPosition(place->position());
  SetFightAreaPosition(fighter);
}

void AllyDragController::Cancel() {
  // The overlay opens only when a hold becomes a drag, so a mere press has none to close. The
  // fighter is not put back in its slot here.
  if (_dragged && _dragging)
    if (FightManager* manager = FightManager::inst.get()) manager->SetDragOverlay(false, _dragged.get());
  _dragged = engine::Ref<Fighter>();
  _dragging = false;
}

void AllyDragController::Deactivate() {
  _active = false;
  Cancel();
}

void AllyDragController::OnSwapClicked(std::int32_t slotIndex) {
  // While a tutorial is active the swap hint is held back.
  if (_tutorial && _tutorial->TutorialIsActive()) return;
  if (_tooltip) _tooltip->Show(EPlaceHolder::FightSwapHint, std::to_string(slotIndex));
}

void AllyDragController::Dispose() {
  if (_slots && _swapToken) _slots->OnSwapClicked().Unsubscribe(_swapToken);
  _swapToken = {};
  for (const auto& [fighter, token] : _trackedFighters)
    if (fighter) fighter->OnTapAction.Unsubscribe(token);
  _trackedFighters.clear();
}
