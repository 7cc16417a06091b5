#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneContainerHolder;
}

// Sits on the bootstrap scene's container object and leaves a crumb at each phase of the app-wide and the
// scene container, with the binding count, the persistent objects and the managed heap.
class StartupDiPhaseProbe : public engine::Component {
 public:
  // Wakes before the scene container's holder builds the container.
  static constexpr int kExecutionOrder = -20000;
  static constexpr int HeavyChildThreshold = 10;
  static constexpr const char* ProbeObjectName = "~startup_phase_probe";

  struct PersistentRoots {
    std::string description;
    int objectCount = -1;
  };
  // The persistent scene's roots as "name:count" parts (heavy children indented), and their object count.
  static PersistentRoots DescribePersistentRoots();

  ~StartupDiPhaseProbe() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAppInstallStarted();
  void OnAppInstallFinished(int bindingCount);
  void OnAppResolveFinished();
  void OnSceneInstallFinished();
  void OnSceneResolveFinished();
  void UnsubscribeFromAppContainer();

  engine::SceneContainerHolder* _sceneContext = nullptr;
  std::vector<engine::SubscriptionToken> _appTokens;
  std::vector<engine::SubscriptionToken> _sceneTokens;
};
