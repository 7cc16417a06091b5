/*
 * Fills a scene's container from its installers, either a child of the app-wide container or that
 * container itself, and finds holders by searching objects.
 */
#include "engine/scene/SceneContainerHolder.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SceneContainerHolder::BuildContainer(di::Container& app) {
  if (container_) return;
  std::vector<di::Installer*> list;
  for (const auto& installer : installers)
    if (installer) list.push_back(installer.get());
  if (ownContainer) {
    own_ = std::make_shared<di::Container>(app);
    // Set before the installers run, so a nested call returns at the guard above.
    container_ = own_.get();
    // Subscribed ahead of Build, so events raised during it reach this holder's listeners.
    own_->InstallFinished.Subscribe([this] { InstallFinished.Raise(); });
    own_->ResolveFinished.Subscribe([this] { ResolveFinished.Raise(); });
    own_->Build(std::span<di::Installer* const>(list.data(), list.size()));
    return;
  }
  container_ = &app;
  for (auto* installer : list) app.Install(*installer);
  // No child relays events here, so the holder raises both itself.
  InstallFinished.Raise();
  app.ResolveNonLazy();
  ResolveFinished.Raise();
}

std::vector<SceneContainerHolder*> SceneContainerHolder::All() {
  return Object::FindObjectsOfType<SceneContainerHolder>(true);
}

SceneContainerHolder* SceneContainerHolder::ForScene(Scene scene) {
  // With several holders in one scene, the first found wins.
  for (auto* holder : All())
    if (holder->gameObject().scene() == scene) return holder;
  return nullptr;
}

}  // namespace engine
