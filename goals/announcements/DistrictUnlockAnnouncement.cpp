#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "goals/IAnnouncementManager.h"

std::function<void()> DistrictUnlockAnnouncement::OnClickAction() const {
  return [] {
    // The HUD link does nothing while there is no HUD.
    if (const auto hud = LocatedService<IBoardHud>()) hud->ShowAreaCompletionScreen();
  };
}
