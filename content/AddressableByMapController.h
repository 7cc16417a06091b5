/*
 * Declares a controller with a life in three steps: Initialize starts a background wait, map
 * changes then drive the releases, and Dispose ends the subscription. The localization methods do
 * not depend on that wait, as they ask the district context for its index on each call instead of
 * using the stored one. Copying is disabled because the shared cell and the event handler hold the
 * address of this one object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/IAddressableByMapController.h"
#include "content/IAddressableSettingsDataProvider.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IDistrictContentContext.h"
#include "content/IRemoteAssetsManager.h"
#include "content/IResourceLocalizationController.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Once the game is ready, releases the previous district's content after each change of district and then
// purges unused assets; answers whether a language's localized content of the current district is loaded.
class AddressableByMapController final : public IAddressableByMapController,
                                         public IResourceLocalizationController,
                                         public IInitializable,
                                         public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IAddressablesMapLoadController, IAddressableSettingsDataProvider,
                                  IRemoteAssetsManager, engine::di::Lazy<IDistrictContentContext>>;
  using Interfaces = engine::di::Implements<IAddressableByMapController, IResourceLocalizationController,
                                            IInitializable, engine::IDisposable>;

  AddressableByMapController(std::shared_ptr<IAddressablesMapLoadController> mapLoad,
                             std::shared_ptr<IAddressableSettingsDataProvider> settings,
                             std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                             engine::di::Lazy<IDistrictContentContext> districts);
  ~AddressableByMapController() override;
  AddressableByMapController(const AddressableByMapController&) = delete;
  AddressableByMapController& operator=(const AddressableByMapController&) = delete;

  // Returns without waiting for the game; map changes are not heard until the background wait has
  // ended.
  void Initialize() override;
  void Dispose() override;

  engine::Task<bool> IsResourceLocalizationReady(std::string languageCode) override;
  engine::Task<> LoadResourceLocalization(std::string languageCode) override;

  // -1 until the game was seen ready.
  std::int32_t CurrentMapId() const { return _currentMapId; }

 private:
  // Takes the cell instead of `this`, so it can check after each wait whether the controller still
  // exists.
  static engine::Task<> DelayedSetUpAsync(std::shared_ptr<AddressableByMapController*> self);
  // Takes shared owners by value, which keeps both services alive until the purge has run.
  static engine::Task<> ReleaseThenPurgeAsync(std::shared_ptr<IAddressablesMapLoadController> mapLoad,
                                              std::shared_ptr<IDistrictContentContext> districts,
                                              std::int32_t previous);
  void OnMapChanged();

  std::shared_ptr<IAddressablesMapLoadController> _mapLoad;
  std::shared_ptr<IAddressableSettingsDataProvider> _settings;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  engine::di::Lazy<IDistrictContentContext> _districts;
  // The last district seen; at a change it tells which district to release.
  std::int32_t _currentMapId = -1;
  // Not owned. Null before the set-up ends, after Dispose, or when the context offers no event;
  // Dispose compares it with the context's present event before using it.
  engine::Event<>* _subscribed = nullptr;
  // Has a meaning only while _subscribed is set.
  engine::SubscriptionToken _subscription = 0;
  // The cell outlives the controller for as long as a waiting set-up holds it; the destructor sets
  // its content to null.
  std::shared_ptr<AddressableByMapController*> _self = std::make_shared<AddressableByMapController*>(this);
};
