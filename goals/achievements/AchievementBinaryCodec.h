#pragma once

#include "config/IBinaryConfigCodec.h"
#include "goals/achievements/AchievementData.h"

// The snapshot codec of the achievements table; the goal kind is written as its number.
class AchievementBinaryCodec : public BinaryListCodec<AchievementData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const AchievementData& row) const override;
  AchievementData ReadRow(engine::BinaryReader& reader) const override;
};
