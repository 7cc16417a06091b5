/*
 * Drives the booted HUD and reads its announcement banner and quest list through the live views.
 * The banner tests first wait for the HUD state Vovurido, in which the banner may appear, then
 * trigger an announcement through a service and poll until the banner shows the expected type.
 * From there they follow its ways to end, a tap or its own timeout, and the case where it has to
 * wait for the state to return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "fight/IBossController.h"
#include "goals/IAnnouncementManager.h"
#include "goals/announcements/IAnnounceable.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "hud/announcements/NewAchievementView.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/ObservedButton.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace announcements_in_game_test {

// The HUD's banner in the booted game: a newly reachable district and a boss fight announce themselves on
// it, and a tap on the district's banner opens the district completion screen.
class AnnouncementsInGameTest : public BootedGameRuns {
 protected:
  // Null while there is no HUD. The HUD owns the view, so the pointer is good only as long as the
  // HUD lives.
  static NewAchievementView* Banner() {
    GameUI* hud = GameUI::inst();
    return hud ? hud->newAchievementView.get() : nullptr;
  }
  // Needs an active banner that also holds an announcement, and of this type, so a banner left
  // from another announcement does not count.
  static bool Showing(EAnnouncementType type) {
    const NewAchievementView* banner = Banner();
    return banner && banner->IsActive() && banner->CurrentAnnouncement() &&
           banner->CurrentAnnouncement()->Type() == type;
  }
};

TEST_F(AnnouncementsInGameTest, ANewlyReachableDistrictShowsItsBannerAndItsTapOpensTheCompletionScreen) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(Banner(), nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->state == EGameUIState::Vovurido; }, 30));
  // Set before DrawArea, so that the redraw already finds the next district open to enter.
  Service<IDistrictsStorage>()->SetReadyEnterNewDistinct(true);
  hud->DrawArea();
  ASSERT_TRUE(h->PumpRealTime([] { return Showing(EAnnouncementType::DistrictUnlock); }, 30)) << log.Dump();
  EXPECT_FALSE(hud->tilePanelDrawer && hud->tilePanelDrawer->IsShown()) << "the banner puts the tile panel away";
  EXPECT_EQ(Banner()->_titleText->text(), "A new district!");
  // The district number belongs to the concrete announcement, hence the cast, which gives null for
  // any other kind. The run starts in district 0, so the district announced is 1.
  const auto* shown = dynamic_cast<const DistrictUnlockAnnouncement*>(Banner()->CurrentAnnouncement());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->DistrictId, 1);

  Tap(*h, *Banner()->_mainButton);
  const auto completion = Service<IAreaCompletionScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return completion->IsVisible(); }, 30)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_FALSE(Banner()->IsActive()) << "the tap closes the banner";
  Quit(*h);
}

TEST_F(AnnouncementsInGameTest, ABossFightIsAnnouncedOnTheBannerAndWaitsWhileAWindowCoversTheBoard) {
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->state == EGameUIState::Vovurido; }, 30));
  // Leaving Vovurido is what covers the board here; the request below is made in that state on
  // purpose.
  hud->SetGameUIState(EGameUIState::Tile);
  Service<IBossController>()->ShowBossAnnouncement(0);
  h->RunFor(1);
  EXPECT_FALSE(Banner()->IsActive()) << "held back while the board is covered";
  // Nothing asks for the announcement again: the one request made under the other state must have
  // been kept and shown now.
  hud->SetGameUIState(EGameUIState::Vovurido);
  ASSERT_TRUE(h->PumpRealTime([] { return Showing(EAnnouncementType::BossBattle); }, 30));
  EXPECT_EQ(Banner()->_titleText->text(), "Boss battle!");
  Quit(*h);
}

// Left alone, a shown banner goes by itself after its time on screen, without its action, and gives the
// board back its tile panel.
TEST_F(AnnouncementsInGameTest, AnUntouchedBannerGoesByItselfAfterItsTime) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->state == EGameUIState::Vovurido; }, 30));
  Service<IBossController>()->ShowBossAnnouncement(0);
  ASSERT_TRUE(h->PumpRealTime([] { return Showing(EAnnouncementType::BossBattle); }, 30)) << log.Dump();
  // The two waits bracket the banner's time: still there 3 seconds after it was first seen, gone
  // by 3 + 4 = 7.
  h->RunFor(3);
  EXPECT_TRUE(Banner()->IsActive()) << "it stands its time";
  h->RunFor(4);
  EXPECT_FALSE(Banner()->IsActive()) << "it went by itself";
  EXPECT_EQ(Banner()->CurrentAnnouncement(), nullptr);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido) << "no boss fight started";
  Quit(*h);
}

// The HUD's quest list reads each quest's goal in its title.
class QuestTitlesInGameTest : public BootedGameRuns {};

TEST_F(QuestTitlesInGameTest, TheFirstQuestsTitleReadsItsGoal) {
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  QuestDrawerView* first = nullptr;
  ASSERT_TRUE(h->PumpRealTime([&] { return (first = hud->FindQuestDrawer("Q_0_01")) != nullptr; }, 30));
  // "Get 1 kiosk(s)" is 14 characters long, so whatever follows the goal in the title is left
  // unchecked. A shorter text fails the comparison without throwing.
  EXPECT_EQ(first->_descText->text().substr(0, 14), "Get 1 kiosk(s)");
  Quit(*h);
}

}  // namespace announcements_in_game_test
