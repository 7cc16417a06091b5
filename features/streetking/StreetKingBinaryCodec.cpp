/*
 * Encodes and decodes one StreetKingEventParams row by running a single field list in both
 * directions. WriteRow and ReadRow hand that list to the shared row helpers, so the two sides
 * cannot drift apart.
 */
#include "features/streetking/StreetKingBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<StreetKingEventParamsData>);

namespace {

// The order here is the stored order for writing and reading alike. A field moved or inserted
// shifts what follows it, so data written with the old list no longer lines up.
constexpr auto kStreetKingParamsFields = [](auto& io, auto& row) {
  io(row.EventId);
  io(row.BotGroup);
  io(row.BotCount);
  io(row.GoalProgress);
};

}  // namespace

void StreetKingEventParamsBinaryCodec::WriteRow(engine::BinaryWriter& writer,
                                                const StreetKingEventParamsData& row) const {
  binary_row_fields::Write(writer, row, kStreetKingParamsFields);
}

StreetKingEventParamsData StreetKingEventParamsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<StreetKingEventParamsData>(reader, kStreetKingParamsFields);
}
