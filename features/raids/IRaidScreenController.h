#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/ui/ERaidScreenType.h"

namespace engine {
class Transform;
}  // namespace engine
class EndRaidFightScreen;
class UIScreen;

// The one way the raid opens, closes, finds and awaits its screens, which live in the raid screens
// container loaded in the background from the raid's content.
class IRaidScreenController {
 public:
  virtual ~IRaidScreenController() = default;
  // Raised after a registered screen has closed, whoever closed it.
  virtual engine::Event<ERaidScreenType>& OnScreenClosed() = 0;
  // A container with at least one screen is installed.
  virtual bool IsReady() const = 0;
  virtual bool HasOpenScreens() const = 0;
  // The fight-end screen; none while no container is loaded.
  virtual EndRaidFightScreen* EndFightScreen() const = 0;
  // The parent for extra raid windows; none while no container is loaded.
  virtual engine::Transform* RaidUiRoot() const = 0;
  // Opens the screen and completes once it counts as closed (at once when it could not open).
  virtual engine::Task<> ShowScreenAndWaitClose(ERaidScreenType type) = 0;
  virtual void ShowScreen(ERaidScreenType type) = 0;
  virtual void CloseScreen(ERaidScreenType type) = 0;
  virtual UIScreen* GetScreen(ERaidScreenType type) const = 0;
  // Forgets the container and starts loading anew.
  virtual void ResetScreens() = 0;

  // The screen of that type as a T; none without one or when it is of another class.
  template <typename T>
  T* GetScreen(ERaidScreenType type) const {
    return dynamic_cast<T*>(GetScreen(type));
  }
};
