#pragma once

#include "config/IBinaryConfigCodec.h"
#include "features/shop/ShopItemData.h"

// The snapshot codec of the Shop table.
class ShopBinaryCodec : public BinaryListCodec<ShopItemData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const ShopItemData& row) const override;
  ShopItemData ReadRow(engine::BinaryReader& reader) const override;
};
