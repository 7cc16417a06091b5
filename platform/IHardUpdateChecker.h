#pragma once

// Whether this build is one the makers stopped remotely and must be updated.
class IHardUpdateChecker {
 public:
  virtual ~IHardUpdateChecker() = default;
  virtual bool CheckHardUpdateEnabled() = 0;
};
