/*
 * Writes and reads one jail row through a single shared field list, so both directions use the
 * same order.
 */
#include "board/JailBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<JailData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kJailFields = [](auto& io, auto& row) {
  // Moving a line here changes the stored layout, and snapshots written earlier would fill the
  // wrong fields.
  io(row.PenaltyPercent);
  io(row.LossOfAuthority);
  io(row.GainOfAuthority);
  io(row.MinReleasePrice);
};

}  // namespace

void JailBinaryCodec::WriteRow(engine::BinaryWriter& writer, const JailData& row) const {
  binary_row_fields::Write(writer, row, kJailFields);
}

JailData JailBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<JailData>(reader, kJailFields);
}
