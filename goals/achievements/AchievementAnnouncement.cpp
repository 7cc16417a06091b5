/*
 * Builds the banner message for one achievement; its tap action holds its own shared reference, so
 * it works after the message is gone.
 */
#include "goals/achievements/AchievementAnnouncement.h"

#include <utility>

#include "goals/achievements/Achievement.h"

AchievementAnnouncement::AchievementAnnouncement(std::shared_ptr<Achievement> shown)
    : achievement(std::move(shown)), ImageId(achievement ? achievement->info.Id : std::string()) {}

std::function<void()> AchievementAnnouncement::OnClickAction() const {
  return [shown = achievement] {
    if (shown) shown->ShowScreen(nullptr, nullptr);
  };
}
