#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/TutorialFocusTarget.h"

struct ScreenWithRewardsData;

// The quest details screen, loaded with its content on demand.
class IQuestScreenController {
 public:
  virtual ~IQuestScreenController() = default;
  // A view exists and is open.
  virtual bool IsVisible() const = 0;
  // The view's lifecycle events, one for one.
  virtual engine::Event<const ScreenEvent&>& OnEvent() = 0;
  // Makes the content ready and opens the screen for `data`; nothing opens when the content or the view
  // cannot be had.
  virtual engine::Task<> OpenAsync(ScreenWithRewardsData data) = 0;
  // Closes the screen when there is one; an opening still on its way (content or view loading) stays
  // closed.
  virtual void Hide() = 0;
  // The claim button while the screen is open; none otherwise.
  virtual std::optional<TutorialFocusTarget> GetClaimRewardTutorialFocusTarget() = 0;
};
