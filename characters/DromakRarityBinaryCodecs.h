#pragma once

#include "characters/DromakRarityData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the curve rows (DromakRarityParams and EnemiesRarityParams share the row type).
class DromakRarityCurveBinaryCodec : public BinaryListCodec<RemoteConfigs::Data::DromakRarityCurveData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RemoteConfigs::Data::DromakRarityCurveData& row) const override;
  RemoteConfigs::Data::DromakRarityCurveData ReadRow(engine::BinaryReader& reader) const override;
};

// The snapshot codec of the DromakRarityGlobals rows.
class DromakRarityGlobalsBinaryCodec : public BinaryListCodec<RemoteConfigs::Data::DromakRarityGlobalsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const RemoteConfigs::Data::DromakRarityGlobalsData& row) const override;
  RemoteConfigs::Data::DromakRarityGlobalsData ReadRow(engine::BinaryReader& reader) const override;
};
