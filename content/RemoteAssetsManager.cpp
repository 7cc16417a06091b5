/*
 * Loads labelled groups of bundles and single assets through the content system and decides which
 * of them may run at a given moment. A group request passes from LoadGroupsAsync to
 * RunGroupsAsync, which measures and queues its labels, and on to one shared LabelDownloadAsync
 * per label, whose outcome is stored in the label's GroupInfo and announced by event. Single
 * assets pass through AcquireAssetAsync, which counts references in a cache and lets simultaneous
 * callers share one load. The blocking-phase depth links the two: while it is above zero, labels
 * outside the phase and new asset loads wait. State can change across each co_await, so it is
 * often checked again afterwards.
 */
#include "content/RemoteAssetsManager.h"

#include <fmt/format.h>
#include <functional>

#include <algorithm>
#include <deque>
#include <exception>
#include <set>

#include "content/ContentSystem.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupHeartbeat.h"

namespace {

constexpr const char* kHandleInvalid = "Addressables handle became invalid (auto-released or externally released).";

// Wraps plain text as an exception, so that failures nobody threw can be stored in LastError
// beside those that were caught.
std::exception_ptr Failure(const std::string& text) {
  return std::make_exception_ptr(engine::Exception(text));
}

// An exception_ptr can be read only by rethrowing it. A null pointer, or something thrown that is
// not a std::exception, falls through to the generic text.
std::string FailureText(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return engine::ExceptionFullText(e);
  } catch (...) {
  }
  return "Unknown error";
}

}  // namespace

// ---- Defaults of the interface, for managers that carry less -------------------------------------------

engine::Task<std::int64_t> IRemoteAssetsManager::GetGroupsDownloadSizeAsync(std::vector<std::string>) {
  co_return 0;
}

bool IRemoteAssetsManager::IsLoaded(const AssetReference&) const {
  return false;
}

engine::Task<std::shared_ptr<engine::Object>> IRemoteAssetsManager::LoadDataAsync(AssetReference, bool,
                                                                                    DataAssetReader) {
  co_return nullptr;
}

engine::Task<> IRemoteAssetsManager::WaitForGroupAsync(std::string label) {
  // Polls the group's state and ends only once the label is loaded; a failed download does not end
  // this wait. The lambda holds a bare this, so the manager must outlive it.
  engine::Wait loaded = engine::WaitUntil([this, label] { return IsGroupLoaded(std::vector{label}); });
  co_await loaded;
}

std::string GroupInfo::ToString() const {
  // Progress is a fraction from 0 to 1 and is rounded to a whole percentage: 0.456 prints as 46%.
  return fmt::format("[Group '{}' {}] {} {}/{} ({}%)", Label, engine::Enum::ToString(Priority),
                     engine::Enum::ToString(State), DownloadedBytes, TotalBytes,
                     static_cast<int>(std::lround(static_cast<double>(Progress) * 100.0)));
}

// ---- Construction ------------------------------------------------------------------------------------------

RemoteAssetsManager::RemoteAssetsManager(std::shared_ptr<ICdnRouteResolver> cdnRouteResolver,
                                         std::shared_ptr<ICdnUrlRouter> cdnUrlRouter,
                                         std::shared_ptr<IContentSystem> contentSystem)
    : _cdnRouteResolver(std::move(cdnRouteResolver)),
      _cdnUrlRouter(std::move(cdnUrlRouter)),
      _contentSystem(contentSystem ? std::move(contentSystem) : std::make_shared<ContentSystem>(nullptr)) {
  // The text "par2" anywhere in the launch URL sets the limit to two label downloads at a time per
  // RunGroupsAsync call.
  _maxParallelGroups = engine::Application::LaunchUrl().find("par2") != std::string::npos ? 2 : MaxParallelGroups;
  // The boot hold is a blocking phase without labels of its own, so it holds back every label and
  // every uncached asset load. It ends with the first High group load, an explicit release,
  // Dispose or the timeout. It is not taken in the editor or without a route resolver.
  if (!engine::Application::IsEditor() && _cdnRouteResolver) {
    _bootHoldActive = true;
    ++_blockingPhaseDepth;
    ReleaseBootHoldOnTimeoutAsync(_alive, this).Forget();
  }
  // The handler is static and captures nothing, so it stays valid after this manager is gone.
  ContentSystem::SetExceptionHandler([](const ContentOperationHandle& handle, std::exception_ptr error) {
    engine::Log::Error(fmt::format("[AssetManager] Addressables error: {}\n{}", handle.DebugName(), FailureText(error)));
  });
  if (!_cdnUrlRouter || !_cdnRouteResolver) return;
  // The transform is static too and can outlive the manager, hence the weak pointers. Once either
  // object is gone, ids pass through unchanged.
  std::weak_ptr<ICdnUrlRouter> router = _cdnUrlRouter;
  std::weak_ptr<ICdnRouteResolver> routes = _cdnRouteResolver;
  ContentSystem::SetInternalIdTransform([router, routes](const ResourceLocation& location) {
    auto r = router.lock();
    auto p = routes.lock();
    return r && p ? r->Convert(location.InternalId, p->CurrentProvider()) : location.InternalId;
  });
}

// Clears the alive flag before anything else, because the timeout and stall-warning tasks hold
// only a weak pointer to it beside a bare self. Label downloads need no such check: they own the
// manager, so it cannot be destroyed while one runs.
RemoteAssetsManager::~RemoteAssetsManager() {
  *_alive = false;
  // Calling Dispose again after an explicit call does no harm: the hold is dropped once only and
  // the group handles have been reset.
  Dispose();
}

engine::Task<> RemoteAssetsManager::ReleaseBootHoldOnTimeoutAsync(std::weak_ptr<bool> alive,
                                                                 RemoteAssetsManager* self) {
  // Measured in real time, so a paused or slowed game clock does not lengthen the hold.
  co_await engine::Delay(static_cast<double>(BootHoldFallbackSeconds), engine::TimeKind::Realtime);
  const auto live = alive.lock();
  // The flag must be tested before self is touched, since self may be gone after the delay. If the
  // hold was already dropped there is nothing to report.
  if (!live || !*live || !self->_bootHoldActive) co_return;
  engine::Log::Error(fmt::format(
      "[RemoteAssetsManager] Boot-hold released by {}s timeout — блокирующая High-фаза так и не стартовала. "
      "Флоу, осознанно живущий без неё, должен снимать холд явно через ReleaseBootHold().",
      static_cast<int>(BootHoldFallbackSeconds)));
  self->DropBootHold();
}

// The flag makes repeated calls harmless. Several paths end here, and the hold added exactly one
// to the depth, so it may take away only one; a second decrement would cancel the phase of a
// running High load.
void RemoteAssetsManager::DropBootHold() {
  if (!_bootHoldActive) return;
  _bootHoldActive = false;
  --_blockingPhaseDepth;
}

void RemoteAssetsManager::ReleaseBootHold() {
  DropBootHold();
}

void RemoteAssetsManager::Dispose() {
  DropBootHold();
  for (auto& [label, group] : _groups) {
    if (group->DownloadHandle.IsValid()) group->DownloadHandle.Release();
    group->DownloadHandle = {};
  }
  OnGroupsLoadFailed.Clear();
  OnGroupLoaded.Clear();
  OnAllGroupsLoaded.Clear();
  OnAllAssetsReady.Clear();
}

// ---- Labels ----------------------------------------------------------------------------------------------

std::vector<std::string> RemoteAssetsManager::DistinctLabels(const std::vector<std::string>& labels) {
  // Trims labels, drops blank ones and keeps the first of each in the order given, which becomes
  // the download order. For example, " a ", "b", "" and "a" give "a", "b".
  std::vector<std::string> out;
  std::set<std::string, std::less<>> seen;
  for (const auto& label : labels) {
    if (engine::text::IsNullOrWhiteSpace(label)) continue;
    std::string trimmed = engine::text::Trim(label);
    if (seen.insert(trimmed).second) out.push_back(std::move(trimmed));
  }
  return out;
}

std::shared_ptr<GroupInfo> RemoteAssetsManager::GetOrCreateGroup(const std::string& label) {
  // Indexing adds an empty slot for a new label, which is filled here. ReleaseGroup only changes
  // the state and leaves the entry, so a GroupInfo keeps its identity across reloads.
  auto& group = _groups[label];
  if (!group) {
    group = std::make_shared<GroupInfo>();
    group->Label = label;
  }
  return group;
}

const GroupInfo* RemoteAssetsManager::FindGroup(const std::string& label) const {
  auto it = _groups.find(label);
  return it == _groups.end() ? nullptr : it->second.get();
}

// Full progress counts as loaded even before the state says so. A label with 0 bytes to fetch gets
// Progress 1 from the size query in RunGroupsAsync, and so passes here while its bundles may still
// be loading. ReleaseGroup sets Progress back to 0, which ends this.
bool RemoteAssetsManager::IsLabelLoaded(const std::string& label) const {
  auto it = _groups.find(label);
  return it != _groups.end() && (it->second->State == EGroupState::Loaded || it->second->Progress == 1.0f);
}

// An empty list counts as loaded, because all_of is true over nothing.
bool RemoteAssetsManager::IsGroupLoaded(const std::vector<std::string>& labels) const {
  return std::all_of(labels.begin(), labels.end(), [this](const std::string& l) { return IsLabelLoaded(l); });
}

// Overlapping High loads share one label set, so they do not hold each other back; only labels
// outside all of them wait.
bool RemoteAssetsManager::HeldBackByBlockingPhase(const std::string& label) const {
  return _blockingPhaseDepth >= 1 && !_blockingPhaseLabels.contains(label);
}

ECdnProvider RemoteAssetsManager::CurrentProvider() const {
  return _cdnRouteResolver ? _cdnRouteResolver->CurrentProvider() : ECdnProvider::Yandex;
}

// Hands on the resolver's own task, or a finished one when there is no resolver, so callers can
// await it either way.
engine::Task<> RemoteAssetsManager::ResolveRouteAsync() {
  if (!_cdnRouteResolver) return engine::CompletedTask();
  return _cdnRouteResolver->ResolveAsync();
}

// The size is in whole KiB, rounded down: 3145728 bytes are written as 3072, and 1000 bytes as 0.
std::string RemoteAssetsManager::DownloadDetail() const {
  return fmt::format("{}:{}", engine::Enum::ToString(CurrentProvider()), _totalDownloadSize / 1024);
}

void RemoteAssetsManager::SafeInvokeSuccess() {
  try {
    OnAllGroupsLoaded.Raise();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// LabelDownloadAsync raises this inside its own try block after marking the group Loaded. A
// std::exception that escaped from a subscriber would land in its catch and turn a finished
// download into a failed one.
void RemoteAssetsManager::SafeInvokeGroupLoaded(const std::string& label) {
  try {
    OnGroupLoaded.Raise(label);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

void RemoteAssetsManager::SafeInvokeFailures(const std::map<std::string, std::exception_ptr>& failures) {
  try {
    OnGroupsLoadFailed.Raise(failures);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// ---- Group loads ------------------------------------------------------------------------------------------

engine::Task<> RemoteAssetsManager::LoadGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                                    bool yieldToPriorityLoads) {
  std::vector<std::string> normalized = DistinctLabels(labels);
  // Marking the labels as asked for is what starts the stall clock in WarnOnStalledGroupWaitAsync.
  for (const auto& label : normalized) _requestedLabels.insert(label);
  const bool blocking = priority == EAddressablePriority::High;
  // The phase takes its own count before the boot hold gives up its one, so the depth goes 1, 2,
  // 1. In the other order it would touch 0 and could let waiting loads through. Labels are
  // counted, not just listed, because two High loads may name the same one.
  if (blocking) {
    ++_blockingPhaseDepth;
    for (const auto& label : normalized) ++_blockingPhaseLabels[label];
    DropBootHold();
  }
  // The failure is kept until the phase has been closed below. A phase left open would hold back
  // other labels and asset loads for good.
  std::exception_ptr failure;
  try {
    engine::Task<> run = RunGroupsAsync(normalized, priority, yieldToPriorityLoads);
    co_await run;
  } catch (...) {
    failure = std::current_exception();
  }
  if (blocking) {
    --_blockingPhaseDepth;
    // A label named by two High loads has count 2; the first to end leaves it at 1 and still
    // exempt, and the second removes it.
    for (const auto& label : normalized)
      if (auto it = _blockingPhaseLabels.find(label); it != _blockingPhaseLabels.end() && --it->second <= 0)
        _blockingPhaseLabels.erase(it);
  }
  if (failure) std::rethrow_exception(failure);
}

engine::Task<> RemoteAssetsManager::RunGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                                   bool yieldToPriorityLoads) {
  const bool high = priority == EAddressablePriority::High;
  // A High load waits for the route only if something must be downloaded, so cached content starts
  // without that wait. Its labels are not filtered against the catalogue. Other loads resolve the
  // route first and then drop labels the catalogue does not know.
  if (high) {
    engine::Task<bool> probe = NeedsDownloadAsync(labels);
    if (!co_await probe) {
      StartupBlackBox::Record("cdn_wait_skipped_no_download");
    } else {
      engine::Task<> route = ResolveRouteAsync();
      co_await route;
    }
  } else {
    engine::Task<> route = ResolveRouteAsync();
    co_await route;
    engine::Task<std::vector<std::string>> filter = FilterResolvableLabelsAsync(labels);
    labels = co_await filter;
  }
  // Having nothing left to load counts as success and is announced as such, so listeners are not
  // left waiting.
  if (labels.empty()) {
    SafeInvokeSuccess();
    co_return;
  }
  std::vector<std::string> list;
  for (auto& label : labels) {
    // Labels already loaded are not fetched again, but they take the new priority and are
    // announced once more for the sake of this request's listeners.
    if (auto it = _groups.find(label); it != _groups.end() && it->second->State == EGroupState::Loaded) {
      it->second->Priority = priority;
      SafeInvokeGroupLoaded(label);
    } else {
      list.push_back(std::move(label));
    }
  }
  if (list.empty()) {
    SafeInvokeSuccess();
    co_return;
  }
  const std::string provider = engine::Enum::ToString(CurrentProvider());
  StartupBlackBox::Record("bundle_size_probe", provider);
  std::int64_t total = 0;
  bool allCached = true;
  for (const auto& label : list) {
    auto group = GetOrCreateGroup(label);
    group->Priority = priority;
    // Asked label by label, because each group needs its own total for the progress figures.
    engine::Task<std::int64_t> query = _contentSystem->GetDownloadSizeAsync(std::vector<std::string>(1, label));
    const std::int64_t bytes = co_await query;
    group->TotalBytes = bytes;
    group->LastError = nullptr;
    group->DownloadedBytes = 0;
    group->Progress = bytes == 0 ? 1.0f : 0.0f;
    total += bytes;
    allCached = allCached && bytes == 0;
  }
  _totalDownloadSize = total;
  // With nothing to fetch, a load below High marks its labels loaded without opening any bundle.
  // High labels go on even when cached, because LabelDownloadAsync opens their bundles and keeps
  // the handle.
  if (!high && allCached) {
    for (const auto& label : list) {
      auto group = GetOrCreateGroup(label);
      group->State = EGroupState::Loaded;
      group->Progress = 1;
      SafeInvokeGroupLoaded(label);
    }
    StartupBlackBox::Record("bundle_all_cached", provider);
    SafeInvokeSuccess();
    co_return;
  }

  const double start = engine::Time::realtimeSinceStartupAsDouble();
  StartupBlackBox::Record("bundle_download_begin", DownloadDetail());
  std::weak_ptr<bool> alive = _alive;
  // The heartbeat can call this later, so it checks the flag before using this. It answers -1 when
  // the manager is gone or no High group is pending, as for a purely background load.
  StartupHeartbeat::Begin("bundle", [alive, this] {
    if (alive.expired()) return -1.0f;
    const auto progress = GetOverallProgress();
    return progress ? progress->Progress : -1.0f;
  });
  std::deque<std::string> queue(list.begin(), list.end());
  std::vector<engine::Task<>> running;
  // Fills the free slots, waits for one download to end, removes it and starts over. With a limit
  // of 2 and labels a, b and c, c starts when either a or b has ended.
  while (!queue.empty() || !running.empty()) {
    while (!queue.empty()) {
      if (static_cast<int>(running.size()) >= _maxParallelGroups) break;
      // Only new starts are held back while a priority load runs; downloads already under way
      // continue.
      if (yieldToPriorityLoads && _priorityLoadDepth >= 1) break;
      running.push_back(StartOrJoinLabelDownload(queue.front()));
      queue.pop_front();
    }
    // Nothing runs although labels are queued, which means the yield above stopped the first
    // start. Waiting for a download to end would never finish here, so the wait is for the
    // priority loads instead.
    if (running.empty()) {
      engine::Wait unpaused = engine::WaitUntil([this] { return _priorityLoadDepth == 0; });
      co_await unpaused;
      continue;
    }
    // The lambda refers to the local vector, which lives in the coroutine frame and is not changed
    // during the wait.
    engine::Wait oneEnded = engine::WaitUntil(
        [&running] { return std::any_of(running.begin(), running.end(), [](const auto& t) { return t.IsCompleted(); }); });
    co_await oneEnded;
    // Removes one finished task per pass; if several ended together, the next passes collect the
    // others.
    auto done = std::find_if(running.begin(), running.end(), [](const auto& t) { return t.IsCompleted(); });
    // Its failure is read from the group below.
    static_cast<void>(done->Exception());
    running.erase(done);
  }
  StartupHeartbeat::End("bundle");

  const auto elapsedMs = static_cast<std::int64_t>((engine::Time::realtimeSinceStartupAsDouble() - start) * 1000.0);
  // The map serves the event and is sorted by label. The separate list keeps the request order for
  // the message and the inner exceptions.
  std::map<std::string, std::exception_ptr> failures;
  std::vector<std::string> failed;
  for (const auto& label : list) {
    const auto group = GetOrCreateGroup(label);
    if (group->State != EGroupState::Failed) continue;
    failures.emplace(label, group->LastError ? group->LastError : Failure("Unknown error"));
    failed.push_back(label);
  }
  if (failures.empty()) {
    StartupBlackBox::Record("bundle_download_done", fmt::format("{}:{}", DownloadDetail(), elapsedMs));
    SafeInvokeSuccess();
    co_return;
  }
  StartupBlackBox::Record("bundle_download_failed", fmt::format("{}:{}:{}", DownloadDetail(), elapsedMs,
                                                                engine::text::Join(",", failed)));
  // Listeners get the error of each label, and after that the awaiting caller gets one exception
  // that combines them.
  SafeInvokeFailures(failures);
  std::vector<std::exception_ptr> inner;
  for (const auto& label : failed) inner.push_back(failures.at(label));
  throw AddressableGroupsLoadError("Failed to load addressable groups: " + engine::text::Join(", ", failed),
                                   std::move(inner));
}

engine::Task<> RemoteAssetsManager::StartOrJoinLabelDownload(const std::string& label) {
  if (auto it = _inflightLabels.find(label); it != _inflightLabels.end()) return it->second;
  engine::TaskCompletionSource<> done;
  engine::Task<> awaited = done.Task();
  // Registered before the download starts, since a download that ends without suspending removes
  // its entry right away; registering later would leave a finished task for others to join. For
  // the same reason the local copy is returned and not the map's entry.
  _inflightLabels.insert_or_assign(label, awaited);
  // The download owns the manager through shared_from_this, so the manager must itself be held by
  // a shared_ptr.
  LabelDownloadAsync(shared_from_this(), label, done).Forget();
  return awaited;
}

engine::Task<> RemoteAssetsManager::LabelDownloadAsync(std::shared_ptr<RemoteAssetsManager> self, std::string label,
                                                       engine::TaskCompletionSource<> done) {
  auto group = self->GetOrCreateGroup(label);
  ContentOperationHandle handle;
  bool keepHandle = false;
  try {
    group->State = EGroupState::Loading;
    // A High load that includes this label adds it to the phase, which ends the wait at once for a
    // background download already queued here.
    if (self->HeldBackByBlockingPhase(label)) {
      engine::Wait released = engine::WaitUntil([self, label] { return !self->HeldBackByBlockingPhase(label); });
      co_await released;
    }
    engine::Task<ContentOperationHandle> start = self->StartBundleGroupLoadAsync(label);
    handle = co_await start;
    group->DownloadHandle = handle;
    // The handle can become invalid between frames, so both conditions are tested each time round.
    while (handle.IsValid() && !handle.IsDone()) {
      const DownloadStatus status = handle.GetDownloadStatus();
      group->DownloadedBytes = status.DownloadedBytes;
      // The total never falls below the size asked for beforehand: with 5000 from the query and 0
      // in an early status, it stays 5000.
      group->TotalBytes = std::max(group->TotalBytes, status.TotalBytes);
      group->Progress = status.Percent();
      co_await engine::NextFrame();
    }
    if (handle.IsValid() && handle.Status() == EOperationStatus::Succeeded) {
      const DownloadStatus status = handle.GetDownloadStatus();
      group->DownloadedBytes = status.DownloadedBytes;
      group->TotalBytes = std::max(group->TotalBytes, status.TotalBytes);
      group->Progress = 1;
      group->State = EGroupState::Loaded;
      // Decides whether the bundles stay open or are let go at the end, although the group is
      // Loaded in both cases. The priority is read only now, so a High request that joined a
      // background download meanwhile still keeps them.
      keepHandle = group->Priority == EAddressablePriority::High || self->_blockingPhaseLabels.contains(label) ||
                   self->_priorityLoadDepth > 0;
      // The order matters. The group is already Loaded when the in-flight entry goes, and only
      // then are waiters and subscribers told, so whoever asks for the label again in response
      // finds it loaded and not in flight.
      self->_inflightLabels.erase(label);
      done.TrySetResult();
      self->SafeInvokeGroupLoaded(label);
    } else {
      // LastError is filled in every failing case, since it is both thrown to the waiters and
      // reported by RunGroupsAsync.
      group->State = EGroupState::Failed;
      if (!handle.IsValid())
        group->LastError = Failure(kHandleInvalid);
      else
        group->LastError = handle.OperationException() ? handle.OperationException()
                                                       : Failure("Addressables download failed.");
      self->_inflightLabels.erase(label);
      done.TrySetException(group->LastError);
    }
  } catch (...) {
    // A label whose bundle load could not even start ends like any failed download: Failed, its waiters
    // failed with it, and free for the next request.
    group->State = EGroupState::Failed;
    group->LastError = std::current_exception();
    self->_inflightLabels.erase(label);
    done.TrySetException(group->LastError);
  }
  // Failed downloads come here too, as keepHandle is still false for them. Clearing the group's
  // handle keeps GetOverallProgress from querying one that was released.
  if (!keepHandle) {
    if (handle.IsValid()) handle.Release();
    group->DownloadHandle = {};
  }
}

engine::Task<ContentOperationHandle> RemoteAssetsManager::StartBundleGroupLoadAsync(std::string label) {
  engine::Task<std::optional<std::vector<ResourceLocation>>> lookup = _contentSystem->LoadResourceLocationsAsync(label);
  const std::optional<std::vector<ResourceLocation>> locations = co_await lookup;
  // A blocking phase may have begun during the catalogue lookup, after the caller's own check, so
  // the label is checked again just before its bundles are requested.
  if (HeldBackByBlockingPhase(label)) {
    engine::Wait released = engine::WaitUntil([this, label] { return !HeldBackByBlockingPhase(label); });
    co_await released;
  }
  std::vector<ContentOperationHandle> handles;
  // Assets of one label often share a bundle. Two locations that both depend on the same bundle id
  // give one handle, not two. Dependencies of other types are skipped, and without locations the
  // combined handle is made from an empty list.
  std::set<std::string, std::less<>> seen;
  if (locations)
    for (const auto& location : *locations)
      for (const auto& dependency : location.Dependencies)
        if (dependency.ResourceType == ResourceLocation::AssetBundleType && seen.insert(dependency.InternalId).second)
          handles.push_back(_contentSystem->ProvideBundle(dependency));
  co_return ContentOperationHandle::Combine(label, std::move(handles));
}

engine::Task<bool> RemoteAssetsManager::NeedsDownloadAsync(std::vector<std::string> labels) {
  if (labels.empty()) co_return false;
  std::string failure;
  try {
    engine::Task<std::int64_t> query = _contentSystem->GetDownloadSizeAsync(labels);
    const std::int64_t bytes = co_await query;
    co_return bytes >= 1;
  } catch (const std::exception& e) {
    // The text is copied because the exception is gone once the catch block ends.
    failure = e.what();
  }
  engine::Log::Warning("[RemoteAssetsManager] download size probe failed: " + failure);
  // An unknown size is treated as a download, so the caller waits for the route and does not go
  // ahead without one.
  co_return true;
}

engine::Task<std::vector<std::string>> RemoteAssetsManager::FilterResolvableLabelsAsync(
    std::vector<std::string> labels) {
  std::vector<std::string> resolvable;
  for (auto& label : labels) {
    engine::Task<std::optional<std::vector<ResourceLocation>>> lookup = _contentSystem->LoadResourceLocationsAsync(label);
    const auto locations = co_await lookup;
    // A missing result and an empty one both mean that the catalogue cannot serve the label.
    // Labels that pass keep their order.
    if (locations && !locations->empty()) {
      resolvable.push_back(std::move(label));
    } else {
      engine::Log::Warning("[RemoteAssetsManager] Background label '" + label +
                           "' has no resource location in the current catalog — skipped (will load once a content "
                           "build includes it).");
    }
  }
  co_return resolvable;
}

engine::Task<std::int64_t> RemoteAssetsManager::GetGroupsDownloadSizeAsync(std::vector<std::string> labels) {
  std::vector<std::string> normalized = DistinctLabels(labels);
  if (normalized.empty()) co_return 0;
  // Sends all the labels in one query, so the answer is a single total without a share per label.
  engine::Task<std::int64_t> query = _contentSystem->GetDownloadSizeAsync(std::move(normalized));
  co_return co_await query;
}

// Returns the cleaned labels that the filter did not keep, in their original order. The filter
// also logs a warning for each of them.
engine::Task<std::vector<std::string>> RemoteAssetsManager::GetUnresolvedLabelsAsync(std::vector<std::string> labels) {
  std::vector<std::string> normalized = DistinctLabels(labels);
  if (normalized.empty()) co_return std::vector<std::string>{};
  engine::Task<std::vector<std::string>> filter = FilterResolvableLabelsAsync(normalized);
  const std::vector<std::string> resolvable = co_await filter;
  std::vector<std::string> unresolved;
  for (auto& label : normalized)
    if (std::find(resolvable.begin(), resolvable.end(), label) == resolvable.end()) unresolved.push_back(std::move(label));
  co_return unresolved;
}

// Sums up the High groups that are not released. It returns nothing when there are none or all are
// loaded; a failed group still counts as pending. Though const, it refreshes the figures of the
// groups it visits, since the map holds pointers to them.
std::optional<OverallProgress> RemoteAssetsManager::GetOverallProgress() const {
  OverallProgress progress;
  progress.Groups.reserve(_groups.size());
  bool anyPending = false;
  float progressSum = 0;
  for (const auto& [label, group] : _groups) {
    if (group->Priority != EAddressablePriority::High || group->State == EGroupState::Released) continue;
    anyPending = anyPending || group->State != EGroupState::Loaded;
    if (group->DownloadHandle.IsValid() && !group->DownloadHandle.IsDone()) {
      const DownloadStatus status = group->DownloadHandle.GetDownloadStatus();
      group->DownloadedBytes = status.DownloadedBytes;
      group->Progress = status.Percent();
    }
    progress.TotalBytes += std::max<std::int64_t>(0, group->TotalBytes);
    progress.DownloadedBytes += std::max<std::int64_t>(0, group->DownloadedBytes);
    progressSum += group->Progress;
    progress.Groups.push_back(group);
  }
  if (progress.Groups.empty() || !anyPending) return std::nullopt;
  // Without any known size the groups' own fractions are averaged: 1.0 and 0.5 give 0.75.
  // Otherwise bytes decide, so large groups weigh more: 30 of 120 bytes give 0.25.
  if (progress.TotalBytes < 1)
    progress.Progress = progressSum / static_cast<float>(progress.Groups.size());
  else
    progress.Progress = std::clamp(static_cast<float>(progress.DownloadedBytes) / static_cast<float>(progress.TotalBytes),
                                   0.0f, 1.0f);
  // Keeps the displayed pair consistent, so that the downloaded figure is never above the total.
  progress.DownloadedBytes = std::min(progress.DownloadedBytes, progress.TotalBytes);
  return progress;
}

// A named namespace, not an anonymous one: coroutine frames hold these, and GCC warns about a frame field
// whose type is local to its file when the file is compiled inside a unity batch.
namespace remote_assets_manager {

// Marks a group wait over however it ends, so that its stall warning never speaks for a wait already done.
struct GroupWaitEnds {
  // Shared, because the warning task may still be sleeping when the waiter's frame is gone and
  // reads the flag after that.
  std::shared_ptr<bool> waiting = std::make_shared<bool>(true);
  ~GroupWaitEnds() { *waiting = false; }
};

}  // namespace remote_assets_manager

engine::Task<> RemoteAssetsManager::WaitForGroupAsync(std::string label) {
  if (label.empty() || IsLabelLoaded(label)) co_return;
  const remote_assets_manager::GroupWaitEnds ends;
  // Joining the running download passes its failure on to the waiter. The event path below ends
  // only when the label is loaded.
  if (auto it = _inflightLabels.find(label); it != _inflightLabels.end()) {
    WarnOnStalledGroupWaitAsync(_alive, this, label, ends.waiting).Forget();
    engine::Task<> running = it->second;
    co_await running;
    co_return;
  }
  engine::TaskCompletionSource<> loaded;
  // The handler needs its own token to unsubscribe, but Subscribe returns the token only after the
  // handler exists. The shared slot lets both see it, and unsubscribing makes the handler run
  // once.
  auto token = std::make_shared<engine::SubscriptionToken>();
  *token = OnGroupLoaded.Subscribe([this, label, loaded, token](const std::string& done) {
    if (done != label) return;
    OnGroupLoaded.Unsubscribe(*token);
    loaded.TrySetResult();
  });
  // Looks again now that the subscription is in place, because a label that is already loaded may
  // never be announced again. The in-flight check below repeats for the same reason.
  if (IsLabelLoaded(label)) {
    OnGroupLoaded.Unsubscribe(*token);
    co_return;
  }
  if (auto it = _inflightLabels.find(label); it != _inflightLabels.end()) {
    OnGroupLoaded.Unsubscribe(*token);
    engine::Task<> running = it->second;
    co_await running;
    co_return;
  }
  WarnOnStalledGroupWaitAsync(_alive, this, label, ends.waiting).Forget();
  engine::Task<> wait = loaded.Task();
  co_await wait;
}

// A screen held by a group that never arrives says why, in every build. A group nobody has asked to load
// (since it was last released) is not late: its screen's controller waits from the start, or from the
// release, for the load its screen's opening asks for, so the stall clock starts with the load asked for.
engine::Task<> RemoteAssetsManager::WarnOnStalledGroupWaitAsync(std::weak_ptr<bool> alive, RemoteAssetsManager* self,
                                                               std::string label,
                                                               std::shared_ptr<const bool> waiting) {
  // True when the manager is gone, the wait is over, or the label is loaded or asked for. The
  // order of the tests matters: self is read only after the flag has shown that it still exists.
  const std::function<bool()> settled = [alive, self, label, waiting] {
    const auto live = alive.lock();
    return !live || !*live || !*waiting || self->IsLabelLoaded(label) || self->_requestedLabels.contains(label);
  };
  if (!settled()) {
    engine::Wait asked = engine::WaitUntil(settled);
    co_await asked;
  }
  if (!*waiting) co_return;
  // The delay begins only after the load was asked for. All the conditions are tested again
  // afterwards, and a wait gives at most one warning.
  co_await engine::Delay(static_cast<double>(StalledGroupWaitSeconds), engine::TimeKind::Realtime);
  const auto live = alive.lock();
  if (!live || !*live || !*waiting || self->IsLabelLoaded(label)) co_return;
  engine::Log::Warning(fmt::format(
      "[AssetManager] group '{}' did not arrive within {}s of its load being asked for: the screen that waits for "
      "it stays loading. Check that the content network is reachable and that the catalogue has bundles for "
      "the label.",
      label, static_cast<int>(StalledGroupWaitSeconds)));
}

// Lets go of the bundles but keeps the entry in the Released state, which GetOverallProgress
// leaves out and RunGroupsAsync loads afresh. Forgetting the request means that a later wait
// starts its stall clock only with the next one.
void RemoteAssetsManager::ReleaseGroup(const std::string& label) {
  _requestedLabels.erase(label);
  auto it = _groups.find(label);
  if (it == _groups.end()) return;
  auto& group = *it->second;
  if (group.DownloadHandle.IsValid()) group.DownloadHandle.Release();
  group.Progress = 0;
  group.State = EGroupState::Released;
  group.DownloadedBytes = 0;
}

// ---- Single assets ----------------------------------------------------------------------------------------

void RemoteAssetsManager::ReportAssetLoadFailed(const std::string& key, const std::string& reason, bool quiet) {
  // A quiet failure is one the caller will retry, so it stays a warning and is not recorded in the
  // startup log.
  if (quiet) {
    engine::Log::Warning(fmt::format("Failed to load asset '{}' (will retry): {}", key, reason));
  } else {
    StartupBlackBox::Record("asset_load_failed", key);
    engine::Log::Error(fmt::format("Failed to load asset '{}': {}", key, reason));
  }
}

bool RemoteAssetsManager::IsLoaded(const AssetReference& reference) const {
  return _assetCache.contains(reference.RuntimeKey);
}

engine::Task<AssetEntry> RemoteAssetsManager::LoadEntryAsync(AssetReference reference, AssetKind kind,
                                                             DataAssetReader read) {
  AssetEntry entry;
  // The loads below are awaited directly, so the entry carries a handle that is already complete
  // and serves only to be released later.
  entry.Handle = ContentOperationHandle::Succeeded(reference.RuntimeKey);
  // A template fills Result and data fills Data; the other field stays empty. LoadAssetAsync and
  // LoadDataAsync rely on that to notice a key loaded as the other kind.
  if (kind == AssetKind::Template) {
    engine::Task<engine::Template> load = _contentSystem->LoadTemplateAsync(reference);
    entry.Result = co_await load;
    co_return entry;
  }
  engine::Task<std::shared_ptr<const engine::Json>> load = _contentSystem->LoadDataAsync(reference);
  const std::shared_ptr<const engine::Json> content = co_await load;
  // A missing reader or a null result counts as a failed load, so a data entry without an object
  // never reaches the cache.
  entry.Data = read ? read(*content) : nullptr;
  if (!entry.Data) throw engine::InvalidData("its reader made no asset of the content");
  co_return entry;
}

// Gives the caller one reference to the asset, to be returned through ReleaseAsset. True means the
// reference was taken; false means the load failed and was logged. A cached key is counted up at
// once, a key being loaded is joined, and otherwise this call does the loading.
engine::Task<bool> RemoteAssetsManager::AcquireAssetAsync(AssetReference reference, bool quietFailure, AssetKind kind,
                                                          DataAssetReader read) {
  const std::string key = reference.RuntimeKey;
  if (auto hit = _assetCache.find(key); hit != _assetCache.end()) {
    ++hit->second.RefCount;
    co_return true;
  }
  if (auto running = _inflightAssets.find(key); running != _inflightAssets.end()) {
    engine::Task<bool> joined = running->second.Task();
    const bool ok = co_await joined;
    // The caller that started the load goes on first; joiners follow in the next pass, in order.
    co_await engine::Yield();
    // Joiners share the first caller's failure and do not start a load of their own.
    if (!ok) co_return false;
    if (auto hit = _assetCache.find(key); hit != _assetCache.end()) {
      ++hit->second.RefCount;
      co_return true;
    }
    // Given back and dropped meanwhile: load it again.
    engine::Task<bool> again = AcquireAssetAsync(reference, quietFailure, kind, read);
    co_return co_await again;
  }
  engine::TaskCompletionSource<bool> source;
  // Registered before the first wait below, so that callers arriving during it join this load and
  // do not start a second one.
  _inflightAssets.insert_or_assign(key, source);
  bool handed = false;
  try {
    // A blocking phase, the boot hold included, delays new asset loads as well. Cached assets were
    // served above without waiting.
    if (_blockingPhaseDepth > 0) {
      engine::Wait unblocked = engine::WaitUntil([this] { return _blockingPhaseDepth <= 0; });
      co_await unblocked;
    }
    // The cache is read again because the wait may have let other code run.
    if (auto hit = _assetCache.find(key); hit != _assetCache.end()) {
      ++hit->second.RefCount;
      handed = true;
    } else {
      ++_activeAssetLoads;
      std::optional<AssetEntry> loaded;
      std::string failure;
      try {
        engine::Task<AssetEntry> load = LoadEntryAsync(reference, kind, read);
        loaded = co_await load;
      } catch (const engine::OperationCanceled&) {
        // Cancellation goes on to the outer catch and reaches this caller and the joiners as an
        // exception, while other std::exceptions become a logged false.
        throw;
      } catch (const std::exception& e) {
        failure = engine::ExceptionFullText(e);
      }
      // The load that brings the count to 0 raises the event even if it failed: two overlapping
      // loads go 2, 1, 0 and raise it once.
      if (--_activeAssetLoads == 0) {
        try {
          OnAllAssetsReady.Raise();
        } catch (const std::exception& e) {
          engine::Log::Exception(e);
        }
      }
      if (!loaded) {
        ReportAssetLoadFailed(key, failure, quietFailure);
      } else if (auto hit = _assetCache.find(key); hit != _assetCache.end()) {
        // If the key was cached during the load, the existing entry wins and gains a reference, so
        // that all holders count on the same one.
        loaded->Handle.Release();
        ++hit->second.RefCount;
        handed = true;
      } else {
        loaded->RefCount = 1;
        _assetCache.emplace(key, std::move(*loaded));
        handed = true;
      }
    }
  } catch (...) {
    // The in-flight entry goes before the joiners are failed, so one that tries again starts a new
    // load and does not join this dead one.
    _inflightAssets.erase(key);
    source.TrySetException(std::current_exception());
    static_cast<void>(source.Task().Exception());
    throw;
  }
  _inflightAssets.erase(key);
  // Set only after the asset is cached and the in-flight entry removed, since resumed joiners look
  // for it in the cache.
  source.TrySetResult(handed);
  co_return handed;
}

engine::Task<engine::Template> RemoteAssetsManager::LoadAssetAsync(AssetReference reference, bool quietFailure) {
  // An empty key is logged and answered with an empty template, not with an exception.
  if (reference.RuntimeKey.empty()) {
    engine::Log::Error("ArgumentNullException(reference)");
    co_return engine::Template();
  }
  engine::Task<bool> acquire = AcquireAssetAsync(reference, quietFailure, AssetKind::Template, nullptr);
  if (!co_await acquire) co_return engine::Template();
  auto& entry = _assetCache.at(reference.RuntimeKey);
  // The key is cached as data, so the reference just taken is given back: a count of 1 went to 2
  // and returns to 1, and the other holders keep their asset.
  if (!entry.Result.IsValid()) {
    --entry.RefCount;
    ReportAssetLoadFailed(reference.RuntimeKey, "it is loaded as another kind of asset", quietFailure);
    co_return engine::Template();
  }
  co_return entry.Result;
}

engine::Task<std::shared_ptr<engine::Object>> RemoteAssetsManager::LoadDataAsync(AssetReference reference,
                                                                                 bool quietFailure,
                                                                                 DataAssetReader read) {
  if (reference.RuntimeKey.empty()) {
    engine::Log::Error("ArgumentNullException(reference)");
    co_return nullptr;
  }
  engine::Task<bool> acquire = AcquireAssetAsync(reference, quietFailure, AssetKind::Data, std::move(read));
  if (!co_await acquire) co_return nullptr;
  auto& entry = _assetCache.at(reference.RuntimeKey);
  // The reverse case: the key is cached as a template, so this caller's reference is returned and
  // the entry stays for its holders.
  if (!entry.Data) {
    --entry.RefCount;
    ReportAssetLoadFailed(reference.RuntimeKey, "it is loaded as another kind of asset", quietFailure);
    co_return nullptr;
  }
  co_return entry.Data;
}

// Each successful load needs one call here. Unknown keys are ignored, and the asset goes only with
// its last reference: a count of 2 drops to 1 and nothing else happens.
void RemoteAssetsManager::ReleaseAsset(const AssetReference& reference) {
  auto it = _assetCache.find(reference.RuntimeKey);
  if (it == _assetCache.end()) return;
  if (--it->second.RefCount > 0) return;
  // The entry leaves the cache before its handle is released and its object destroyed, so code run
  // by either step no longer finds the key.
  AssetEntry entry = std::move(it->second);
  _assetCache.erase(it);
  if (entry.Handle.IsValid()) entry.Handle.Release();
  engine::Object::DestroyImmediate(entry.Data.get());
}

// Gives 0 for a key that is not cached, which includes one still being loaded.
int RemoteAssetsManager::ReferenceCount(const std::string& key) const {
  auto it = _assetCache.find(key);
  return it == _assetCache.end() ? 0 : it->second.RefCount;
}
