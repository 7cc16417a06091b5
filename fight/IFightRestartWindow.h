#pragma once

#include <cstdint>

#include "board/ETileType.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// The window that offers a restart of a lost fight for a rewarded ad.
class IFightRestartWindow {
 public:
  virtual ~IFightRestartWindow() = default;
  virtual engine::Event<>& OnClaimClicked() = 0;
  virtual engine::Event<>& OnCloseClicked() = 0;
  // Draws the banner `bannerImageId` of the tile type's building and "{available} / {total}", and stops game
  // time while it is up.
  virtual void Show(std::int32_t availableAdvertisements, std::int32_t totalAdvertisements,
                    std::int32_t bannerImageId, ETileType tileType) = 0;
  // Hides the window and lets game time run again at speed 1.
  virtual void Hide() = 0;
};

// Loads the offer window on request; none when its view cannot be loaded.
class IFightRestartWindowProvider {
 public:
  virtual ~IFightRestartWindowProvider() = default;
  virtual engine::Task<IFightRestartWindow*> GetAsync() = 0;
  // Destroys the loaded window and releases its view.
  virtual void Release() = 0;
};
