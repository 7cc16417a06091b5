#pragma once

// Whether the internet can be reached at all.
class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};
