#pragma once

#include "engine/scene/Object.h"
#include "fight/slots/EAllySlotState.h"

namespace engine {
class GameObject;
}

// One ally slot: its "Slot" object with one instance of each slot template under it, of which the state
// shows at most one.
class SlotView {
 public:
  SlotView(engine::GameObject& root, engine::GameObject& occupied, engine::GameObject& selectable,
           engine::GameObject& empty);

  engine::Ref<engine::GameObject> Root;
  EAllySlotState State = EAllySlotState::Hidden;

  engine::GameObject* Occupied() const { return _occupied.get(); }
  engine::GameObject* Selectable() const { return _selectable.get(); }
  engine::GameObject* Empty() const { return _empty.get(); }

  void ApplyState(EAllySlotState state);

 private:
  engine::Ref<engine::GameObject> _occupied;
  engine::Ref<engine::GameObject> _selectable;
  engine::Ref<engine::GameObject> _empty;
};
