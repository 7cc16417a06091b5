#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/input/InputScript.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "hud/GameUI.h"
#include "ui/particles/CurrencyParticle.h"
#include "ui/particles/UIParticles.h"

namespace hud_play_in_game_test {

using HudPlayInGameTest = BootedGameRuns;

std::int32_t Energy() {
  return ServiceLocator::Instance()->Get<IEnergyController>()->Energy();
}

const CurrencyView* Slot(EItemType type) {
  for (const CurrencyView& slot : OverlayUI::Current()->currencyViews)
    if (slot.type == type) return &slot;
  return nullptr;
}

std::string BarText(EItemType type) {
  const CurrencyView* slot = Slot(type);
  return slot && slot->text ? slot->text->text() : "?";
}

std::string Shown(EItemType type) {
  return "<sprite name=\"" + engine::Enum::ToString(type) + "\" > " +
         std::to_string(Economy::Get(type).amount);
}

// A tap on the roll button throws the dice and holds the button and the HUD's canvas while they fly: a
// second tap then starts no second roll. Once the hero has walked, the button takes the next tap.
TEST_F(HudPlayInGameTest, TheRollButtonStaysBlockedWhileTheDiceFlyAndTakesTheNextTapAfterTheWalk) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->rollButton && hud->GameCanvasGroup);
  HeroBehaviour& hero = *Game::inst->hero;
  ASSERT_TRUE(h->RunUntil([&] { return !hud->IsRollLocked() && hero.state == EHeroState::None; }, 5 * 60));
  const std::int32_t energyBefore = Energy();
  ASSERT_GE(energyBefore, 2);
  std::vector<std::int32_t> walks;
  HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t steps) { walks.push_back(steps); });

  // The throws are forced so that the walks end on a business and then a kiosk, whose panels leave the
  // roll button free: a chance tile's event screen would hold it.
  const engine::Vector2 roll = ScreenPointOf(*hud->rollButton);
  Game::inst->SetForcedDiceValue(4);
  engine::InputScript(1).Click(roll);
  h->RunFrames(4);
  ASSERT_EQ(hero.state, EHeroState::ThrowingDice) << log.Dump();
  EXPECT_TRUE(hud->IsRollLocked());
  EXPECT_FALSE(hud->rollButton->interactable);
  EXPECT_FALSE(hud->GameCanvasGroup->interactable);
  EXPECT_EQ(Energy(), energyBefore - 1);

  h->RunFor(0.5);
  ASSERT_EQ(hero.state, EHeroState::ThrowingDice) << "the dice still fly";
  engine::InputScript(1).Click(roll);
  h->RunFrames(4);
  EXPECT_EQ(Energy(), energyBefore - 1) << "the second tap spent nothing";

  ASSERT_TRUE(h->RunUntil([&] { return !walks.empty() && hero.state == EHeroState::None; }, 20 * 60))
      << log.Dump();
  h->RunFrames(4);
  EXPECT_EQ(walks.size(), 1u) << "one roll, one walk";
  EXPECT_EQ(Energy(), energyBefore - 1);
  EXPECT_FALSE(hud->IsRollLocked());
  EXPECT_TRUE(hud->rollButton->interactable);
  EXPECT_TRUE(hud->GameCanvasGroup->interactable);

  Game::inst->SetForcedDiceValue(3);
  engine::InputScript(1).Click(roll);
  h->RunFrames(4);
  EXPECT_EQ(hero.state, EHeroState::ThrowingDice) << "the next tap rolls";
  EXPECT_EQ(Energy(), energyBefore - 2);
  ASSERT_TRUE(h->RunUntil([&] { return walks.size() == 2 && hero.state == EHeroState::None; }, 20 * 60));
  HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
  Quit(*h);
}

// The shipped configuration is a tester's: the HUD shows its two move buttons, and a tap on "+1" walks the
// hero one tile.
TEST_F(HudPlayInGameTest, TheTesterMoveButtonsShowInTheShippedTesterBuildAndMoveTheHero) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::config && Game::config->IAmTester) << "the shipped configuration is a tester's";
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->moveByOneButton && hud->moveByTwoButton);
  HeroBehaviour& hero = *Game::inst->hero;
  ASSERT_TRUE(h->RunUntil([&] { return !hud->IsRollLocked() && hero.state == EHeroState::None; }, 5 * 60));
  EXPECT_TRUE(hud->moveByOneButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud->moveByTwoButton->gameObject().activeInHierarchy());
  auto* label = hud->moveByOneButton->gameObject().GetComponentInChildren<engine::ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "+1");

  ASSERT_TRUE(hero.CurrentTile());
  const std::int32_t from = hero.CurrentTile()->TileNumber;
  const auto ringSize = static_cast<std::int32_t>(Game::inst->map->tiles.size());
  std::vector<std::int32_t> walks;
  HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t steps) { walks.push_back(steps); });
  engine::InputScript(1).Click(ScreenPointOf(*hud->moveByOneButton));
  ASSERT_TRUE(h->RunUntil([&] { return !walks.empty() && hero.state == EHeroState::None; }, 20 * 60))
      << log.Dump();
  HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
  EXPECT_EQ(walks, std::vector<std::int32_t>{1});
  ASSERT_TRUE(hero.CurrentTile());
  EXPECT_EQ(hero.CurrentTile()->TileNumber, (from + 1) % ringSize);
  Quit(*h);
}

// The bar shows each balance; a balance that changes with its drawing on is written at once and its text
// punches, and a change of another type leaves the slot as it stands.
TEST_F(HudPlayInGameTest, TheCurrencyBarShowsTheBalancesAndPunchesTheSlotWhoseBalanceChanges) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_NE(OverlayUI::Current(), nullptr);
  h->RunFor(1);
  auto& tweens = engine::tween::TweenManager::Instance();
  for (EItemType type : {EItemType::RUB, EItemType::USD, EItemType::Seeds}) {
    SCOPED_TRACE(engine::Enum::ToString(type));
    const CurrencyView* slot = Slot(type);
    ASSERT_TRUE(slot && slot->text);
    EXPECT_EQ(BarText(type), Shown(type));
    EXPECT_FALSE(tweens.IsTweening(&slot->text->rectTransform())) << "resting before any change";
  }

  CurrencyOpArgs args;
  Economy::Add(CurrencyContainer::USD(7), args);
  const engine::RectTransform& usd = Slot(EItemType::USD)->text->rectTransform();
  const engine::RectTransform& rub = Slot(EItemType::RUB)->text->rectTransform();
  EXPECT_EQ(BarText(EItemType::USD), Shown(EItemType::USD));
  EXPECT_TRUE(tweens.IsTweening(&usd)) << "the changed slot punches";
  EXPECT_FALSE(tweens.IsTweening(&rub)) << "another slot keeps still";
  h->RunFrames(3);
  EXPECT_NE(usd.localScale().x, 1.0f) << "punching";
  h->RunFor(0.5);
  EXPECT_FALSE(tweens.IsTweening(&usd));
  EXPECT_FLOAT_EQ(usd.localScale().x, 1.0f) << "back at rest";
  Quit(*h);
}

// Currency added with particles is credited at once and flies, from where it was earned, to the bar's slot
// of its type; each slot shows its new balance when its first icon lands (each landing redraws it).
TEST_F(HudPlayInGameTest, CurrencyAddedWithParticlesFliesToItsSlotAndTheSlotUpdatesAtTheFirstLanding) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_NE(UIParticles::inst.get(), nullptr);
  h->RunFor(1);
  const std::string usdBefore = BarText(EItemType::USD);
  const std::string seedsBefore = BarText(EItemType::Seeds);
  const std::int32_t usd = Economy::Get(EItemType::USD).amount;
  const std::int32_t seeds = Economy::Get(EItemType::Seeds).amount;
  // What each slot shows when its type's first drawn change arrives: the overlay listened first, so it has
  // drawn it by then.
  std::map<EItemType, std::string> atFirstLanding;
  const auto token = Economy::OnCurrencyEvent.Subscribe([&](const CurrencyEvent& e) {
    if (e.draw && !atFirstLanding.contains(e.before.type))
      atFirstLanding[e.before.type] = BarText(e.before.type);
  });

  CurrencyOpArgs args;
  Economy::AddWithParticles(CurrencyContainer::USD(30) + CurrencyContainer::Seeds(12), args);
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, usd + 30) << "credited at once";
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, seeds + 12);
  EXPECT_EQ(BarText(EItemType::USD), usdBefore) << "the bar waits for the first icon";
  EXPECT_EQ(BarText(EItemType::Seeds), seedsBefore);
  EXPECT_TRUE(atFirstLanding.empty());
  EXPECT_GT(UIParticles::inst->PendingCount(), 0);

  // Every icon in the air heads for the slot of its type; the bar stays as it was until one lands.
  const engine::Vector2 usdSlot = ScreenPointOf(*Slot(EItemType::USD)->text);
  const engine::Vector2 seedsSlot = ScreenPointOf(*Slot(EItemType::Seeds)->text);
  int towardUsd = 0;
  int towardSeeds = 0;
  int elsewhere = 0;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        for (CurrencyParticle* p : engine::Object::FindObjectsOfType<CurrencyParticle>()) {
          if (!p->gameObject().activeInHierarchy()) continue;
          if (engine::Vector2::Distance(p->targetPosition, usdSlot) < 1)
            ++towardUsd;
          else if (engine::Vector2::Distance(p->targetPosition, seedsSlot) < 1)
            ++towardSeeds;
          else
            ++elsewhere;
        }
        return atFirstLanding.size() == 2;
      },
      10 * 60))
      << log.Dump();
  EXPECT_GT(towardUsd, 0);
  EXPECT_GT(towardSeeds, 0);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(atFirstLanding[EItemType::USD], Shown(EItemType::USD));
  EXPECT_EQ(atFirstLanding[EItemType::Seeds], Shown(EItemType::Seeds));
  ASSERT_TRUE(h->RunUntil(
      [] { return UIParticles::inst->PendingCount() + UIParticles::inst->FlyingCount() == 0; }, 10 * 60));
  EXPECT_EQ(BarText(EItemType::USD), Shown(EItemType::USD));
  EXPECT_EQ(BarText(EItemType::Seeds), Shown(EItemType::Seeds));
  Economy::OnCurrencyEvent.Unsubscribe(token);
  Quit(*h);
}

// Without a chosen character the portrait is not drawn: it keeps the hero's art. With a character chosen,
// the next run draws the saved avatar's card portrait, the portrait of that character's skin.
TEST_F(HudPlayInGameTest, ThePortraitIsSkippedWithoutACharacterAndDrawnForTheSavedAvatarOnceOneIsChosen) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->profilePortrait);
    h->RunFor(1);
    auto storage = ServiceLocator::Instance()->Get<IHeroStorage>();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->HeroCharacter(), -1);
    ASSERT_NE(hud->profilePortrait->sprite(), nullptr);
    EXPECT_EQ(hud->profilePortrait->sprite()->name(), "dromak_hero");
    EXPECT_FALSE(log.ContainsPart("Concrete dromak visual not found")) << "no portrait was asked for";
    storage->SetHeroCharacter(1);
    storage->SetHeroAvatar(2);
    h->RunFor(1);
    Quit(*h);
  }
  log.Clear();
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->profilePortrait);
  h->RunFor(1);
  auto drawn = [&] {
    const auto sprite = hud->profilePortrait->sprite();
    return sprite && sprite->name() == "portrait_skin_2";
  };
  EXPECT_TRUE(h->PumpRealTime(drawn, 5)) << "the saved avatar's portrait";
  EXPECT_FALSE(log.ContainsPart("Concrete dromak visual not found")) << log.Dump();
  Quit(*h);
}

// A file that cannot be read ends the start-up at the art database's stage: the error names the file, the
// later stages never run and the game does not become ready, without a crash. A missing file is logged
// and the game plays on with every look-up missing.
TEST_F(CopiedDataBootTest, ABrokenFileFailsItsStartupStageNamingItAndAMissingOneIsLoggedAndPlayedWithout) {
  struct Case {
    const char* name;
    // Empty: the file is removed.
    std::string content;
    bool ready;
    std::string error;
  };
  const std::string file = (folder / "content" / VezaDB::FileName).string();
  const Case cases[] = {
      {"broken", "{ \"colors\": [ ", false, "[VezaDB] " + file + " is unreadable"},
      {"missing", "", true, "[Game] No art database at " + file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.content.empty())
      std::filesystem::remove(file);
    else
      engine::fs::WriteAllText(file, c.content);
    engine::LogCapture log;
    auto h = Launch(start);
    if (c.ready) {
      EXPECT_TRUE(h->RunUntil([] { return Game::GameIsReady(); }, 30 * 60));
    } else {
      // The file is read off the main loop: its error comes in real time, however far the frames have run.
      EXPECT_TRUE(h->PumpRealTime([&] { return log.ContainsPart(c.error); }, 60)) << log.Dump();
      h->RunFor(30);
    }
    EXPECT_EQ(Game::GameIsReady(), c.ready) << log.Dump();
    EXPECT_TRUE(log.ContainsPart(c.error)) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("preload_bazadb_init"));
    if (c.ready) {
      ASSERT_NE(VezaDB::inst(), nullptr);
      EXPECT_EQ(VezaDB::Color("button_message"), VezaDB::ErrorColor) << "every look-up misses";
      GameUI* hud = GameUI::inst();
      ASSERT_TRUE(hud && hud->rollButton);
      EXPECT_TRUE(hud->rollButton->gameObject().activeInHierarchy());
    } else {
      EXPECT_EQ(Game::loadState, LoadState::PreLoad) << "the start-up stopped in the pre-load stages";
      EXPECT_FALSE(log.ContainsPart("preload_platform_init_launched")) << "no later stage ran";
      EXPECT_FALSE(log.ContainsPart("postload_launched"));
      EXPECT_EQ(VezaDB::inst(), nullptr) << "nothing was published";
    }
    h->RunFor(2);
    Quit(*h);
  }
}

// Without the tester flag the two move buttons stay hidden.
TEST_F(CopiedDataBootTest, TheTesterMoveButtonsStayHiddenWhenTheConfigurationIsNotATesters) {
  const std::filesystem::path config = folder / "settings" / "game_config.json";
  std::string text = engine::fs::ReadAllText(config.string());
  const std::string tester = "\"IAmTester\": true";
  const auto at = text.find(tester);
  ASSERT_NE(at, std::string::npos);
  engine::fs::WriteAllText(config.string(), text.replace(at, tester.size(), "\"IAmTester\": false"));
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::config) << log.Dump();
  EXPECT_FALSE(Game::config->IAmTester);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->moveByOneButton && hud->moveByTwoButton && hud->rollButton);
  h->RunFor(1);
  EXPECT_FALSE(hud->moveByOneButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(hud->moveByTwoButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud->rollButton->gameObject().activeInHierarchy());
  Quit(*h);
}

}  // namespace hud_play_in_game_test
