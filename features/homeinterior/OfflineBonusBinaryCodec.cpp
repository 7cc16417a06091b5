/*
 * Writes and reads one row of the table through a single field list, so both directions keep the
 * same order. The data carries no field names from here: moving, adding or removing an entry in
 * the list changes the format, and snapshots written before no longer match.
 */
#include "features/homeinterior/OfflineBonusBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<OfflineBonusLevelConfigData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kOfflineBonusFields = [](auto& io, auto& row) {
  io(row.MinLevel);
  io(row.MaxLevel);
  io(row.Rubles);
  io(row.LimitSeconds);
  io(row.AdMultiplier);
  io(row.MinOfflineTimeToShow);
  io(row.IncomeIntervalSeconds);
  io(row.ConditionId);
};

}  // namespace

void OfflineBonusBinaryCodec::WriteRow(engine::BinaryWriter& writer, const OfflineBonusLevelConfigData& row) const {
  binary_row_fields::Write(writer, row, kOfflineBonusFields);
}

OfflineBonusLevelConfigData OfflineBonusBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<OfflineBonusLevelConfigData>(reader, kOfflineBonusFields);
}
