#pragma once

// A HUD widget that can be locked while what it opens is not ready.
class ILockableWidget {
 public:
  virtual ~ILockableWidget() = default;
  virtual void SetLocked(bool locked) = 0;
};
