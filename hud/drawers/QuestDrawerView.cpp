#include "hud/drawers/QuestDrawerView.h"

#include "engine/ui/Text.h"
#include "goals/quests/Quest.h"

void QuestDrawerView::Draw(const Quest& quest) {
  questId_ = quest.info() ? quest.info()->Id() : std::string();
  if (titleText) titleText->SetText(questId_);
}

// Least form until QuestScreenController exists. There is no quest details screen to open.
void QuestDrawerView::OpenQuestWindow(const Quest&) {}
