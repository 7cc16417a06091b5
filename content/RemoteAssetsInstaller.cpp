#include "content/RemoteAssetsInstaller.h"

#include "content/AddressableByMapController.h"
#include "content/AddressableSettingsBinaryCodec.h"
#include "content/AddressableSettingsDataProvider.h"
#include "content/AddressablesMapLoadController.h"
#include "content/ContentSystem.h"
#include "content/DemandLoader.h"
#include "content/FeatureUnloadScheduler.h"
#include "content/LoadingSpinner.h"
#include "content/LoadingSpinnerView.h"
#include "content/LoadscreenController.h"
#include "content/MapLoadPopupController.h"
#include "content/MapVisualProvider.h"
#include "content/RemoteAssetsManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "sdk/http/Http.h"

RemoteAssetsSettings RemoteAssetsSettings::FromContent() {
  RemoteAssetsSettings settings;
  const std::string content = engine::Application::AppDataPath() + "/content/";
  settings.mapAdditionalArts = MapAdditionalArtsBundle::Load(content + "map_additional_arts.json");
  settings.mapAssetPacks = MapAssetPackReferenceBundle::Load(content + "map_asset_packs.json");
  settings.loadingSpinnerView = LoadingSpinnerView::MakeTemplate();
  return settings;
}

void RemoteAssetsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<ContentSystem>().AsSingle();

  // A missing callback is logged and does not stop the installation; calling an empty
  // std::function would throw and lose every binding below.
  if (_settings.loadingScreenView)
    _settings.loadingScreenView(container);
  else
    engine::Log::Error("RemoteAssetsInstaller: LoadingScreenView prefab is not assigned.");

  // The lambda captures its own copy of the template, so it does not depend on the installer still
  // existing when the container calls it.
  container.Bind<ILoadingSpinnerView>()
      .FromMethod([tmpl = _settings.loadingSpinnerView]() -> std::shared_ptr<ILoadingSpinnerView> {
        LoadingSpinnerView* view = nullptr;
        if (tmpl) {
          engine::GameObject& object = engine::Instantiate(*tmpl);
          // The container keeps this one view for good, so its object must survive scene changes
          // or the pointer handed out below would dangle.
          engine::Object::DontDestroyOnLoad(object);
          view = object.GetComponent<LoadingSpinnerView>();
        }
        // Reached both when there is no template and when the instance made from it carries no
        // LoadingSpinnerView.
        if (!view) {
          engine::Log::Warning(
              "RemoteAssetsInstaller: LoadingSpinnerView prefab not assigned — using invisible stub overlay.");
          engine::GameObject& stub = engine::GameObject::Create("LoadingSpinnerView(stub)");
          engine::Object::DontDestroyOnLoad(stub);
          // With a bare object carrying the component, whoever asks for ILoadingSpinnerView gets a
          // real view and not null.
          view = &stub.AddComponent<LoadingSpinnerView>();
        }
        // The scene owns the view.
        return std::shared_ptr<ILoadingSpinnerView>(std::shared_ptr<void>(), view);
      })
      .AsSingle()
      .NonLazy();
  container.BindInterfacesTo<LoadingSpinner>().AsSingle();
  container.BindInterfacesTo<DemandLoader>().AsSingle();
  container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
  // An empty bundle takes the place of an absent one, so that users of the binding get an object
  // and need no null check. The same holds for the asset packs below.
  container.BindInstance(_settings.mapAdditionalArts ? _settings.mapAdditionalArts
                                                     : std::make_shared<MapAdditionalArtsBundle>());
  container.BindInstance(_settings.mapAssetPacks ? _settings.mapAssetPacks
                                                 : std::make_shared<MapAssetPackReferenceBundle>());
  container.BindInterfacesTo<AddressableSettingsDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<AddressableSettingsBinaryCodec>().AsSingle();
  // Eager: its content hooks and boot hold are in place before anything asks for content.
  container.BindInterfacesTo<RemoteAssetsManager>().AsSingle().NonLazy();
  container.BindInterfacesTo<AddressablesMapLoadController>().AsSingle();
  container.BindInterfacesTo<AddressableByMapController>().AsSingle();
  container.BindInterfacesTo<MapLoadPopupController>().AsSingle();
  container.BindInterfacesTo<MapVisualProvider>().AsSingle();
  // Eager as well: it drives the load screen from the boot's first stage on.
  container.BindInterfacesTo<LoadscreenController>().AsSingle().NonLazy();
}
