/*
 * Writes and reads building rows as binary snapshots. One generic field list drives both
 * directions, so the order written and the order read cannot drift apart.
 */
#include "board/BuildingsBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<BuildingsData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kBuildingsFields = [](auto& io, auto& row) {
  // The sequence of these calls is the stored layout. Swapping two neighbours of one type, such as
  // CostRUB and CostUSD, would load existing snapshots with the values exchanged. A field missing
  // here is not carried by the snapshot.
  io(row.ID);
  io(row.GoodsID);
  io(row.MobsterIDs);
  io(row.MobPower);
  io(row.MobPowerFactor);
  io(row.CostRUB);
  io(row.CostUSD);
  io(row.Levels);
  io(row.StatExpStart);
  io(row.StatExpMax);
  io(row.StatFeeRUBStart);
  io(row.StatFeeRUBMax);
  io(row.StatFeeUSDStart);
  io(row.StatFeeUSDMax);
  io(row.StatUpgradePriceRUBStart);
  io(row.StatUpgradePriceRUBMax);
  io(row.StatUpgradePriceUSDStart);
  io(row.StatUpgradePriceUSDMax);
  io(row.UpgradeLevels);
  io(row.StatCapacityUpgStart);
  io(row.StatCapacityUpgMax);
  io(row.StatSalesUpgStart);
  io(row.StatSalesUpgMax);
  io(row.StatCapacityUpgRUBStart);
  io(row.StatCapacityUpgRUBMax);
  io(row.StatCapacityUpgUSDStart);
  io(row.StatCapacityUpgUSDMax);
  io(row.StatSalesUpgRUBStart);
  io(row.StatSalesUpgRUBMax);
  io(row.StatSalesUpgUSDStart);
  io(row.StatSalesUpgUSDMax);
  io(row.BannerImageID);
};

}  // namespace

void BuildingsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BuildingsData& row) const {
  binary_row_fields::Write(writer, row, kBuildingsFields);
}

BuildingsData BuildingsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  // The same list runs over a row that is not const, so each call fills its field.
  return binary_row_fields::Read<BuildingsData>(reader, kBuildingsFields);
}
