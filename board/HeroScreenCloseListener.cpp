/*
 * Runs the hero's CheckState after a screen closes, if a game and hero exist.
 */
#include "board/HeroScreenCloseListener.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"

void HeroScreenCloseListener::OnScreenClosed() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->CheckState();
}
