#pragma once

#include <cstdint>

#include "characters/EDromakClass.h"
#include "config/ERemoteConfigs.h"
#include "core/ERarity.h"
#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// The character rarity rows: curve tables per class and rarity, their globals, and the rows expanded from
// both per level (the expansion belongs to the characters).
namespace RemoteConfigs::Data {

DROMAK_ENUM(EDromakStatsModel, std::int32_t, PowerBudget = 0, HpDpsRatio = 1)

// One row per class and rarity of a curve table (DromakRarityParams, EnemiesRarityParams).
struct DromakRarityCurveData {
  EDromakClass Class = EDromakClass::Rat;
  ERarity Rarity = ERarity::Common;
  std::int32_t Levels = 0;
  double BasePower = 0;
  double Armor = 0;
  double Cooldown = 0;
  double CooldownStep = 0;
  double CooldownEvery = 0;
  double CritChance = 0;
  double CritChanceStep = 0;
  double CritChanceEvery = 0;
  double CritFactor = 0;
  double CritFactorStep = 0;
  double CritFactorEvery = 0;
  double EvadeChance = 0;
  double EvadeStep = 0;
  double EvadeEvery = 0;
  double MissChance = 0;
  std::int32_t StatsFromLevel = 0;
  double BaseDamage = 0;
  double BaseHP = 0;
  double EDPSMod = 0;
  double EHPMod = 0;
  double HpToDps = 0;
  double DamageDivisor = 0;

  DROMAK_RECORD(DromakRarityCurveData, Class, Rarity, Levels, BasePower, Armor, Cooldown, CooldownStep,
                CooldownEvery, CritChance, CritChanceStep, CritChanceEvery, CritFactor, CritFactorStep,
                CritFactorEvery, EvadeChance, EvadeStep, EvadeEvery, MissChance, StatsFromLevel, BaseDamage,
                BaseHP, EDPSMod, EHPMod, HpToDps, DamageDivisor)
};

// One row per curve table (config DromakRarityGlobals).
struct DromakRarityGlobalsData {
  ERemoteConfigs Config = ERemoteConfigs::Misc;
  EDromakStatsModel Model = EDromakStatsModel::PowerBudget;
  double PowerMult = 0;
  double PowerAdd = 0;
  double PowerMod = 0;
  double ExpBase = 0;
  double ExpPower = 0;
  double ExpOffset = 0;
  double ExpLevel2 = 0;
  std::int32_t StepDigits = 0;

  DROMAK_RECORD(DromakRarityGlobalsData, Config, Model, PowerMult, PowerAdd, PowerMod, ExpBase, ExpPower,
                ExpOffset, ExpLevel2, StepDigits)
};

// One expanded row per class, rarity and level; built in memory, never read from a payload.
struct DromakRarityParamsData {
  std::int32_t ID = 0;
  std::int32_t Class = 0;
  std::int32_t Rarity = 0;
  std::int32_t Level = 0;
  std::int32_t StatExpRequired = 0;
  std::int32_t StatDamage = 0;
  std::int32_t StatHP = 0;
  std::int32_t StatArmor = 0;
  std::int32_t StatAttackCooldown = 0;
  float StatAttackCritChance = 0;
  float StatAttackCritFactor = 0;
  float StatMissChance = 0;
  float StatEvadeChance = 0;
  std::int32_t StatEDPS = 0;
  std::int32_t StatPower = 0;

  DROMAK_RECORD(DromakRarityParamsData, ID, Class, Rarity, Level, StatExpRequired, StatDamage, StatHP,
                StatArmor, StatAttackCooldown, StatAttackCritChance, StatAttackCritFactor, StatMissChance,
                StatEvadeChance, StatEDPS, StatPower)
};

}  // namespace RemoteConfigs::Data
