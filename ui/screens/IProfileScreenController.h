#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

struct ScreenEvent;

// What other features ask of the profile screen.
class IProfileScreenController {
 public:
  virtual ~IProfileScreenController() = default;
  // The view exists and its content root is active.
  virtual bool IsVisible() const = 0;
  virtual bool IsReady() const = 0;
  virtual engine::Event<>& OnReadyChanged() = 0;
  // Every lifecycle event of the view, passed on unchanged.
  virtual engine::Event<const ScreenEvent&>& OnEvent() = 0;
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
  virtual void Draw() = 0;
  virtual void DrawPremium() = 0;
};
