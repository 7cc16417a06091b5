#pragma once

#include <optional>
#include <string_view>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/AssetReference.h"
#include "content/ContentCatalog.h"
#include "content/IContentSystem.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"

namespace sdk::http {
class IHttpClient;
}

// The content system the game's loaders sit on: it resolves catalogue references to what the build
// carries. Templates resolve to the player's registered templates, scenes to registered scene builders,
// data entries to the JSON files under the content folder. Loads complete on a later frame, as a load
// from storage would.
//
// Its bundle side fetches the catalogue's bundles through the HTTP client into the bundle cache of the
// data folder (<data>/bundles, one file per SHA-256), checking each download against the catalogue's
// hash before it enters the cache. Every bundle URL goes through the process-wide location-id transform
// when it is requested; failed operations go to the process-wide exception handler.
class ContentSystem final : public IContentSystem {
 public:
  // Without an HTTP client only the build's own and cached bundles can be had.
  using Inject = engine::di::Deps<engine::di::Optional<sdk::http::IHttpClient>>;
  using Interfaces = engine::di::Implements<IContentSystem>;

  explicit ContentSystem(std::shared_ptr<sdk::http::IHttpClient> http);

  engine::Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocationsAsync(std::string key) override;
  engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys) override;
  ContentOperationHandle ProvideBundle(const ResourceLocation& bundle) override;
  engine::Task<engine::Template> LoadTemplateAsync(AssetReference reference) override {
    return LoadTemplateFromBuildAsync(std::move(reference));
  }
  engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference reference) override {
    return LoadDataFromBuildAsync(std::move(reference));
  }

  // <PersistentDataPath>/bundles
  static std::string BundleCacheFolder();
  // Built-in bundles count as cached; a fetched one once its file is in the cache.
  static bool IsBundleCached(const ContentCatalog::Bundle& bundle);

  using InternalIdTransform = std::function<std::string(const ResourceLocation&)>;
  using ExceptionHandler = std::function<void(const ContentOperationHandle&, std::exception_ptr)>;
  // Process-wide; empty puts the identity (or nothing) back.
  static void SetInternalIdTransform(InternalIdTransform transform);
  // The internal id with "{Name}" runtime properties filled in, then the transform applied.
  static std::string TransformInternalId(const ResourceLocation& location);
  // Runtime properties that locations refer to as "{Name}" (the texture variant among them).
  static void SetRuntimeProperty(const std::string& name, std::string value);
  static std::optional<std::string> RuntimeProperty(std::string_view name);
  static std::string EvaluateRuntimeProperties(std::string_view text);
  struct Testing {
    static void ClearRuntimeProperties();
  };
  static void SetExceptionHandler(ExceptionHandler handler);
  static void ReportOperationException(const ContentOperationHandle& handle, std::exception_ptr error);

  // A scene loaded through the content system; valid from the load until its unload.
  class SceneHandle {
   public:
    SceneHandle() = default;
    bool IsValid() const;
    // The loaded scene's name (empty for an invalid handle).
    std::string SceneName() const;
    // Completes when the scene is loaded; fails when the reference cannot be loaded.
    engine::Task<> Completion() const;

   private:
    friend class ContentSystem;
    struct State;
    std::shared_ptr<State> state_;
  };

  // The template behind `reference`; fails with KeyNotFound when the catalogue has no template under the
  // key or the template it names is not registered.
  static engine::Task<engine::Template> LoadTemplateFromBuildAsync(AssetReference reference);

  // The content of the data file behind `reference`; fails with KeyNotFound when the catalogue has no data
  // under the key or its file is missing, and with the reader's error when the file is not JSON.
  static engine::Task<std::shared_ptr<const engine::Json>> LoadDataFromBuildAsync(AssetReference reference);

  // Loads the scene behind `reference` additively (activated once loaded). An unknown key gives a handle
  // whose completion fails.
  static SceneHandle LoadSceneAsync(const AssetReference& reference);
  // Unloads the handle's scene and makes the handle invalid; an invalid handle completes at once.
  static engine::Task<> UnloadSceneAsync(SceneHandle handle);

 private:
  std::shared_ptr<sdk::http::IHttpClient> http_;
  // The fetch under way of each bundle, shared by whoever asks for it meanwhile.
  std::map<std::string, std::weak_ptr<ContentOperation>, std::less<>> fetching_;
};
