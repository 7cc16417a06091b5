#pragma once

#include "core/playevents/EMinigameType.h"
#include "engine/rx/Observable.h"

// The mini-games menu as the hub drives it.
class IMiniGamesMenuView {
 public:
  virtual ~IMiniGamesMenuView() = default;
  virtual engine::rx::Observable<EMinigameType> OnMiniGameSelected() = 0;
  virtual bool IsMenuOpen() const = 0;
  virtual void OpenMenu() = 0;
  virtual void CloseMenu(bool restoreTilePanel) = 0;
};
