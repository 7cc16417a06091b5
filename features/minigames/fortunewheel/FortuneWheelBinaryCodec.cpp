/*
 * Writes and reads wheel table rows through a single field list, so both directions follow the
 * same order.
 */
#include "features/minigames/fortunewheel/FortuneWheelBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<NewFortuneWheelData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kWheelFields = [](auto& io, auto& row) {
  // The order of these calls is the stored layout: moving or inserting one makes snapshots written
  // before the change read wrongly.
  io(row.Segment);
  io(row.RewardsID);
  io(row.Weight);
  io(row.WeightMod);
  io(row.OnTheEdge);
};

}  // namespace

void FortuneWheelBinaryCodec::WriteRow(engine::BinaryWriter& writer, const NewFortuneWheelData& row) const {
  binary_row_fields::Write(writer, row, kWheelFields);
}

NewFortuneWheelData FortuneWheelBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<NewFortuneWheelData>(reader, kWheelFields);
}
