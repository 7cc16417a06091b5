/*
 * Declares the controller that the rest of the app uses to load scenes and to switch the fight and
 * raid scenes on and off. Being loaded and being active are separate states: IsSceneLoaded asks
 * the engine, while the active flags record the last switch made here. The fight switch returns at
 * once and does its loading in the background, whereas the raid switch is a task to await.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/ContentSystem.h"
#include "content/IDemandLoader.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Scene.h"
#include "startup/foundation/IScenesController.h"
#include "startup/SceneContentReferences.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/Initializables.h"

class ScenesController final : public IScenesController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* GameSceneName = StartupScenes::GameScene;
  static constexpr const char* FightSceneName = StartupScenes::FightScene;
  static constexpr const char* RaidSceneName = StartupScenes::RaidScene;

  using Inject = engine::di::Deps<engine::di::Optional<SceneContentReferences>, IDemandLoader>;
  using Interfaces = engine::di::Implements<IScenesController, IInitializable, engine::IDisposable>;

  ScenesController(std::shared_ptr<SceneContentReferences> references,
                   std::shared_ptr<IDemandLoader> demandLoader);

  // False for a fight scene that was merely preloaded, since that one is loaded but hidden.
  bool IsFightSceneActive() const override { return isFightSceneActive_; }
  bool IsRaidSceneActive() const override { return isRaidSceneActive_; }
  bool IsSceneLoaded(const std::string& sceneName) const override;
  void SetFightSceneActive() override;
  void SetFightSceneInactive() override;
  engine::Task<> PreloadFightSceneAsync() override;
  engine::Task<> SetRaidSceneActive() override;
  void SetRaidSceneInactive() override;
  engine::Task<> LoadGameScene() override;
  engine::Task<> LoadSceneAdditiveAsync(std::string sceneName, std::function<void()> callback = {}) override;
  engine::Task<> UnLoadSceneAsync(std::string sceneName, std::function<void()> callback = {}) override;

  void Initialize() override;
  void Dispose() override;

 private:
  // The content reference of the three content scenes, when it is present and valid.
  std::optional<AssetReference> ReferenceOf(const std::string& sceneName) const;
  engine::Task<> ActivateFightScene();
  static void SetSceneEnabled(const std::string& sceneName, bool enabled);
  void OnSceneChanged(engine::Scene previous, engine::Scene next);

  // Optional: when null, scenes are loaded by name.
  std::shared_ptr<SceneContentReferences> references_;
  std::shared_ptr<IDemandLoader> demandLoader_;
  // Keyed by scene name, for scenes loaded through a content reference only. An entry is added
  // when the load starts, so a second request finds it and shares the load.
  std::map<std::string, ContentSystem::SceneHandle, std::less<>> handles_;
  bool isFightSceneActive_ = false;
  bool isRaidSceneActive_ = false;
  // Zero means not subscribed.
  engine::SubscriptionToken sceneChangedToken_ = 0;
};
