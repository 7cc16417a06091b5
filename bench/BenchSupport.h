#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "core/ILocalization.h"

// What several benchmarks stand on: a headless player, an asset store and a terms table that answer at once.
namespace bench_support {

// A headless player on a virtual clock, as the tests run it.
struct Loop {
  std::shared_ptr<engine::VirtualTimeSource> source = std::make_shared<engine::VirtualTimeSource>();
  std::unique_ptr<engine::Player> player;
  Loop() {
    engine::TimeSource::Set(source);
    player = std::make_unique<engine::Player>();
    player->Boot();
    Frame();
  }
  ~Loop() {
    player.reset();
    engine::TimeSource::ResetToReal();
  }
  void Frame() {
    source->Advance(engine::TimeSpan::FromMilliseconds(16));
    player->RunFrame();
  }
};

// Every asset loads at once as the template named after its key.
class InstantAssets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { return engine::CompletedTask(); }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    return engine::Task<engine::Template>::FromResult(
        engine::Template(reference.RuntimeKey, [](engine::GameObject&) {}));
  }
  void ReleaseAsset(const AssetReference&) override {}
};

// English terms from `terms`, "#<key>#" for a key it lacks, as a loaded terms table answers.
class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return "en"; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  std::string Get(std::string_view key) override {
    auto it = terms.find(key);
    return it == terms.end() ? "#" + std::string(key) + "#" : it->second;
  }
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override {
    return Get(key);
  }
  void ConfigureLanguage() override {}
  std::map<std::string, std::string, std::less<>> terms;
  engine::Event<> changed;
};

}  // namespace bench_support
