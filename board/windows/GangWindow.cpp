/*
 * Puts the hero token into its card viewing state before the window shows.
 */
#include "board/windows/GangWindow.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"

void GangWindow::OnShow() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
  UIWindow::OnShow();
}
