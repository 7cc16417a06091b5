#pragma once

#include "engine/di/Installer.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

// The rat race: its three tables with their snapshot codecs and readers, and the texts of its rules in
// the shared information window (bound as "RatRaceInfoData").
class RatRaceInstaller final : public engine::di::Installer {
 public:
  EventInfoWindowData infoData{"RatRace/info.howto",
                               "RatRace/info.common.title",
                               "RatRace/info.common.description",
                               "RatRace/info.personal.title",
                               "RatRace/info.personal.description",
                               "RatRace/info.competition.title",
                               "RatRace/info.competition.description",
                               "RatRace/info.restart.title",
                               "RatRace/info.restart.description"};

  void InstallBindings(engine::di::Container& container) override;
};
