#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/GoodsManager.h"
#include "board/IHeroController.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "characters/DromakManager.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "ui/drawers/MDrawer.h"
#include "hud/GameUI.h"

namespace readouts_in_game_test {

using ReadoutsInGameTest = BootedGameRuns;

// The shipped art of the icon beside a readout's text; "none" without one, "placeholder" for generated art.
std::string IconOf(const engine::ui::Text& readout) {
  const engine::Transform* icon = readout.transform().parent()->Find("Icon");
  const auto* image = icon ? icon->gameObject().GetComponent<engine::ui::Image>() : nullptr;
  if (!image || !image->sprite()) return "none";
  return image->sprite()->isPlaceholder ? "placeholder" : image->sprite()->name();
}

// The booted game's HUD shows the hero's level, energy against the level maximum, power, authority with its
// percent sign and the experience bar, each readout with its icon and redrawn when its value changes; goods
// bought for a kiosk appear in the goods strip with their count.
TEST_F(ReadoutsInGameTest, TheHudReadoutsShowTheGamesNumbersAndFollowTheirChanges) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->energyText && hud->powerText && hud->authorityText && hud->expBarImage &&
              hud->levelText)
      << log.Dump();
  EXPECT_EQ(IconOf(*hud->levelText), "icon_exp");
  EXPECT_EQ(IconOf(*hud->energyText), "icon_energy");
  EXPECT_EQ(IconOf(*hud->powerText), "stat_power");
  EXPECT_EQ(IconOf(*hud->authorityText), "icon_authority");
  auto* locator = ServiceLocator::Instance();
  const auto energy = locator->Get<IEnergyController>();
  const auto heroes = locator->Get<IHeroController>();
  const auto authority = locator->Get<IAuthorityController>();
  const auto experience = locator->Get<IPlayerExperienceController>();
  ASSERT_TRUE(energy && heroes && authority && experience);
  h->RunFor(0.5);

  const std::int32_t max = heroes->GetCurrentHeroInfo().MaxEnergy;
  EXPECT_EQ(hud->energyText->text(), std::to_string(energy->Energy()) + "/" + std::to_string(max));
  // The squad's eDPS comes from the character manager (its own test follows the roster).
  ASSERT_TRUE(DromakManager::inst);
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(DromakManager::inst->GetMaxPlayerEDPS(), true));
  EXPECT_EQ(hud->authorityText->text(), std::to_string(authority->Authority()) + " %");
  EXPECT_FLOAT_EQ(hud->expBarImage->fillAmount(), hud->GetExpInfo().percent());
  EXPECT_EQ(hud->levelText->text(), std::to_string(heroes->GetCurrentHeroInfo().Level));

  energy->SetEnergy(7, nullptr);
  EXPECT_EQ(hud->energyText->text(), "7/" + std::to_string(max));
  authority->SetAuthority(12);
  EXPECT_EQ(hud->authorityText->text(), "12 %");
  // Halfway to the next level.
  const GameUI::ExpInfo before = hud->GetExpInfo();
  ASSERT_GT(before.endExp, before.startExp);
  experience->SetExperience(before.startExp + (before.endExp - before.startExp) / 2);
  EXPECT_NEAR(hud->expBarImage->fillAmount(), 0.5f, 0.01f);
  experience->SetExperience(before.endExp);
  EXPECT_EQ(hud->levelText->text(), std::to_string(before.currentLevel + 1)) << "the next level's number";

  const auto console = locator->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console && console->Execute("kiosks_unlock_all").ok);
  auto* kiosk = dynamic_cast<MapTile_Kiosk*>(Game::inst->map->tiles[1]);
  ASSERT_TRUE(kiosk);
  ASSERT_TRUE(kiosk->BuyGoods(4));
  h->RunFrames(2);
  const auto drawer = hud->goodsDrawers.find(kiosk->GoodsID());
  ASSERT_NE(drawer, hud->goodsDrawers.end()) << log.Dump();
  ASSERT_TRUE(drawer->second);
  EXPECT_EQ(drawer->second->textArray[0]->text(), std::to_string(GoodsManager::GetGoodsCount(kiosk->GoodsID())));
  EXPECT_TRUE(drawer->second->gameObject().activeInHierarchy());
  EXPECT_NE(drawer->second->imageArray[0]->sprite(), nullptr) << "the goods' icon";
  Quit(*h);
}

}  // namespace readouts_in_game_test
