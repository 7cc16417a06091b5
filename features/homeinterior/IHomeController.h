#pragma once

#include <functional>

#include "engine/task/TaskFwd.h"

struct FurnitureWindowData;
class InteriorRoom;

// The home's screens over the interior. Every operation from Draw on does nothing while the home's views
// are not loaded.
class IHomeController {
 public:
  virtual ~IHomeController() = default;
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
  // Redraws the badges over the current room's furniture.
  virtual void Draw() = 0;
  // The home tutorial; `callback` runs when the player has finished it.
  virtual void StartTutorial(std::function<void()> callback) = 0;
  virtual void SetInteractable(bool value) = 0;
  // Fades the furniture badges in or out.
  virtual void ShowDrawers(bool value) = 0;
  // Opens the furniture window for one piece.
  virtual void OpenFurniture(const FurnitureWindowData& data) = 0;
  // Opens the furniture list screen of the room and fills it. A home without its list screen does nothing.
  virtual void DrawHomeScreen(InteriorRoom* room) { static_cast<void>(room); }
  // Refills the list screen with the room's furniture.
  virtual void UpdateHomeScreen(InteriorRoom* room) { static_cast<void>(room); }
  // The home's views are loaded and the furniture list screen is open.
  virtual bool IsHomeScreenVisible() const { return false; }
};
