#pragma once

#include "board/BuildingsData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the buildings table.
class BuildingsBinaryCodec : public BinaryListCodec<BuildingsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const BuildingsData& row) const override;
  BuildingsData ReadRow(engine::BinaryReader& reader) const override;
};
