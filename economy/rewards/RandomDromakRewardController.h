#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "board/IHeroController.h"
#include "characters/DromakCard.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "economy/rewards/IRandomDromakRewardController.h"
#include "engine/di/Deps.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"

// Random characters of one rarity among the friendly templates available now. Draws may repeat a
// character; the gift-for-purchase character is never drawn while it is still to be won.
class RandomDromakRewardController final : public IRandomDromakRewardController {
 public:
  // A template id that is never drawn.
  static constexpr std::int32_t ExcludedId = -100;

  using Inject = engine::di::Deps<
      engine::di::Lazy<IDromakTemplatesProvider>, engine::di::Lazy<IGiftForPurchaseEventDataProvider>,
      engine::di::Lazy<IGiftForPurchaseEventStorage>, engine::di::Lazy<IDromaksStorage>, IHeroController>;
  using Interfaces = engine::di::Implements<IRandomDromakRewardController>;

  RandomDromakRewardController(engine::di::Lazy<IDromakTemplatesProvider> templates,
                               engine::di::Lazy<IGiftForPurchaseEventDataProvider> giftData,
                               engine::di::Lazy<IGiftForPurchaseEventStorage> giftStorage,
                               engine::di::Lazy<IDromaksStorage> dromaksStorage,
                               std::shared_ptr<IHeroController> heroController);

  std::optional<RewardContainerList> Grant(const RewardContainer& rewardData) override;

 private:
  std::optional<DromakCard> GenerateRandomDromak(ERarity rarity);
  // The gift-for-purchase character while the event runs, its gift is unclaimed and it is not owned.
  std::optional<std::int32_t> BlockedCharacter();

  engine::di::Lazy<IDromakTemplatesProvider> _templates;
  engine::di::Lazy<IGiftForPurchaseEventDataProvider> _giftData;
  engine::di::Lazy<IGiftForPurchaseEventStorage> _giftStorage;
  engine::di::Lazy<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IHeroController> _heroController;
};

// Shards of one random character of a rarity among the friendly templates available now.
class RandomDromakShardsRewardController final : public IRandomDromakShardsRewardController {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDromakTemplatesProvider>>;
  using Interfaces = engine::di::Implements<IRandomDromakShardsRewardController>;

  explicit RandomDromakShardsRewardController(engine::di::Lazy<IDromakTemplatesProvider> templates)
      : _templates(std::move(templates)) {}

  std::optional<RewardContainerList> Grant(const RewardContainer& rewardData) override;

 private:
  engine::di::Lazy<IDromakTemplatesProvider> _templates;
};
