/*
 * Writes and reads a table row through a single field list, so both directions share one order.
 * That order is the stored format: moving a field breaks existing snapshots, and a field left out
 * is neither saved nor restored.
 */
#include "features/homeinterior/HomeInteriorBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<HomeInteriorData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kHomeInteriorFields = [](auto& io, auto& row) {
  io(row.Id);
  io(row.Index);
  io(row.Type);
  io(row.Level);
  io(row.Price);
  io(row.Modifier);
  io(row.Value);
  io(row.ConditionId);
};

}  // namespace

void HomeInteriorBinaryCodec::WriteRow(engine::BinaryWriter& writer, const HomeInteriorData& row) const {
  binary_row_fields::Write(writer, row, kHomeInteriorFields);
}

HomeInteriorData HomeInteriorBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<HomeInteriorData>(reader, kHomeInteriorFields);
}
