#pragma once

#include <array>
#include <memory>
#include <optional>

#include "characters/EDromakClass.h"
#include "characters/IDromakTemplatesProvider.h"
#include "engine/di/Deps.h"
#include "fight/GangStrategyRules.h"

// A PvP opponent's team: five distinct unlocked Common or Rare enemies, each draw picking a class-and-
// rarity group first, so small groups are as likely as large ones. None when the pool is too small or a
// saved team no longer resolves.
class PvpMobStrategy final {
 public:
  static constexpr std::size_t TeamSize = 5;
  static constexpr std::array<EDromakClass, 3> AllowedClasses{EDromakClass::Rat, EDromakClass::Fighter,
                                                              EDromakClass::Toughguy};
  static constexpr std::array<ERarity, 2> AllowedRarities{ERarity::Common, ERarity::Rare};

  using Inject = engine::di::Deps<IMobGenerationFacade, IDromakTemplatesProvider>;

  PvpMobStrategy(std::shared_ptr<IMobGenerationFacade> facade, std::shared_ptr<IDromakTemplatesProvider> templates);

  std::optional<MobData> Generate(std::int32_t targetPower);
  std::optional<MobData> GenerateFromInfo(const MobInfo& savedInfo);

 private:
  std::optional<GangEntries> TrySelectDromaks() const;
  MobData Build(const GangEntries& entries, std::int32_t power);

  std::shared_ptr<IMobGenerationFacade> _facade;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
};
