/*
 * Writes and reads one shop row through a single shared field list, so both directions follow the
 * same order. The enabled flag is handled apart, after the listed fields.
 */
#include "features/shop/ShopBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<ShopItemData>);

namespace {

// The fields in snapshot order, then the enabled flag as an integer 0 or 1; `row` is const when writing.
constexpr auto kFields = [](auto& io, auto& row) {
  // The order is the format: moving, adding or dropping a line shifts what is read after it, so
  // existing snapshots no longer match.
  io(row.Id);
  io(row.ProductSpriteName);
  io(row.ProductPrefabName);
  io(row.Reward);
  io(row.PriceType);
  io(row.PriceValue);
  io(row.Discount);
  io(row.PurchaseLimit);
  io(row.PurchaseCooldown);
  io(row.StartDate);
  io(row.EndDate);
  io(row.ShopSection);
  io(row.AppStorePrice);
  io(row.GooglePlayPrice);
  io(row.ConditionStart);
  io(row.ConditionEnd);
  io(row.PaymentMethod);
  io(row.RewardModifier);
};

}  // namespace

void ShopBinaryCodec::WriteRow(engine::BinaryWriter& writer, const ShopItemData& row) const {
  binary_row_fields::Write(writer, row, kFields);
  writer.WriteInt32(row.IsEnabled ? 1 : 0);
}

ShopItemData ShopBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  ShopItemData row = binary_row_fields::Read<ShopItemData>(reader, kFields);
  // Must stay after the listed fields, as in WriteRow; any non-zero value reads as enabled.
  row.IsEnabled = reader.ReadInt32() != 0;
  return row;
}
