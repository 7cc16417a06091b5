#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "content/MapAdditionalArtsBundle.h"
#include "content/MapAssetPackReferenceBundle.h"
#include "engine/di/Installer.h"
#include "engine/scene/Template.h"

// What the remote-content installer is set up with: the two district art assets and the two view
// templates.
struct RemoteAssetsSettings {
  std::shared_ptr<MapAdditionalArtsBundle> mapAdditionalArts;
  std::shared_ptr<MapAssetPackReferenceBundle> mapAssetPacks;
  // Binds the load screen's view (made from its template, eager, kept across scene loads); the view lives
  // above content, so the app hands the binding in. Not set: no view is bound.
  std::function<void(engine::di::Container&)> loadingScreenView;
  std::optional<engine::Template> loadingSpinnerView;

  // The shipped district art assets ("map_additional_arts.json", "map_asset_packs.json" in the content
  // folder) and the spinner's own template; no load-screen view.
  static RemoteAssetsSettings FromContent();
};

// The remote-content services of the app-wide container, one binding each in a fixed order: the views,
// the spinner, the demand loader and unload scheduler, the district art assets, the district content
// settings, the asset manager (eager), the district loaders and the load screen's controller. The content
// system itself comes first; the content route is installed before this installer.
class RemoteAssetsInstaller final : public engine::di::Installer {
 public:
  explicit RemoteAssetsInstaller(RemoteAssetsSettings settings = RemoteAssetsSettings::FromContent())
      : _settings(std::move(settings)) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  RemoteAssetsSettings _settings;
};
