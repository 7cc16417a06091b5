#pragma once

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Object.h"
#include "playerdata/ICloudSaveTrigger.h"

class Game;

// Asks for an immediate cloud save at the end of every district change. It waits, checking once a frame,
// for the game root to exist, then listens to its MapChanged.
class ChangeDistrictHandler final : public ICloudSaveTrigger, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<ICloudSaveTrigger, engine::IDisposable>;

  ChangeDistrictHandler();
  ~ChangeDistrictHandler() override;

  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }
  void Dispose() override;

 private:
  bool TrySubscribe();
  void OnMapChanged();

  engine::Event<EMetaSavePriority> _onSaveTriggered;
  engine::rx::Disposable _waitForGame;
  engine::Ref<Game> _game;
};
