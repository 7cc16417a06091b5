/*
 * Declares the provider that hands out shared view instances, keyed either by a registered binding
 * or by an asset's runtime key. Finished views and running requests sit in two maps with the same
 * key type, so a request moves from one to the other once its view is made.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/IViewProvider.h"

class ViewProvider final : public IViewProvider {
 public:
  static constexpr int Attempts = 3;

  using Inject = engine::di::Deps<IRemoteAssetsManager, engine::di::List<ViewBinding>, engine::di::Container>;
  using Interfaces = engine::di::Implements<IViewProvider>;

  ViewProvider(std::shared_ptr<IRemoteAssetsManager> assets, engine::di::List<ViewBinding> bindings,
               engine::di::Container& container);

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override;
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference reference) override;
  engine::Component* Cached(const ViewId& id) const override;
  bool ReleaseBinding(const ViewId& id) override;

 private:
  // A bound view's id, or the runtime key of a view requested by reference.
  struct CacheKey {
    std::optional<ViewId> id;
    std::string runtimeKey;
    // Strict ordering for the maps: bound views sort before those requested by reference, then ids
    // or runtime keys decide. The two kinds never compare equal, even when they lead to the same
    // asset.
    friend bool operator<(const CacheKey& a, const CacheKey& b) {
      if (a.id.has_value() != b.id.has_value()) return a.id.has_value();
      if (a.id) return *a.id < *b.id;
      return a.runtimeKey < b.runtimeKey;
    }
  };

  engine::Task<engine::Component*> Get(CacheKey key, Request request,
                                       std::optional<AssetReference> reference);
  engine::Task<engine::Template> LoadWithRetry(AssetReference reference);
  engine::Task<engine::Component*> Spawn(engine::Template tmpl, CreateView create);
  std::string Describe(const Request& request) const;

  std::shared_ptr<IRemoteAssetsManager> assets_;
  // Held by reference, so the container must outlive this provider.
  engine::di::Container& container_;
  std::map<ViewId, AssetReference> bindings_;
  // A Ref tests false once its component is destroyed, so an entry's presence alone does not prove
  // a live view.
  std::map<CacheKey, engine::Ref<engine::Component>> cache_;
  std::map<CacheKey, engine::TaskCompletionSource<engine::Component*>> inFlight_;
  // Starts completed, so the first creation does not wait.
  engine::Task<> spawnChain_ = engine::CompletedTask();
};
