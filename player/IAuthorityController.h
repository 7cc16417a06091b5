#pragma once

#include <cstdint>
#include <utility>

#include "engine/rx/Observable.h"
#include "core/playevents/EFightResult.h"

// The hero's authority: one value between 0 and the configured maximum that scales the board income.
class IAuthorityController {
 public:
  virtual ~IAuthorityController() = default;
  // (old, new) after every write, also an unchanged one; (0, value) after the saved model was replaced.
  virtual engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const = 0;
  virtual std::int32_t Authority() const = 0;
  // The first game start's value; nothing on a later start.
  virtual void Init() = 0;
  // Stores the value clamped to [0, maximum].
  virtual void SetAuthority(std::int32_t value) = 0;
  // Authority + value (negative too), then a collect play event of authority with the requested value.
  virtual void AddAuthority(std::int32_t value) = 0;
  // The income factor of the current authority's range.
  virtual float GetProfitPercent() const = 0;
  // The change a fight with that result brings: at least +1 after a victory, at most -1 otherwise.
  virtual std::int32_t GetFightAuthority(float powerFactor, EFightResult eFightResult) const = 0;
  virtual std::int32_t GetStartingAuthority() const = 0;
};
