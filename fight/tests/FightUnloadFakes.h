/*
 * Lets a test run fight teardown code with no real scenes, assets or views behind it. Five of the
 * six classes hold a reference to the same Calls vector, so releases and purges from different
 * services land in one sequence whose order can be compared; Scenes records nothing and keeps two
 * flags instead. Asynchronous methods finish without waiting and give empty or neutral results,
 * apart from the wait for a content group, which stays pending until the test completes it. The
 * list is owned outside and has to outlive every fake that refers to it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/IDistrictContentContext.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Event.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightRestartController.h"
#include "startup/foundation/IScenesController.h"

// The services of the fight screen's controller and of the fight unload, each writing what it is asked
// into one shared call list.
namespace fight_unload_fakes {

using Calls = std::vector<std::string>;

// The fight and raid scenes are shown and hidden by the test, which raises their events.
class Scenes final : public IScenesController {
 public:
  bool IsFightSceneActive() const override { return fightActive; }
  bool IsRaidSceneActive() const override { return raidActive; }
  bool IsSceneLoaded(const std::string&) const override { return true; }
  // The flag changes before the event goes out, so a handler that asks IsFightSceneActive already
  // sees the new state. A second call raises the event again, since nothing checks the old value.
  void SetFightSceneActive() override {
    fightActive = true;
    OnFightSceneActivated.Raise();
  }
  void SetFightSceneInactive() override {
    fightActive = false;
    OnFightSceneDeactivated.Raise();
  }
  engine::Task<> PreloadFightSceneAsync() override { co_return; }
  engine::Task<> SetRaidSceneActive() override {
    raidActive = true;
    OnRaidSceneActivated.Raise();
    co_return;
  }
  void SetRaidSceneInactive() override {
    raidActive = false;
    OnRaidSceneDeactivated.Raise();
  }
  engine::Task<> LoadGameScene() override { co_return; }
  // The callback is dropped without being called; only the returned task tells the caller that the
  // load is done.
  engine::Task<> LoadSceneAdditiveAsync(std::string, std::function<void()>) override { co_return; }
  engine::Task<> UnLoadSceneAsync(std::string, std::function<void()>) override { co_return; }
  bool fightActive = false;
  bool raidActive = false;
};

// The game is ready when the test says so, in the district the test sets; purges are written down.
class Game final : public IDistrictContentContext {
 public:
  explicit Game(Calls& calls) : calls_(calls) {}
  std::int32_t DistrictIndex() const override { return district; }
  std::int32_t Locale() const override { return 0; }
  // Shares one flag with IsGameReady, so a game that exists but is not yet ready cannot be set up
  // here.
  bool GameExists() const override { return ready; }
  bool IsGameReady() const override { return ready; }
  // Null here means a caller has to test the pointer before it subscribes.
  engine::Event<>* MapChanged() override { return nullptr; }
  void PurgeUnusedAssets(const std::string& reason) override { calls_.push_back("purge " + reason); }
  std::int32_t district = 0;
  bool ready = true;

 private:
  Calls& calls_;
};

// A content group arrives when the test completes its wait; releases are written down.
class Assets final : public IRemoteAssetsManager {
 public:
  explicit Assets(Calls& calls) : calls_(calls) {}
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return false; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader) override {
    co_return nullptr;
  }
  void ReleaseAsset(const AssetReference&) override {}
  void ReleaseGroup(const std::string& label) override { calls_.push_back("release " + label); }
  // Not a coroutine, so the label is noted as soon as the call is made. One completion source
  // serves all labels: completing `group` ends each pending wait, whatever it was asked for.
  engine::Task<> WaitForGroupAsync(std::string label) override {
    waited.push_back(label);
    return group.Task();
  }
  std::vector<std::string> waited;
  engine::TaskCompletionSource<void> group;

 private:
  Calls& calls_;
};

class MapVisuals final : public IMapVisualProvider {
 public:
  explicit MapVisuals(Calls& calls) : calls_(calls) {}
  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() override { co_return nullptr; }
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t, EItemType) override {
    co_return nullptr;
  }
  engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t) override { co_return nullptr; }
  engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() override { co_return nullptr; }
  engine::Task<std::int32_t> GetRandomFightLocationIndex() override { co_return 0; }
  void ReleaseFightLocations() override { calls_.push_back("fight locations"); }

 private:
  Calls& calls_;
};

class Intro final : public IFightBeginController {
 public:
  explicit Intro(Calls& calls) : calls_(calls) {}
  engine::Event<>& OnTransitionEnded() override { return transitionEnded_; }
  void InFightTransition(const FightData&, std::function<void()> loadFightScene) override {
    // Runs the load at once with no transition in between; the check is needed because calling an
    // empty std::function throws. The end of the transition is not raised here, so a test has to
    // raise it through OnTransitionEnded.
    if (loadFightScene) loadFightScene();
  }
  void HidePopup() override {}
  engine::Task<> PrewarmIntroAsync() override { co_return; }
  void ReleaseIntroViews() override { calls_.push_back("intro views"); }

 private:
  Calls& calls_;
  engine::Event<> transitionEnded_;
};

class Restart final : public IFightRestartController {
 public:
  explicit Restart(Calls& calls) : calls_(calls) {}
  engine::Task<bool> RequestRestart() override { co_return false; }
  void ReleaseView() override { calls_.push_back("restart view"); }

 private:
  Calls& calls_;
};

}  // namespace fight_unload_fakes
