#pragma once

#include "sdk/core/SdkLog.h"

namespace sdk::ads {

// The third ad network: only started, never awaited.
class IThirdAdNetwork {
 public:
  virtual ~IThirdAdNetwork() = default;
  virtual void Initialize() = 0;
};

// Nothing to start on this platform; the first call logs that (as info: the game starts it on every launch).
class LocalThirdAdNetwork final : public IThirdAdNetwork {
 public:
  void Initialize() override;

 private:
  bool logged_ = false;
  SdkLog log_{"Ads3"};
};

class FakeThirdAdNetwork final : public IThirdAdNetwork {
 public:
  void Initialize() override { ++initializeCalls; }
  int initializeCalls = 0;
};

}  // namespace sdk::ads
