#pragma once

#include <string>

// The player's sign-in state, as the analytics SDKs read it.
class IPlatformInfoProvider {
 public:
  virtual ~IPlatformInfoProvider() = default;
  virtual bool IsSignedIn() const = 0;
  // Empty when not known.
  virtual std::string UserId() const = 0;
};
