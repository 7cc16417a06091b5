/*
 * Drives the running game for the quest validation by looking up the board, the dialogue window
 * and the HUD on each call. When one of them is absent, the queries return 0 and the actions do
 * nothing, so a caller gets no sign that an action was skipped. Only the localization controller
 * and the quest drawer are kept between calls.
 */
#include "startup/QuestResourceValidationBoard.h"

#include <utility>

#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "goals/IQuestScreenController.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "worldmap/districts/IDistrictsStorage.h"

QuestResourceValidationBoard::QuestResourceValidationBoard(std::shared_ptr<IQuestTriggerLocalizationController> texts)
    : texts_(std::move(texts)) {}

// Index 0 is also the answer when there is no locator or no districts storage, so it does not
// prove that a district is loaded.
std::int32_t QuestResourceValidationBoard::CurrentMap() const {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto districts = locator ? locator->Get<IDistrictsStorage>() : nullptr;
  return districts ? districts->DistrictIndex() : 0;
}

// Completes only after the game's own change task has finished; without a game it completes at
// once.
engine::Task<> QuestResourceValidationBoard::ChangeMap(std::int32_t index) {
  const engine::Ref<Game> game = Game::inst;
  if (!game) co_return;
  engine::Task<> change = game->ChangeMapForTest(index);
  co_await change;
}

void QuestResourceValidationBoard::GenerateNeutralKioskGangs() {
  const engine::Ref<Game> game = Game::inst;
  if (!game || !game->map) return;
  // The tile type alone does not guarantee the class, so trade tiles that are not kiosks are
  // skipped by the cast.
  for (MapTile* tile : game->map->GetTiles(ETileType::Trade, ETileState::Neutral))
    if (auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile)) kiosk->GenerateMobData(false);
}

int QuestResourceValidationBoard::DialogueStepCount() const {
  const DialogueWindow* window = DialogueWindow::Current();
  return window ? window->GetStepsCount() : 0;
}

void QuestResourceValidationBoard::SkipDialogueStep() {
  if (DialogueWindow* window = DialogueWindow::Current()) window->Skip();
}

void QuestResourceValidationBoard::ShowQuest(const Quest& quest) {
  GameUI* hud = GameUI::inst();
  if (!hud) return;
  // Later calls reuse the drawer, which was activated and given its texts before its first draw.
  // Without a template none is made and the quest is not shown.
  if (!drawer_ && hud->questDrawerTemplate) {
    QuestDrawerView& drawer = engine::Instantiate(*hud->questDrawerTemplate, hud->questContainer.get(), true);
    drawer.gameObject().SetActive(true);
    drawer.Setup(texts_);
    drawer_ = &drawer;
  }
  if (!drawer_) return;
  drawer_->Draw(quest);
  drawer_->OpenQuestWindow(quest);
}

void QuestResourceValidationBoard::HideQuestScreen() {
  GameUI* hud = GameUI::inst();
  if (!hud) return;
  if (IQuestScreenController* screen = hud->Quest()) screen->Hide();
}
