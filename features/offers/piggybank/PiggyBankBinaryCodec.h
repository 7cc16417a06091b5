#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/offers/piggybank/PiggyBankData.h"

// The snapshot codec of the PiggyBank table.
class PiggyBankBinaryCodec : public BinaryListCodec<PiggyBankData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const PiggyBankData& row) const override;
  PiggyBankData ReadRow(engine::BinaryReader& reader) const override;
};
