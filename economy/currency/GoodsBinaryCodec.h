/*
 * Supplies the per-row half of the list codec; the base class template is given the row type and
 * calls for these two overrides.
 */
#pragma once

#include "config/IBinaryConfigCodec.h"
#include "economy/currency/GoodsData.h"

// The snapshot codec of the goods table.
class GoodsBinaryCodec : public BinaryListCodec<Goods::Data::GoodsData> {
 protected:
  void WriteRow(engine::BinaryWriter& writer, const Goods::Data::GoodsData& row) const override;
  Goods::Data::GoodsData ReadRow(engine::BinaryReader& reader) const override;
};
