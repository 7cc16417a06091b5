/*
 * Boots the game, starts a ticket fight by calling the fight controller directly instead of
 * tapping through the PvP screen, and runs until the intro is showing. The names on its two cards
 * are then compared with the hero's stored name: the player's must equal it and the opponent's
 * must differ. The test quits from there without playing the fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "economy/presentation/FightBeginSubview.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/screens/ProfileDrawer.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"

namespace pvp_fight_visuals_in_game_test {

class PvpFightVisualsInGameTest : public BootedGameRuns {};

// A ticket fight opens on the PvP intro: the player's own profile card and portrait face the opponent's.
TEST_F(PvpFightVisualsInGameTest, ATicketFightOpensOnThePvpIntroWithThePlayersProfileCard) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(5);
  Service<IHeroStorage>()->SetHeroCharacter(0);
  const std::vector<PvpOpponent> opponents = Service<IPvpAttackStorage>()->GetOpponents();
  // Leaves the test on an empty list, before opponents[0] is read.
  ASSERT_FALSE(opponents.empty()) << log.Dump();
  ASSERT_TRUE(Service<IPvpFightController>()->StartFight(opponents[0].Id));
  PvpFightBeginSubview* intro = nullptr;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        // Looked up afresh on each poll, since the intro may not exist yet; being found is not
        // enough, it must also be active in the hierarchy.
        intro = engine::Object::FindObjectOfType<PvpFightBeginSubview>();
        return intro && intro->gameObject().activeInHierarchy();
      },
      60 * 60))
      << log.Dump();
  ASSERT_TRUE(intro->_playerProfile && intro->_playerProfile->nameText);
  EXPECT_EQ(intro->_playerProfile->nameText->text(), Service<IHeroStorage>()->HeroName()) << "the player's card";
  ASSERT_TRUE(intro->_enemyProfile && intro->_enemyProfile->nameText);
  EXPECT_NE(intro->_enemyProfile->nameText->text(), Service<IHeroStorage>()->HeroName());
  // The capture began before the boot, so this covers everything logged from launch to the intro.
  EXPECT_FALSE(log.ContainsPart("PvP выключен")) << log.Dump();
  Quit(*h);
}

}  // namespace pvp_fight_visuals_in_game_test
