/*
 * Writes and reads Taxi rows in binary through one shared field list.
 */
#include "features/taxi/TaxiBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<TaxiData>);

namespace {

// The order here is the order in the data; changing it makes rows written earlier read into the
// wrong fields.
constexpr auto kTaxiFields = [](auto& io, auto& row) {
  io(row.DistrictId);
  io(row.UnlockQuestsPercent);
  io(row.CostValue);
  io(row.Limit);
  io(row.RidesRestore);
  io(row.TimeRestore);
  io(row.RestoreCost);
};

}  // namespace

void TaxiBinaryCodec::WriteRow(engine::BinaryWriter& writer, const TaxiData& row) const {
  binary_row_fields::Write(writer, row, kTaxiFields);
}

TaxiData TaxiBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<TaxiData>(reader, kTaxiFields);
}
