#pragma once

#include "board/IBuildingsDataProvider.h"

// Least form until the building rows land: the shipped Buildings table is empty, so no tile has a row.
class BuildingsDataProvider final : public IBuildingsDataProvider {
 public:
  std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view) const override { return nullptr; }
  std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view) const override { return nullptr; }
  std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view) const override { return nullptr; }
};
