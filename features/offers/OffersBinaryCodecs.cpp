/*
 * Writes and reads the rows of two config tables through one field list per row type, so that both
 * directions follow the same order.
 */
#include "features/offers/OffersBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<OfferGroupConfigData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<OfferConfigData>);

namespace {

// The generic row parameter binds to a const row for writing and to a mutable one for reading, so
// one list serves both.
constexpr auto kGroupFields = [](auto& io, auto& row) {
  io(row.OfferGroupID);
  io(row.OfferGroupCooldownAfterBuyM);
  io(row.OfferGroupCooldownAfterShowM);
  io(row.Conditions);
};

// Only values are handed to io, no names, so a field is known by its place alone. Adding, removing
// or moving a line changes the layout, and data written under the former list would then be read
// into the wrong fields.
constexpr auto kOfferFields = [](auto& io, auto& row) {
  io(row.OfferID);
  io(row.SKUID);
  io(row.IsActive);
  io(row.OfferDurationM);
  io(row.RewardID);
  io(row.Conditions);
  io(row.OfferBuyAmountMax);
  io(row.OfferGroupID);
  io(row.OfferTitleLoc);
  io(row.OfferDescriptionLoc);
  io(row.ShopTitleLoc);
  io(row.ShopDescriptionLoc);
  io(row.OfferWindowPrefabID);
  io(row.OfferShopPrefabID);
  io(row.OfferIconPrefabID);
  io(row.SaleDiscount);
  io(row.SaleTitleLoc);
  io(row.SaleDescriptionLoc);
  io(row.AppStorePrice);
  io(row.GooglePlayPrice);
  io(row.AvailableInShop);
  io(row.ShowOldPrice);
};

}  // namespace

void OfferGroupConfigBinaryCodec::WriteRow(engine::BinaryWriter& writer, const OfferGroupConfigData& row) const {
  binary_row_fields::Write(writer, row, kGroupFields);
}

OfferGroupConfigData OfferGroupConfigBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<OfferGroupConfigData>(reader, kGroupFields);
}

void OfferConfigBinaryCodec::WriteRow(engine::BinaryWriter& writer, const OfferConfigData& row) const {
  binary_row_fields::Write(writer, row, kOfferFields);
}

OfferConfigData OfferConfigBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<OfferConfigData>(reader, kOfferFields);
}
