#pragma once

#include "engine/rx/Observable.h"
#include "engine/task/TaskFwd.h"

class PiggyBankHudUiView;

// The piggy bank's HUD widget in the slot "PiggyBank".
class IPiggyBankWidgetController {
 public:
  virtual ~IPiggyBankWidgetController() = default;
  // The placed widget, or null.
  virtual PiggyBankHudUiView* ActiveView() const = 0;
  // One item per tap on the widget.
  virtual engine::rx::Observable<engine::rx::Unit> OnOpenRequested() const = 0;
  // Shows the widget, loading and placing it first when needed; null when it could not be had.
  virtual engine::Task<PiggyBankHudUiView*> ShowAsync() = 0;
  // Shows the placed widget again and answers it at once; null while none is placed.
  virtual PiggyBankHudUiView* ShowPlaced() = 0;
  virtual void Hide() = 0;
};
