/*
 * Declares the per-row half of the codec; the list around the rows is left to the BinaryListCodec
 * base.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/homeinterior/OfflineBonusLevelConfigData.h"

// The snapshot codec of the OfflineBonus table.
class OfflineBonusBinaryCodec : public BinaryListCodec<OfflineBonusLevelConfigData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const OfflineBonusLevelConfigData& row) const override;
  OfflineBonusLevelConfigData ReadRow(engine::BinaryReader& reader) const override;
};
