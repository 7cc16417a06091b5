/*
 * Writes rows of the five raid tables into binary snapshots and reads them back. For four of the
 * tables, one list of fields serves both directions, handed to the shared row writer or reader, so
 * the two orders cannot drift apart. The main table goes through two strings written by hand,
 * since its value has no fixed set of fields and travels as JSON text.
 */
#include "features/raids/RaidBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"
#include "engine/serialization/JsonSerializer.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<RaidMainConfigItem>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RaidEventData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RaidDifficultyData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RaidLevelDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<RaidBuffData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kRaidEventFields = [](auto& io, auto& row) {
  // The order of these calls is the row's layout. Moving, adding or dropping one changes writing
  // and reading together, so a row written with the former list no longer lines up with the new
  // one. The same holds for the three lists below.
  io(row.RaidID);
  io(row.ConditionUnlock);
  io(row.Location);
  io(row.RaidTitle);
};

constexpr auto kRaidDifficultyFields = [](auto& io, auto& row) {
  io(row.RaidDifficult);
  io(row.EnemyPowerCoef);
  io(row.RewardsCoef);
  io(row.Condition);
};

constexpr auto kRaidLevelFields = [](auto& io, auto& row) {
  io(row.RaidID);
  io(row.RaidFight);
  io(row.MobsterIDs);
  io(row.BasePower);
  io(row.Rewards);
};

constexpr auto kRaidBuffFields = [](auto& io, auto& row) {
  io(row.BuffID);
  io(row.BuffType);
  io(row.BuffRarity);
  io(row.BonusAmount);
  io(row.TitleLoc);
  io(row.DescLoc);
  io(row.ShortDescLoc);
};

}  // namespace

void RaidMainBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RaidMainConfigItem& row) const {
  writer.WriteString(row.Name);
  // The settings must be the ones ReadRow parses with, or a value might not come back as it was
  // written.
  writer.WriteString(engine::serialization::Serialize(row.Value, ConfigPayloadJsonSettings()));
}

RaidMainConfigItem RaidMainBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  RaidMainConfigItem row;
  row.Name = reader.ReadString();
  // The text is taken from the reader before it is parsed, so even a value that fails to parse
  // leaves the reader at the start of the next row.
  const std::string value = reader.ReadString();
  // A failed parse does not drop the row: it keeps its name and a default-constructed value.
  if (auto read = engine::serialization::Deserialize<engine::Value>(value, ConfigPayloadJsonSettings()))
    row.Value = std::move(*read);
  return row;
}

void RaidEventsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RaidEventData& row) const {
  binary_row_fields::Write(writer, row, kRaidEventFields);
}

RaidEventData RaidEventsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RaidEventData>(reader, kRaidEventFields);
}

void RaidDifficultiesBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RaidDifficultyData& row) const {
  binary_row_fields::Write(writer, row, kRaidDifficultyFields);
}

RaidDifficultyData RaidDifficultiesBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RaidDifficultyData>(reader, kRaidDifficultyFields);
}

void RaidLevelsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RaidLevelDataRaw& row) const {
  binary_row_fields::Write(writer, row, kRaidLevelFields);
}

RaidLevelDataRaw RaidLevelsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RaidLevelDataRaw>(reader, kRaidLevelFields);
}

void RaidBuffsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const RaidBuffData& row) const {
  binary_row_fields::Write(writer, row, kRaidBuffFields);
}

RaidBuffData RaidBuffsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<RaidBuffData>(reader, kRaidBuffFields);
}
