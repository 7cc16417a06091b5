#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/DromakSO.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"

struct DromakCard;
class DromakAbilitySO;
class IHeroDromakSource;

// A component of the game root: it collects the hero's character assets, follows the hero's chosen
// character, hands each fighter its fight abilities and measures the player's gang (the five most
// powerful cards) for enemy generation, the boss and the HUD. Main thread only.
class DromakManager final : public engine::Component {
 public:
  // Cards counted by the gang measures.
  static constexpr std::size_t GangMeasureCount = 5;

  // Set when Init starts.
  static inline engine::Ref<DromakManager> inst;

  // Every fight ability asset, matched by type.
  std::vector<std::shared_ptr<DromakAbilitySO>> abilitiesSO;
  // Raised with each computed maximum player eDPS.
  engine::Event<std::int32_t> MaxPlayerEDPSCalculated;
  // The hero skin numbers whose assets are collected, in order.
  std::vector<std::int32_t> HeroDromakSkins{0, 1, 2};

  // Collects the hero assets one skin after another and follows the hero's character; run by the
  // game's load stage and again after a cloud profile was applied.
  engine::Task<> Init();

  // The fight abilities the card's template unlocks at the card's level, in the template's order: the
  // first asset of each type, a type without an asset skipped. Empty for a null card or one without a
  // template.
  std::vector<std::shared_ptr<DromakAbilitySO>> GetDromakAbilities(const DromakCard* card) const;
  // The sum of power of the five most powerful owned cards (a stable order: the earlier card wins a tie);
  // 0 for an empty roster.
  static std::int32_t GetMaxPlayerPower();
  // The sum of eDPS of those same five cards, raised on MaxPlayerEDPSCalculated.
  std::int32_t GetMaxPlayerEDPS();
  // The sum of eDPS of the saved gang preset's cards, a missing card counting 0.
  static std::int32_t GetGangEDPS();
  // Switches the hero's character asset to the skin number's and sets the hero token up again; a skin
  // number outside HeroDromakSOs is logged and keeps the previous asset.
  void ChangeHeroDromak(std::int32_t skinNumber);

  const DromakSORef& CurrentHeroDromakSO() const { return _currentHeroDromakSO; }
  const std::vector<DromakSORef>& HeroDromakSOs() const { return _heroDromakSOs; }

  // The measures over a given roster, which the static ones apply to the owned cards.
  static std::int32_t MaxPower(const std::vector<DromakCard>& cards);
  static std::int32_t MaxEDPS(const std::vector<DromakCard>& cards);

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  DromakSORef _currentHeroDromakSO;
  std::vector<DromakSORef> _heroDromakSOs;
  std::shared_ptr<IHeroDromakSource> _heroSource;
  std::uint64_t _heroChangedToken = 0;
};
