/*
 * Gives callers one entry point for enemy gangs and forwards each request to the strategy that
 * owns that fight type. Bossfight and PvP have two ways in: a fresh generation, and a rebuild from
 * a saved lineup. The service adds no logic and changes no arguments, so rules about lineup or
 * power belong in the strategies.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "fight/AttackMobStrategy.h"
#include "fight/BossfightMobStrategy.h"
#include "fight/ClaimMobStrategy.h"
#include "fight/DefenceMobStrategy.h"
#include "fight/IMobGenerationService.h"
#include "fight/PvpMobStrategy.h"
#include "fight/RaidMobStrategy.h"

// Routes each fight type's gang to its strategy.
class MobGenerationService final : public IMobGenerationService {
 public:
  using Inject = engine::di::Deps<AttackMobStrategy, DefenceMobStrategy, BossfightMobStrategy, ClaimMobStrategy,
                                  RaidMobStrategy, PvpMobStrategy>;
  using Interfaces = engine::di::Implements<IMobGenerationService>;

  // The pointers are moved into the fields and later dereferenced without a check, so each
  // strategy must be non-null.
  MobGenerationService(std::shared_ptr<AttackMobStrategy> attack, std::shared_ptr<DefenceMobStrategy> defence,
                       std::shared_ptr<BossfightMobStrategy> bossfight, std::shared_ptr<ClaimMobStrategy> claim,
                       std::shared_ptr<RaidMobStrategy> raid, std::shared_ptr<PvpMobStrategy> pvp)
      : _attack(std::move(attack)),
        _defence(std::move(defence)),
        _bossfight(std::move(bossfight)),
        _claim(std::move(claim)),
        _raid(std::move(raid)),
        _pvp(std::move(pvp)) {}

  MobData GenerateForAttack() override { return _attack->Generate(); }
  MobData GenerateForDefence() override { return _defence->Generate(); }
  MobData GenerateForBossfight(const std::vector<std::string>& presetIds) override {
    return _bossfight->Generate(presetIds);
  }
  // Goes to the same strategy object as the fresh bossfight, so both paths share whatever that
  // object holds.
  MobData GenerateForBossfightFromInfo(const MobInfo& savedInfo) override {
    return _bossfight->GenerateFromInfo(savedInfo);
  }
  MobData GenerateForClaim(const std::vector<std::string>& presetIds, std::string_view kioskId) override {
    return _claim->Generate(presetIds, kioskId);
  }
  // The caller sets the power here; the bossfight and claim calls pass none.
  MobData GenerateForRaid(const std::vector<std::string>& presetIds, std::int32_t power) override {
    return _raid->Generate(presetIds, power);
  }
  // Returns nullopt when fewer than five distinct enemies are available, so callers must check
  // before starting a fight.
  std::optional<MobData> GenerateForPvp(std::int32_t targetPower) override { return _pvp->Generate(targetPower); }
  // Returns nullopt when none of the saved cards resolves to a known template.
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo& savedInfo) override {
    return _pvp->GenerateFromInfo(savedInfo);
  }

 private:
  std::shared_ptr<AttackMobStrategy> _attack;
  std::shared_ptr<DefenceMobStrategy> _defence;
  std::shared_ptr<BossfightMobStrategy> _bossfight;
  std::shared_ptr<ClaimMobStrategy> _claim;
  std::shared_ptr<RaidMobStrategy> _raid;
  std::shared_ptr<PvpMobStrategy> _pvp;
};
