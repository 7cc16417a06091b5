#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

struct ScreenEvent;

// The animated district completion screen.
class IAreaCompletionScreenController {
 public:
  virtual ~IAreaCompletionScreenController() = default;
  // A view is loaded and its content root is active.
  virtual bool IsVisible() const = 0;
  // Every lifecycle event of the view, passed on unchanged.
  virtual engine::Event<const ScreenEvent&>& OnEvent() = 0;
  virtual engine::Task<> ShowAnimatedAsync() = 0;
  virtual engine::Task<> PreloadAsync() = 0;
  virtual void Hide() = 0;
};
