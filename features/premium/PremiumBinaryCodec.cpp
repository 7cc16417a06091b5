/*
 * One field list drives both writing and reading of a Premium row, so the two directions cannot
 * drift apart.
 */
#include "features/premium/PremiumBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<PremiumData>);

namespace {

// The order here is the binary layout: data written in one order must be read in the same one.
constexpr auto kPremiumFields = [](auto& io, auto& row) {
  io(row.MaxFightSpeed);
  io(row.MaxDicesMultiplier);
  io(row.DiceRegenerationMultiplier);
  io(row.TriggerQuestId);
  io(row.ConditionStart);
  io(row.ConditionEnd);
};

}  // namespace

void PremiumBinaryCodec::WriteRow(engine::BinaryWriter& writer, const PremiumData& row) const {
  binary_row_fields::Write(writer, row, kPremiumFields);
}

PremiumData PremiumBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<PremiumData>(reader, kPremiumFields);
}
