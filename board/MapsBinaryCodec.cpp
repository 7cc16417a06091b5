/*
 * Writes and reads a maps row for the snapshot through one shared field list, so both directions
 * keep the same order; reordering or adding a field there changes the layout, and snapshots
 * written before would be misread.
 */
#include "board/MapsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<MapsData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kMapsFields = [](auto& io, auto& row) {
  io(row.Id);
  io(row.Values);
  io(row.IapProductsModifier);
};

}  // namespace

void MapsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const MapsData& row) const {
  binary_row_fields::Write(writer, row, kMapsFields);
}

MapsData MapsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<MapsData>(reader, kMapsFields);
}
