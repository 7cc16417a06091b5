#pragma once

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/json/Json.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"

namespace VisualTests {

// Answers each key's loads from a script: the template named after the key's bundle, a failed load (an
// invalid template, as the assets manager gives after logging it), an error, or a load that stays pending
// until the test completes it. Keys without a script load their template: the registered template named in
// `registered` (a shipped view's), else one named after the key's bundle.
class ScriptedAssets final : public IRemoteAssetsManager {
 public:
  enum class Outcome { Load, Fail, Throw, Pending };

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool quietFailure) override {
    ++loads[reference.RuntimeKey];
    quiet.push_back(quietFailure);
    Outcome outcome = Outcome::Load;
    auto& script = scripts[reference.RuntimeKey];
    if (!script.empty()) {
      outcome = script.front();
      script.pop_front();
    }
    switch (outcome) {
      case Outcome::Fail:
        co_return engine::Template();
      case Outcome::Throw:
        throw std::runtime_error("bundle is corrupt");
      case Outcome::Pending: {
        engine::Task<engine::Template> wait = pending.Task();
        co_return co_await wait;
      }
      case Outcome::Load:
        break;
    }
    co_return Asset(reference.RuntimeKey);
  }
  // A data asset read from the key's content in `data`; none for a key without content.
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader read) override {
    ++loads[reference.RuntimeKey];
    auto it = data.find(reference.RuntimeKey);
    co_return it == data.end() ? nullptr : read(it->second);
  }
  void ReleaseAsset(const AssetReference&) override {}

  // The template a key loads: a registered one, or one named after the bundle it stands for.
  engine::Template Asset(const std::string& key) const {
    if (auto shipped = registered.find(key); shipped != registered.end())
      return engine::Templates::Find(shipped->second);
    auto it = names.find(key);
    return engine::Template(it == names.end() ? key : it->second, [](engine::GameObject&) {});
  }

  std::map<std::string, std::string> names;
  std::map<std::string, std::string> registered;
  std::map<std::string, std::deque<Outcome>> scripts;
  std::map<std::string, engine::Json> data;
  engine::TaskCompletionSource<engine::Template> pending;
  std::map<std::string, int> loads;
  std::vector<bool> quiet;
};

// Bundles read from a small bundles file.
inline std::shared_ptr<ItemVisualBundles> Bundles(const std::string& json) {
  return ItemVisualBundles::Parse(json, "test bundles");
}

}  // namespace VisualTests
