/*
 * Supplies the per-row half of a list codec: the base calls these two hooks, which must mirror
 * each other field for field.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventData.h"

// The snapshot codec of the GiftForPurchase table.
class GiftForPurchaseEventBinaryCodec : public BinaryListCodec<GiftForPurchaseEventData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const GiftForPurchaseEventData& row) const override;
  GiftForPurchaseEventData ReadRow(engine::BinaryReader& reader) const override;
};
