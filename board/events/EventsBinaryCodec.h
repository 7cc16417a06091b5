#pragma once

#include "board/events/EventData.h"
#include "config/IBinaryConfigCodec.h"

// The snapshot codec of the board events table.
class EventsBinaryCodec : public BinaryListCodec<EventData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const EventData& row) const override;
  EventData ReadRow(engine::BinaryReader& reader) const override;
};
