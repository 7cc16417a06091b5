/*
 * Writes and reads one goods row through a single field list shared by both directions, so the two
 * cannot drift apart in order.
 */
#include "economy/currency/GoodsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<Goods::Data::GoodsData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kGoodsFields = [](auto& io, auto& row) {
  // The order is the stored layout: moving, adding or removing a line changes how existing
  // snapshots are read.
  io(row.ID);
  io(row.BuyPrice);
  io(row.SellPrice);
  io(row.IconID);
};

}  // namespace

void GoodsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const Goods::Data::GoodsData& row) const {
  binary_row_fields::Write(writer, row, kGoodsFields);
}

Goods::Data::GoodsData GoodsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<Goods::Data::GoodsData>(reader, kGoodsFields);
}
