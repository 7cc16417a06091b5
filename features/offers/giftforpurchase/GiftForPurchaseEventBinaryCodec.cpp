/*
 * Writes and reads one gift row as four fields in a fixed order. Both directions run the same
 * field list, so they cannot drift apart.
 */
#include "features/offers/giftforpurchase/GiftForPurchaseEventBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<GiftForPurchaseEventData>);

namespace {

// The order here is the stored layout. All four fields are strings, so swapping two would make
// existing snapshots load into the wrong fields without a type error.
constexpr auto kGiftForPurchaseFields = [](auto& io, auto& row) {
  io(row.EventId);
  io(row.RewardsId);
  io(row.CharacterId);
  io(row.Conditions);
};

}  // namespace

void GiftForPurchaseEventBinaryCodec::WriteRow(engine::BinaryWriter& writer,
                                               const GiftForPurchaseEventData& row) const {
  binary_row_fields::Write(writer, row, kGiftForPurchaseFields);
}

GiftForPurchaseEventData GiftForPurchaseEventBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<GiftForPurchaseEventData>(reader, kGiftForPurchaseFields);
}
