/*
 * Names the stored fields of an unlock row once, for both writing and reading, so the two
 * directions cannot drift apart.
 */
#include "characters/DromakUnlockConditionBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<DromakUnlockConditionDataRaw>);

namespace {

// The parameters are generic because row is const when written and changeable when read.
constexpr auto kUnlockFields = [](auto& io, auto& row) {
  io(row.Id);
  io(row.Conditions);
  io(row.Dromaks);
};

}  // namespace

void DromakUnlockConditionBinaryCodec::WriteRow(engine::BinaryWriter& writer,
                                                const DromakUnlockConditionDataRaw& row) const {
  binary_row_fields::Write(writer, row, kUnlockFields);
}

DromakUnlockConditionDataRaw DromakUnlockConditionBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakUnlockConditionDataRaw>(reader, kUnlockFields);
}
