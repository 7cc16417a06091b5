/*
 * Names the stored fields of a character row once and hands the list to the shared row helpers for
 * both writing and reading.
 */
#include "characters/DromaksBinaryCodec.h"

#include "characters/CharacterRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<DromaksData>);

namespace {

// The order is part of the stored layout: moving or dropping a field makes earlier snapshots
// unreadable.
constexpr auto kDromaksFields = [](auto& io, auto& row) {
  io(row.ID);
  io(row.SkinIds);
  io(row.ModelTypeName);
  io(row.Rarity);
  io(row.Class);
  io(row.Berserk);
  io(row.HealTarget);
  io(row.BuffArmor);
  io(row.ParaliseTarget);
};

}  // namespace

void DromaksBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromaksData& row) const {
  character_row_fields::Write(writer, row, kDromaksFields);
}

DromaksData DromaksBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return character_row_fields::Read<DromaksData>(reader, kDromaksFields);
}
