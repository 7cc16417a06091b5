#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/passes/calendar/CalendarBonusData.h"

// The snapshot codec of the WeekCalendarBonus table; the optional fields keep whether they were given.
class CalendarBonusBinaryCodec : public BinaryListCodec<CalendarBonusData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const CalendarBonusData& row) const override;
  CalendarBonusData ReadRow(engine::BinaryReader& reader) const override;
};
