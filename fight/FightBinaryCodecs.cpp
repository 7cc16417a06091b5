/*
 * Gives each fight table codec its per-row step for the binary snapshot. One field list per table
 * is handed to both binary_row_fields::Write and binary_row_fields::Read, so the two directions
 * visit the fields in the same order. A field absent from its list is neither stored nor restored,
 * and moving one changes the layout that earlier snapshots were written in.
 */
#include "fight/FightBinaryCodecs.h"

#include "config/BinaryRowFields.h"
#include "config/ConfigRowType.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<Fight::Data::FightData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<FightingExperienceData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<GangPresetDataRaw>);
DROMAK_CONFIG_ROW_TYPE(std::vector<MapGangPowerData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<BossRowData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakAbilityData>);

namespace {

// The fields in snapshot order; `row` is const when writing.
constexpr auto kFightFields = [](auto& io, auto& row) {
  // Each Min field stands right before its Max. If such a pair shares a type, swapping it would
  // still round-trip within one build, but a snapshot written before the swap would come back with
  // the two bounds exchanged.
  io(row.Id);
  io(row.MapId);
  io(row.Type);
  io(row.DeltaPowerUp);
  io(row.MinPowerUp);
  io(row.MaxPowerUp);
  io(row.PowerDown);
  io(row.MaxPowerDown);
  io(row.MinLaps);
  io(row.MaxLaps);
  io(row.MaxMobsOnBoard);
  io(row.MobsQtyPerLap);
  io(row.MinLootFactor);
  io(row.MaxLootFactor);
  io(row.MinRewardFactor);
  io(row.MaxRewardFactor);
  io(row.MinDmgFactor);
  io(row.MaxDmgFactor);
  io(row.MinHpFactor);
  io(row.MaxHpFactor);
};

constexpr auto kFightExpFields = [](auto& io, auto& row) {
  io(row.HeroLevel);
  io(row.Exp);
  io(row.LossFactor);
};

constexpr auto kGangPresetFields = [](auto& io, auto& row) {
  io(row.GangId);
  io(row.Rarities);
  io(row.Classes);
  io(row.IdOverrides);
};

constexpr auto kMapGangPowerFields = [](auto& io, auto& row) {
  io(row.MapId);
  io(row.MinPower);
  io(row.MaxPower);
  io(row.BossMaxPower);
};

constexpr auto kBossFields = [](auto& io, auto& row) {
  io(row.mapID);
  io(row.mobPresetId);
  io(row.powerFactor);
  io(row.bossPowerFactor);
  io(row.dialogueStart);
  io(row.dialogueEndWin);
  io(row.dialogueEndLose);
};

constexpr auto kDromakAbilityFields = [](auto& io, auto& row) {
  // ID is stored as text, not as an enum number; DromakAbilitiesDataProvider::InitializeConfig
  // turns it into a type later. Renaming an EDromakAbilityType member therefore leaves older rows
  // unmatched, while renumbering one does not.
  io(row.ID);
  io(row.Value1);
  io(row.Value2);
  io(row.Value3);
};

}  // namespace

void FightBinaryCodec::WriteRow(engine::BinaryWriter& writer, const Fight::Data::FightData& row) const {
  // The row is const here, so the generic list is instantiated for a const row and can only read
  // its members.
  binary_row_fields::Write(writer, row, kFightFields);
}

Fight::Data::FightData FightBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  // The same list now runs over a row being filled, so every listed member has to be one the
  // reader can assign.
  return binary_row_fields::Read<Fight::Data::FightData>(reader, kFightFields);
}

void FightExpBinaryCodec::WriteRow(engine::BinaryWriter& writer, const FightingExperienceData& row) const {
  binary_row_fields::Write(writer, row, kFightExpFields);
}

FightingExperienceData FightExpBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<FightingExperienceData>(reader, kFightExpFields);
}

void GangPresetBinaryCodec::WriteRow(engine::BinaryWriter& writer, const GangPresetDataRaw& row) const {
  binary_row_fields::Write(writer, row, kGangPresetFields);
}

GangPresetDataRaw GangPresetBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<GangPresetDataRaw>(reader, kGangPresetFields);
}

void MapGangPowerBinaryCodec::WriteRow(engine::BinaryWriter& writer, const MapGangPowerData& row) const {
  binary_row_fields::Write(writer, row, kMapGangPowerFields);
}

MapGangPowerData MapGangPowerBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<MapGangPowerData>(reader, kMapGangPowerFields);
}

void BossBinaryCodec::WriteRow(engine::BinaryWriter& writer, const BossRowData& row) const {
  binary_row_fields::Write(writer, row, kBossFields);
}

BossRowData BossBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<BossRowData>(reader, kBossFields);
}

void DromakAbilityBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakAbilityData& row) const {
  binary_row_fields::Write(writer, row, kDromakAbilityFields);
}

DromakAbilityData DromakAbilityBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return binary_row_fields::Read<DromakAbilityData>(reader, kDromakAbilityFields);
}
