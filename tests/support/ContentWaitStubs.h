/*
 * Lets a test decide when the things that waiting code depends on become true. One stub is a plain
 * flag for the game being ready; the other two hand out tasks from completion sources that the
 * test completes later, one source shared by all group waits and one source for each data load.
 * What was asked for is recorded before the wait begins, so a test can check the request while it
 * is still pending.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "ui/IHudState.h"

namespace testing_support {

// The game is up when the test says so; nothing else of the HUD stands.
class ReadyHudStub final : public IHudState {
 public:
  bool IsGameReady() const override { return ready; }
  bool HudExists() const override { return ready; }
  bool IsState(EGameUIState) const override { return false; }
  // There is no event to subscribe to, so flipping `ready` notifies nobody; code under test sees
  // it when it next asks.
  engine::Event<EGameUIState>* StateChanged() override { return nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  bool ready = false;
};

// Content whose waited group arrives when the test completes `group`; records which groups were waited
// for and loads nothing.
class GroupWaitAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  // Stays false even after `group` is completed, so the end of a wait shows only through the task.
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return false; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader) override {
    co_return nullptr;
  }
  void ReleaseAsset(const AssetReference&) override {}
  engine::Task<> WaitForGroupAsync(std::string label) override {
    // This is not a coroutine, so the label is recorded during the call itself. Waits for
    // different labels share one source: completing `group` ends them all.
    waited.push_back(label);
    return group.Task();
  }
  std::vector<std::string> waited;
  engine::TaskCompletionSource<void> group;
};

// Content whose data loads wait until the test answers them, oldest first; records the keys loaded and
// released.
class HeldDataLoads : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader) override {
    // The reader is ignored; the result is whatever object the test passes to Answer.
    loads.push_back(reference.RuntimeKey);
    pending.emplace_back();
    // The task is taken while this load's source is still the last in the queue. Held as a local,
    // it survives Oldest removing that source, and a later load cannot be mistaken for this one.
    engine::Task<std::shared_ptr<engine::Object>> wait = pending.back().Task();
    co_return co_await wait;
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }

  // Ends the oldest waiting load with `data`, or with `error`.
  void Answer(std::shared_ptr<engine::Object> data) { Oldest().TrySetResult(std::move(data)); }
  void Fail(std::exception_ptr error) { Oldest().TrySetException(std::move(error)); }
  std::size_t Waiting() const { return pending.size(); }

  std::vector<std::string> loads, released;
  std::deque<engine::TaskCompletionSource<std::shared_ptr<engine::Object>>> pending;

 private:
  // Takes the source out of the queue before it is completed, so a continuation that runs inside
  // the completion and starts another load finds the queue already consistent. At least one load
  // must be waiting, as front() on an empty deque is undefined. With loads "a" and "b" pending,
  // Answer ends "a" and Waiting() drops from 2 to 1.
  engine::TaskCompletionSource<std::shared_ptr<engine::Object>> Oldest() {
    auto oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
  }
};

}  // namespace testing_support
