#pragma once

// The social SDK's start, as the sign-in and consent flow calls it.
class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  // Starts the SDK, or reports an app activation once it is started.
  virtual void Init() = 0;
};
