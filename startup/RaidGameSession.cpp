/*
 * Both answers come from Game::inst at each call: false or null while it is unset.
 */
#include "startup/RaidGameSession.h"

#include "board/Game.h"

bool RaidGameSession::IsGameReady() const { return Game::inst && Game::GameIsReady(); }

engine::Event<>* RaidGameSession::NewSessionStarted() { return Game::inst ? &Game::inst->OnNewSessionStarted : nullptr; }
