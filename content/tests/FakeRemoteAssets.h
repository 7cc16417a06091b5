/*
 * Plays the asset manager and the district context for tests, with public fields that serve both
 * as controls and as a record of calls. A group load or data load either ends at once or waits in
 * a queue, where CompleteHeld or CompleteHeldAsset ends the oldest entry through the same helper,
 * Finish or Take. The outcome is therefore settled when the load ends, so a test may change
 * `failing` or `assets` while it waits. Priority pushes and pops go to `journal`, which a test can
 * share with its other fakes to see one common order.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IDistrictContentContext.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace content_testing {

// An asset manager over sets of labels: a load marks its labels loaded at once, unless a label is listed as
// failing (the load fails) or loads are held (they wait for Complete). Data assets come from `assets` by key.
class FakeRemoteAssets final : public IRemoteAssetsManager {
 public:
  // One entry per LoadGroupsAsync call, written before the outcome is known, so held and failed
  // loads count as well.
  struct Request {
    std::vector<std::string> labels;
    EAddressablePriority priority;
    bool yieldToPriorityLoads;
  };

  engine::Task<std::int64_t> GetGroupsDownloadSizeAsync(std::vector<std::string>) override {
    // The error travels inside the task and not as a throw from the call, so the code under test
    // meets it where it reads the result.
    if (failSizeQuery) return engine::Task<std::int64_t>::FromException(std::runtime_error("size query failed"));
    return engine::Task<std::int64_t>::FromResult(downloadSize);
  }

  engine::Task<> LoadGroupsAsync(std::vector<std::string> labels, EAddressablePriority priority,
                                 bool yieldToPriorityLoads) override {
    requests.push_back({labels, priority, yieldToPriorityLoads});
    // Pushed together with the request, so the same index in both vectors describes the same call.
    // Real time keeps the gaps true at any time scale.
    requestTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    if (holdLoads) {
      held.push_back({labels, engine::TaskCompletionSource<>()});
      return held.back().done.Task();
    }
    return Finish(labels);
  }

  // Ends the oldest held load as a load would have ended then.
  void CompleteHeld() {
    // Needs at least one held load, since front() on an empty vector is undefined. The entry is
    // copied out because the erase destroys it, and it leaves the queue before its task completes.
    Held first = held.front();
    held.erase(held.begin());
    engine::Task<> result = Finish(first.labels);
    if (result.IsFailed())
      first.done.TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
    else
      first.done.TrySetResult();
  }

  // Keeps the order and the duplicates of the input; an empty result means that no label is listed
  // in `unknown`.
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string> labels) override {
    std::vector<std::string> out;
    for (const auto& label : labels)
      if (unknown.contains(label)) out.push_back(label);
    return engine::Task<std::vector<std::string>>::FromResult(std::move(out));
  }

  // An empty list counts as loaded, because no label is found missing.
  bool IsGroupLoaded(const std::vector<std::string>& labels) const override {
    for (const auto& label : labels)
      if (!loaded.contains(label)) return false;
    return true;
  }

  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult(engine::Template());
  }

  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool, DataAssetReader) override {
    // Recorded before the hold check, so a waiting load is listed too, while its hold is counted
    // only once Take runs.
    dataLoads.push_back(reference.RuntimeKey);
    if (holdAssets) {
      heldAssets.push_back({reference.RuntimeKey, engine::TaskCompletionSource<std::shared_ptr<engine::Object>>()});
      return heldAssets.back().done.Task();
    }
    return engine::Task<std::shared_ptr<engine::Object>>::FromResult(Take(reference.RuntimeKey));
  }

  // Ends the oldest held asset load with its asset (none when `assets` lacks it).
  void CompleteHeldAsset() {
    // Needs a waiting asset load, as CompleteHeld needs a group load. The asset is looked up now,
    // so a test may add it to `assets` after the request.
    HeldAsset first = heldAssets.front();
    heldAssets.erase(heldAssets.begin());
    first.done.TrySetResult(Take(first.key));
  }

  void ReleaseGroup(const std::string& label) override {
    releasedGroups.push_back(label);
    loaded.erase(label);
  }
  void ReleaseAsset(const AssetReference& reference) override {
    releasedAssets.push_back(reference.RuntimeKey);
    // Not clamped: releasing a key that was never taken leaves it at -1 and lowers the sum in
    // HeldCount.
    --holds[reference.RuntimeKey];
  }
  void PushPriorityLoad() override {
    ++priorityDepth;
    journal.push_back("push");
  }
  void PopPriorityLoad() override {
    // Stops at zero, but the journal still gets its "pop", so a surplus call can be seen there.
    if (priorityDepth > 0) --priorityDepth;
    journal.push_back("pop");
  }
  bool HasPriorityLoad() const override { return priorityDepth > 0; }
  std::optional<OverallProgress> GetOverallProgress() const override { return progress; }

  // The assets held now, counted per key.
  int HeldCount() const {
    int count = 0;
    for (const auto& [key, n] : holds) count += n;
    return count;
  }

  std::set<std::string> loaded;
  std::set<std::string> failing;
  std::set<std::string> unknown;
  std::int64_t downloadSize = 0;
  bool failSizeQuery = false;
  bool holdLoads = false;
  bool holdAssets = false;
  std::vector<Request> requests;
  // Real time of each load request.
  std::vector<double> requestTimes;
  std::vector<std::string> releasedGroups;
  std::map<std::string, std::shared_ptr<engine::Object>> assets;
  std::vector<std::string> dataLoads;
  std::vector<std::string> releasedAssets;
  std::map<std::string, int> holds;
  int priorityDepth = 0;
  std::optional<OverallProgress> progress;
  std::vector<std::string> journal;

 private:
  struct Held {
    std::vector<std::string> labels;
    engine::TaskCompletionSource<> done;
  };
  struct HeldAsset {
    std::string key;
    engine::TaskCompletionSource<std::shared_ptr<engine::Object>> done;
  };

  // Goes on past a failing label: with `failing` holding b, a load of a, b and c marks a and c as
  // loaded and still returns a failed task.
  engine::Task<> Finish(const std::vector<std::string>& labels) {
    bool failed = false;
    for (const auto& label : labels) {
      if (failing.contains(label))
        failed = true;
      else
        loaded.insert(label);
    }
    if (failed) return engine::Task<>::FromException(std::runtime_error("load failed"));
    return engine::CompletedTask();
  }

  // A missing or null asset gives null and takes no hold, so a caller owes a release only for an
  // asset it really got.
  std::shared_ptr<engine::Object> Take(const std::string& key) {
    const auto found = assets.find(key);
    if (found == assets.end() || !found->second) return nullptr;
    ++holds[key];
    return found->second;
  }

  std::vector<Held> held;
  std::vector<HeldAsset> heldAssets;
};

// The district context as a test sets it.
class FakeDistrictContext final : public IDistrictContentContext {
 public:
  std::int32_t DistrictIndex() const override { return district; }
  std::int32_t Locale() const override { return locale; }
  bool GameExists() const override { return exists; }
  // `ready` counts only while `exists` is true, so clearing `exists` alone makes the game not
  // ready.
  bool IsGameReady() const override { return exists && ready; }
  // Null while no game exists, so callers must check the pointer before they subscribe.
  engine::Event<>* MapChanged() override { return exists ? &mapChanged : nullptr; }
  void PurgeUnusedAssets(const std::string& reason) override { purges.push_back(reason); }

  std::int32_t district = 0;
  std::int32_t locale = 1;
  bool exists = true;
  bool ready = true;
  engine::Event<> mapChanged;
  std::vector<std::string> purges;
};

}  // namespace content_testing
