#pragma once

#include "engine/Event.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

// Opens the shared live-ops information window with one event's texts.
class IEventInfoWindowController {
 public:
  virtual ~IEventInfoWindowController() = default;
  // Loads the window on first use and shows it; returns at once.
  virtual void Show(const EventInfoWindowData& data) = 0;
  virtual void Hide() = 0;
};

// The information window: nine texts and a close button.
class IEventInfoWindowView {
 public:
  virtual ~IEventInfoWindowView() = default;
  virtual engine::Event<>& OnCloseClicked() = 0;
  virtual void Show(const EventInfoWindowData& data) = 0;
  virtual void Hide() = 0;
};
