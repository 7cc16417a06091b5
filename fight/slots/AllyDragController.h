#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "fight/IFightSlots.h"

class IAllySelectionController;
class ITooltipController;
class ITutorialController;

// The pointer gestures on the ally fighters before a fight: a short press takes the ally out of the squad;
// holding it HoldDuration lifts it, and dropping it on another slot moves it there or swaps it with the
// ally standing there (a drop nearest its own slot puts it back). The swap button of an occupied slot shows
// the swap hint. Main thread only.
class AllyDragController final : public IAllyDragInput, public engine::IDisposable {
 public:
  static constexpr float HoldDuration = 0.4f;

  using Inject = engine::di::Deps<IAllySelectionController, IAllySlotsController,
                                  engine::di::Optional<ITooltipController>, engine::di::Optional<ITutorialController>>;
  using Interfaces = engine::di::Implements<IAllyDragInput, engine::IDisposable>;

  AllyDragController(std::shared_ptr<IAllySelectionController> selection, std::shared_ptr<IAllySlotsController> slots,
                     engine::di::Optional<ITooltipController> tooltip,
                     engine::di::Optional<ITutorialController> tutorial);
  ~AllyDragController() override;

  void Activate() override { _active = true; }
  void Deactivate() override;
  void Track(Fighter& fighter) override;
  void Untrack(Fighter& fighter) override;
  void Tick() override;
  void Dispose() override;

  Fighter* Dragged() const { return _dragged.get(); }
  std::size_t TrackedCount() const { return _trackedFighters.size(); }
  bool IsDragging() const { return _dragging; }
  bool IsActive() const { return _active; }

  // What a press on a tracked fighter does (its tap action).
  void OnPress(Fighter& fighter);

 private:
  static bool PointerIsDown(engine::Vector3& screenPosition);
  void FollowPointer(engine::Vector3 screenPosition);
  void EndGesture();
  void Cancel();
  void PutBack(Fighter& fighter);
  void OnSwapClicked(std::int32_t slotIndex);

  std::shared_ptr<IAllySelectionController> _selection;
  std::shared_ptr<IAllySlotsController> _slots;
  std::shared_ptr<ITooltipController> _tooltip;
  std::shared_ptr<ITutorialController> _tutorial;
  // Each tracked fighter with its press handler's subscription.
  std::vector<std::pair<engine::Ref<Fighter>, engine::SubscriptionToken>> _trackedFighters;
  engine::Ref<Fighter> _dragged;
  float _holdTimer = 0;
  bool _dragging = false;
  bool _active = false;
  engine::SubscriptionToken _swapToken{};
};
