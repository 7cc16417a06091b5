/*
 * Records crumbs as the app-wide and the scene's containers install and resolve. Awake subscribes
 * to the app container's static events and, if the object has a SceneContainerHolder, to that
 * holder's events. When the app container has resolved, the probe also measures the persistent
 * scene and the managed heap. The tokens are kept in subscription order, and the unsubscribing
 * code relies on those positions.
 */
#include "startup/StartupDiPhaseProbe.h"

#include <fmt/format.h>

#include <exception>
#include <functional>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Transform.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

// Counts the transform itself and everything below it: a root with two children, one of which has
// a child of its own, gives 4.
int CountTransforms(const engine::Transform& t) {
  int count = 1;
  for (int i = 0; i < t.childCount(); ++i) count += CountTransforms(t.GetChild(i));
  return count;
}

}  // namespace

StartupDiPhaseProbe::PersistentRoots StartupDiPhaseProbe::DescribePersistentRoots() {
  PersistentRoots result;
  engine::GameObject* probe = nullptr;
  try {
    probe = &engine::GameObject::Create(ProbeObjectName);
    // Moves the helper object into the persistent scene, so it appears among the roots read next
    // and has to be left out of the result.
    engine::Object::DontDestroyOnLoad(*probe);
    const auto roots = engine::SceneManager::GetPersistentScene().GetRootObjects();
    std::vector<std::string> parts;
    int total = 0;
    for (engine::GameObject* root : roots) {
      const int count = CountTransforms(root->transform());
      total += count;
      // The helper is already in the total by now, but gets no entry in the description.
      if (root == probe) continue;
      parts.push_back(fmt::format("{}:{}", root->name(), count));
      for (int i = 0; i < root->transform().childCount(); ++i) {
        const engine::Transform& child = root->transform().GetChild(i);
        const int childCount = CountTransforms(child);
        // Large direct children get an indented entry of their own after their root; their objects
        // are already part of the root's count.
        if (childCount >= HeavyChildThreshold)
          parts.push_back(fmt::format("  {}:{}", child.name(), childCount));
      }
    }
    // Joins the entries with commas and puts none before the first.
    for (std::size_t i = 0; i < parts.size(); ++i) result.description += (i ? "," : "") + parts[i];
    // Takes the helper off again: one root of 3 objects plus the helper makes a total of 4 and a
    // result of 3. With no roots at all the count is -1, for unknown.
    result.objectCount = roots.empty() ? -1 : total - 1;
  } catch (const std::exception& e) {
    // On failure the description carries the exception's type name instead of the roots.
    result.description = engine::ExceptionTypeName(e);
    result.objectCount = -1;
  }
  // Stands after the try so that the helper is removed on success and on failure alike.
  if (probe) engine::Object::DestroyImmediate(probe);
  return result;
}

void StartupDiPhaseProbe::Awake() {
  StartupBlackBox::Record("scene_first_awake");
  // Keep the order of these three subscriptions: UnsubscribeFromAppContainer takes each token by
  // its index.
  _appTokens.push_back(engine::di::Container::AppInstallStarted.Subscribe([this] { OnAppInstallStarted(); }));
  _appTokens.push_back(engine::di::Container::AppInstallFinished.Subscribe(
      [this](int count) { OnAppInstallFinished(count); }));
  _appTokens.push_back(
      engine::di::Container::AppResolveFinished.Subscribe([this] { OnAppResolveFinished(); }));
  // The holder builds its container after this wakes: its notifications are the holder's own.
  _sceneContext = GetComponent<engine::SceneContainerHolder>();
  if (_sceneContext) {
    _sceneTokens.push_back(_sceneContext->InstallFinished.Subscribe([this] { OnSceneInstallFinished(); }));
    _sceneTokens.push_back(_sceneContext->ResolveFinished.Subscribe([this] { OnSceneResolveFinished(); }));
  }
}

// A world torn down without its quit sequence destroys the probe without OnDestroy: the app-wide
// container's events are static and outlive it, so they let go of it here too.
StartupDiPhaseProbe::~StartupDiPhaseProbe() {
  UnsubscribeFromAppContainer();
}

void StartupDiPhaseProbe::UnsubscribeFromAppContainer() {
  // A token that is not there is passed as 0, which is what happens when the destructor runs after
  // OnDestroy has emptied the list.
  engine::di::Container::AppInstallStarted.Unsubscribe(_appTokens.size() > 0 ? _appTokens[0] : 0);
  engine::di::Container::AppInstallFinished.Unsubscribe(_appTokens.size() > 1 ? _appTokens[1] : 0);
  engine::di::Container::AppResolveFinished.Unsubscribe(_appTokens.size() > 2 ? _appTokens[2] : 0);
  _appTokens.clear();
}

void StartupDiPhaseProbe::OnDestroy() {
  UnsubscribeFromAppContainer();
  // Awake adds both scene tokens or neither, so any other size means there is nothing to release.
  if (_sceneContext && _sceneTokens.size() == 2) {
    _sceneContext->InstallFinished.Unsubscribe(_sceneTokens[0]);
    _sceneContext->ResolveFinished.Unsubscribe(_sceneTokens[1]);
  }
  _sceneTokens.clear();
}

void StartupDiPhaseProbe::OnAppInstallStarted() {
  StartupBlackBox::Record("di_pc_install_begin");
}

void StartupDiPhaseProbe::OnAppInstallFinished(int bindingCount) {
  StartupBlackBox::Record("di_pc_install_end", fmt::format("b={}", bindingCount));
}

void StartupDiPhaseProbe::OnAppResolveFinished() {
  const PersistentRoots roots = DescribePersistentRoots();
  // Shifting by 20 turns bytes into whole mebibytes, rounding down: 157286400 bytes give 150.
  const std::int64_t heapMb = engine::Application::ManagedHeapBytes() >> 20;
  StartupBlackBox::Record("di_pc_resolve_end", fmt::format("go={} heap={}MB", roots.objectCount, heapMb));
  // Record cuts a detail at 180 characters, so a long root list loses its end here, while the
  // counts in the crumb before it stay whole.
  StartupBlackBox::Record("di_pc_resolve_roots", roots.description);
}

void StartupDiPhaseProbe::OnSceneInstallFinished() {
  StartupBlackBox::Record("di_sc_install_end");
}
void StartupDiPhaseProbe::OnSceneResolveFinished() {
  StartupBlackBox::Record("di_sc_resolve_end");
}
