#pragma once

#include <memory>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "ui/popupqueue/AutoShowParametersData.h"

// The features' table as the configuration parses it: a null row stays null, so the provider can drop it.
using FeatureAutoShowParametersTable = std::vector<std::shared_ptr<FeatureAutoShowParametersData>>;

// The snapshot codec of the features' table: each row after a presence byte.
class FeatureAutoShowParametersBinaryCodec
    : public BinaryListCodec<std::shared_ptr<FeatureAutoShowParametersData>> {
 protected:
  void WriteRow(engine::BinaryWriter& writer,
                const std::shared_ptr<FeatureAutoShowParametersData>& row) const override;
  std::shared_ptr<FeatureAutoShowParametersData> ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the common table.
class CommonAutoShowParametersBinaryCodec : public BinaryListCodec<CommonAutoShowParametersData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const CommonAutoShowParametersData& row) const override;
  CommonAutoShowParametersData ReadRow(engine::BinaryReader& reader) const override;
};
