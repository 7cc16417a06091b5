#pragma once

#include <functional>
#include <utility>

#include "goals/IAnnouncementManager.h"

// The HUD banner that announces the player's first raid; its tap runs the action it was made with (the
// raid HUD's opens the launch screen).
class RaidAnnouncement final : public AnnounceableBase {
 public:
  static constexpr const char* Title = "Main/announcement.raid.title1";
  static constexpr const char* Subtitle = "Main/announcement.raid.subtitle";

  explicit RaidAnnouncement(std::function<void()> onClickAction) : _onClickAction(std::move(onClickAction)) {}

  EAnnouncementType Type() const override { return EAnnouncementType::Raid; }
  std::function<void()> OnClickAction() const override { return _onClickAction; }
  std::string TitleKey() const override { return Title; }
  std::string SubtitleKey() const override { return Subtitle; }

 private:
  std::function<void()> _onClickAction;
};
