/*
 * Writes and reads an Authority row as a plain sequence of fields. Both directions go through one
 * field list, so a row is read back in the order it was written.
 */
#include "player/AuthorityBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<AuthorityData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kAuthorityFields = [](auto& io, auto& row) {
  // The position of a line here is part of the format: after a move, rows stored earlier would be
  // read into the wrong fields.
  io(row.MaxOnStart);
  io(row.OnStart);
  io(row.KnockdownLossesPercent);
  io(row.Range1);
  io(row.Range2);
  io(row.ProfitPercent1);
  io(row.ProfitPercent2);
  io(row.ProfitPercent3);
  io(row.LossesInFights);
  io(row.ReceivedInFights);
};

}  // namespace

void AuthorityBinaryCodec::WriteRow(engine::BinaryWriter& writer, const AuthorityData& row) const {
  binary_row_fields::Write(writer, row, kAuthorityFields);
}

AuthorityData AuthorityBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<AuthorityData>(reader, kAuthorityFields);
}
