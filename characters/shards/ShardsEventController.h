#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "characters/shards/ShardsRecords.h"
#include "engine/di/Deps.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "platform/IShardsEventController.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The character shards' analytics: every record the shards controller raises, and the drops, rank walls
// and fusions other features report, each as the event named for its kind ("character_rank_up" and the
// others) with the common block, the character, its rarity and rank, the amounts and where they came from.
// A kind without a name sends nothing. The reports work from the start; the shards controller's records
// are heard once the game is ready.
class ShardsEventController final : public AbstractEventController, public IShardsEventController {
 public:
  // The shards controller and the templates are looked up on first use: the shards may be off.
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, engine::di::Lazy<engine::di::Optional<IShardsController>>,
                                  engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>>, IGameLoadState>;
  using Interfaces = engine::di::Implements<IShardsEventController, IInitializable, engine::IDisposable>;

  ShardsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                        engine::di::Lazy<engine::di::Optional<IShardsController>> shards,
                        engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>> templates,
                        std::shared_ptr<IGameLoadState> gameLoadState);
  ~ShardsEventController() override;

  // The event name of a kind, or null for a kind without one.
  static const char* EventNameOf(EShardsAnalyticEvent kind);

  void OnShardsAnalytic(const ShardsAnalyticDetails& details);

  void ReportRankWallHit(std::int32_t dromakId) override;
  void ReportFuzeShardsSpent(std::int32_t dromakId, std::int32_t amount) override;
  void ReportLootboxShardDrop(std::int32_t dromakId, std::int32_t amount, EMechanicDetail mechanic,
                              const std::string& objectId) override;
  void ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                    const std::string& objectId) override;
  void ReportLootboxCharacterDrop(std::int32_t dromakId, EMechanicDetail mechanic, const std::string& objectId) override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  // The rarity of the character's template; Common without one.
  ERarity TemplateRarity(std::int32_t dromakId);
  ShardsAnalyticDetails Record(EShardsAnalyticEvent kind, std::int32_t dromakId, ERarity rarity,
                               std::int32_t amount, EMechanicDetail mechanic, std::string objectName) const;

  engine::di::Lazy<engine::di::Optional<IShardsController>> _shards;
  engine::di::Lazy<engine::di::Optional<IDromakTemplatesProvider>> _templates;
  std::shared_ptr<IShardsController> _subscribedShards;
};
