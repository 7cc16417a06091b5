#pragma once

#include <memory>

#include "economy/presentation/ResultViewData.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

class ItemVisual;
namespace engine {
class Component;
}

// The reward popup the building announcements show in: a building's visual under its titles, one show at a
// time (a show while another is on screen waits for the next hide), and a close button.
class IBuildingRewardPopup {
 public:
  virtual ~IBuildingRewardPopup() = default;
  // A show is running or waiting.
  virtual bool IsOpened() const = 0;
  // Ends when the visual has shown, or at once when the show waits its turn.
  virtual engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, ResultViewData viewData) = 0;
  virtual engine::Task<> Hide() = 0;
  virtual void SetCloseButtonShown(bool shown) = 0;
  virtual engine::Event<>& CloseClicked() = 0;
  // The popup's scene object, which reads as gone once destroyed.
  virtual engine::Component& AsComponent() = 0;
};

// Loads the building popup from the content once it is asked for; none when it is unavailable.
class IBuildingRewardPopupViews {
 public:
  virtual ~IBuildingRewardPopupViews() = default;
  virtual engine::Task<IBuildingRewardPopup*> LoadPopup() = 0;
};
