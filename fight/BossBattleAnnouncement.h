#pragma once

#include <cstdint>
#include <memory>

#include "fight/IBossController.h"
#include "goals/IAnnouncementManager.h"

// The banner of a district boss whose fight is unlocked; its tap starts the boss fight.
class BossBattleAnnouncement final : public IAnnounceable {
 public:
  static constexpr const char* TitleKey = "Main/announcement.boss.title";
  static constexpr const char* SubtitleKey = "Main/announcement.boss.subtitle";

  BossBattleAnnouncement(std::int32_t mapId, std::shared_ptr<IBossController> bossController)
      : mapId(mapId), _bossController(std::move(bossController)) {}

  void OnClick() {
    if (_bossController) _bossController->StartBossFight(mapId);
  }

  std::int32_t mapId;

 private:
  std::shared_ptr<IBossController> _bossController;
};
