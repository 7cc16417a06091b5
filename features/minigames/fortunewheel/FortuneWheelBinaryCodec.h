/*
 * Declares the per-row half of the wheel table's binary codec; ReadRow must consume exactly what
 * WriteRow produced for a row.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/minigames/fortunewheel/NewFortuneWheelData.h"

// The snapshot codec of the WheelOfFortune table.
class FortuneWheelBinaryCodec : public BinaryListCodec<NewFortuneWheelData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const NewFortuneWheelData& row) const override;
  NewFortuneWheelData ReadRow(engine::BinaryReader& reader) const override;
};
