#pragma once

#include <cstdint>
#include <memory>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/fuse/DromakFuseSelection.h"
#include "platform/IShardsEventController.h"
#include "ui/IModalPopupController.h"


// Fusion in shards mode: a character's usable copies are all its own shards, and the result is
// `FuseOutputShards` own shards of a random friendly character of the target rarity. The shards are checked
// before and after the payment question and spent before the dollars; a spend refused part-way gives back
// what this exchange took, and a target rarity without a friendly character takes nothing at all.
class DromakFuseController_Shards final : public DromakFuseSelection {
 public:
  static constexpr const char* LogName = "DromakFuseController_Shards";
  static constexpr std::int32_t FuseOutputShards = 1;

  using Inject = engine::di::Deps<IDromakFuseDataProvider, IShardsController, IRewardController,
                                  engine::di::Lazy<IShardsEventController>,
                                  engine::di::Optional<IUniversalConditionsController>, IDromaksController,
                                  engine::di::Optional<IModalPopupController>, IDromakTemplatesProvider,
                                  IDromaksStorage, engine::di::Lazy<engine::di::Optional<IBoardHud>>>;
  using Interfaces = engine::di::Implements<IDromakFuseController>;

  DromakFuseController_Shards(std::shared_ptr<IDromakFuseDataProvider> data,
                              std::shared_ptr<IShardsController> shards,
                              std::shared_ptr<IRewardController> rewards,
                              engine::di::Lazy<IShardsEventController> shardsEvents,
                              std::shared_ptr<IUniversalConditionsController> conditions,
                              std::shared_ptr<IDromaksController> dromaks,
                              std::shared_ptr<IModalPopupController> modal,
                              std::shared_ptr<IDromakTemplatesProvider> templates,
                              std::shared_ptr<IDromaksStorage> storage,
                              engine::di::Lazy<engine::di::Optional<IBoardHud>> hud);

  // Every own shard is usable.
  std::int32_t GetAvailableCardCount(const DromakCard& card) override;
  engine::Task<> ProcessExchange() override;

 private:
  bool HasEnoughSelectedShards();
  // Spends per character in selection order; on a refusal gives back what was spent and answers false.
  bool SpendSelectedShards(const DromakFuseSelectedCards& selected);
  bool HasFriendlyTemplateOf(ERarity rarity) const;

  std::shared_ptr<IShardsController> _shards;
  std::shared_ptr<IRewardController> _rewards;
  engine::di::Lazy<IShardsEventController> _shardsEvents;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<IDromaksStorage> _storage;
};
