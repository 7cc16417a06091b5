/*
 * Writes and reads lootbox rows through one shared field list, so both directions keep the same
 * order.
 */
#include "economy/rewards/LootboxBinaryCodec.h"

#include <cstdint>

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<LootboxDataRaw>);

namespace {

// The item type travels as its number, between the payload and the weights, as the row lists it.
template <class Io, class Row>
void Fields(Io& io, Row& row, std::int32_t& itemType) {
  // The order of these calls is the binary layout: moving, adding or dropping one makes snapshots
  // written before the change unreadable.
  io(row.Id);
  io(row.Payload);
  io(itemType);
  io(row.Weights);
  io(row.CountMin);
  io(row.CountMax);
  io(row.OpensAmount);
  io(row.IconId);
  io(row.LocalizedTitleKey);
  io(row.LocalizedDescrKey);
}

}  // namespace

void LootboxBinaryCodec::WriteRow(engine::BinaryWriter& writer, const LootboxDataRaw& row) const {
  binary_row_fields::Writer io{writer};
  // A local number stands in for the enum, since the row is const here.
  std::int32_t itemType = static_cast<std::int32_t>(row.ItemType);
  Fields(io, row, itemType);
}

LootboxDataRaw LootboxBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  LootboxDataRaw row;
  binary_row_fields::Reader io{reader};
  std::int32_t itemType = 0;
  Fields(io, row, itemType);
  // The cast must follow Fields, which fills the number.
  row.ItemType = static_cast<EItemType>(itemType);
  return row;
}
