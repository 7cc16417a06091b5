#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/json/Json.h"
#include "goals/achievements/AchievementAnnouncement.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/AchievementScreenController.h"
#include "goals/achievements/IAchievementsStorage.h"
#include "hud/GameUI.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Graphic.h"
#include "hud/announcements/AnnouncementSubview.h"
#include "hud/announcements/NewAchievementView.h"
#include "hud/announcements/NewAchievementWindow.h"
#include "engine/scene/Template.h"
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/screens/IProfileScreenController.h"

namespace won_achievements_in_game_test {

// The whole game over the shipped achievements table: the start builds the live achievements from the
// save, buying the board's kiosks completes the first kiosk achievement, the banner announces it and its
// claim pays.
class WonAchievementsInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<Achievement> Find(const std::string& id) {
    for (const auto& achievement : AchievementManager::inst->Achievements())
      if (achievement->info.Id == id) return achievement;
    return nullptr;
  }
  // The HUD's achievement banner once it slides in; null when it does not.
  static NewAchievementView* ShownBanner(testing_support::Harness& h, const engine::LogCapture& log) {
    NewAchievementView* banner = GameUI::inst()->newAchievementView.get();
    EXPECT_TRUE(banner);
    if (!banner) return nullptr;
    const bool shown = h.RunUntil([&] { return banner->IsActive(); }, 300);
    EXPECT_TRUE(shown) << log.Dump();
    return shown ? banner : nullptr;
  }
  // A tap on the settled banner, and whether the details screen shows after it.
  static bool OpenDetailsFromBanner(testing_support::Harness& h, NewAchievementView& banner,
                                    const IAchievementScreenController& screen) {
    h.RunFor(1);
    Tap(h, *banner._mainButton);
    return h.PumpRealTime([&] { return screen.IsVisible(); }, 30);
  }
  // Opens the profile from the HUD's button and its achievements tab; null when the profile does not show.
  static ProfileAchievementsPanel* OpenAchievementsTab(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    const auto profile = ServiceLocator::Instance()->Get<IProfileScreenController>();
    EXPECT_TRUE(hud && profile);
    if (!hud || !profile || !h.PumpRealTime([&] { return profile->IsReady(); }, 60)) return nullptr;
    h.RunFor(1);
    Tap(h, ScreenPointOf(*hud->profileButton));
    if (!h.PumpRealTime([&] { return profile->IsVisible(); }, 30)) return nullptr;
    ProfileScreen* shownProfile = dynamic_cast<ProfileScreenController&>(*profile).View();
    if (!shownProfile) return nullptr;
    h.RunFor(0.5);
    Tap(h, ScreenPointOf(*shownProfile->_openAchievementsButton));
    return shownProfile->_profileAchievementsPanel.get();
  }
  static std::string SavedState(const engine::Json& model, const std::string& id) {
    for (const auto& entry : model["AchievementsData"])
      if (entry.is_object() && entry["Id"] == id) return entry["State"].dump();
    return "";
  }
};

TEST_F(WonAchievementsInGameTest, BuyingKiosksCompletesTheFirstKioskAchievementTheBannerAnnouncesItAndItsClaimPaysOnce) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(AchievementManager::inst) << log.Dump();
    // Every definition of the table is live on a fresh start, each with its saved entry.
    EXPECT_EQ(AchievementManager::inst->Achievements().size(), 48u);
    const auto storage = ServiceLocator::Instance()->Get<IAchievementsStorage>();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->AchievementsData().size(), 48u);
    // A fresh start completes none of them: each counts from what a new player has.
    for (const auto& achievement : AchievementManager::inst->Achievements())
      EXPECT_EQ(achievement->State(), EAchievementState::Active) << achievement->info.Id;
    EXPECT_FALSE(AchievementManager::inst->CheckAchievementsToClaim());
    ASSERT_TRUE(GameUI::inst() && GameUI::inst()->newAchievementView);
    EXPECT_FALSE(GameUI::inst()->newAchievementView->IsActive());
    const auto kiosk = Find("A07_1");
    ASSERT_TRUE(kiosk);
    EXPECT_EQ(kiosk->State(), EAchievementState::Active);
    EXPECT_FALSE(kiosk->IsCompleted());

    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    h->RunFrames(2);
    EXPECT_EQ(kiosk->State(), EAchievementState::Completed) << log.Dump();
    EXPECT_TRUE(AchievementManager::inst->CheckAchievementsToClaim());
    // The HUD's profile button shows the badge, and the banner slides in once the board is free.
    ASSERT_TRUE(GameUI::inst());
    ASSERT_TRUE(GameUI::inst()->profileNotification);
    EXPECT_TRUE(GameUI::inst()->profileNotification->activeSelf());
    ASSERT_TRUE(GameUI::inst()->newAchievementView);
    EXPECT_TRUE(h->RunUntil([] { return GameUI::inst()->newAchievementView->IsActive(); }, 300)) << log.Dump();
    // Its picture is the badge of the achievement it announces last (the board's kiosks complete the second
    // kiosk achievement too).
    const auto* shown =
        dynamic_cast<const AchievementAnnouncement*>(GameUI::inst()->newAchievementView->CurrentAnnouncement());
    ASSERT_TRUE(shown);
    auto* subview = dynamic_cast<AchievementSubview*>(
        GameUI::inst()->newAchievementView->SubviewFor(EAnnouncementType::Achievement));
    ASSERT_TRUE(subview && subview->_image);
    EXPECT_TRUE(h->PumpRealTime([&] { return subview->_image->sprite() != nullptr; }, 30)) << log.Dump();
    EXPECT_EQ(subview->_image->sprite()->name(), shown->ImageId);
    EXPECT_EQ(shown->ImageId.rfind("A07_", 0), 0u);

    const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
    AchievementManager::inst->ClaimRewards(*kiosk);
    EXPECT_EQ(kiosk->State(), EAchievementState::Claimed);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roubles + 1000);
    // A second claim pays nothing.
    AchievementManager::inst->ClaimRewards(*kiosk);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roubles + 1000);
    h->RunFrames(2);
    Quit(*h);
  }
  EXPECT_EQ(SavedState(ReadSave("AchievementsModel"), "A07_1"), "\"Claimed\"");
  {
    // The next start finds it claimed and keeps it so.
    auto h = Boot(start);
    ASSERT_TRUE(AchievementManager::inst);
    const auto kiosk = Find("A07_1");
    ASSERT_TRUE(kiosk);
    EXPECT_EQ(kiosk->State(), EAchievementState::Claimed);
    Quit(*h);
  }
}

TEST_F(WonAchievementsInGameTest, TappingTheBannerOpensTheDetailsScreenWithTheEarnedBadgeAndItsClaimButtonPays) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(AchievementManager::inst) << log.Dump();
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  NewAchievementView* banner = ShownBanner(*h, log);
  ASSERT_TRUE(banner);
  const auto* shown = dynamic_cast<const AchievementAnnouncement*>(banner->CurrentAnnouncement());
  ASSERT_TRUE(shown && shown->achievement);
  const std::shared_ptr<Achievement> earned = shown->achievement;
  ASSERT_EQ(earned->State(), EAchievementState::Completed);

  const auto screen = ServiceLocator::Instance()->Get<IAchievementScreenController>();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(OpenDetailsFromBanner(*h, *banner, *screen)) << log.Dump();
  auto* details = dynamic_cast<AchievementScreenController&>(*screen).View();
  ASSERT_TRUE(details);
  EXPECT_EQ(details->currentData().Id, earned->info.Id);
  // The earned badge, named by the definition's picture, shows untinted.
  ASSERT_TRUE(h->PumpRealTime([&] { return details->questImage->sprite() != nullptr; }, 30)) << log.Dump();
  EXPECT_EQ(details->questImage->sprite()->name(), earned->info.Image);
  EXPECT_EQ(details->questImage->color(), details->_completedAchievmentIconColor);
  ASSERT_TRUE(details->claimRewardButton);
  EXPECT_TRUE(details->claimRewardButton->gameObject().activeInHierarchy());

  const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
  Tap(*h, *details->claimRewardButton);
  h->RunFrames(4);
  EXPECT_EQ(earned->State(), EAchievementState::Claimed) << log.Dump();
  EXPECT_GT(Economy::Get(EItemType::RUB).amount, roubles);
  Quit(*h);
}

TEST_F(WonAchievementsInGameTest, ABadgeOfTheProfilesAchievementsTabOpensItsDetailsScreenTintedUntilEarned) {
  engine::LogCapture log;
  auto h = Boot(start);
  ProfileAchievementsPanel* opened = OpenAchievementsTab(*h);
  ASSERT_TRUE(opened) << log.Dump();
  ProfileAchievementsPanel& tab = *opened;
  ASSERT_TRUE(h->PumpRealTime(
      [&] { return !tab._achievementViews.empty() && tab._achievementViews[0]->_achievementImage->sprite(); }, 30))
      << log.Dump();
  const std::string badge = tab._achievementViews[0]->_achievementImage->sprite()->name();

  h->RunFor(0.5);
  Tap(*h, ScreenPointOf(*tab._achievementViews[0]->_button));
  const auto screen = ServiceLocator::Instance()->Get<IAchievementScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return screen->IsVisible(); }, 30)) << log.Dump();
  auto* details = dynamic_cast<AchievementScreenController&>(*screen).View();
  ASSERT_TRUE(details);
  ASSERT_TRUE(h->PumpRealTime([&] { return details->questImage->sprite() != nullptr; }, 30)) << log.Dump();
  EXPECT_EQ(details->questImage->sprite()->name(), badge);
  // Nothing is earned on a fresh start: the badge is tinted and no claim is offered.
  EXPECT_EQ(details->questImage->color(), details->_notCompletedAchievmentIconColor);
  EXPECT_FALSE(details->claimRewardButton->gameObject().activeInHierarchy());
  screen->Hide();
  h->RunFrames(2);
  EXPECT_FALSE(screen->IsVisible());
  Quit(*h);
}

// The details screen names the achievement and tells its goal in the player's language, whether it opens
// from the banner or from the profile's badge.
TEST_F(WonAchievementsInGameTest, TheDetailsScreenShowsTheAchievementsNameAndDescriptionFromTheBannerAndFromTheBadge) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(AchievementManager::inst) << log.Dump();
  const auto screen = ServiceLocator::Instance()->Get<IAchievementScreenController>();
  ASSERT_TRUE(screen);
  const auto expectTexts = [&](const char* from) {
    SCOPED_TRACE(from);
    auto* details = dynamic_cast<AchievementScreenController&>(*screen).View();
    ASSERT_TRUE(details && details->nameText && details->descrText);
    EXPECT_EQ(details->currentData().Id, "A07_1");
    EXPECT_EQ(details->nameText->text(), "Owner I");
    EXPECT_EQ(details->descrText->text(), "Get 1 kiosks");
  };

  AchievementManager::inst->CompleteAchievement("A07_1");
  NewAchievementView* banner = ShownBanner(*h, log);
  ASSERT_TRUE(banner);
  ASSERT_TRUE(OpenDetailsFromBanner(*h, *banner, *screen)) << log.Dump();
  expectTexts("banner");
  screen->Hide();
  h->RunFrames(2);

  ProfileAchievementsPanel* opened = OpenAchievementsTab(*h);
  ASSERT_TRUE(opened) << log.Dump();
  ProfileAchievementsPanel& tab = *opened;
  // The badge of the kiosk achievement, found by its picture once the badges have loaded.
  ProfileAchievementView* badge = nullptr;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        for (const auto& view : tab._achievementViews)
          if (view && view->_achievementImage->sprite() && view->_achievementImage->sprite()->name() == "A07_1")
            badge = view.get();
        return badge != nullptr;
      },
      30))
      << log.Dump();
  h->RunFor(0.5);
  // The badges scroll in the tab's frame: the player drags the list until the badge shows.
  const engine::Component& viewport = *badge->transform().parent()->parent()->gameObject().rectTransform();
  for (int drag = 0; drag < 10; ++drag) {
    const engine::Vector2 middle = ScreenPointOf(viewport);
    const float off = middle.y - ScreenPointOf(*badge->_button).y;
    if (std::abs(off) < 150) break;
    // Short drags: the list glides on past the finger.
    const float step = std::clamp(off * 0.5f, -60.0f, 60.0f);
    engine::Input::QueueMouseButton(0, true, middle);
    h->RunFrames(1);
    for (int i = 1; i <= 5; ++i) {
      engine::Input::QueueMouseMove({middle.x, middle.y + step * static_cast<float>(i) / 5});
      h->RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, {middle.x, middle.y + step});
    h->RunFor(1);
  }
  Tap(*h, ScreenPointOf(*badge->_button));
  ASSERT_TRUE(h->PumpRealTime([&] { return screen->IsVisible(); }, 30)) << log.Dump();
  expectTexts("badge");
  Quit(*h);
}

// The new-achievement window draws the achievement's name, description and badge; its button closes it and
// opens the achievement's details screen.
TEST_F(WonAchievementsInGameTest, TheNewAchievementWindowDrawsTheAchievementAndItsButtonOpensTheDetailsScreen) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(AchievementManager::inst) << log.Dump();
  const auto kiosk = Find("A07_1");
  ASSERT_TRUE(kiosk);
  auto* window = h->AppContainer()->InstantiateTemplate<NewAchievementWindow>(
      engine::Templates::Get(NewAchievementWindow::TemplateName));
  ASSERT_TRUE(window);
  NewAchievementWindowData data;
  data.achievement = kiosk;
  window->Open(data);
  EXPECT_TRUE(window->rootIsActive());
  EXPECT_EQ(window->nameText->text(), "Owner I");
  EXPECT_EQ(window->descriptionText->text(), "Get 1 kiosks");
  // The badge is the one named by the achievement's id.
  ASSERT_TRUE(h->PumpRealTime([&] { return window->image->sprite() != nullptr; }, 30)) << log.Dump();
  EXPECT_EQ(window->image->sprite()->name(), "A07_1");
  EXPECT_TRUE(window->imagesDb);

  h->RunFor(0.5);
  Tap(*h, *window->mainButton);
  const auto screen = ServiceLocator::Instance()->Get<IAchievementScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return screen->IsVisible(); }, 30)) << log.Dump();
  EXPECT_FALSE(window->rootIsActive());
  auto* details = dynamic_cast<AchievementScreenController&>(*screen).View();
  ASSERT_TRUE(details);
  EXPECT_EQ(details->currentData().Id, "A07_1");
  EXPECT_EQ(details->nameText->text(), "Owner I");
  // A second showing draws again over the database already held.
  screen->Hide();
  h->RunFrames(2);
  window->Open(data);
  EXPECT_TRUE(window->rootIsActive());
  EXPECT_EQ(window->nameText->text(), "Owner I");
  Quit(*h);
}

}  // namespace won_achievements_in_game_test
