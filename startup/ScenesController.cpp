/*
 * Loads, shows, hides and unloads the app's scenes, and checks the content references they come
 * from. ReferenceOf decides the route: a scene with a valid reference goes through ContentSystem
 * and leaves a handle in handles_, any other is loaded by name through the engine's SceneManager.
 * Showing and hiding toggle a loaded scene's root objects, so a hidden scene stays in memory. The
 * fight and raid switches then set their flag and raise their event, in that order. Initialize
 * starts logging active scene changes and Dispose ends it.
 */
#include "startup/ScenesController.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

std::optional<std::string> SceneContentReferences::Validate() const {
  const std::pair<const char*, const AssetReference*> all[] = {{"AppTemplate", &AppTemplate},
                                                               {"GameScene", &GameScene},
                                                               {"GameRootTemplate", &GameRootTemplate},
                                                               {"FightScene", &FightScene},
                                                               {"RaidScene", &RaidScene}};
  // Stops at the first bad entry: with GameScene and RaidScene both invalid, the message names
  // GameScene alone.
  for (const auto& [name, reference] : all)
    if (!reference->RuntimeKeyIsValid())
      return fmt::format("{} is not assigned or has an invalid runtime key.", name);
  return std::nullopt;
}

ScenesController::ScenesController(std::shared_ptr<SceneContentReferences> references,
                                   std::shared_ptr<IDemandLoader> demandLoader)
    : references_(std::move(references)), demandLoader_(std::move(demandLoader)) {}

std::optional<AssetReference> ScenesController::ReferenceOf(const std::string& sceneName) const {
  if (!references_) return std::nullopt;
  // Only these three names map to a reference; another name gives nullopt and so is loaded by
  // name.
  const AssetReference* reference = sceneName == GameSceneName    ? &references_->GameScene
                                    : sceneName == FightSceneName ? &references_->FightScene
                                    : sceneName == RaidSceneName  ? &references_->RaidScene
                                                                  : nullptr;
  if (!reference || !reference->RuntimeKeyIsValid()) return std::nullopt;
  return *reference;
}

bool ScenesController::IsSceneLoaded(const std::string& sceneName) const {
  return engine::SceneManager::GetSceneByName(sceneName).isLoaded();
}

// The name is taken by value because the coroutine still needs it after its first suspension, when
// a caller's string may be gone.
engine::Task<> ScenesController::LoadSceneAdditiveAsync(std::string sceneName,
                                                        std::function<void()> callback) {
  if (auto reference = ReferenceOf(sceneName)) {
    auto it = handles_.find(sceneName);
    // A second call while the first load runs awaits the same load.
    if (it == handles_.end() || !it->second.IsValid())
      it = handles_.insert_or_assign(sceneName, ContentSystem::LoadSceneAsync(*reference)).first;
    co_await it->second.Completion();
  } else {
    co_await engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  }
  // Runs after either route, once the awaited load has completed.
  if (callback) callback();
}

engine::Task<> ScenesController::UnLoadSceneAsync(std::string sceneName, std::function<void()> callback) {
  if (auto it = handles_.find(sceneName); it != handles_.end() && it->second.IsValid()) {
    auto handle = it->second;
    co_await ContentSystem::UnloadSceneAsync(handle);
    // Erased by name after the await rather than through the iterator, since the map may have
    // changed while this coroutine was suspended.
    handles_.erase(sceneName);
  } else if (IsSceneLoaded(sceneName)) {
    co_await engine::SceneManager::UnloadSceneAsync(sceneName);
  }
  if (callback) callback();
}

engine::Task<> ScenesController::LoadGameScene() {
  if (!IsSceneLoaded(GameSceneName)) co_await LoadSceneAdditiveAsync(GameSceneName);
  auto scene = engine::SceneManager::GetSceneByName(GameSceneName);
  // Also runs when the scene was loaded already, so a repeated call makes it the active scene
  // again.
  if (scene.IsValid()) engine::SceneManager::SetActiveScene(scene);
}

void ScenesController::SetSceneEnabled(const std::string& sceneName, bool enabled) {
  auto scene = engine::SceneManager::GetSceneByName(sceneName);
  // Toggling needs a loaded scene; for any other the call does nothing.
  if (!scene.IsValid() || !scene.isLoaded()) return;
  for (auto* root : scene.GetRootObjects()) root->SetActive(enabled);
}

engine::Task<> ScenesController::PreloadFightSceneAsync() {
  // A shown fight scene stays shown.
  if (IsSceneLoaded(FightSceneName)) co_return;
  co_await LoadSceneAdditiveAsync(FightSceneName);
  // Hides the scene without touching the active flag or raising an event, so a preload does not
  // count as a deactivation.
  SetSceneEnabled(FightSceneName, false);
}

engine::Task<> ScenesController::ActivateFightScene() {
  // The caller does not await this task, so a failed load is logged here instead of being passed
  // on.
  try {
    if (!IsSceneLoaded(FightSceneName)) co_await LoadSceneAdditiveAsync(FightSceneName);
    if (IsSceneLoaded(FightSceneName)) {
      SetSceneEnabled(FightSceneName, true);
      // Set before the event, so a subscriber that asks IsFightSceneActive already gets true.
      isFightSceneActive_ = true;
      OnFightSceneActivated.Raise();
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[ScenesController] Fight scene activation failed: " + engine::ExceptionFullText(e));
  }
}

void ScenesController::SetFightSceneActive() {
  // Returns without waiting: if the scene must be loaded first, it is shown later, and
  // OnFightSceneActivated tells when.
  ActivateFightScene().Forget();
}

void ScenesController::SetFightSceneInactive() {
  if (IsSceneLoaded(FightSceneName)) SetSceneEnabled(FightSceneName, false);
  isFightSceneActive_ = false;
  // Raised even if the scene was not loaded or not active, so subscribers must cope with a repeat.
  OnFightSceneDeactivated.Raise();
}

namespace {

// Built outside the awaiting coroutine (a capturing lambda inside a co_await expression miscompiles on
// GCC 12).
std::function<engine::Task<>()> RaidSceneLoad(ScenesController& controller) {
  // The function keeps a reference to the controller, which must outlive the load.
  return [&controller]() { return controller.LoadSceneAdditiveAsync(ScenesController::RaidSceneName); };
}

}  // namespace

engine::Task<> ScenesController::SetRaidSceneActive() {
  // Both paths below pass these labels to the demand loader, so a raid scene that is already
  // loaded still waits for their content.
  const std::vector<std::string> labels{"feature_fight", "fighters_common"};
  if (!IsSceneLoaded(RaidSceneName)) {
    auto load = RaidSceneLoad(*this);
    co_await demandLoader_->LoadGuardedAsync(labels, std::move(load));
  } else {
    co_await demandLoader_->EnsureReadyAsync(labels);
  }
  // If the scene is still not loaded, the flag stays as it was and no event is raised; callers can
  // check IsRaidSceneActive after the await.
  if (!IsSceneLoaded(RaidSceneName)) co_return;
  SetSceneEnabled(RaidSceneName, true);
  isRaidSceneActive_ = true;
  OnRaidSceneActivated.Raise();
}

void ScenesController::SetRaidSceneInactive() {
  if (IsSceneLoaded(RaidSceneName)) SetSceneEnabled(RaidSceneName, false);
  isRaidSceneActive_ = false;
  OnRaidSceneDeactivated.Raise();
}

void ScenesController::Initialize() {
  // A non-zero token means already subscribed, so a second call does not log each change twice.
  if (sceneChangedToken_ != 0) return;
  sceneChangedToken_ =
      engine::SceneManager::activeSceneChanged().Subscribe(this, &ScenesController::OnSceneChanged);
}

void ScenesController::OnSceneChanged(engine::Scene previous, engine::Scene next) {
  engine::Log::Info(
      fmt::format("<b>ScenesController:</b> OnSceneChanged '{}' -> '{}'", previous.name(), next.name()));
}

void ScenesController::Dispose() {
  if (sceneChangedToken_ != 0) engine::SceneManager::activeSceneChanged().Unsubscribe(sceneChangedToken_);
  // Zero lets a second Dispose skip the unsubscribe and a later Initialize subscribe again.
  sceneChangedToken_ = 0;
  handles_.clear();
  OnFightSceneActivated.Clear();
  OnFightSceneDeactivated.Clear();
  OnRaidSceneActivated.Clear();
  OnRaidSceneDeactivated.Clear();
}
