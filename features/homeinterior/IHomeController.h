#pragma once

#include <functional>

#include "engine/task/TaskFwd.h"

struct FurnitureWindowData;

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
};
