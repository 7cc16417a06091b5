/*
 * Binds one shared AnnouncementManager under the interfaces it lists, so the code that posts
 * announcements and the code that initializes or disposes the manager reach the same object and
 * the same pending announcement.
 */
#include "goals/announcements/AnnouncementsInstaller.h"

#include "board/IBoardHud.h"
#include "board/IJailController.h"
#include "engine/di/Container.h"
#include "goals/achievements/IAchievementScreenController.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "ui/IGangScreenController.h"
#include "ui/IHudState.h"
#include "ui/screens/IProfileScreenController.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "goals/announcements/AnnouncementManager.h"

void AnnouncementsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<AnnouncementManager>().AsSingle();
}
