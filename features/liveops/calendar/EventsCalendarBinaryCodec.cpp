/*
 * Writes and reads one calendar row through a single field list, so both directions visit the same
 * fields in the same order.
 */
#include "features/liveops/calendar/EventsCalendarBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<EventCalendarDataRaw>);

namespace {

// The order here is the stored layout: moving, adding or removing a field makes snapshots written
// earlier unreadable as rows.
constexpr auto kCalendarRowFields = [](auto& io, auto& row) {
  io(row.PeriodId);
  io(row.EventId);
  io(row.Conditions);
  io(row.StartDate);
  io(row.EndDate);
  io(row.EventNonStartM);
};

}  // namespace

void EventsCalendarBinaryCodec::WriteRow(engine::BinaryWriter& writer, const EventCalendarDataRaw& row) const {
  binary_row_fields::Write(writer, row, kCalendarRowFields);
}

EventCalendarDataRaw EventsCalendarBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<EventCalendarDataRaw>(reader, kCalendarRowFields);
}
