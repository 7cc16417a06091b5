/*
 * Drives a walk from console commands and checks the fee popup through its whole life: none before
 * the walk, exactly one when the income line is logged, none after the hero has stopped and some
 * time has passed. ShowingFeePopups gives the popups on show at each of these points by reading
 * the scene's pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/components/WorldPopup.h"

namespace fee_popup_in_game_test {

using FeePopupInGameTest = BootedGameRuns;

// Gives an empty list when the pool objects are not in the scene, so an empty result alone does
// not prove that the pool exists.
std::vector<WorldPopup*> ShowingFeePopups() {
  std::vector<WorldPopup*> popups;
  engine::GameObject* pools = engine::GameObject::Find("Pools");
  engine::Transform* parent = pools ? pools->transform().Find("WorldPopupPool") : nullptr;
  if (!parent) return popups;
  // Pooled objects stay children of the pool, so hidden popups and those of other subtypes are
  // filtered out here.
  for (engine::Transform* child : parent->children())
    if (auto* popup = child->gameObject().GetComponent<WorldPopup>();
        popup && popup->IsShowing() && popup->poolObjectSubtype == WorldPopup::FeeSubtype)
      popups.push_back(popup);
  return popups;
}

// The shipped game: the bought kiosk the hero walks past shows its fee in a pooled popup over it, which goes
// back to the pool by itself.
TEST_F(FeePopupInGameTest, AWalkPastAnAcquiredKioskShowsItsFeeInAPopupOverTheKiosk) {
  // Capturing starts before the boot, and the wait below searches this log for the income line.
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
  auto* console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>().get();
  ASSERT_TRUE(console);
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  // The hero has to be at rest before the walk is ordered, and the empty list then shows that no
  // earlier popup can be mistaken for the fee's.
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 10 * 60));
  EXPECT_TRUE(ShowingFeePopups().empty());

  ASSERT_TRUE(console->Execute("map_goto T1_02").ok);
  ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[TileIncome] T1_01 pays +"); }, 60 * 60))
      << log.Dump();
  // Read straight after the wait, with no further frames run, because the popup is short-lived.
  const auto popups = ShowingFeePopups();
  ASSERT_EQ(popups.size(), 1u) << "the fee shows as it is paid";
  const WorldPopup& popup = *popups[0];
  ASSERT_TRUE(popup.textMeshPro);
  EXPECT_TRUE(popup.textMeshPro->gameObject().activeInHierarchy());
  EXPECT_TRUE(popup.textMeshPro->text.starts_with("+")) << popup.textMeshPro->text;
  EXPECT_NE(popup.textMeshPro->text.find("<sprite"), std::string::npos)
      << "the fee's amounts carry their icons";
  const MapTile* kiosk = nullptr;
  for (const auto& tile : Game::inst->map->tiles)
    if (tile && tile->tileID == "T1_01") kiosk = tile;
  ASSERT_TRUE(kiosk);
  // Only x and z are compared, which leaves the popup's height above the kiosk free.
  const engine::Vector3 at = popup.transform().position(), over = kiosk->transform().position();
  EXPECT_NEAR(at.x, over.x, 1e-4f);
  EXPECT_NEAR(at.z, over.z, 1e-4f);

  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 60 * 60));
  h->RunFor(3);
  EXPECT_TRUE(ShowingFeePopups().empty()) << "every fee popup went back to the pool";
  Quit(*h);
}

}  // namespace fee_popup_in_game_test
