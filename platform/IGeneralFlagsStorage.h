#pragma once

// The general flags of the player's save; the part the boot reads until the storage itself lands.
class IGeneralFlagsStorage {
 public:
  virtual ~IGeneralFlagsStorage() = default;
  // True on a fresh save; the game start-up clears it.
  virtual bool IsFirstEntrance() const = 0;
  virtual void SetIsFirstEntrance(bool value) = 0;
};
