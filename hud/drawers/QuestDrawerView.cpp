#include "hud/drawers/QuestDrawerView.h"

#include "engine/ui/Text.h"
#include "goals/QuestManager.h"

void QuestDrawerView::Draw(const Quest& quest) {
  questId_ = quest.info.Id;
  if (titleText) titleText->SetText(quest.info.Id);
}

// Least form until QuestScreenController exists. There is no quest details screen to open.
void QuestDrawerView::OpenQuestWindow(const Quest&) {}
