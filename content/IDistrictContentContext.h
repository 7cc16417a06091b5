#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

// What the district content services read of the layers above content: the player's current district, the
// language index of the user settings, the game's readiness with its district changes, and the unused-asset
// purge of the boot. The boot binds it over the game; before the game exists every answer is the empty one.
class IDistrictContentContext {
 public:
  virtual ~IDistrictContentContext() = default;
  // The current district index, 0-based.
  virtual std::int32_t DistrictIndex() const = 0;
  // The language index of the user settings; -1 until a language is chosen.
  virtual std::int32_t Locale() const = 0;
  virtual bool GameExists() const = 0;
  // The game exists and its load state is ready.
  virtual bool IsGameReady() const = 0;
  // Raised by the game after every district change; null while there is no game.
  virtual engine::Event<>* MapChanged() = 0;
  // Drops assets nothing uses any more (at most once a minute of real time).
  virtual void PurgeUnusedAssets(const std::string& reason) = 0;
};
