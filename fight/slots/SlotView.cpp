/*
 * Switches one slot between its three views by activating the one that matches the state. Hidden
 * matches none and turns the root off too; views already destroyed are skipped.
 */
#include "fight/slots/SlotView.h"

#include "engine/scene/GameObject.h"

SlotView::SlotView(engine::GameObject& root, engine::GameObject& occupied, engine::GameObject& selectable,
                   engine::GameObject& empty)
    : Root(&root), _occupied(&occupied), _selectable(&selectable), _empty(&empty) {}

void SlotView::ApplyState(EAllySlotState state) {
  State = state;
  if (Root) Root->SetActive(state != EAllySlotState::Hidden);
  if (_occupied) _occupied->SetActive(state == EAllySlotState::Occupied);
  if (_selectable) _selectable->SetActive(state == EAllySlotState::Selectable);
  if (_empty) _empty->SetActive(state == EAllySlotState::Empty);
}
