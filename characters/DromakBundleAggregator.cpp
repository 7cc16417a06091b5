/*
 * Loads skin assets on demand or ahead of need and shares them through one cache by skin id.
 * Single lookups go through LoadSingleSkinAsync, which tries once. Preloads go through
 * LoadUntilCachedAsync, which repeats LoadAttemptAsync until CollectMissingRefs finds nothing left
 * to load. Both paths end in Keep, which fills the cache and balances the holds in the remote
 * assets manager. Skins found to be unobtainable go into _unloadableSkinIds, which preloads skip
 * but single lookups do not consult.
 */
#include "characters/DromakBundleAggregator.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "characters/IDromakTemplatesProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"

namespace {

constexpr const char* kName = "DromakBundleAggregator";

}  // namespace

// The retry loop stops at the first non-null answer, so success needs some non-null pointer; the
// value behind it is not used.
const std::shared_ptr<const void>& DromakBundleAggregator::ReadySentinel() {
  static const std::shared_ptr<const void> ready = std::make_shared<int>(0);
  return ready;
}

DromakSORef DromakBundleAggregator::Keep(const std::string& skinId, const AssetReference& reference,
                                         std::shared_ptr<engine::Object> asset) {
  if (!asset) return nullptr;
  auto skin = std::dynamic_pointer_cast<const DromakSO>(asset);
  if (!skin) {
    // The key names another kind of asset: keep no hold on it.
    engine::Log::Error(fmt::format("{0}: the asset of skin '{1}' is no skin", kName, skinId));
    _remoteAssetsManager.Value()->ReleaseAsset(reference);
    return nullptr;
  }
  // Two loads of one skin can overlap, as the cache is checked before the wait. The second to
  // arrive finds the id taken, emplace reports false, and its extra hold is released.
  if (!_dromakSkinsById.emplace(skinId, skin).second) _remoteAssetsManager.Value()->ReleaseAsset(reference);
  return skin;
}

engine::Task<DromakSORef> DromakBundleAggregator::GetDromakSkin(std::string skinId) {
  if (auto it = _dromakSkinsById.find(skinId); it != _dromakSkinsById.end()) co_return it->second;
  engine::Task<DromakSORef> load = LoadSingleSkinAsync(skinId);
  DromakSORef skin = co_await load;
  if (!skin) engine::Log::Error("DromakBundleAggregator: No dromak skin found for id " + skinId);
  co_return skin;
}

// Tries once, without retry: a null asset gives null, and an exception from the load reaches the
// caller. The id is taken by value so that it outlives the suspension.
engine::Task<DromakSORef> DromakBundleAggregator::LoadSingleSkinAsync(std::string skinId) {
  if (auto it = _dromakSkinsById.find(skinId); it != _dromakSkinsById.end()) co_return it->second;
  const ::DromakBundleRefsData* entry = _bundleRefs ? _bundleRefs->FindRef(skinId) : nullptr;
  if (!entry) {
    engine::Log::Error("DromakBundleAggregator: no bundle ref for skin '" + skinId + "'");
    co_return nullptr;
  }
  const AssetReference reference = entry->DromakBundleRef;
  engine::Task<std::shared_ptr<engine::Object>> load =
      _remoteAssetsManager.Value()->LoadDataAsync(reference, false, &DromakSO::Read);
  std::shared_ptr<engine::Object> asset = co_await load;
  co_return Keep(skinId, reference, std::move(asset));
}

engine::Task<DromakSORef> DromakBundleAggregator::GetDromakSkin(std::int32_t dromakId,
                                                                std::int32_t skinNumber) {
  // The first step from a numeric id to a skin: the template lists skin ids, and skinNumber is a
  // zero-based index into that list. A template with 2 skins accepts 0 and 1.
  const auto dromak = _dromakTemplatesProvider.Value()->FindAnyDromakTemplate(dromakId);
  if (!dromak) {
    engine::Log::Error(fmt::format("DromakBundleAggregator: No template found for dromak id {0}", dromakId));
    co_return nullptr;
  }
  if (skinNumber < 0 || skinNumber >= static_cast<std::int32_t>(dromak->DromakSkins.size())) {
    engine::Log::Error(fmt::format("DromakBundleAggregator: Invalid skin index {0} for dromak id {1}",
                                   skinNumber, dromakId));
    co_return nullptr;
  }
  const std::string skinId = dromak->DromakSkins[static_cast<std::size_t>(skinNumber)];
  if (auto it = _dromakSkinsById.find(skinId); it != _dromakSkinsById.end()) co_return it->second;
  if (skinId.empty()) {
    engine::Log::Error(fmt::format("DromakBundleAggregator: Empty skin id for dromak {0} at index {1}",
                                   dromakId, skinNumber));
    co_return nullptr;
  }
  engine::Task<DromakSORef> load = GetDromakSkin(skinId);
  DromakSORef skin = co_await load;
  if (!skin) {
    engine::Log::Error(fmt::format("DromakBundleAggregator: No dromak found for id {0}", dromakId));
    co_return nullptr;
  }
  _dromakSkinsById.emplace(skinId, skin);
  co_return skin;
}

// The hero is the template with id -1. Each failure is logged here, so callers simply stop on
// nullopt without a message of their own.
std::optional<std::string> DromakBundleAggregator::ResolveHeroSkinId(std::int32_t skinNumber) const {
  const auto hero = _dromakTemplatesProvider.Value()->FindAnyDromakTemplate(-1);
  if (!hero) {
    engine::Log::Error(fmt::format("{0}: hero template (id {1}) not found", kName, -1));
    return std::nullopt;
  }
  if (skinNumber < 0 || skinNumber >= static_cast<std::int32_t>(hero->DromakSkins.size())) {
    engine::Log::Error(fmt::format("{0}: invalid hero skin index {1}", kName, skinNumber));
    return std::nullopt;
  }
  const std::string& skinId = hero->DromakSkins[static_cast<std::size_t>(skinNumber)];
  if (skinId.empty()) {
    engine::Log::Error(fmt::format("{0}: empty hero skin id at index {1}", kName, skinNumber));
    return std::nullopt;
  }
  return skinId;
}

engine::Task<DromakSORef> DromakBundleAggregator::GetHeroSkin(std::int32_t skinNumber) {
  const std::optional<std::string> skinId = ResolveHeroSkinId(skinNumber);
  // This method is no coroutine, so it has to wrap the null answer in a finished task.
  if (!skinId) return engine::Task<DromakSORef>::FromResult(nullptr);
  return LoadSingleSkinAsync(*skinId);
}

const std::vector<std::string>& DromakBundleAggregator::SkinsPlayerAlreadyNeed() const {
  return _dromakTemplatesProvider.Value()->GetSkinsPlayerNeed();
}

void DromakBundleAggregator::ExcludeFromPreload(const std::string& skinId, const std::string& reason) {
  // The insert doubles as the "already reported" check, which keeps the log to one error per skin
  // even though attempts repeat.
  if (!_unloadableSkinIds.insert(skinId).second) return;
  engine::Log::Error("DromakBundleAggregator: skin '" + skinId + "' cannot be preloaded \u2014 " + reason +
                     " (config error, not retried)");
}

// Filters out empty, cached, excluded and repeated ids, then matches the rest against the
// references. For wanted ids a, b, a with an entry for a alone, it returns a's entry and excludes
// b. An empty result therefore means that nothing more can be loaded, not that every id is cached.
std::vector<DromakBundleRefsData> DromakBundleAggregator::CollectMissingRefs(
    const std::vector<std::string>& skinIds) {
  std::vector<std::string> wanted;
  std::set<std::string> wantedSet;
  for (const std::string& id : skinIds) {
    if (id.empty() || _dromakSkinsById.contains(id) || _unloadableSkinIds.contains(id)) continue;
    if (wantedSet.insert(id).second) wanted.push_back(id);
  }
  std::vector<::DromakBundleRefsData> missing;
  if (wanted.empty()) return missing;
  if (_bundleRefs)
    for (const ::DromakBundleRefsData& entry : _bundleRefs->DromakBundleRefsData()) {
      // Only the first entry of a skin id counts.
      if (wantedSet.erase(entry.SkinId) == 0) continue;
      if (entry.DromakBundleRef.RuntimeKeyIsValid())
        missing.push_back(entry);
      else
        ExcludeFromPreload(entry.SkinId, "its bundle reference is empty or invalid");
    }
  // Walks the list rather than the set, so errors come out in the order the ids were requested.
  for (const std::string& id : wanted)
    if (wantedSet.contains(id)) ExcludeFromPreload(id, "no entry in DromakBundleRefs");
  return missing;
}

// Ends normally on an ordinary failure, leaving the skin uncached. That way one failed download
// does not fail the whole WhenAll batch, and the next attempt picks the skin up again.
engine::Task<> DromakBundleAggregator::LoadIntoCacheAsync(::DromakBundleRefsData refData) {
  if (_dromakSkinsById.contains(refData.SkinId)) co_return;
  std::shared_ptr<engine::Object> asset;
  try {
    engine::Task<std::shared_ptr<engine::Object>> load =
        _remoteAssetsManager.Value()->LoadDataAsync(refData.DromakBundleRef, false, &DromakSO::Read);
    asset = co_await load;
  } catch (const engine::OperationCanceled&) {
    // Cancellation must pass through; swallowed here, it would look like a failed download and the
    // retries would go on.
    throw;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("{0}: loading skin '{1}' threw, will retry: {2}", kName, refData.SkinId,
                                   engine::ExceptionFullText(e)));
    co_return;
  }
  Keep(refData.SkinId, refData.DromakBundleRef, std::move(asset));
}

// One round: load what is missing, check the leftovers against the content catalogue, then answer
// the sentinel or null for another round. Null is the ordinary "not yet" and not an error.
engine::Task<std::shared_ptr<const void>> DromakBundleAggregator::LoadAttemptAsync(
    std::shared_ptr<LoadState> state, SkinIdSource skinIds) {
  std::vector<::DromakBundleRefsData> missing = CollectMissingRefs(skinIds());
  if (!missing.empty()) {
    std::vector<engine::Task<>> loads;
    for (const ::DromakBundleRefsData& entry : missing) loads.push_back(LoadIntoCacheAsync(entry));
    engine::Task<> all = engine::WhenAll(std::move(loads));
    co_await all;
    // Asks the source again instead of reusing the first list, because the wanted ids may have
    // changed during the wait.
    missing = CollectMissingRefs(skinIds());
  }
  std::vector<std::string> freshKeys;
  for (const ::DromakBundleRefsData& entry : missing)
    if (state->lookedUpKeys.insert(entry.DromakBundleRef.RuntimeKey).second)
      freshKeys.push_back(entry.DromakBundleRef.RuntimeKey);
  if (!freshKeys.empty()) {
    engine::Task<std::vector<std::string>> lookup =
        _remoteAssetsManager.Value()->GetUnresolvedLabelsAsync(freshKeys);
    const std::vector<std::string> unresolved = co_await lookup;
    // A key unknown to the catalogue will not load by retrying, so its skin is excluded. Skins
    // whose keys are known stay missing and are tried again.
    const std::set<std::string> unknown(unresolved.begin(), unresolved.end());
    for (const ::DromakBundleRefsData& entry : missing)
      if (unknown.contains(entry.DromakBundleRef.RuntimeKey))
        ExcludeFromPreload(entry.SkinId, "its bundle key '" + entry.DromakBundleRef.RuntimeKey +
                                             "' is not in the current remote content catalogue");
    missing = CollectMissingRefs(skinIds());
  }
  if (missing.empty()) co_return ReadySentinel();
  // Logs the wait once per preload call. The ids kept are those of the first unfinished round, and
  // LoadUntilCachedAsync repeats them when it reports success.
  if (!state->waitingFor) {
    std::string ids;
    for (const ::DromakBundleRefsData& entry : missing) ids += (ids.empty() ? "" : ", ") + entry.SkinId;
    state->waitingFor = ids;
    engine::Log::Warning("DromakBundleAggregator: waiting on skin bundle(s) [" + ids +
                         "] \u2014 retrying until loaded");
  }
  co_return nullptr;
}

engine::Task<> DromakBundleAggregator::LoadUntilCachedAsync(SkinIdSource skinIds) {
  // Shared by all attempts, so the looked-up keys and the waiting message survive from one round
  // to the next.
  auto state = std::make_shared<LoadState>();
  // Captures this, so the aggregator has to outlive the running preload.
  std::function<engine::Task<std::shared_ptr<const void>>()> attempt = [this, state, skinIds] {
    return LoadAttemptAsync(state, skinIds);
  };
  engine::Task<std::shared_ptr<const void>> retry =
      RetryBackoff::UntilNotNull<std::shared_ptr<const void>>(std::move(attempt), MaxRetryDelaySeconds);
  co_await retry;
  if (state->waitingFor)
    engine::Log::Warning("DromakBundleAggregator: skin bundle(s) loaded after retry: [" + *state->waitingFor +
                         "]");
}

// Lets one needed-skins preload run at a time. Later callers wait for it and then check again,
// since the needed list may have grown or the other run may have ended with an exception.
engine::Task<> DromakBundleAggregator::PreloadNeededSkinsAsync() {
  for (;;) {
    if (CollectMissingRefs(SkinsPlayerAlreadyNeed()).empty()) co_return;
    if (_setupRunning) {
      engine::Wait running = engine::WaitWhile([this] { return _setupRunning; });
      co_await running;
      continue;
    }
    _setupRunning = true;
    try {
      engine::Task<> load = LoadUntilCachedAsync([this] { return SkinsPlayerAlreadyNeed(); });
      co_await load;
    } catch (...) {
      // Reset on exceptions and cancellation too; otherwise the callers waiting on the flag would
      // wait forever.
      _setupRunning = false;
      throw;
    }
    _setupRunning = false;
    co_return;
  }
}

engine::Task<> DromakBundleAggregator::PreloadSkinsAsync(std::vector<std::string> skinIds) {
  // Unlike the needed-skins preload, this works on a fixed list, owned by the lambda for as long
  // as the retries last.
  engine::Task<> load = LoadUntilCachedAsync([ids = std::move(skinIds)] { return ids; });
  co_await load;
}

engine::Task<> DromakBundleAggregator::PreloadHeroSkinAsync(std::int32_t skinNumber) {
  const std::optional<std::string> skinId = ResolveHeroSkinId(skinNumber);
  if (!skinId) co_return;
  engine::Task<> load = LoadUntilCachedAsync([id = *skinId] { return std::vector<std::string>{id}; });
  co_await load;
}
