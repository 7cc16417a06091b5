/*
 * Writes and reads the two kinds of rarity config rows in binary form. Each row type has one field
 * list, and both WriteRow and ReadRow pass that same list to the shared helpers, so the two
 * directions cannot drift apart.
 */
#include "characters/DromakRarityBinaryCodecs.h"

#include "characters/CharacterRowFields.h"
#include "config/ConfigRowType.h"

using RemoteConfigs::Data::DromakRarityCurveData;
using RemoteConfigs::Data::DromakRarityGlobalsData;

DROMAK_CONFIG_ROW_TYPE(std::vector<DromakRarityCurveData>);
DROMAK_CONFIG_ROW_TYPE(std::vector<DromakRarityGlobalsData>);

namespace {

// The order of these calls is the order in which the fields pass through io, for writing and
// reading alike. Moving, adding or removing a line changes the layout, so rows stored under the
// old list no longer match.
constexpr auto kCurveFields = [](auto& io, auto& row) {
  io(row.Class);
  io(row.Rarity);
  io(row.Levels);
  io(row.BasePower);
  io(row.Armor);
  io(row.Cooldown);
  io(row.CooldownStep);
  io(row.CooldownEvery);
  io(row.CritChance);
  io(row.CritChanceStep);
  io(row.CritChanceEvery);
  io(row.CritFactor);
  io(row.CritFactorStep);
  io(row.CritFactorEvery);
  io(row.EvadeChance);
  io(row.EvadeStep);
  io(row.EvadeEvery);
  io(row.MissChance);
  io(row.StatsFromLevel);
  io(row.BaseDamage);
  io(row.BaseHP);
  io(row.EDPSMod);
  io(row.EHPMod);
  io(row.HpToDps);
  io(row.DamageDivisor);
};

// A field added to the struct has to be added here as well, or the snapshot will not carry it.
constexpr auto kGlobalsFields = [](auto& io, auto& row) {
  io(row.Config);
  io(row.Model);
  io(row.PowerMult);
  io(row.PowerAdd);
  io(row.PowerMod);
  io(row.ExpBase);
  io(row.ExpPower);
  io(row.ExpOffset);
  io(row.ExpLevel2);
  io(row.StepDigits);
};

}  // namespace

void DromakRarityCurveBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakRarityCurveData& row) const {
  character_row_fields::Write(writer, row, kCurveFields);
}

DromakRarityCurveData DromakRarityCurveBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return character_row_fields::Read<DromakRarityCurveData>(reader, kCurveFields);
}

void DromakRarityGlobalsBinaryCodec::WriteRow(engine::BinaryWriter& writer, const DromakRarityGlobalsData& row) const {
  character_row_fields::Write(writer, row, kGlobalsFields);
}

DromakRarityGlobalsData DromakRarityGlobalsBinaryCodec::ReadRow(engine::BinaryReader& reader) const {
  return character_row_fields::Read<DromakRarityGlobalsData>(reader, kGlobalsFields);
}
