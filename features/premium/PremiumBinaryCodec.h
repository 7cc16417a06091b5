#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/premium/PremiumData.h"

// The snapshot codec of the Premium table.
class PremiumBinaryCodec : public BinaryListCodec<PremiumData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PremiumData& row) const override;
  PremiumData ReadRow(engine::BinaryReader& reader) const override;
};
