/*
 * Shows what a level-up brought while the hero token is held in its card-viewing state. Opening
 * pushes that state and then draws; hiding rolls it back, so each show has to be matched by one
 * hide. Construct has to supply the hero controller before the first show, because drawing stops
 * at once without it.
 */
#include "board/windows/NewLevelWindow.h"

#include <string>
#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IHeroController.h"
#include "core/ILocalization.h"
#include "engine/ui/Text.h"

void NewLevelWindow::Construct(std::shared_ptr<IHeroController> heroController,
                               std::shared_ptr<ILocalization> localization) {
  _heroController = std::move(heroController);
  _localization = std::move(localization);
}

void NewLevelWindow::OnShow() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
  Draw();
}

void NewLevelWindow::OnHide() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
  UIWindow::OnHide();
}

void NewLevelWindow::Draw() {
  if (!_heroController) return;
  const HeroLevelInfoData current = _heroController->GetCurrentHeroInfo();
  const HeroLevelInfoData previous = _heroController->GetHeroInfo(data.prevLevel);
  if (levelText) levelText->SetText(std::to_string(_heroController->GetCurrentHeroLevel()));
  if (!valuesText) return;
  const std::string rolls = _localization ? _localization->Get(MaxRollsKey) : std::string(MaxRollsKey);
  // For example, a maximum of 50 at prevLevel and 55 now ends the line in a green +5.
  valuesText->SetText(rolls + " <color=green>+" + std::to_string(current.MaxEnergy - previous.MaxEnergy) + "</color>");
}
