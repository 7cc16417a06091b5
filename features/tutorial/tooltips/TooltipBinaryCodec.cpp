/*
 * Writes and reads one row of the tooltip table for the binary config snapshot, with both
 * directions going through one shared field list.
 */
#include "features/tutorial/tooltips/TooltipBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<TooltipDataRaw>);

namespace {

// This order is the stored layout: a reordered or added field changes what existing snapshots
// decode to.
constexpr auto kTooltipRowFields = [](auto& io, auto& row) {
  io(row.Target);
  io(row.TextId);
  io(row.DisableMods);
  io(row.Aligning);
};

}  // namespace

void TooltipBinaryCodec::WriteRow(engine::BinaryWriter& writer, const TooltipDataRaw& row) const {
  binary_row_fields::Write(writer, row, kTooltipRowFields);
}

TooltipDataRaw TooltipBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<TooltipDataRaw>(reader, kTooltipRowFields);
}
