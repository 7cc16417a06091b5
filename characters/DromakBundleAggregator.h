#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/DromakBundleRefs.h"
#include "characters/IDromakBundleAggregator.h"
#include "engine/di/Deps.h"

class IRemoteAssetsManager;
class IDromakTemplatesProvider;

// Skins by id over the skin bundle references, loaded through the remote content manager. The cache only
// grows: each cached skin keeps exactly one hold in the manager for the run (a load that loses the race to
// an equal one gives its hold back). Preloads retry until every wanted skin is present; a skin that the
// content cannot give (no entry, an invalid reference, a key missing from the catalogue) is left out of
// every later preload of the run, with one error. Main thread only.
class DromakBundleAggregator final : public IDromakBundleAggregator {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRemoteAssetsManager>, DromakBundleRefs,
                                  engine::di::Lazy<IDromakTemplatesProvider>>;

  DromakBundleAggregator(engine::di::Lazy<IRemoteAssetsManager> remoteAssetsManager,
                         std::shared_ptr<DromakBundleRefs> bundleRefs,
                         engine::di::Lazy<IDromakTemplatesProvider> dromakTemplatesProvider)
      : _remoteAssetsManager(std::move(remoteAssetsManager)),
        _bundleRefs(std::move(bundleRefs)),
        _dromakTemplatesProvider(std::move(dromakTemplatesProvider)) {}

  // What a preload attempt answers once nothing is missing.
  static const std::shared_ptr<const void>& ReadySentinel();
  // The longest wait between two preload attempts.
  static constexpr float MaxRetryDelaySeconds = 8.0f;

  engine::Task<DromakSORef> GetDromakSkin(std::string skinId) override;
  bool IsSkinAvailable(const std::string& skinId) const override { return _dromakSkinsById.contains(skinId); }
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t dromakId, std::int32_t skinNumber = 0) override;
  const std::vector<std::string>& SkinsPlayerAlreadyNeed() const override;
  engine::Task<> PreloadNeededSkinsAsync() override;
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) override;
  engine::Task<> PreloadHeroSkinAsync(std::int32_t skinNumber) override;
  engine::Task<> PreloadSkinsAsync(std::vector<std::string> skinIds) override;

 private:
  // What one LoadUntilCachedAsync call remembers across its attempts.
  struct LoadState {
    std::set<std::string> lookedUpKeys;
    std::optional<std::string> waitingFor;
  };
  using SkinIdSource = std::function<std::vector<std::string>()>;

  engine::Task<DromakSORef> LoadSingleSkinAsync(std::string skinId);
  std::optional<std::string> ResolveHeroSkinId(std::int32_t skinNumber) const;
  // The entries to load for the wanted skins, in the references' order; excludes what cannot be had.
  std::vector<::DromakBundleRefsData> CollectMissingRefs(const std::vector<std::string>& skinIds);
  void ExcludeFromPreload(const std::string& skinId, const std::string& reason);
  engine::Task<> LoadUntilCachedAsync(SkinIdSource skinIds);
  engine::Task<std::shared_ptr<const void>> LoadAttemptAsync(std::shared_ptr<LoadState> state,
                                                             SkinIdSource skinIds);
  engine::Task<> LoadIntoCacheAsync(::DromakBundleRefsData refData);
  // Caches a loaded asset under the id; gives back the extra hold when the id is cached already.
  DromakSORef Keep(const std::string& skinId, const AssetReference& reference,
                   std::shared_ptr<engine::Object> asset);

  engine::di::Lazy<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<DromakBundleRefs> _bundleRefs;
  engine::di::Lazy<IDromakTemplatesProvider> _dromakTemplatesProvider;
  std::map<std::string, DromakSORef> _dromakSkinsById;
  std::set<std::string> _unloadableSkinIds;
  bool _setupRunning = false;
};
