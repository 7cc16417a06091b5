/*
 * Boots the game, opens the profile by a tap at the HUD button's screen point and renames the hero
 * through the name field's end-edit event. The new name is checked first in the live hero storage
 * and then, once the game has quit and its inner block has closed, in the save it left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/ObservedButton.h"
#include "ui/components/UINotification.h"
#include "ui/screens/IProfileScreenController.h"

namespace profile_in_game_test {

// The HUD's profile button opens the profile over the board; a new name typed there is stored with the hero.
using ProfileInGameTest = BootedGameRuns;

TEST_F(ProfileInGameTest, TheProfileButtonOpensTheProfileAndANewNameIsStoredWithTheHero) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    const auto heroes = ServiceLocator::Instance()->Get<IHeroStorage>();
    heroes->SetHeroName("Lyokha");
    // Set before the edit, so the later IsCustomName check shows that renaming keeps the flag.
    heroes->SetCustomName(true);
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    const auto profile = ServiceLocator::Instance()->Get<IProfileScreenController>();
    ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsReady(); }, 60)) << log.Dump();

    h->RunFor(1);
    Tap(*h, ScreenPointOf(*hud->profileButton));
    ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsVisible(); }, 30)) << log.Dump();
    // The cast is to a reference, so another implementation of the interface would throw here;
    // only the view needs a null check.
    ProfileScreen* screen = dynamic_cast<ProfileScreenController&>(*profile).View();
    ASSERT_NE(screen, nullptr);
    h->RunFrames(2);
    EXPECT_EQ(screen->_nameInputField->text(), "LYOKHA") << "the hero's name, upper-cased";
    const ProfileStatisticsPanel& statistics = *screen->_profileStatisticsPanel;
    const std::string kiosks = statistics._tradeCountDrawer->valueText->text();
    // A text such as "0/12" passes both checks; "0/0" passes this one and fails the next.
    EXPECT_EQ(kiosks.substr(0, 2), "0/") << kiosks;
    EXPECT_NE(kiosks, "0/0") << "the board's kiosks are counted";

    // The trailing space is deliberate: "Boss " must reach the storage as "Boss". Setting the text
    // does not commit it, so the end-edit event is raised by hand.
    screen->_nameInputField->SetTextWithoutNotify("Boss ");
    screen->_nameInputField->onEndEdit.Invoke(screen->_nameInputField->text());
    EXPECT_EQ(heroes->HeroName(), "Boss");
    EXPECT_TRUE(heroes->IsCustomName());
    screen->Show(false);
    EXPECT_FALSE(profile->IsVisible());
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved =
      ReadSave("HeroModel");
  // The quotes are part of the search, so only the whole JSON string matches; "Boss " or "BOSS"
  // would not.
  EXPECT_NE(engine::json::Write(saved).find("\"Boss\""), std::string::npos) << engine::json::Write(saved);
}

}  // namespace profile_in_game_test
