/*
 * Polls on every frame update for a live board, then stops the poll and passes its purchases on as
 * save requests.
 */
#include "board/cloudsave/MapTileBuyHandler.h"

#include <cstdint>

#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "engine/rx/Sources.h"

MapTileBuyHandler::MapTileBuyHandler() {
  _waitForMap = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
    if (TrySubscribe() && _waitForMap) _waitForMap->Dispose();
  });
}

MapTileBuyHandler::~MapTileBuyHandler() { Dispose(); }

bool MapTileBuyHandler::TrySubscribe() {
  MapBehaviour* map = MapBehaviour::inst();
  // The pointer may be set while the board is not alive; that counts as not found, and the next
  // frame tries again.
  if (!map || !map->IsAlive()) return false;
  _map = engine::Ref<MapBehaviour>(map);
  _map->OnTileBought.Subscribe(this, &MapTileBuyHandler::OnTileBought);
  return true;
}

// The bought tile does not matter: any purchase is worth a save.
void MapTileBuyHandler::OnTileBought(MapTile&) { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void MapTileBuyHandler::Dispose() {
  // Listeners are dropped first, so nothing raised during the teardown reaches them.
  _onSaveTriggered.Clear();
  if (_waitForMap) _waitForMap->Dispose();
  if (_map) _map->OnTileBought.Unsubscribe(this, &MapTileBuyHandler::OnTileBought);
  _map = {};
}
