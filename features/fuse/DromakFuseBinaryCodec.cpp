/*
 * Writes and reads a fuse row through one shared field list, so the two directions cannot drift
 * apart.
 */
#include "features/fuse/DromakFuseBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<DromakFuseData>);

namespace {

// The order of these calls is the stored layout: moving, adding or dropping a field means that
// snapshots written earlier no longer match.
constexpr auto kFuseFields = [](auto& io, auto& row) {
  io(row.Rarity);
  io(row.FusePointsPrice);
  io(row.FusePointsCanPaidBucks);
  io(row.FusePointsWhenFire);
  io(row.PriceType);
  io(row.PriceValue);
  io(row.UnlockConditionId);
};

}  // namespace

void DromakFuseBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakFuseData& row) const {
  binary_row_fields::Write(writer, row, kFuseFields);
}

DromakFuseData DromakFuseBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakFuseData>(reader, kFuseFields);
}
