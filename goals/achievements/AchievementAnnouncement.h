#pragma once

#include <memory>
#include <string>

#include "goals/announcements/IAnnounceable.h"

class Achievement;

// The banner's message for a completed achievement: its badge, and a tap that opens its details screen.
class AchievementAnnouncement final : public AnnounceableBase {
 public:
  static constexpr const char* Title = "Main/announcement.achievement.title";
  static constexpr const char* Subtitle = "Main/announcement.achievement.subtitle";

  explicit AchievementAnnouncement(std::shared_ptr<Achievement> achievement);

  EAnnouncementType Type() const override { return EAnnouncementType::Achievement; }
  std::function<void()> OnClickAction() const override;
  std::string TitleKey() const override { return Title; }
  std::string SubtitleKey() const override { return Subtitle; }

  const std::shared_ptr<Achievement> achievement;
  // The definition's id, the name of its badge.
  const std::string ImageId;
};
