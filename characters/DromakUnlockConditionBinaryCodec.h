/*
 * Fills in the two row steps of the list codec; whatever WriteRow puts out, ReadRow must take back
 * in the same order.
 */
#pragma once

#include "characters/DromakUnlockConditionData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the DromakUnlockConditions rows.
class DromakUnlockConditionBinaryCodec : public BinaryListCodec<DromakUnlockConditionDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const DromakUnlockConditionDataRaw& row) const override;
  DromakUnlockConditionDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
