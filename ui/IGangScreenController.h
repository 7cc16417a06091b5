#pragma once

#include "engine/task/TaskFwd.h"

// The gang screen and its single-character window.
class IGangScreenController {
 public:
  virtual ~IGangScreenController() = default;
  virtual bool IsGangVisible() const = 0;
  // Shows (or hides) the gang screen.
  virtual engine::Task<> ShowGangAsync(bool show) = 0;
  virtual void HideGang() = 0;
  // The single-character window.
  virtual void HideDromak() = 0;
  virtual bool IsDromakVisible() const = 0;
};
