#pragma once

#include "fight/IMobGenerationService.h"

// Least form until GangPresetFightSquad exists. Each gang is made for its fight but holds no cards yet.
class MobGenerationService final : public IMobGenerationService {
 public:
  MobData GenerateForAttack() override { return Of(EFightType::Attack); }
  MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override {
    return Of(EFightType::Claim);
  }
  MobData GenerateForDefence() override { return Of(EFightType::Defence); }

 private:
  static MobData Of(EFightType type) {
    MobData gang;
    gang.type = type;
    return gang;
  }
};
