#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IHeroStorage.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/DromakManager.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/model/DromakBehaviour.h"
#include "core/ServiceLocator.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"

namespace character_skins_in_game_test {

using CharacterSkinsInGameTest = BootedGameRuns;

// The booted game preloads the skins of every character the player can meet from the shipped content; the
// hero's skins, the board token's model, a card's portrait and an enemy fighter's skin then come from the
// skin cache.
TEST_F(CharacterSkinsInGameTest, TheNeededSkinsPreloadAndFightersCardsAndTheHeroWearTheirSkins) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto skins = ServiceLocator::Instance()->Get<IDromakBundleAggregator>();
  const auto visuals = ServiceLocator::Instance()->Get<IDromakVisualProvider>();
  ASSERT_TRUE(skins && visuals);
  const std::vector<std::string> needed = skins->SkinsPlayerAlreadyNeed();
  ASSERT_FALSE(needed.empty());
  auto allCached = [&] {
    for (const std::string& id : needed)
      if (!id.empty() && !skins->IsSkinAvailable(id)) return false;
    return true;
  };
  EXPECT_TRUE(h->PumpRealTime(allCached, 30)) << log.Dump();

  ASSERT_TRUE(DromakManager::inst);
  ASSERT_EQ(DromakManager::inst->HeroDromakSOs().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const DromakSORef& hero = DromakManager::inst->HeroDromakSOs()[i];
    ASSERT_TRUE(hero) << i;
    EXPECT_EQ(hero->VisualId, "hero_" + std::to_string(i));
  }

  // Choosing a hero character dresses the board token in that hero skin's model.
  const auto heroes = ServiceLocator::Instance()->Get<IHeroStorage>();
  ASSERT_TRUE(heroes && Game::inst && Game::inst->hero);
  heroes->SetHeroCharacter(1);
  HeroBehaviour& token = *Game::inst->hero;
  ASSERT_TRUE(h->PumpRealTime([&] { return token.Model() != nullptr; }, 5)) << log.Dump();
  ASSERT_TRUE(token.Model()->dromakSO);
  EXPECT_EQ(token.Model()->dromakSO->VisualId, "hero_1");
  EXPECT_FALSE(token.transform().Find("Token")->gameObject().activeSelf()) << "the model replaces the marker";

  // An enemy of the fights: its skin loads on the fight's preload and builds its tinted model.
  auto fighter = std::make_shared<DromakCard>();
  fighter->ID = 110;
  fighter->isEnemy = true;
  engine::Task<> preload = visuals->PreloadFighterSkinsAsync({fighter});
  ASSERT_TRUE(h->PumpRealTime([&] { return preload.IsCompleted(); }, 10));
  EXPECT_TRUE(skins->IsSkinAvailable("skin_110"));
  engine::Task<DromakSORef> skin = visuals->GetDromakVisualData(110);
  ASSERT_TRUE(h->PumpRealTime([&] { return skin.IsCompleted(); }, 5));
  ASSERT_TRUE(skin.Result());
  EXPECT_EQ(skin.Result()->Icon, engine::Sprites::Get("portrait_skin_110"));
  ASSERT_TRUE(skin.Result()->Model.IsValid());
  engine::GameObject& model = engine::Instantiate(skin.Result()->Model);
  EXPECT_TRUE(model.IsAlive());
  engine::Object::Destroy(&model);

  // A card of the roster is drawn with its skin's portrait.
  engine::Task<IDromakVisualProvider::DromakVisualRef> card = visuals->GetConcreteDromakVisualData(3);
  ASSERT_TRUE(h->PumpRealTime([&] { return card.IsCompleted(); }, 5));
  ASSERT_TRUE(card.Result() && card.Result()->CardDrawerData);
  EXPECT_EQ(card.Result()->CardDrawerData->DromakSprite, engine::Sprites::Get("portrait_skin_3"));

  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("DromakBundleAggregator")) << log.Dump();
  Quit(*h);
}

}  // namespace character_skins_in_game_test
