#pragma once

struct FightData;

// The fight manager as the game root drives it: prepared once the fight scene is entered, ticked every
// frame of a fight, cleared when the board returns.
class IFightTicker {
 public:
  virtual ~IFightTicker() = default;
  virtual void Init(const FightData& data) = 0;
  virtual void Tick() = 0;
  virtual void Clear() = 0;
};
