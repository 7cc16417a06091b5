/*
 * Walks one avatar change from end to end: the HUD's profile button, the profile's portrait, the
 * avatar list, the save button, and then the portraits and the save file. The roster gets two more
 * cards first, so that the list has an owned character other than the current one. Views fill in
 * over time, so each tap is preceded by a wait for the screen or button it needs. The chosen
 * character's id and its sprite name are the two values that tie the later checks together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "characters/DromakCard.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "hud/GameUI.h"
#include "hud/avatar/AvatarScreen.h"
#include "hud/avatar/AvatarScreenController.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/components/MScrollRect.h"
#include "ui/screens/IAvatarScreenController.h"
#include "ui/screens/IProfileScreenController.h"

namespace avatar_in_game_test {

using testing_support::ModalPopupInput;

// The profile's portrait opens the avatar list over the board; snapping to another owned character and
// saving stores it with the hero and redraws the HUD's portrait.
using AvatarInGameTest = BootedGameRuns;

TEST_F(AvatarInGameTest, ThePortraitOpensTheAvatarListAndASavedOwnedCharacterBecomesTheHudPortrait) {
  engine::LogCapture log;
  // Declared outside the block because it is compared with the save after the game has quit.
  std::int32_t chosen = 0;
  // A chosen hero has a HUD portrait to redraw; its next launch asks for the consent first.
  LaunchOnceWithAHeroChosen();
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
    ModalPopupInput input(*h);
    ASSERT_TRUE(input.Tap(ModalPopupInput::Which::Ok) || input.Tap(ModalPopupInput::Which::Confirm));
    h->RunFrames(3);
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->Avatar(), nullptr) << "the HUD holds the avatar screen";
    const auto heroes = ServiceLocator::Instance()->Get<IHeroStorage>();
    const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
    const auto templates = ServiceLocator::Instance()->Get<IDromakTemplatesProvider>();
    // Two more allies join the roster, as a lootbox would give them.
    int added = 0;
    // Takes the first two characters the roster does not hold yet; a held one is skipped, since
    // adding it would replace its card instead of making the roster longer.
    for (const auto& info : *templates->FriendlyAvailableDromaks()) {
      if (added == 2) break;
      if (roster->HasDromakCard(info->dromakID)) continue;
      DromakCard card;
      card.ID = info->dromakID;
      card.level = 1;
      card.count = 1;
      // This flag lights the badge on the profile; opening the avatar list puts it out again, and
      // both are checked below.
      card.isNew = true;
      roster->AddOrReplaceCard(card);
      ++added;
    }
    ASSERT_EQ(added, 2);
    const std::int32_t before = heroes->HeroAvatar();

    const auto profile = ServiceLocator::Instance()->Get<IProfileScreenController>();
    ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsReady(); }, 60)) << log.Dump();
    h->RunFor(1);
    Tap(*h, ScreenPointOf(*hud->profileButton));
    ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsVisible(); }, 30)) << log.Dump();
    ProfileScreen* profileScreen = dynamic_cast<ProfileScreenController&>(*profile).View();
    ASSERT_NE(profileScreen, nullptr);
    h->RunFrames(2);
    EXPECT_TRUE(profileScreen->_newAvatarNotificationIndicator->activeSelf()) << "new cards light the badge";

    // The portrait opens the avatar list, which loads its content on the way.
    Tap(*h, ScreenPointOf(*profileScreen->_profileImageButton));
    const auto avatar = ServiceLocator::Instance()->Get<IAvatarScreenController>();
    ASSERT_TRUE(h->PumpRealTime([&] { return avatar->IsVisible(); }, 30)) << log.Dump();
    AvatarScreen* screen = dynamic_cast<AvatarScreenController&>(*avatar).View();
    ASSERT_NE(screen, nullptr);
    const std::int32_t generation = screen->DrawGeneration();
    // The list is drawn over several frames, so its entries may be read only once the draw with
    // this number is done.
    ASSERT_TRUE(h->PumpRealTime([&] { return screen->IsDrawDone(generation); }, 30)) << log.Dump();
    EXPECT_FALSE(profileScreen->_newAvatarNotificationIndicator->activeSelf()) << "the listed cards are seen";

    // The owned entries come first, then the locked ones.
    const std::size_t owned = roster->DromakCards().size();
    ASSERT_GE(screen->AvatarDrawersDict().size(), owned);
    std::int32_t target = -1;
    for (const auto& [index, id] : screen->AvatarDrawersDict()) {
      // Maps a list index to a character id. With 3 cards owned, indexes 0 to 2 must be held and 3
      // onwards must not.
      EXPECT_EQ(roster->HasDromakCard(id), static_cast<std::size_t>(index) < owned) << index;
      // Keeps the first fit: an owned entry with a real id that is not the current avatar. An
      // index of -1 after the loop means that none was found.
      if (target < 0 && static_cast<std::size_t>(index) < owned && id >= 0 && id != heroes->HeroAvatar())
        target = index;
    }
    ASSERT_GE(target, 0);
    chosen = screen->AvatarDrawersDict().at(target);
    // Without a different character, the checks after saving would pass even if nothing had been
    // stored.
    ASSERT_NE(chosen, before);

    // The list is moved to the entry and, let go there, snaps to it: the save button shows.
    MScrollRect& list = *screen->_avatarScrollRect;
    list.SnapTo(target);
    h->RunFrames(20);
    // Passes in the position the list already has, so it reacts to a scroll value without leaving
    // the entry.
    list.SetValue(list.scrollRect->horizontalNormalizedPosition());
    ASSERT_TRUE(h->PumpRealTime([&] { return screen->_saveButton->gameObject().activeInHierarchy(); }, 10))
        << log.Dump();
    EXPECT_EQ(screen->_avatarScrollRect->GetSelectedIndex(), target);
    h->RunFrames(2);
    Tap(*h, ScreenPointOf(*screen->_saveButton));
    // Read right after the tap, with no wait: the hero's avatar is stored at once, while the
    // portraits below may follow later.
    EXPECT_EQ(heroes->HeroAvatar(), chosen);
    EXPECT_FALSE(avatar->IsVisible());
    const std::string portrait = screen->_heroAvatar->sprite() ? screen->_heroAvatar->sprite()->name() : "";
    // An empty name could match a nameless sprite, so the comparisons below need a real one.
    ASSERT_FALSE(portrait.empty());
    // Portraits are matched by sprite name, and the sprite is tested for null first because it may
    // not be set yet.
    ASSERT_TRUE(h->PumpRealTime(
        [&] { return hud->profilePortrait->sprite() && hud->profilePortrait->sprite()->name() == portrait; }, 10))
        << portrait << " HUD: " << (hud->profilePortrait->sprite() ? hud->profilePortrait->sprite()->name() : "none")
        << log.Dump();
    ASSERT_TRUE(h->PumpRealTime(
        [&] { return profileScreen->_profileImage->sprite() && profileScreen->_profileImage->sprite()->name() == portrait; },
        10));
    h->RunFor(2);
    Quit(*h);
  }
  // Read after the block has ended, so the game has quit and written its save.
  const engine::Json saved = ReadSave("HeroModel");
  // The save holds the character's id, not its index in the list.
  EXPECT_EQ(saved.at("HeroAvatar"), chosen) << engine::json::Write(saved);
}

}  // namespace avatar_in_game_test
