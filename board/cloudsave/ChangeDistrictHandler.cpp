/*
 * Polls on every frame update until the game root can be subscribed to, then the poll disposes
 * itself and MapChanged alone drives the save requests.
 */
#include "board/cloudsave/ChangeDistrictHandler.h"

#include <cstdint>

#include "board/Game.h"
#include "engine/rx/Sources.h"

ChangeDistrictHandler::ChangeDistrictHandler() {
  _waitForGame = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
    if (TrySubscribe() && _waitForGame) _waitForGame->Dispose();
  });
}

ChangeDistrictHandler::~ChangeDistrictHandler() { Dispose(); }

bool ChangeDistrictHandler::TrySubscribe() {
  if (!Game::inst) return false;
  _game = Game::inst;
  _game->MapChanged.Subscribe(this, &ChangeDistrictHandler::OnMapChanged);
  return true;
}

void ChangeDistrictHandler::OnMapChanged() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

// The wait may be running or already over, so both the poll and the game subscription are ended,
// each if present.
void ChangeDistrictHandler::Dispose() {
  _onSaveTriggered.Clear();
  if (_waitForGame) _waitForGame->Dispose();
  if (_game) _game->MapChanged.Unsubscribe(this, &ChangeDistrictHandler::OnMapChanged);
  _game = {};
}
