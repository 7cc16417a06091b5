/*
 * Converts the rows of the two thimbles tables to binary snapshots and back. Each table has one
 * field list that its writer and its reader both run, so the two directions cannot drift apart in
 * order.
 */
#include "features/minigames/thimbles/ThimblesBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<Thimbles_MiniGame::ThimblesMinigameBidsData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<Thimbles_MiniGame::ThimblesMinigameData>);

namespace Thimbles_MiniGame {

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kThimblesBidsFields = [](auto& io, auto& row) {
  // This call order serves writing and reading alike; moving, adding or dropping a call changes
  // both at once, and a snapshot written with the former list no longer lines up.
  io(row.ID);
  io(row.BidType);
  io(row.BidSize);
  io(row.BidPercentage);
  io(row.BidMultiplier);
  io(row.MinSwaps);
  io(row.MaxSwaps);
};

// Both swap bounds are stored with every row, although the data provider uses only those of the
// first.
constexpr auto kThimblesFreeFields = [](auto& io, auto& row) {
  io(row.ID);
  io(row.RewardIds);
  io(row.FreeGameMapScale);
  io(row.FreeGameMinSwaps);
  io(row.FreeGameMaxSwaps);
};

}  // namespace

void ThimblesBidsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const ThimblesMinigameBidsData& row) const {
  binary_row_fields::Write(writer, row, kThimblesBidsFields);
}

ThimblesMinigameBidsData ThimblesBidsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<ThimblesMinigameBidsData>(reader, kThimblesBidsFields);
}

void ThimblesFreeBinaryCodec::WriteRow(engine::BinaryWriter& writer, const ThimblesMinigameData& row) const {
  binary_row_fields::Write(writer, row, kThimblesFreeFields);
}

ThimblesMinigameData ThimblesFreeBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<ThimblesMinigameData>(reader, kThimblesFreeFields);
}

}  // namespace Thimbles_MiniGame
