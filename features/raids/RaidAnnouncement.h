#pragma once

#include <functional>
#include <utility>

#include "goals/IAnnouncementManager.h"

// The HUD banner that announces the player's first raid; its tap opens the launch screen.
class RaidAnnouncement final : public IAnnounceable {
 public:
  // The banner kinds' numbers: Achievement 0, BossBattle 1, DistrictUnlock 2, Raid 3.
  static constexpr int Type = 3;
  static constexpr const char* TitleKey = "Main/announcement.raid.title1";
  static constexpr const char* SubtitleKey = "Main/announcement.raid.subtitle";

  explicit RaidAnnouncement(std::function<void()> onClickAction) : _onClickAction(std::move(onClickAction)) {}

  const std::function<void()>& OnClickAction() const { return _onClickAction; }
  std::function<void()> OnHideCallback;

 private:
  std::function<void()> _onClickAction;
};
