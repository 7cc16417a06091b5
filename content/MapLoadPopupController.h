#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/IAddressablesMapLoadController.h"
#include "content/IContentPopups.h"
#include "content/IMapLoadPopupController.h"
#include "content/IRemoteAssetsManager.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "core/ILocalization.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"

// The modal popup with a progress bar while a district's High content downloads: the waiting text until the
// first progress, then the downloaded amounts and the network's code, and the loaded text with a full bar
// once nothing is left to wait for.
class MapLoadPopupController final : public IMapLoadPopupController, public engine::IDisposable {
 public:
  static constexpr const char* TitleLocalizationKey = "PopupInfo/modal.map_load.title";
  static constexpr const char* TitleLocalizationWaitingKey = "PopupInfo/modal.map_load.waiting";
  static constexpr const char* TitleLocalizationLoadedKey = "PopupInfo/modal.map_load.loaded";

  using Inject = engine::di::Deps<engine::di::Lazy<IContentPopups>, engine::di::Lazy<IRemoteAssetsManager>,
                                  ICdnRouteResolver, ILocalization, engine::di::Lazy<IAddressablesMapLoadController>>;
  using Interfaces = engine::di::Implements<IMapLoadPopupController, engine::IDisposable>;

  MapLoadPopupController(engine::di::Lazy<IContentPopups> popups, engine::di::Lazy<IRemoteAssetsManager> remoteAssets,
                         std::shared_ptr<ICdnRouteResolver> routes, std::shared_ptr<ILocalization> localization,
                         engine::di::Lazy<IAddressablesMapLoadController> mapLoad);
  ~MapLoadPopupController() override;
  MapLoadPopupController(const MapLoadPopupController&) = delete;
  MapLoadPopupController& operator=(const MapLoadPopupController&) = delete;

  void Show(std::int32_t mapId) override;
  void Hide() override;
  void Dispose() override;

  // "5.5 / 12.0 MB · Y" for a progress; empty without one.
  std::string Description(const std::optional<OverallProgress>& info) const;

 private:
  static engine::Task<> UpdateProcess(std::shared_ptr<MapLoadPopupController*> self, std::int32_t mapId,
                                      engine::CancellationToken token);
  void Update(const std::optional<OverallProgress>& info);

  engine::di::Lazy<IContentPopups> _popups;
  engine::di::Lazy<IRemoteAssetsManager> _remoteAssets;
  std::shared_ptr<ICdnRouteResolver> _routes;
  std::shared_ptr<ILocalization> _localization;
  engine::di::Lazy<IAddressablesMapLoadController> _mapLoad;
  std::optional<engine::CancellationTokenSource> _cts;
  std::shared_ptr<MapLoadPopupController*> _self = std::make_shared<MapLoadPopupController*>(this);
};
