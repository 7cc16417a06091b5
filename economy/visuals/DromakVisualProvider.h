/*
 * Declares the provider that serves character art from one shared instance state: two caches keyed
 * by character id and two icon sets loaded on demand. Public loads go through the private helpers
 * and fill the caches as a side effect, so prewarming is an ordinary load whose result is dropped.
 * The preload methods leave these caches alone and only pass work to the skin aggregator.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakVisualDataBundle.h"
#include "content/AssetReference.h"
#include "economy/visuals/AbstractDromakIconBundle.h"
#include "economy/visuals/BundleLoad.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/di/Deps.h"

// Forward declarations are enough here, since these services are held only through lazy handles
// and shared pointers.
class ILocalization;
class IDromakBundleAggregator;
class IDromakTemplatesProvider;
class IDromakLocalizationProvider;
class IHeroStorage;
class IDromaksStorage;

// Character visuals over the skin aggregator and the two icon sets. Card visuals with a portrait and skin
// assets are cached by character id (ids 0 and above; the hero's are made anew each time); the icon sets
// load as the other visual bundles do.
class DromakVisualProvider final : public IDromakVisualProvider {
 public:
  // Both storages may be null: the hero then counts as absent and no allied cards are prewarmed.
  DromakVisualProvider(engine::di::Lazy<ILocalization> localizationProvider,
                       engine::di::Lazy<IDromakBundleAggregator> dromakBundleAggregator,
                       engine::di::Lazy<IDromakTemplatesProvider> dromakTemplatesProvider,
                       engine::di::Lazy<IDromakLocalizationProvider> dromakLocalizationProvider,
                       AssetReference dromakVisualDataBundleReference,
                       AssetReference abstractDromakIconBundleReference,
                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                       std::shared_ptr<IHeroStorage> heroStorage,
                       std::shared_ptr<IDromaksStorage> dromaksStorage,
                       std::shared_ptr<const ItemVisualBundles> bundles);

  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity rarity) override;
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer> rarity) override;
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(
      std::shared_ptr<const RewardContainer> rewardData) override;
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) override;
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override;
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override;
  // Returns the skin asset itself, without the drawing request that the concrete visuals wrap
  // around a portrait.
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) override;
  engine::Task<DromakSORef> GetDromakVisualData(const std::string& skinId) override;
  engine::Task<DromakSORef> GetHeroSO(std::int32_t skinNumber) override;
  engine::Task<SpriteRef> GetCharacterSprite(std::string name) override;
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard> mobsters) override;
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData> mobData) override;
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override;
  engine::Task<> PreloadNeededSkinsAsync() override;
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>> cards) override;

 private:
  // Portrait only: the hero's for negative ids, null when the art is not found.
  engine::Task<SpriteRef> GetDromakSprites(std::int32_t id);
  // These two run a load just for its cache entry; a failed load stores nothing.
  engine::Task<> LoadVisualAsync(std::int32_t id);
  engine::Task<> LoadVisualDataAsync(std::int32_t id);
  std::int32_t HeroCharacter() const;

  // Lazy services are resolved through Value() at the point of use, not in the constructor.
  engine::di::Lazy<ILocalization> _localizationProvider;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  engine::di::Lazy<IDromakBundleAggregator> _dromakBundleAggregator;
  engine::di::Lazy<IDromakTemplatesProvider> _dromakTemplatesProvider;
  engine::di::Lazy<IDromakLocalizationProvider> _dromakLocalizationProvider;
  BundleLoad<DromakVisualDataBundle> _dromakVisualDataBundle;
  BundleLoad<AbstractDromakIconBundle> _abstractDromakIconBundle;
  // Holds ids from 0 up, and only visuals that have a portrait. Nothing removes entries, so they
  // last as long as the provider.
  std::map<std::int32_t, DromakVisualRef> _concreteDromakVisualCache;
  // Holds ids from 0 up, and only skins that were found, so a null here never hides a later
  // successful load.
  std::map<std::int32_t, DromakSORef> _dromakVisualDataCache;
};
