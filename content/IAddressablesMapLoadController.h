#pragma once

#include <cstdint>

#include "content/IRemoteAssetsManager.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

// A district's remote content in priority phases: High is awaited, Medium loads in the background once
// allowed, Low is only reported.
class IAddressablesMapLoadController {
 public:
  virtual ~IAddressablesMapLoadController() = default;
  // After the High phase of a district load that asks for it.
  engine::Event<std::int32_t> OnMapLoaded;
  // When a phase of a district is done (a queued Medium phase after its last background label).
  engine::Event<std::int32_t, EAddressablePriority> OnPhaseLoaded;

  // Loads a district's sets; completes once High is in and fails with the content system's error when it
  // cannot be had. A loaded district or an unknown index is logged and loads nothing.
  virtual engine::Task<> LoadMap(std::int32_t mapId) = 0;
  // Releases what the district left behind needs and the current one does not; completes at once.
  virtual engine::Task<> ReleaseAssets(std::int32_t mapId) = 0;
  // The current district's missing sets; fails when its High phase fails. Safe to repeat.
  virtual engine::Task<> CheckAndLoadMissingsAddressables() = 0;
  // District 0's own High priority labels, whatever district the player is in. Safe to repeat.
  virtual engine::Task<> CheckAndLoadStartAddressables() = 0;
  // The district's High load set is loaded.
  virtual bool IsMapLoaded(std::int32_t mapId) const = 0;
  // The district's High and Medium load sets are loaded.
  virtual bool IsMapFullyLoaded(std::int32_t mapId) const = 0;
  // Allows background loading from now on, for good.
  virtual void StartBackgroundLoad() = 0;
};
