#pragma once

#include <memory>

#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakTemplatesProvider.h"
#include "engine/di/Deps.h"

class StatContainerBase;

// The rank-adjusted stats. Cards reach it through Instance, the calculator built last (the cards installer
// builds it with the container), so every power read skips the container.
class DromakPowerCalculator final : public IDromakPowerCalculator {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakTemplatesProvider>, ICharacterRankUpProvider,
                                  engine::di::Optional<IDromakShardsActiveMarker>>;

  DromakPowerCalculator(engine::di::Lazy<IDromakTemplatesProvider> templatesProvider,
                        std::shared_ptr<ICharacterRankUpProvider> rankUpProvider,
                        std::shared_ptr<IDromakShardsActiveMarker> shardsActive);
  ~DromakPowerCalculator() override;

  // The calculator constructed last; null before one exists and after it is gone.
  static DromakPowerCalculator* Instance() { return instance_; }

  bool IsRankAffected(EStatType type) const override;
  std::int32_t CalculateStat(const DromakCard& card, EStatType type) const override;
  std::int32_t CalculatePower(const DromakCard& card) const override;
  std::int32_t CalculatePower(std::int32_t dromakId, std::int32_t level, std::int32_t rank,
                              std::int32_t rankSegment) const override;
  std::int32_t CalculateStatAfterNextRankStep(const DromakCard& card, EStatType type) const override;

  // The rank multiplier of a position: 0 in merge mode or without rank-up rows.
  float RankMultiplier(std::int32_t rank, std::int32_t rankSegment) const;

 private:
  std::int32_t StatAt(const StatContainerBase* curve, std::int32_t level, std::int32_t rank,
                      std::int32_t rankSegment) const;

  static DromakPowerCalculator* instance_;

  engine::di::Lazy<IDromakTemplatesProvider> templatesProvider;
  std::shared_ptr<ICharacterRankUpProvider> rankUpProvider;
  std::shared_ptr<IDromakShardsActiveMarker> shardsActive;
};
