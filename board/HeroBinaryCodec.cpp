/*
 * Writes and reads a hero level row through one shared field list, so both directions visit the
 * same fields in the same order.
 */
#include "board/HeroBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<HeroData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kHeroFields = [](auto& io, auto& row) {
  // Swapping two of these lines changes the layout for writing and reading alike.
  io(row.Level);
  io(row.Exp);
  io(row.Seeds);
  io(row.Turns);
  io(row.Rubles);
  io(row.Dollars);
};

}  // namespace

void HeroBinaryCodec::WriteRow(engine::BinaryWriter& writer, const HeroData& row) const {
  binary_row_fields::Write(writer, row, kHeroFields);
}

HeroData HeroBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<HeroData>(reader, kHeroFields);
}
