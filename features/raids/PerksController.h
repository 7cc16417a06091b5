/*
 * Declares the controller for the perks of the current raid. Other code reads the active list,
 * asks for an offer, adds the chosen perk and listens for changes through it. It keeps no copy of
 * the perks: the storage holds the counts and the buff data holds the bonus per stack.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IPerksDataProvider.h"
#include "features/raids/IRaidBuffsDataProvider.h"
#include "features/raids/IRaidStorage.h"

// Keeps the current raid's perks in the raid save. The stack limit is not checked here: the offers never
// hold a perk whose stack has reached it.
class PerksController final : public IPerksController {
 public:
  using Inject = engine::di::Deps<IPerksDataProvider, IRaidStorage, IRaidBuffsDataProvider>;
  using Interfaces = engine::di::Implements<IPerksController>;

  PerksController(std::shared_ptr<IPerksDataProvider> perksData, std::shared_ptr<IRaidStorage> storage,
                  std::shared_ptr<IRaidBuffsDataProvider> buffs);

  engine::Event<>& OnPerksChanged() override { return _onPerksChanged; }
  // Hands on the storage's list, so copy it before calling AddPerk while walking it.
  const std::vector<PerkStack>& GetActivePerks() const override;
  bool HasSelectablePerks() const override;
  bool TryGetSelectablePerks(std::vector<PerkStack>& perks, std::int32_t count) override;
  void AddPerk(const std::string& perkId, std::int32_t count) override;
  void AddPerk(EPerkType type, EPerkRarity rarity, std::int32_t count) override;
  // On false the power is set to 0, whatever it held before.
  bool TryGetPerkPower(EPerkType type, EPerkRarity rarity, float& power) const override;
  bool TryGetPerkPower(EPerkType type, float& power) const override;

 private:
  std::shared_ptr<IPerksDataProvider> _perksData;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidBuffsDataProvider> _buffs;
  engine::Event<> _onPerksChanged;
};
