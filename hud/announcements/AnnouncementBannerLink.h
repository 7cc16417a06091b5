#pragma once

#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "goals/announcements/IAnnouncementBanner.h"

// The banner of the game scene's live HUD, for the features below the HUD; nothing while there is none.
class AnnouncementBannerLink final : public IAnnouncementBanner {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IAnnouncementBanner>;
  void Draw(std::shared_ptr<IAnnounceable> announcement) override;
  void ClearCurrentAnnouncement() override;
  bool IsActive() const override;
};

// Binds the banner link app-wide.
class AnnouncementBannerInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
