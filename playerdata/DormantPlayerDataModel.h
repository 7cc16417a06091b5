#pragma once

#include <string>

#include "playerdata/ModelType.h"

// Bound by a switched-off feature in place of its storage, so that the controller skips the model's cloud
// documents without an error.
class DormantPlayerDataModel {
 public:
  explicit DormantPlayerDataModel(const ModelType& modelType) : TypeFullName(modelType.FullName()) {}

  const std::string TypeFullName;
};
