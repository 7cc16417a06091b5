#pragma once

#include <optional>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

// The rat race: its three tables with their snapshot codecs and readers, its save, the stage race against
// bots, the personal milestone track, the run controller and the rewards, the texts of its rules in the
// shared information window (bound as "RatRaceInfoData"), its windows with their popup queue entry and
// tooltips, and its HUD widget. Without a view reference its view is not bound and the error says so.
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

  std::optional<AssetReference> uiRootAssetReference{AssetReference("rat_race_ui_root")};
  std::optional<AssetReference> widgetAssetReference{AssetReference("hud_widget_rat_race")};

  void InstallBindings(engine::di::Container& container) override;
};
