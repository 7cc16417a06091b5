/*
 * Writes and reads one row of the events table for a snapshot. Both directions run the same field
 * list, so they cannot drift apart.
 */
#include "board/events/EventsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<EventData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kEventsFields = [](auto& io, auto& row) {
  // No name goes with a value, only its place: moving, adding or removing a line makes snapshots
  // written before unreadable or misread.
  io(row.Id);
  io(row.Type);
  io(row.Subtype);
  io(row.LocalizationKey);
  io(row.Arguments);
  io(row.ArgumentLocKey);
  io(row.MinValue);
  io(row.MaxValue);
  io(row.MinMapID);
  io(row.MaxMapID);
  io(row.Weight);
  io(row.Duration);
  io(row.Relation);
  io(row.Sprite);
};

}  // namespace

void EventsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const EventData& row) const {
  binary_row_fields::Write(writer, row, kEventsFields);
}

EventData EventsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<EventData>(reader, kEventsFields);
}
