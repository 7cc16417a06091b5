/*
 * Turns one Superkick row into a flat run of binary values and back. The fourteen leading numbers
 * go through one field list shared by WriteRow and ReadRow, so their order cannot differ between
 * the two. The last five values are listed by hand on each side and must be kept in the same order
 * in both methods.
 */
#include "fight/superpunch/SuperkickBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<SuperkickData>);

namespace {

// The fields in snapshot order up to the first enumeration; the rest, the enumerations as their 32-bit
// values, follow by hand. `row` is const when writing.
constexpr auto kSuperkickHead = [](auto& io, auto& row) {
  io(row.HeroLevel);
  io(row.PerFight);
  io(row.IndicatorSpeed);
  io(row.SpeedIncrease);
  io(row.MaxZoneFill);
  io(row.MaxZoneFactor);
  io(row.MaxZoneDecrease);
  io(row.MediumZoneFill);
  io(row.MediumZoneFactor);
  io(row.MediumZoneDecrease);
  io(row.MinZoneFill);
  io(row.MinZoneFactor);
  io(row.MinZoneDecrease);
  io(row.OutZoneFactor);
};

}  // namespace

void SuperkickBinaryCodec::WriteRow(engine::BinaryWriter& writer, const SuperkickData& row) const {
  binary_row_fields::Write(writer, row, kSuperkickHead);
  writer.WriteInt32(static_cast<std::int32_t>(row.ResourceType));
  writer.WriteInt32(row.ResourceCost);
  writer.WriteSingle(row.TimeSlowdownFactor);
  writer.WriteInt32(static_cast<std::int32_t>(row.TargetSelection));
  writer.WriteString(row.ConditionId);
}

SuperkickData SuperkickBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  SuperkickData row = binary_row_fields::Read<SuperkickData>(reader, kSuperkickHead);
  // Each read is a statement of its own, so the values are taken from the stream in exactly the
  // order WriteRow put them there.
  row.ResourceType = static_cast<EItemType>(reader.ReadInt32());
  row.ResourceCost = reader.ReadInt32();
  row.TimeSlowdownFactor = reader.ReadSingle();
  // The cast lets an unnamed number through; SuperpunchController::ChooseFighter then takes its
  // default branch and picks at random.
  row.TargetSelection = static_cast<ESuperpunchTargetSelection>(reader.ReadInt32());
  row.ConditionId = reader.ReadString();
  return row;
}
