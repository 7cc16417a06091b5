/*
 * Passes the raid's HUD calls on to the current FightUIView.
 */
#include "app/RaidFightHudView.h"

#include "fight/presentation/FightUIView.h"

void RaidFightHudView::UpdatePlayerData() {
  if (FightUIView* view = FightUIView::inst.get()) view->UpdatePlayerData();
}

void RaidFightHudView::SetUpSpeedButtons() {
  if (FightUIView* view = FightUIView::inst.get()) view->SetUpSpeedButtons();
}

void RaidFightHudView::SetDromakSelected(std::int32_t id, bool selected) {
  // With no view the selection is dropped, not kept for one that appears later.
  if (FightUIView* view = FightUIView::inst.get()) view->SetDromakSelected(id, selected);
}
