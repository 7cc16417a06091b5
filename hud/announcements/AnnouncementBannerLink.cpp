/*
 * Forwards announcement calls to the HUD's banner view, which is looked up afresh on each call, so
 * the link stores no pointer to it across scene changes. Without a HUD or a view, an announcement
 * passed to Draw is dropped, not queued, and IsActive answers false.
 */
#include "hud/announcements/AnnouncementBannerLink.h"

#include <utility>

#include "engine/di/Container.h"
#include "hud/GameUI.h"
#include "hud/announcements/NewAchievementView.h"

namespace announcement_banner_link {
NewAchievementView* Banner() {
  const GameUI* hud = GameUI::inst();
  return hud ? hud->newAchievementView.get() : nullptr;
}
}  // namespace announcement_banner_link

void AnnouncementBannerLink::Draw(std::shared_ptr<IAnnounceable> announcement) {
  if (NewAchievementView* banner = announcement_banner_link::Banner()) banner->Draw(std::move(announcement));
}

void AnnouncementBannerLink::ClearCurrentAnnouncement() {
  if (NewAchievementView* banner = announcement_banner_link::Banner()) banner->ClearCurrentAnnouncement();
}

bool AnnouncementBannerLink::IsActive() const {
  const NewAchievementView* banner = announcement_banner_link::Banner();
  return banner && banner->IsActive();
}

void AnnouncementBannerInstaller::InstallBindings(engine::di::Container& container) {
  // One shared instance is enough, since the link has no state.
  container.BindInterfacesTo<AnnouncementBannerLink>().AsSingle();
}
