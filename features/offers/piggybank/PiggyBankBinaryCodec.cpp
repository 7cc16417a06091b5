/*
 * Writes and reads piggy bank rows of a binary config snapshot, with both directions driven by one
 * shared field list.
 */
#include "features/offers/piggybank/PiggyBankBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

// The same list type that PiggyBankDataProvider requests from the remote configs.
DROMAK_CONFIG_ROW_TYPE(std::vector<PiggyBankData>);

namespace {

// The order of the calls is the order in which fields are visited. Moving, adding or dropping one
// changes the layout for writing and reading alike, so a snapshot written with the former list no
// longer matches.
constexpr auto kPiggyBankFields = [](auto& io, auto& row) {
  io(row.OfferID);
  io(row.OfferGroupID);
  io(row.OpenConditionId);
  io(row.Sku);
  io(row.DiscountConditionId);
  io(row.DiscountSku);
  io(row.DiscountDisplayValue);
  io(row.Currency);
  io(row.CurrencyCoef);
  io(row.Milestone1);
  io(row.Milestone2);
};

}  // namespace

void PiggyBankBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PiggyBankData& row) const {
  binary_row_fields::Write(writer, row, kPiggyBankFields);
}

PiggyBankData PiggyBankBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<PiggyBankData>(reader, kPiggyBankFields);
}
