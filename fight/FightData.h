#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "core/playevents/EFightResult.h"
#include "engine/math/Vector2.h"
#include "fight/MobData.h"
#include "platform/AnalyticsMechanics.h"

// The record with which a fight is opened and closed: the flow that opens a fight fills it, the fight writes
// its outcome into the same object.
struct FightData {
  EFightResult result = EFightResult::None;
  bool didFlee = false;
  ::MobData mobData;
  EMechanicName MechanicName = EMechanicName::Attack;
  // Card ids of the player's fighters; refilled with the allies actually placed.
  std::vector<std::int32_t> SelectedAllies;
  // Card id to the share of its maximum health an ally starts with; an ally without an entry starts full.
  std::map<std::int32_t, float> InitialHealthFactors;
  // Cards this fight alone fields in place of the roster's cards of the same ids (a developer's test
  // fight): they gain no experience and nothing of them is written to the roster or the stored squad.
  std::vector<DromakCard> FightOnlyAllies;
  // The summed power of the allies placed, counted again when they are placed.
  std::int32_t allyPower = 0;
  // The board position of the tile the fight starts from.
  engine::Vector2 tilePosition;
  std::int32_t locationIndex = 0;
  // Dialogue keys shown before the fight and after a win or a loss; empty for none.
  std::string dialogueStart;
  std::string dialogeEndWin;
  std::string dialogeEndLose;

  // The gang's power over the allies' in floating point; 0 without allied power.
  float PowerFactor() const { return PowerFactorOf(mobData.power(), allyPower); }
  static float PowerFactorOf(std::int32_t gangPower, std::int32_t allyPower) {
    return allyPower == 0 ? 0.0f : static_cast<float>(gangPower) / static_cast<float>(allyPower);
  }
};
