#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/IAddressableSettingsDataProvider.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IDistrictContentContext.h"
#include "content/IRemoteAssetsManager.h"
#include "content/MapAssetPackReferenceBundle.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"

// Loads a district's labels in three phases by priority through the asset manager. The Medium phase is
// queued and loaded by one background pump, a label per request with a real-time gap after each, once the
// game allows background loading.
class AddressablesMapLoadController final : public IAddressablesMapLoadController, public engine::IDisposable {
 public:
  static constexpr std::int32_t BackgroundTrickleGapMs = 200;
  static const std::vector<EAddressablePriority> FullLoadPriorities;

  using Inject = engine::di::Deps<IRemoteAssetsManager, engine::di::Lazy<IDistrictContentContext>,
                                  IAddressableSettingsDataProvider, MapAssetPackReferenceBundle>;
  using Interfaces = engine::di::Implements<IAddressablesMapLoadController, engine::IDisposable>;

  AddressablesMapLoadController(std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                engine::di::Lazy<IDistrictContentContext> districts,
                                std::shared_ptr<IAddressableSettingsDataProvider> settings,
                                std::shared_ptr<MapAssetPackReferenceBundle> mapAssetPacks);
  ~AddressablesMapLoadController() override;
  AddressablesMapLoadController(const AddressablesMapLoadController&) = delete;
  AddressablesMapLoadController& operator=(const AddressablesMapLoadController&) = delete;

  engine::Task<> LoadMap(std::int32_t mapId) override;
  engine::Task<> ReleaseAssets(std::int32_t mapId) override;
  engine::Task<> CheckAndLoadMissingsAddressables() override;
  engine::Task<> CheckAndLoadStartAddressables() override;
  bool IsMapLoaded(std::int32_t mapId) const override;
  bool IsMapFullyLoaded(std::int32_t mapId) const override;
  void StartBackgroundLoad() override;
  void Dispose() override {}

  // Whether the background pump is running now.
  bool IsPumpRunning() const { return _pumpRunning; }

 private:
  struct PendingPhase {
    std::int32_t mapId = 0;
    std::vector<std::string> labels;
    EAddressablePriority priority = EAddressablePriority::Low;
  };

  std::vector<std::string> CollectPhase(std::int32_t mapId, EAddressablePriority priority,
                                        bool includeAdditionalAndLocalized, bool onlyMissing) const;
  engine::Task<> LoadByPhases(std::int32_t mapId, bool includeAdditionalAndLocalized, bool raisesOnMapLoaded,
                              bool onlyMissing);
  void SafeInvokePhase(std::int32_t mapId, EAddressablePriority priority);
  void EnqueueOrStartBackgroundPhase(std::int32_t mapId, std::vector<std::string> labels,
                                     EAddressablePriority priority);
  void PumpBackground();
  static engine::Task<> PumpBackgroundAsync(std::shared_ptr<AddressablesMapLoadController*> self);
  engine::Task<> LoadBackgroundPhaseAsync(PendingPhase phase);
  std::int32_t CurrentDistrict() const;
  // Every label of the district's load sets at every priority, and its own priority labels.
  std::vector<std::string> LabelsOfLoadSets(std::int32_t mapId) const;

  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  engine::di::Lazy<IDistrictContentContext> _districts;
  std::shared_ptr<IAddressableSettingsDataProvider> _settings;
  std::shared_ptr<MapAssetPackReferenceBundle> _mapAssetPacks;
  std::vector<PendingPhase> _pendingBackground;
  bool _backgroundStarted = false;
  bool _pumpRunning = false;
  // Cleared when the controller goes, so that a pump still waiting stops touching it.
  std::shared_ptr<AddressablesMapLoadController*> _self = std::make_shared<AddressablesMapLoadController*>(this);
};
