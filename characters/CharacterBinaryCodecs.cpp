/*
 * Turns rank-up rows and rarity rows into snapshot values and back. Each row type has one generic
 * field list, and its WriteRow and ReadRow both hand that list to character_row_fields, so the two
 * directions visit the same members in the same order.
 */
#include "characters/CharacterBinaryCodecs.h"

#include "characters/CharacterRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<CharacterRangUpData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakRarityDetails>);

namespace {

// The order of these calls is the row's layout, since no field name is passed along: moving or
// inserting a line shifts how rows written earlier are read.
constexpr auto kRangUpFields = [](auto& io, auto& row) {
  io(row.Rank);
  io(row.CharacterMaxLevel);
  io(row.Segment1ShardsReq);
  io(row.Segment2ShardsReq);
  io(row.Segment3ShardsReq);
  io(row.Segment4ShardsReq);
  io(row.Segment5ShardsReq);
  io(row.SegmentRankUpMod);
  io(row.RankUpPowerMod);
};

// Works for both directions because row is const when writing and mutable when reading.
constexpr auto kRarityDetailsFields = [](auto& io, auto& row) {
  io(row.Rarity);
  io(row.MaxRank);
  io(row.LevelPerRank);
  io(row.StartSeedsToUpgrade);
  io(row.PercentSeedsCostStep);
  io(row.SeedsPerLevel);
  io(row.SeedsRankMultiplier);
  io(row.SeedsRankMultiplierFromRank);
  io(row.cardsForMergeRequired);
};

}  // namespace

void CharacterRangUpBinaryCodec::WriteRow(engine::BinaryWriter& writer, const CharacterRangUpData& row) const {
  character_row_fields::Write(writer, row, kRangUpFields);
}

CharacterRangUpData CharacterRangUpBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return character_row_fields::Read<CharacterRangUpData>(reader, kRangUpFields);
}

void DromakRarityDetailsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakRarityDetails& row) const {
  character_row_fields::Write(writer, row, kRarityDetailsFields);
}

DromakRarityDetails DromakRarityDetailsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return character_row_fields::Read<DromakRarityDetails>(reader, kRarityDetailsFields);
}
