#pragma once

#include "engine/di/Installer.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

// The rat race: its three tables with their snapshot codecs and readers, its save, the stage race against
// bots, the personal milestone track, the run controller and the rewards, and the texts of its rules in
// the shared information window (bound as "RatRaceInfoData").
class RatRaceInstaller final : public engine::di::Installer {
 public:
  EventInfoWindowData infoData{"LiveOps/ratrace.info.howto",
                               "LiveOps/ratrace.info.common.title",
                               "LiveOps/ratrace.info.common.description",
                               "LiveOps/ratrace.info.personal.title",
                               "LiveOps/ratrace.info.personal.description",
                               "LiveOps/ratrace.info.competition.title",
                               "LiveOps/ratrace.info.competition.description",
                               "LiveOps/ratrace.info.restart.title",
                               "LiveOps/ratrace.info.restart.description"};

  void InstallBindings(engine::di::Container& container) override;
};
