/*
 * Prepares a player in one pass: the process-wide layer names and network settings first, then the
 * hooks, backend, installers and scene list, and the boot scene last. No scene is loaded during
 * this call.
 */
#include "app/HeadlessGame.h"

#include <memory>

#include "app/ProjectInstaller.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneWorld.h"
#include "engine/task/Worker.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/http/Network.h"
#include "startup/StartupBootHooks.h"
#include "startup/StartupScenes.h"

namespace app {

void InstallHeadlessGame(engine::Player& player) {
  engine::LayerMask::LoadNames(engine::Application::AppDataPath() + "/content/layers.json");
  sdk::http::Network::Configure(*sdk::SdkSettings::Current(), true);
  StartupBootHooks::Register(player);
  // The lambda captures nothing, so it stays valid after this function returns; it shuts the HTTP
  // client down before the worker pool, which is given one second.
  player.shutdown.Add([] {
    sdk::http::LocalHttpClient::Shutdown();
    engine::WorkerPool::Shutdown(engine::TimeSpan::FromSeconds(1));
  });
  player.SetBackend(std::make_shared<engine::HeadlessBackend>());
  player.Scenes().SetAppInstallers({std::make_shared<ProjectInstaller>()});
  StartupScenes::Register(nullptr, StartupScenes::LoadReferences(engine::Application::AppDataPath() +
                                                                 "/content/scene_references.json"));
  // This stores only the call; the bootstrap scene loads when the player runs it, with the
  // installers and scene list above in place.
  player.SetBootScene([] { engine::SceneManager::LoadScene(StartupScenes::BootstrapScene); });
}

}  // namespace app
