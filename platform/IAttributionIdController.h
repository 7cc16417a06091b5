#pragma once

#include <string>

// Records one attribution id under the name of its source.
class IAttributionIdController {
 public:
  virtual ~IAttributionIdController() = default;
  virtual void SetAttributionId(const std::string& source, const std::string& id) = 0;
};
