/*
 * Records each placed widget under its slot id and moves it between two stages, a waiting one and
 * a mounted one, told apart by `_uiReady`. `Initialize` has to run for the wait to begin;
 * `TryMountWhenHudIsUp` then finds the side panels, flips the flag and hands the records to
 * `MountPending`. From there on `TryPlace` goes straight to `PlaceInSide`. The wanted visibility
 * is stored apart from the records, so it can be set before a widget arrives.
 */
#include "ui/widgetslots/WidgetSlotsController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/IHudState.h"
#include "ui/widgetslots/IWidgetSlotContainer.h"

WidgetSlotsController::WidgetSlotsController(std::shared_ptr<IWidgetSlotsDataProvider> data)
    : _data(std::move(data)) {}

WidgetSlotsController::~WidgetSlotsController() {
  // The per-frame callback holds a bare `this`, so the wait must be cancelled before the object
  // goes.
  if (_cts) _cts->Dispose();
}

void WidgetSlotsController::Initialize() {
  auto& holder = engine::GameObject::Create(PendingHolderName);
  holder.SetActive(false);
  engine::Object::DontDestroyOnLoad(holder);
  _pendingHolder = &holder.transform();
  // With the HUD already up everything is mounted here and no per-frame wait is started, so `_cts`
  // stays empty.
  if (TryMountWhenHudIsUp()) return;
  _cts = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
    if (TryMountWhenHudIsUp() && _cts) _cts->Dispose();
  });
}

bool WidgetSlotsController::TryMountWhenHudIsUp() {
  if (_uiReady) return true;
  const auto hud = LocatedService<IHudState>();
  // Nothing has been changed at this point, so the next frame can simply try again.
  if (!hud || !hud->HudExists()) return false;
  _containerBySide[ESlotSide::Left] = hud->SlotsPanelLeft();
  _containerBySide[ESlotSide::Right] = hud->SlotsPanelRight();
  for (auto& [side, panel] : _containerBySide) {
    auto* managed = panel ? panel->gameObject().GetComponent<IWidgetSlotContainer>() : nullptr;
    // The reference is kept as a `Component`, and `Managed` casts it back to the interface. A
    // missing panel or a plain one stores null, which selects the plain path in `PlaceInSide`.
    _managedBySide[side] = dynamic_cast<engine::Component*>(managed);
  }
  _uiReady = true;
  MountPending();
  return true;
}

// Walks the records in id order. On a plain panel every placement sorts the whole side, including
// slots still in the holder, so the pass after the side's last widget settles the order.
void WidgetSlotsController::MountPending() {
  for (auto& [id, slot] : _slotsById)
    if (slot.Transform) PlaceInSide(slot.Data.Side, *slot.Transform, slot.Data.Priority, DesiredVisible(id));
  // Every widget still recorded has left the holder, and removed ones were taken out on removal, so the
  // holder goes empty.
  if (_pendingHolder) engine::Object::Destroy(_pendingHolder->gameObject());
  _pendingHolder = nullptr;
}

IWidgetSlotContainer* WidgetSlotsController::Managed(ESlotSide side) const {
  const auto found = _managedBySide.find(side);
  if (found == _managedBySide.end() || !found->second) return nullptr;
  return dynamic_cast<IWidgetSlotContainer*>(found->second.get());
}

// A slot nobody has called `SetActive` for counts as visible.
bool WidgetSlotsController::DesiredVisible(const std::string& slotId) const {
  const auto found = _desiredVisibleById.find(slotId);
  return found == _desiredVisibleById.end() || found->second;
}

// All checks come before the first change, so a false result leaves the records and the view as
// they were. An id stays occupied until `Remove` or `Dispose`, even if its widget has been
// destroyed meanwhile.
bool WidgetSlotsController::TryPlace(const std::string& slotId, engine::Transform* view) {
  if (slotId.empty()) {
    engine::Log::Error("[WidgetSlotsController] TryPlace called with empty slotId.");
    return false;
  }
  if (!view) {
    engine::Log::Error("[WidgetSlotsController] TryPlace called with null view for slot '" + slotId + "'.");
    return false;
  }
  WidgetSlotConfigData data;
  if (!_data || !_data->TryGetSlot(slotId, data)) {
    engine::Log::Error("[WidgetSlotsController] Slot '" + slotId +
                       "' is not declared in 'WidgetSlots' config. Place rejected.");
    return false;
  }
  if (_slotsById.contains(slotId)) {
    engine::Log::Error("[WidgetSlotsController] Slot '" + slotId + "' is already occupied. Remove it first.");
    return false;
  }
  // The record must exist before `PlaceInSide`: `ReorderSide` walks `_slotsById` and would
  // otherwise leave the new widget out of the order.
  _slotsById.emplace(slotId, Slot{data, view});
  if (_uiReady) {
    PlaceInSide(data.Side, *view, data.Priority, DesiredVisible(slotId));
  } else {
    if (_pendingHolder) view->SetParent(_pendingHolder.get(), false);
    // The widget's own flag is set although the inactive holder hides it anyway. Before
    // `Initialize` there is no holder, and the widget keeps its parent until it is mounted.
    view->gameObject().SetActive(DesiredVisible(slotId));
  }
  return true;
}

void WidgetSlotsController::PlaceInSide(ESlotSide side, engine::Transform& view, int priority, bool visible) {
  if (IWidgetSlotContainer* managed = Managed(side)) {
    managed->PlaceWidget(view, priority);
  } else {
    const auto panel = _containerBySide.find(side);
    view.SetParent(panel != _containerBySide.end() ? panel->second.get() : nullptr, false);
    ReorderSide(side);
  }
  view.gameObject().SetActive(visible);
}

// Ties keep the map's id order because the sort is stable. With a=5, b=10 and c=5 the sibling
// indices become b=0, a=1, c=2. The collected pointers hold because the map is not changed in
// here.
void WidgetSlotsController::ReorderSide(ESlotSide side) {
  std::vector<const Slot*> ordered;
  for (const auto& [id, slot] : _slotsById)
    if (slot.Data.Side == side && slot.Transform) ordered.push_back(&slot);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Slot* a, const Slot* b) { return a->Data.Priority > b->Data.Priority; });
  int index = 0;
  for (const Slot* slot : ordered) slot->Transform->SetSiblingIndex(index++);
}

void WidgetSlotsController::SetActive(const std::string& slotId, bool active) {
  if (slotId.empty()) return;
  // Stored even when the slot is empty: `SetActive("x", false)` followed by `TryPlace("x", view)`
  // brings the widget in hidden.
  _desiredVisibleById[slotId] = active;
  const auto found = _slotsById.find(slotId);
  if (found != _slotsById.end() && found->second.Transform)
    found->second.Transform->gameObject().SetActive(active);
}

void WidgetSlotsController::Remove(const std::string& slotId) {
  if (slotId.empty()) return;
  // The wanted visibility goes even if no widget was placed, so the next widget in this slot
  // starts visible again.
  _desiredVisibleById.erase(slotId);
  const auto found = _slotsById.find(slotId);
  if (found == _slotsById.end()) return;
  // Copied, since erasing the entry invalidates `found`. The entry goes first so that
  // `ReorderSide` no longer counts this widget.
  const Slot slot = found->second;
  _slotsById.erase(found);
  if (!slot.Transform) return;
  engine::Transform& view = *slot.Transform;
  if (IWidgetSlotContainer* managed = _uiReady ? Managed(slot.Data.Side) : nullptr) {
    managed->RemoveWidget(view);
    return;
  }
  // On a plain panel the widget stays a child of the panel, only hidden. Before the mount it is
  // taken out of the holder, or it would be destroyed along with it.
  view.gameObject().SetActive(false);
  if (_uiReady)
    ReorderSide(slot.Data.Side);
  else
    DetachFromHolder(view);
}

void WidgetSlotsController::DetachFromHolder(engine::Transform& view) const {
  // A widget that has been given another parent in the meantime is left where it is.
  if (!_pendingHolder || view.parent() != _pendingHolder.get()) return;
  view.SetParent(nullptr, false);
  // It outlives scene changes as it did inside the holder, until its feature decides its fate.
  engine::Object::DontDestroyOnLoad(view.gameObject());
}

// The wait is cancelled first, so no later frame can mount into cleared records. After the mount
// there is no holder, `DetachFromHolder` does nothing and the widgets stay on their panels.
void WidgetSlotsController::Dispose() {
  if (_cts) _cts->Dispose();
  _cts = nullptr;
  for (auto& [id, slot] : _slotsById)
    if (slot.Transform) DetachFromHolder(*slot.Transform);
  _slotsById.clear();
  _desiredVisibleById.clear();
  if (_pendingHolder) engine::Object::Destroy(_pendingHolder->gameObject());
  _pendingHolder = nullptr;
}
