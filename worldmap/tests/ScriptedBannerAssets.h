#pragma once

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "worldmap/areas/AreaBannerDataProvider.h"

namespace worldmap_testing {

// Each data load waits until the test answers it; records loads and releases by key.
class ScriptedBannerAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader) override {
    loads.push_back(reference.RuntimeKey);
    pending.emplace_back();
    engine::Task<std::shared_ptr<engine::Object>> wait = pending.back().Task();
    co_return co_await wait;
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }

  // Answers the oldest load still waiting with a banner of that sprite, or fails it.
  void Answer(const std::string& sprite) {
    auto banner = std::make_shared<AreaBannerSprite>(sprite);
    banner->sprite = engine::Sprites::Get(sprite);
    Next().TrySetResult(banner);
  }
  void Fail() { Next().TrySetException(std::runtime_error("bundle is corrupt")); }
  std::size_t Waiting() const { return pending.size(); }

  std::vector<std::string> loads;
  std::vector<std::string> released;

 private:
  engine::TaskCompletionSource<std::shared_ptr<engine::Object>> Next() {
    auto next = std::move(pending.front());
    pending.pop_front();
    return next;
  }
  std::deque<engine::TaskCompletionSource<std::shared_ptr<engine::Object>>> pending;
};

}  // namespace worldmap_testing
