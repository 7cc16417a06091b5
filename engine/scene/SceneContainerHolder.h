#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

// The component that gives its scene a container. While the scene loads, at the holder's turn in the
// scene's wake order, the holder runs its installers: into a child of the app-wide container that the scene
// owns and disposes when it unloads, or, with `ownContainer` false, straight into the app-wide container
// (for scenes whose services must outlive them). Every component of the scene that declares an injection
// method is then injected from it. Components ordered before the holder wake before any of this, so they
// can watch the app-wide and the scene's container being built; the holder wakes before the others.
class SceneContainerHolder : public Component {
 public:
  static constexpr int kExecutionOrder = -10000;

  std::vector<std::shared_ptr<di::Installer>> installers;
  bool ownContainer = true;

  // Null until the scene built it.
  di::Container* Container() const { return container_; }
  bool OwnsContainer() const { return ownContainer; }
  bool IsBuilt() const { return container_ != nullptr; }
  // The scene's own container (null without one); the scene keeps it until it unloads.
  const std::shared_ptr<di::Container>& OwnedContainer() const { return own_; }

  // Runs once; later calls do nothing.
  void BuildContainer(di::Container& app);

  // After the installers ran, and after the non-lazy bindings were created; raised whether the holder
  // fills its own container or the app-wide one.
  Event<> InstallFinished;
  Event<> ResolveFinished;

  // Every holder of the open scenes, inactive ones included, in scene then hierarchy order.
  static std::vector<SceneContainerHolder*> All();
  // The holder whose object belongs to `scene`.
  static SceneContainerHolder* ForScene(Scene scene);

 private:
  std::shared_ptr<di::Container> own_;
  di::Container* container_ = nullptr;
};

}  // namespace engine
