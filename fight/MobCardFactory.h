/*
 * Works in two steps: the public builders settle how the total is shared out, and the private
 * helpers turn each target into a card. The splitter picks the level, rank and segment, and the
 * calculator measures what they are worth, which sets the shares of later members. The templates
 * come in where a card is built from an id alone.
 */
#pragma once

#include <memory>

#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakTemplatesProvider.h"
#include "engine/di/Deps.h"
#include "fight/IMobCardFactory.h"
#include "fight/IMobPowerSplitter.h"

// Builds enemy cards from gang entries and a total power. Draws nothing.
class MobCardFactory final : public IMobCardFactory {
 public:
  using Inject = engine::di::Deps<IDromakTemplatesProvider, IMobPowerSplitter, IDromakPowerCalculator>;
  using Interfaces = engine::di::Implements<IMobCardFactory>;

  MobCardFactory(std::shared_ptr<IDromakTemplatesProvider> templates, std::shared_ptr<IMobPowerSplitter> splitter,
                 std::shared_ptr<IDromakPowerCalculator> powerCalculator);

  std::vector<DromakCard> BuildCardsWithEqualPower(const GangEntries& entries, std::int32_t totalPower) override;
  std::vector<DromakCard> BuildCardsWithAdjustedPower(const GangEntries& entries, std::int32_t totalPower,
                                                      const AdjustPower& adjustPower) override;
  std::optional<DromakCard> BuildEnemyCard(std::int32_t dromakId, std::int32_t targetPower) override;
  MobData BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) override;

 private:
  // The callback receives each member's current share, and the equal split passes it through
  // unchanged. The running remainder is local to the call.
  std::vector<DromakCard> DistributeIterativePower(const GangEntries& entries, std::int32_t totalPower,
                                                   const AdjustPower& target) const;
  // Copies the split as given and marks the card as an enemy; the id is not checked here.
  static DromakCard EnemyCard(std::int32_t dromakId, const MobPowerSplit& split);

  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<IMobPowerSplitter> _splitter;
  std::shared_ptr<IDromakPowerCalculator> _powerCalculator;
};
