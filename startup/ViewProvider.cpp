/*
 * Creates views from remotely loaded templates and keeps one live instance per binding or asset
 * reference. Both request kinds meet in Get, which tries the cache, then joins a request already
 * under way, and otherwise loads the template with retries and spawns the view. Loads may overlap,
 * but creations run one after another through spawnChain_. A cached view holds one count on its
 * asset, which is given back when the view is released or found destroyed.
 */
#include "startup/ViewProvider.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Waits.h"

ViewProvider::ViewProvider(std::shared_ptr<IRemoteAssetsManager> assets,
                           engine::di::List<ViewBinding> bindings, engine::di::Container& container)
    : assets_(std::move(assets)), container_(container) {
  // In registration order: a later binding of the same pair replaces an earlier one.
  for (const auto& binding : bindings)
    if (binding) bindings_.insert_or_assign(ViewId{binding->ViewType, binding->Key}, binding->Reference);
}

std::string ViewProvider::Describe(const Request& request) const {
  return fmt::format("{} (key='{}')", request.typeName, request.id.key ? request.id.key->text : "");
}

engine::Task<engine::Component*> ViewProvider::GetByBinding(Request request) {
  // The key copies the id before request is moved from on the next line.
  CacheKey key{request.id, {}};
  return Get(std::move(key), std::move(request), std::nullopt);
}

engine::Task<engine::Component*> ViewProvider::GetByReference(Request request, AssetReference reference) {
  // The error comes back inside the task, so callers handle it where they await, like a load
  // failure.
  if (!reference.RuntimeKeyIsValid())
    return engine::Task<engine::Component*>::FromException(
        engine::InvalidOperation("[ViewProvider] GetAsync was called with an invalid reference."));
  CacheKey key{std::nullopt, reference.RuntimeKey};
  return Get(std::move(key), std::move(request), std::move(reference));
}

engine::Task<engine::Component*> ViewProvider::Get(CacheKey key, Request request,
                                                   std::optional<AssetReference> reference) {
  if (auto it = cache_.find(key); it != cache_.end()) {
    if (it->second) co_return it->second.get();
    // Destroyed by someone else: the entry would hand out a dead object, so it is dropped (with its
    // count at the asset manager) and the view is made again.
    cache_.erase(it);
    // The asset to release is the caller's reference or, for a bound view, the one registered
    // under its id.
    if (reference)
      assets_->ReleaseAsset(*reference);
    else if (auto bound = bindings_.find(*key.id); bound != bindings_.end())
      assets_->ReleaseAsset(bound->second);
  }
  // Two callers asking for the same view at once share one load and one instance: the second
  // awaits the first's result, including its exception.
  if (auto it = inFlight_.find(key); it != inFlight_.end()) {
    auto pending = it->second.Task();
    co_return co_await pending;
  }

  engine::TaskCompletionSource<engine::Component*> source;
  // Registered before the first co_await below; otherwise a request arriving during the load would
  // start a second one.
  inFlight_.emplace(key, source);
  std::exception_ptr error;
  engine::Component* view = nullptr;
  try {
    if (!reference) {
      auto bound = bindings_.find(*key.id);
      if (bound == bindings_.end())
        throw engine::InvalidOperation(fmt::format(
            "No view binding for {}. Registered view bindings: {}. Register a ViewBinding instance in an "
            "installer of the app-wide container that runs for this build.",
            Describe(request), bindings_.size()));
      // From here on both request kinds use the same variable for loading and releasing.
      reference = bound->second;
    }
    engine::Template tmpl = co_await LoadWithRetry(*reference);
    if (!tmpl.IsValid()) {
      engine::Log::Warning(fmt::format(
          "[ViewProvider] {}: the remote view template is unavailable after {} attempts (offline or missing "
          "bundle); returning none.",
          key.id ? Describe(request) : reference->RuntimeKey, Attempts));
    } else {
      view = co_await Spawn(tmpl, request.create);
      if (view)
        cache_.insert_or_assign(key, engine::Ref<engine::Component>(view));
      else
        assets_->ReleaseAsset(*reference);
    }
  } catch (...) {
    error = std::current_exception();
  }
  // Removed before the result is published, so a waiter that asks again meets the cache or a fresh
  // attempt, not this finished entry.
  inFlight_.erase(key);
  if (error) {
    source.TrySetException(error);
    // The caller gets the error; the waiters (if any) observe their own copies.
    static_cast<void>(source.Task().Exception());
    std::rethrow_exception(error);
  }
  source.TrySetResult(view);
  co_return view;
}

// With three attempts the pauses are 1 s and 2 s. An exception counts as a failed attempt and is
// logged; after the last one an invalid template is returned instead of a throw.
engine::Task<engine::Template> ViewProvider::LoadWithRetry(AssetReference reference) {
  double wait = 1.0;
  for (int attempt = 1; attempt <= Attempts; ++attempt) {
    engine::Template loaded;
    try {
      // The flag is true for attempts 1 and 2 and false for the last.
      loaded = co_await assets_->LoadAssetAsync(reference, attempt < Attempts);
    } catch (const std::exception& e) {
      engine::Log::Warning(fmt::format("[ViewProvider] Attempt {} to load '{}' failed: {}", attempt,
                                       reference.RuntimeKey, engine::ExceptionFullText(e)));
    }
    if (loaded.IsValid() || attempt == Attempts) co_return loaded;
    co_await engine::Delay(wait, engine::TimeKind::Realtime);
    wait *= 2;
  }
  co_return engine::Template();
}

engine::Task<engine::Component*> ViewProvider::Spawn(engine::Template tmpl, CreateView create) {
  auto previous = spawnChain_;
  engine::TaskCompletionSource<> release;
  // The new tail is set before waiting on the old one, so the next caller queues behind this
  // creation.
  spawnChain_ = release.Task();
  try {
    co_await previous;
  } catch (...) {
    // Only the order matters here; the earlier creation reported its own failure.
  }
  engine::Component* made = nullptr;
  std::exception_ptr error;
  try {
    made = create(container_, tmpl);
  } catch (...) {
    error = std::current_exception();
  }
  // Released on failure too; otherwise every later creation would wait forever.
  release.TrySetResult();
  if (error) std::rethrow_exception(error);
  co_return made;
}

engine::Component* ViewProvider::Cached(const ViewId& id) const {
  auto it = cache_.find(CacheKey{id, {}});
  return it != cache_.end() && it->second ? it->second.get() : nullptr;
}

bool ViewProvider::ReleaseBinding(const ViewId& id) {
  const CacheKey key{id, {}};
  // A view still being made cannot be released; the caller gets false and the request carries on.
  if (inFlight_.contains(key)) return false;
  auto it = cache_.find(key);
  if (it == cache_.end()) return false;
  // Keeps a handle, since erasing the entry invalidates the iterator.
  auto view = it->second;
  cache_.erase(it);
  if (view) engine::Object::Destroy(&view->gameObject());
  if (auto bound = bindings_.find(id); bound != bindings_.end()) assets_->ReleaseAsset(bound->second);
  return true;
}
