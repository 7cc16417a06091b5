#pragma once

#include <functional>

#include "engine/task/TaskFwd.h"

// How an auto-show waits on a popup it has asked to open: the popup must show within `openTimeoutSeconds`
// of real time, and once it has, the wait lasts until it has hidden again, whatever hid it (a close button,
// a purchase, the offer's end) or until the popup is gone with its scene. Answers false when the popup
// neither showed nor hid in time (nothing to show, content that does not load, an error), so the queue
// never waits on a popup that is not there; true when it showed.
//   gone: the popup no longer exists. shown: it is shown now. hidden: it has hidden since the request.
struct AutoShowPopupWait {
  std::function<bool()> gone;
  std::function<bool()> shown;
  std::function<bool()> hidden;
  double openTimeoutSeconds = 15;
};

engine::Task<bool> WaitForAutoShowPopup(AutoShowPopupWait wait);
