/*
 * Writes and reads one LotteryCards row through a single field list, which keeps both directions
 * in the same order.
 */
#include "features/minigames/lottery/LotteryBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<LotteryTicketData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kLotteryFields = [](auto& io, auto& row) {
  // Reordering, adding or dropping a line changes the layout, so snapshots already written would
  // be misread.
  io(row.ID);
  io(row.RewardIds);
  io(row.Weight);
  io(row.WeightMod);
};

}  // namespace

void LotteryBinaryCodec::WriteRow(engine::BinaryWriter& writer, const LotteryTicketData& row) const {
  binary_row_fields::Write(writer, row, kLotteryFields);
}

LotteryTicketData LotteryBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<LotteryTicketData>(reader, kLotteryFields);
}
