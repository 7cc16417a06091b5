#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/AssetReference.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

// The shared load of one icon bundle of a visual provider. The first request loads it through the remote
// assets manager; requests while it loads wait for that one load; a loaded bundle is kept for the run. A
// load that raises fails every waiter and the next request loads again. A load that yields no bundle is
// not kept either: requests answer none until a real-time back-off has passed (1 s, doubling up to the
// background retry cap), then the next request loads again.
template <class Bundle>
class BundleLoad {
 public:
  using BundleRef = std::shared_ptr<const Bundle>;

  // `owner` and `field` name the provider and its reference field in the not-configured error.
  BundleLoad(AssetReference reference, std::shared_ptr<IRemoteAssetsManager> manager,
             std::shared_ptr<const ItemVisualBundles> bundles, std::string owner, std::string field)
      : state_(std::make_shared<State>()) {
    state_->reference = std::move(reference);
    state_->manager = std::move(manager);
    state_->bundles = std::move(bundles);
    state_->owner = std::move(owner);
    state_->field = std::move(field);
  }

  // The bundle, or none (not configured, not obtained, or within the back-off after a load without one).
  engine::Task<BundleRef> GetAsync() const { return Get(state_); }
  // The kept bundle, without loading.
  const BundleRef& Loaded() const { return state_->bundle; }

 private:
  struct State {
    AssetReference reference;
    std::shared_ptr<IRemoteAssetsManager> manager;
    std::shared_ptr<const ItemVisualBundles> bundles;
    std::string owner;
    std::string field;
    BundleRef bundle;
    std::optional<engine::TaskCompletionSource<BundleRef>> load;
    std::optional<double> retryAt;
    double backoff = RetryBackoff::InitialDelaySeconds;
  };

  static engine::Task<BundleRef> Get(std::shared_ptr<State> self) {
    if (self->bundle) co_return self->bundle;
    if (!self->reference.RuntimeKeyIsValid()) {
      engine::Log::Error(self->owner + ": " + self->field + " is not configured.");
      co_return nullptr;
    }
    if (self->load) {
      engine::Task<BundleRef> shared = self->load->Task();
      co_return co_await shared;
    }
    if (self->retryAt && engine::Time::realtimeSinceStartupAsDouble() < *self->retryAt) co_return nullptr;
    engine::TaskCompletionSource<BundleRef> load;
    self->load = load;
    BundleRef found;
    try {
      engine::Task<engine::Template> asset = self->manager->LoadAssetAsync(self->reference, false);
      const engine::Template loaded = co_await asset;
      if (loaded.IsValid() && self->bundles) found = self->bundles->template Find<Bundle>(loaded.name());
    } catch (...) {
      self->load.reset();
      load.TrySetException(std::current_exception());
      throw;
    }
    if (found) {
      self->bundle = found;
      self->retryAt.reset();
      self->backoff = RetryBackoff::InitialDelaySeconds;
    } else {
      self->retryAt = engine::Time::realtimeSinceStartupAsDouble() + self->backoff;
      self->backoff =
          std::min(2.0 * self->backoff, static_cast<double>(RetryBackoff::BackgroundMaxDelaySeconds));
    }
    self->load.reset();
    load.TrySetResult(found);
    co_return found;
  }

  std::shared_ptr<State> state_;
};
