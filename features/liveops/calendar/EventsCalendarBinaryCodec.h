/*
 * Plugs the writing and reading of a single calendar row into BinaryListCodec; ReadRow must mirror
 * what WriteRow produced.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/liveops/calendar/EventCalendarData.h"

// The snapshot codec of the EventsCalendar table.
class EventsCalendarBinaryCodec : public BinaryListCodec<EventCalendarDataRaw> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const EventCalendarDataRaw& row) const override;
  EventCalendarDataRaw ReadRow(engine::BinaryReader& reader) const override;
};
