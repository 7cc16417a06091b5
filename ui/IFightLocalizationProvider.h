#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EDromakAbilityType.h"

// The fight texts in the current language, looked up on every call. It stands with the UI kit so that the
// transition screen and the character views below the fights can read them; the fights implement it.
class IFightLocalizationProvider {
 public:
  virtual ~IFightLocalizationProvider() = default;
  virtual std::string NewAreaMessageLocalized() = 0;
  virtual std::string BossfightTitleLocalized() = 0;
  virtual std::string NoExpLocalized() = 0;
  virtual std::string BossfightMessageLocalized() = 0;
  virtual std::string OkLocalized() = 0;
  virtual std::string CancelLocalized() = 0;
  virtual std::string AttackLocalized() = 0;
  virtual std::string TransitionFightWinLocalized() = 0;
  virtual std::string TransitionFightLoseLocalized() = 0;
  virtual std::string BattleFleeKeyLocalized() = 0;
  virtual std::string TransitionFightStartLocalized() = 0;
  // A format whose {0} is a level.
  virtual std::string LevelShortLocalized() = 0;
  virtual std::string ArmorLocalized() = 0;
  // A format whose {0} is the names of the kiosks under attack.
  virtual std::string AttackDescLocalized() = 0;
  virtual std::string GetAreaNameLocalized(std::int32_t areaIndex) = 0;
  // The ability's name, written as an EDromakAbilityType member name.
  virtual std::string GetAbilityNameLocalized(std::string_view ability) = 0;
  virtual std::string GetAbilityNameByTypeLocalized(EDromakAbilityType abilityType) = 0;
};
