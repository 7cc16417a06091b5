#pragma once

#include <string>

// One attribution id and the name of its source.
class IAttributionDetailsProvider {
 public:
  virtual ~IAttributionDetailsProvider() = default;
  virtual std::string GetAttributionId() = 0;
  virtual std::string GetAttributionSource() = 0;
};
