/*
 * Turns the rows of two config tables into snapshot data and back. The first table uses one field
 * list for both directions; the second spells out each direction, so its reads must keep the order
 * of its writes.
 */
#include "features/minigames/MiniGamesBinaryCodec.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<MiniGamesData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<MiniGamesMapSpawnData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kMiniGamesFields = [](auto& io, auto& row) {
  io(row.MaxTickets);
  io(row.DailyTickets);
  io(row.DailyAdvertismentGames);
  io(row.MinimapTileReplaceChance);
  io(row.TicketsByAd);
};

}  // namespace

void MiniGamesBinaryCodec::WriteRow(engine::BinaryWriter& writer, const MiniGamesData& row) const {
  binary_row_fields::Write(writer, row, kMiniGamesFields);
}

MiniGamesData MiniGamesBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<MiniGamesData>(reader, kMiniGamesFields);
}

// The weight, the type's value and the selector flag as an integer 0 or 1.
void MiniGamesMapSpawnBinaryCodec::WriteRow(engine::BinaryWriter& writer, const MiniGamesMapSpawnData& row) const {
  writer.WriteInt32(row.SpawnOnMapWeight);
  // The enum is stored as its number, so renumbering EMinigameType changes what existing snapshots
  // mean.
  writer.WriteInt32(static_cast<std::int32_t>(row.MinigameType));
  writer.WriteInt32(row.IsAvailableOnSelector ? 1 : 0);
}

MiniGamesMapSpawnData MiniGamesMapSpawnBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  // Named locals fix the read order; C++ leaves the evaluation order of constructor arguments in
  // parentheses unspecified.
  const std::int32_t weight = reader.ReadInt32();
  const auto type = static_cast<EMinigameType>(reader.ReadInt32());
  const bool selector = reader.ReadInt32() != 0;
  return MiniGamesMapSpawnData(weight, type, selector);
}
