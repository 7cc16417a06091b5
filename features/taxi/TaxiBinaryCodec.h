#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/taxi/TaxiData.h"

// The snapshot codec of the Taxi table.
class TaxiBinaryCodec : public BinaryListCodec<TaxiData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const TaxiData& row) const override;
  TaxiData ReadRow(engine::BinaryReader& reader) const override;
};
