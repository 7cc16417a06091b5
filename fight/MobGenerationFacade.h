/*
 * Joins character picking and card building behind one object, so a caller needs a single
 * dependency. The results chain: picked entries and a total power make cards, and the cards with a
 * name key make a gang. Each method hands its arguments to one of the two shared services and
 * returns the answer unchanged. No step calls the next, so the order is the caller's to keep.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/di/Deps.h"
#include "fight/IMobGenerationFacade.h"

// Forwards to the character provider and the card factory.
class MobGenerationFacade final : public IMobGenerationFacade {
 public:
  using Inject = engine::di::Deps<IMobDromakProvider, IMobCardFactory>;
  using Interfaces = engine::di::Implements<IMobGenerationFacade>;

  // Both services are required, since the forwards call straight through them.
  MobGenerationFacade(std::shared_ptr<IMobDromakProvider> dromaks, std::shared_ptr<IMobCardFactory> cards)
      : _dromaks(std::move(dromaks)), _cards(std::move(cards)) {}

  GangEntries GetDromaksFromPresets(const std::vector<std::string>& presetIds) override {
    return _dromaks->GetDromaksFromPresets(presetIds);
  }
  GangEntries ResolveDromaks(const MobInfo& info) override { return _dromaks->ResolveDromaks(info); }
  GangEntries SelectRandomAvailableDromaks(std::int32_t count) override {
    return _dromaks->SelectRandomAvailableDromaks(count);
  }
  std::int32_t GetRandomMobCount() override { return _dromaks->GetRandomMobCount(); }
  std::string GetRandomBotNameKey(std::int32_t dromakId) override { return _dromaks->GetRandomBotNameKey(dromakId); }
  std::vector<DromakCard> BuildCardsWithEqualPower(const GangEntries& entries, std::int32_t totalPower) override {
    return _cards->BuildCardsWithEqualPower(entries, totalPower);
  }
  std::vector<DromakCard> BuildCardsWithAdjustedPower(const GangEntries& entries, std::int32_t totalPower,
                                                      const IMobCardFactory::AdjustPower& adjustPower) override {
    return _cards->BuildCardsWithAdjustedPower(entries, totalPower, adjustPower);
  }
  std::optional<DromakCard> BuildEnemyCard(std::int32_t dromakId, std::int32_t targetPower) override {
    return _cards->BuildEnemyCard(dromakId, targetPower);
  }
  MobData BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) override {
    // The cards and the key arrive by value and are moved on, so this extra layer does not copy
    // the gang again.
    return _cards->BuildMobData(std::move(mobsters), type, std::move(nameKey));
  }

 private:
  std::shared_ptr<IMobDromakProvider> _dromaks;
  std::shared_ptr<IMobCardFactory> _cards;
};
