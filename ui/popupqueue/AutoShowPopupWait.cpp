/*
 * Waits in two stages: for the popup to appear before a real-time deadline, then, with no
 * deadline, for it to hide or vanish.
 */
#include "ui/popupqueue/AutoShowPopupWait.h"

#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

engine::Task<bool> WaitForAutoShowPopup(AutoShowPopupWait wait) {
  const std::function<bool()> isGone = wait.gone, isShown = wait.shown, isHidden = wait.hidden;
  const double giveUpAt = engine::Time::realtimeSinceStartupAsDouble() + wait.openTimeoutSeconds;
  std::function<bool()> shownOrGaveUp = [isGone, isShown, isHidden, giveUpAt] {
    return isGone() || isShown() || isHidden() || engine::Time::realtimeSinceStartupAsDouble() > giveUpAt;
  };
  engine::Wait opening = engine::WaitUntil(shownOrGaveUp);
  co_await opening;
  // A popup that showed and hid between two checks still counts as shown, because isHidden alone
  // is enough here.
  if (isGone() || (!isShown() && !isHidden())) co_return false;
  std::function<bool()> closed = [isGone, isHidden] { return isGone() || isHidden(); };
  engine::Wait waitClosed = engine::WaitUntil(closed);
  co_await waitClosed;
  co_return true;
}
