/*
 * Writes and reads one calendar bonus row in binary form. Both directions run the plain fields
 * through one shared list and then handle the remaining fields by hand, in the same order, since
 * the data carries no field names.
 */
#include "features/passes/calendar/CalendarBonusBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<CalendarBonusData>);

namespace {

// The order here is the stored order; changing it makes rows written earlier unreadable.
constexpr auto kCalendarFields = [](auto& io, auto& row) {
  io(row.Level);
  io(row.Requirement);
  io(row.Rewards);
  io(row.SKU);
};

}  // namespace

// The optional fields follow the plain ones, each as a presence byte and, when present, its value.
void CalendarBonusBinaryCodec::WriteRow(engine::BinaryWriter& writer, const CalendarBonusData& row) const {
  binary_row_fields::Write(writer, row, kCalendarFields);
  writer.WriteByte(row.Enabled.has_value() ? 1 : 0);
  if (row.Enabled) writer.WriteByte(*row.Enabled ? 1 : 0);
  writer.WriteByte(row.SecondsToReset.has_value() ? 1 : 0);
  if (row.SecondsToReset) writer.WriteInt32(*row.SecondsToReset);
  writer.WriteString(row.ConditionId);
}

CalendarBonusData CalendarBonusBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  CalendarBonusData row = binary_row_fields::Read<CalendarBonusData>(reader, kCalendarFields);
  // Unset is the single byte 0, while a stored false is 1 then 0, so the two stay distinct.
  if (reader.ReadByte() != 0) row.Enabled = reader.ReadByte() != 0;
  if (reader.ReadByte() != 0) row.SecondsToReset = reader.ReadInt32();
  row.ConditionId = reader.ReadString();
  return row;
}
