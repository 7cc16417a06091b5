#pragma once

#include <cstdint>
#include <memory>

#include "fight/IBossController.h"
#include "goals/IAnnouncementManager.h"

// The banner of a district boss whose fight is unlocked; its tap starts the boss fight.
class BossBattleAnnouncement final : public AnnounceableBase {
 public:
  static constexpr const char* Title = "Main/announcement.boss.title";
  static constexpr const char* Subtitle = "Main/announcement.boss.subtitle";

  BossBattleAnnouncement(std::int32_t mapId, std::shared_ptr<IBossController> bossController)
      : MapId(mapId), _bossController(std::move(bossController)) {}

  EAnnouncementType Type() const override { return EAnnouncementType::BossBattle; }
  std::function<void()> OnClickAction() const override {
    return [controller = _bossController, mapId = MapId] {
      if (controller) controller->StartBossFight(mapId);
    };
  }
  std::string TitleKey() const override { return Title; }
  std::string SubtitleKey() const override { return Subtitle; }

  // The district whose boss is announced.
  const std::int32_t MapId;

 private:
  std::shared_ptr<IBossController> _bossController;
};
