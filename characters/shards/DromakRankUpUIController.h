#pragma once

#include <array>
#include <functional>
#include <memory>

#include "characters/DromakCard.h"
#include "characters/IShardsController.h"
#include "characters/shards/IDromakRankUpUIController.h"
#include "characters/shards/RankUpViewData.h"
#include "core/playevents/EStatType.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

class IDromakCardPortraitProvider;
class IDromaksStorage;
class IDromakPowerCalculator;
class IShardsEventController;
class IStatIconProvider;
class IStatsLocalizationProvider;
namespace engine {
class Sprite;
}

// Drives the rank-up panel: shows the card's progress and stats, redraws on every shard change while it is
// open, and buys a step only from own shards (universal shards go through the exchange panel first).
class DromakRankUpUIController final : public IDromakRankUpUIController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IShardsController, IDromakPowerCalculator, IDromakCardPortraitProvider,
                                  IStatIconProvider, IShardsEventController, IStatsLocalizationProvider,
                                  IDromaksStorage>;
  using Interfaces = engine::di::Implements<IDromakRankUpUIController, engine::IDisposable>;

  // Stats of a template that the panel never lists.
  static constexpr std::array<EStatType, 6> HiddenStats = {EStatType::None,        EStatType::ExpRequired,
                                                           EStatType::MoveSpeed,   EStatType::Damage,
                                                           EStatType::AttackRange, EStatType::Power};

  DromakRankUpUIController(std::shared_ptr<IShardsController> shards,
                           std::shared_ptr<IDromakPowerCalculator> powerCalculator,
                           std::shared_ptr<IDromakCardPortraitProvider> portraits,
                           std::shared_ptr<IStatIconProvider> statIcons,
                           std::shared_ptr<IShardsEventController> shardsEvents,
                           std::shared_ptr<IStatsLocalizationProvider> statsLocalization,
                           std::shared_ptr<IDromaksStorage> storage);
  ~DromakRankUpUIController() override;

  void Bind(engine::Ref<DromakRankUpView> view, std::function<void()> onShopRequested,
            std::function<void()> onExchangeRequested,
            std::function<void(const RankUpResultData&, const DromakRankProgress&)> onRankUpgraded) override;
  void Show(const DromakCard& card) override;
  void Hide() override;
  void Dispose() override { Unbind(); }

  RankUpViewData BuildData() const;

 private:
  engine::Task<> LoadPortraitAndShow(std::int32_t id);
  std::vector<StatItemViewData> BuildStats(const DromakCard& card) const;
  DromakCard CurrentCard() const;
  void Listen();
  void StopListening();
  void Redraw();
  void Upgrade();
  void Unbind();

  std::shared_ptr<IShardsController> _shards;
  std::shared_ptr<IDromakPowerCalculator> _powerCalculator;
  std::shared_ptr<IDromakCardPortraitProvider> _portraits;
  std::shared_ptr<IStatIconProvider> _statIcons;
  std::shared_ptr<IShardsEventController> _shardsEvents;
  std::shared_ptr<IStatsLocalizationProvider> _statsLocalization;
  // Rank steps change the stored card; the panel reads it there, falling back to the card it was shown.
  std::shared_ptr<IDromaksStorage> _storage;

  engine::Ref<DromakRankUpView> _view;
  bool _hasCard = false;
  DromakCard _card;
  std::shared_ptr<engine::Sprite> _portrait;
  std::function<void()> _onShopRequested;
  std::function<void()> _onExchangeRequested;
  std::function<void(const RankUpResultData&, const DromakRankProgress&)> _onRankUpgraded;
  engine::SubscriptionToken _upgradeClick = 0, _exchangeClick = 0, _closeClick = 0;
  engine::SubscriptionToken _dromakShardsChanged = 0, _universalShardsChanged = 0, _rankUpgraded = 0,
                            _segmentUpgraded = 0;
  // Tells a portrait load that outlived the controller not to touch it.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
