#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/popupqueue/AutoShowParametersData.h"

// The rows of the FeaturesAutoShowParameters table, read once in the configuration phase.
class IFeatureAutoShowParametersDataProvider {
 public:
  virtual ~IFeatureAutoShowParametersDataProvider() = default;
  // Every row in table order, FeatureId and Type trimmed; empty without a table.
  virtual const std::vector<FeatureAutoShowParametersData>& GetAll() const = 0;
  virtual std::vector<FeatureAutoShowParametersData> GetForFeature(std::string_view featureId) const = 0;
};

// The first row of the CommonAutoShowParameters table.
class IPopupQueueCommonParametersDataProvider {
 public:
  virtual ~IPopupQueueCommonParametersDataProvider() = default;
  // All zeros while the table has no row.
  virtual const CommonAutoShowParametersData& GetCommonParameters() const = 0;
};
