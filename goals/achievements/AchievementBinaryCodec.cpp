/*
 * Converts one achievements row to and from binary, with a single field list driving both
 * directions.
 */
#include "goals/achievements/AchievementBinaryCodec.h"

#include <cstdint>
#include <vector>

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<AchievementData>);

namespace {

// The order here is the stored order. The goal is not listed: both methods handle it separately as
// a 32-bit number, and always first, or each later field would be read from the wrong place.
constexpr auto kAchievementFields = [](auto& io, auto& row) {
  io(row.Id);
  io(row.GoalItem);
  io(row.GoalValue);
  io(row.Group);
  io(row.Image);
  io(row.Rewards);
  io(row.AdvertismentMultiplier);
};

}  // namespace

void AchievementBinaryCodec::WriteRow(engine::BinaryWriter& writer, const AchievementData& row) const {
  writer.WriteInt32(static_cast<std::int32_t>(row.Goal));
  binary_row_fields::Write(writer, row, kAchievementFields);
}

AchievementData AchievementBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  const auto goal = static_cast<EEventTrackerType>(reader.ReadInt32());
  AchievementData row = binary_row_fields::Read<AchievementData>(reader, kAchievementFields);
  row.Goal = goal;
  return row;
}
