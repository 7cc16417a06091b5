#pragma once

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Object.h"
#include "playerdata/ICloudSaveTrigger.h"

class MapBehaviour;
class MapTile;

// Asks for an immediate cloud save whenever a board tile is bought. It waits, checking once a frame, for the
// district board to exist, then listens to its OnTileBought.
class MapTileBuyHandler final : public ICloudSaveTrigger, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<ICloudSaveTrigger, engine::IDisposable>;

  MapTileBuyHandler();
  ~MapTileBuyHandler() override;

  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }
  void Dispose() override;

 private:
  bool TrySubscribe();
  void OnTileBought(MapTile& tile);

  engine::Event<EMetaSavePriority> _onSaveTriggered;
  engine::rx::Disposable _waitForMap;
  engine::Ref<MapBehaviour> _map;
};
