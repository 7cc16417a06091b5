#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightSlots.h"
#include "fight/ISuperpunchController.h"
#include "fight/presentation/FightUIView.h"
#include "fight/presentation/superpunch/SuperpunchButtonView.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "fight/slots/AllySlotsController.h"
#include "fight/slots/EnemySlotsController.h"
#include "fight/superpunch/ISuperkickDataProvider.h"
#include "ui/MButton.h"
#include "ui/components/SpriteProgressbar.h"
#include "ui/components/UIArcProgress.h"

namespace squad_slots_and_superpunch_in_game_test {

// The whole game, booted headless on the shipped data: the squad's places and the superpunch as a player meets
// them in district 0's first fight.
class SquadSlotsAndSuperpunchInGameTest : public BootedGameRuns {
 protected:
  ~SquadSlotsAndSuperpunchInGameTest() override {
    FightCheats::infiniteHPAllies = false;
    engine::Time::SetTimeScale(1);
  }

  // Picks the hero's card by a tap at it unless the squad has it, and waits for the hero's fighter to stand on
  // its slot.
  static void PickHero(testing_support::Harness& h, engine::LogCapture& log) {
    MButton_Click* heroCard = nullptr;
    MButton_Click* start = nullptr;
    ASSERT_TRUE(ObjectRegistry::TryGetObject(fmt::format("fight_dromak_{0}", -1), heroCard) && heroCard);
    ASSERT_TRUE(ObjectRegistry::TryGetObject(FightUIView::StartButtonId, start) && start);
    if (!start->interactable) {
      ASSERT_TRUE(TapControlOnceUncovered(h, *heroCard)) << log.Dump();
      h.RunFrames(2);
    }
    ASSERT_TRUE(h.RunUntil([] { return FightManager::inst && !FightManager::inst->allies.empty(); }, 60 * 10))
        << log.Dump();
    h.RunFrames(30);
  }

  // A fresh game with the first hero chosen and the consent agreed (its popup would take the presses meant
  // for the fight), on a board fight's screen with the hero picked for the squad.
  void OpenFightWithTheHero(std::unique_ptr<testing_support::Harness>& h, engine::LogCapture& log) {
    h = Boot(start);
    ServiceLocator::Instance()->Get<IHeroStorage>()->SetHeroCharacter(0);
    ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
    board_fight_steps::FightScreen screen;
    ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen)) << log.Dump();
    PickHero(*h, log);
  }

  // The same, with the fight started and its fighters in place.
  void OpenAndStartFightWithTheHero(std::unique_ptr<testing_support::Harness>& h, engine::LogCapture& log) {
    OpenFightWithTheHero(h, log);
    if (HasFatalFailure()) return;
    Start(*h, log);
  }

  static void Start(testing_support::Harness& h, engine::LogCapture& log) {
    MButton_Click* start = nullptr;
    ASSERT_TRUE(ObjectRegistry::TryGetObject(FightUIView::StartButtonId, start) && start);
    ASSERT_TRUE(start->interactable);
    ASSERT_TRUE(TapControlOnceUncovered(h, *start)) << log.Dump();
    ASSERT_TRUE(h.RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 30))
        << log.Dump();
    h.RunFrames(2);
  }

  static engine::Vector2 ScreenPoint(const engine::Vector3& world) {
    const engine::Vector3 screen = FightManager::inst->fightCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }

  // The saved energy balance.
  static std::optional<std::int32_t> SavedEnergy(const engine::Json& save) {
    const engine::Json& currencies =
        save["Currencies"].is_object() && save["Currencies"].contains("dict") ? save["Currencies"]["dict"]
                                                                                : save["Currencies"];
    std::optional<std::int32_t> found;
    const auto visit = [&found](const engine::Json& entry) {
      if (!entry.is_object() || !entry.contains("type") || !entry.contains("amount")) return;
      const engine::Json& type = entry["type"];
      if ((type.is_string() && type.get<std::string>() == "Energy") || (type.is_number() && type.get<int>() == 5))
        found = entry["amount"].get<std::int32_t>();
    };
    if (currencies.is_array())
      for (const engine::Json& entry : currencies) visit(entry);
    if (currencies.is_object())
      for (const auto& [key, entry] : currencies.items()) {
        if (key == "Energy" && entry.is_number()) found = entry.get<std::int32_t>();
        visit(entry);
        if (entry.is_array())
          for (const engine::Json& inner : entry) visit(inner);
      }
    return found;
  }
};

TEST_F(SquadSlotsAndSuperpunchInGameTest, TheSquadStandsOnMarkedSlotsAndAHoldAndDragMovesTheHeroToAnotherSlot) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  OpenFightWithTheHero(h, log);
  if (HasFatalFailure()) return;

  FightManager& manager = *FightManager::inst;
  const auto slots = std::dynamic_pointer_cast<AllySlotsController>(
      ServiceLocator::Instance()->Get<IAllySlotsController>());
  const auto enemies = std::dynamic_pointer_cast<EnemySlotsController>(
      ServiceLocator::Instance()->Get<IEnemySlotsController>());
  const auto selection = ServiceLocator::Instance()->Get<IAllySelectionController>();
  ASSERT_TRUE(slots && enemies && selection);
  ASSERT_TRUE(h->RunUntil([&] { return slots->TemplatesLoaded() && slots->SlotCount() == manager.teamSize; }, 60 * 10))
      << log.Dump();
  // The hero takes the first place, the next place is the one a pick fills, the others are free.
  ASSERT_EQ(selection->SlotAssignment().size(), static_cast<std::size_t>(manager.teamSize));
  ASSERT_EQ(selection->SlotAssignment()[0], std::optional<std::int32_t>(-1)) << "the hero stands first";
  EXPECT_EQ(slots->StateOf(0), EAllySlotState::Occupied);
  EXPECT_EQ(slots->StateOf(1), EAllySlotState::Selectable);
  for (std::int32_t i = 2; i < manager.teamSize; ++i) EXPECT_EQ(slots->StateOf(i), EAllySlotState::Empty) << i;
  // One marker stands under each enemy, with its class icon.
  const std::int32_t enemyCount = manager.enemiesCount;
  ASSERT_GT(enemyCount, 0);
  std::int32_t shownMarkers = 0;
  for (const auto& marker : enemies->Markers())
    if (marker && marker->activeInHierarchy()) ++shownMarkers;
  EXPECT_EQ(shownMarkers, enemyCount);

  // A short click on the hero, through the pointer at its screen point, takes it out of the squad.
  {
    Fighter& picked = *manager.allies.front();
    const std::string name = picked.name();
    const engine::Vector2 at = ScreenPoint(picked.transform().position());
    engine::Input::QueueMouseMove(at);
    h->RunFrames(1);
    Tap(*h, at);
    EXPECT_TRUE(log.Contains("Tap on " + name)) << log.Dump();
    ASSERT_TRUE(h->RunUntil([&] { return selection->SelectedIds().empty(); }, 60))
        << "a short click takes it out";
    EXPECT_FALSE(manager.screenDimming && manager.screenDimming->activeInHierarchy())
        << "a click lifts nothing";
  }
  PickHero(*h, log);
  if (HasFatalFailure()) return;

  // The hero is held on its slot for half a second, dragged to the third place and dropped there.
  Fighter& hero = *manager.allies.front();
  engine::Transform* target = slots->GetSlotTransform(2);
  ASSERT_NE(target, nullptr);
  const engine::Vector2 from = ScreenPoint(hero.transform().position());
  const engine::Vector2 to = ScreenPoint(target->position());
  engine::Input::QueueMouseMove(from);
  h->RunFrames(1);
  const std::size_t tapsBefore = log.Count("Tap on " + hero.name());
  engine::Input::QueueMouseButton(0, true, from);
  // A 0.4 s hold lifts the hero: not yet at 0.3 s, and by 0.5 s.
  const auto lifted = [&] { return manager.screenDimming && manager.screenDimming->activeInHierarchy(); };
  h->RunFor(0.3);
  EXPECT_EQ(log.Count("Tap on " + hero.name()), tapsBefore + 1)
      << "the press reaches the hero " << log.Dump();
  EXPECT_FALSE(lifted()) << "a hold of 0.3 s lifts nothing";
  h->RunFor(0.2);
  ASSERT_TRUE(lifted()) << "a 0.4 s hold lifts the hero " << log.Dump();
  EXPECT_EQ(slots->StateOf(2), EAllySlotState::Empty) << "every place is free to drop on while it is held";
  for (int i = 1; i <= 10; ++i) {
    engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / 10));
    h->RunFrames(1);
  }
  engine::Input::QueueMouseButton(0, false, to);
  h->RunFrames(2);
  EXPECT_FALSE(manager.screenDimming->activeInHierarchy());
  EXPECT_EQ(selection->SlotAssignment()[2], std::optional<std::int32_t>(-1)) << "the hero moved to the third place";
  EXPECT_EQ(selection->SlotAssignment()[0], std::nullopt);
  ASSERT_TRUE(h->RunUntil([&] { return slots->StateOf(2) == EAllySlotState::Occupied; }, 60)) << log.Dump();
  EXPECT_EQ(slots->StateOf(0), EAllySlotState::Selectable);
  EXPECT_EQ(selection->SelectedIds().size(), 1u) << "a drag keeps the squad";

  // Once the fight starts every marker goes.
  Start(*h, log);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(slots->ActiveSlotTransforms().empty());
  for (const auto& marker : enemies->Markers())
    if (marker) {
      EXPECT_FALSE(marker->activeInHierarchy());
    }
  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
}

TEST_F(SquadSlotsAndSuperpunchInGameTest, TwoTapsOnTheSuperpunchSlowTimeStopTheDialAndTheHerosNextHitLandsMultiplied) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  std::int32_t before = 0;
  {
    std::unique_ptr<testing_support::Harness> h;
    OpenFightWithTheHero(h, log);
    if (HasFatalFailure()) return;
    FightUIView& view = *FightUIView::inst;
    ASSERT_TRUE(view.superpunchButton && view.superpunchView);
    EXPECT_FALSE(view.superpunchButton->gameObject().activeInHierarchy()) << "hidden before the fight starts";
    Start(*h, log);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(h->RunUntil([&] { return view.superpunchButton->gameObject().activeInHierarchy(); }, 60 * 5))
        << log.Dump();

    const auto superpunch = ServiceLocator::Instance()->Get<ISuperpunchController>();
    before = Economy::Get(EItemType::Energy).amount;
    ASSERT_GE(before, 2) << "a fresh game can pay the superpunch";
    EXPECT_EQ(view.superpunchButton->_resourceText->text(), fmt::format("{0}/2", before));
    EXPECT_EQ(superpunch->MaxSuperpunchPerFight(), 1);
    const float fightSpeed = engine::Time::timeScale();

    // The first tap pays, slows time and opens the dial; after the zoom time slows to half of it.
    ASSERT_TRUE(TapControl(*h, *view.superpunchButton->_button));
    EXPECT_TRUE(superpunch->IsMinigameActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_EQ(Economy::Get(EItemType::Energy).amount, before - 2);
    EXPECT_TRUE(view.superpunchView->IsActive());
    EXPECT_EQ(view.superpunchButton->CurrentState(), SuperpunchButtonState::MinigameState);
    for (const auto& speed : view.SpeedButtons) EXPECT_FALSE(speed->gameObject().activeInHierarchy());
    h->RunFrames(20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);

    // The second tap stops the needle and arms the hero; time comes back to the fight's speed.
    ASSERT_TRUE(TapControl(*h, *view.superpunchButton->_button));
    EXPECT_FALSE(superpunch->IsMinigameActive());
    EXPECT_TRUE(superpunch->IsSuperpunchInProgress());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), fightSpeed);
    const float multiplier = view.superpunchView->DamageMultiplier;
    EXPECT_GE(multiplier, 1.0f);
    EXPECT_TRUE(log.ContainsPart("[SuperpunchView] Попадание в")) << log.Dump();
    // The armed blow lands, the camera shakes, and the superpunch counts: the fight's one is spent.
    ASSERT_TRUE(h->RunUntil([&] { return superpunch->SuperpunchCount() == 1 && !superpunch->IsSuperpunchInProgress(); },
                            60 * 30))
        << log.Dump();
    EXPECT_FALSE(view.superpunchButton->gameObject().activeInHierarchy()) << "the fight's limit is reached";
    EXPECT_EQ(Economy::Get(EItemType::Energy).amount, before - 2) << "a landed superpunch keeps its cost";
    Quit(*h);
  }
  const std::optional<std::int32_t> saved = SavedEnergy(ReadSave("EconomyModel"));
  ASSERT_TRUE(saved) << engine::json::Write(ReadSave("EconomyModel"));
  EXPECT_EQ(*saved, before - 2);
  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
}

// The dial's four zone arcs, as the superpunch opens it in a fight, draw the zone widths of the hero level's
// row, narrowed for the superpunches already landed, and the whole dial full.
TEST_F(SquadSlotsAndSuperpunchInGameTest, TheOpenedDialsArcsDrawTheZoneWidthsOfTheHerosLevel) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  OpenAndStartFightWithTheHero(h, log);
  if (HasFatalFailure()) return;
  FightUIView& view = *FightUIView::inst;
  ASSERT_TRUE(h->RunUntil([&] { return view.superpunchButton->gameObject().activeInHierarchy(); }, 60 * 5))
      << log.Dump();
  const auto superpunch = ServiceLocator::Instance()->Get<ISuperpunchController>();
  const std::int32_t landed = superpunch->SuperpunchCount();
  const SuperkickData row = ServiceLocator::Instance()->Get<ISuperkickDataProvider>()->GetData(
      ServiceLocator::Instance()->Get<IHeroController>()->GetCurrentHeroLevel());
  ASSERT_GT(row.MaxZoneFill, 0) << "the hero's level has a row";

  ASSERT_TRUE(TapControl(*h, *view.superpunchButton->_button));
  ASSERT_TRUE(view.superpunchView->IsActive());
  const auto narrowed = [landed](float fill, std::int32_t decrease) {
    for (std::int32_t i = 0; i < landed; ++i) fill *= 1 - static_cast<float>(decrease) / 100;
    return fill;
  };
  const SuperpunchView& dial = *view.superpunchView;
  const struct {
    const char* zone;
    const UIArcProgress* arc;
    float fill;
  } zones[] = {
      {"max", dial._maxZoneArc.get(), narrowed(row.MaxZoneFill, row.MaxZoneDecrease)},
      {"medium", dial._mediumZoneArc.get(), narrowed(row.MediumZoneFill, row.MediumZoneDecrease)},
      {"min", dial._minZoneArc.get(), narrowed(row.MinZoneFill, row.MinZoneDecrease)},
      {"out", dial._outZoneArc.get(), 1},
  };
  for (const auto& zone : zones) {
    ASSERT_NE(zone.arc, nullptr) << zone.zone;
    EXPECT_TRUE(zone.arc->gameObject().activeInHierarchy()) << zone.zone;
    EXPECT_FLOAT_EQ(zone.arc->Value(), std::clamp(zone.fill, 0.0f, 1.0f)) << zone.zone;
  }
  EXPECT_LT(dial._maxZoneArc->Value(), dial._mediumZoneArc->Value()) << "each zone narrower inside the last";
  EXPECT_LT(dial._mediumZoneArc->Value(), dial._minZoneArc->Value());
  Quit(*h);
}

// Every fighter shows its health with a bar over it: a hit enemy's bar draws the share of health it keeps,
// an ally who takes no damage keeps a full bar.
TEST_F(SquadSlotsAndSuperpunchInGameTest, AHitEnemysHealthBarDrawsTheShareOfHealthItKeeps) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  OpenAndStartFightWithTheHero(h, log);
  if (HasFatalFailure()) return;
  FightManager& manager = *FightManager::inst;
  Fighter* hit = nullptr;
  ASSERT_TRUE(h->RunUntil([&] {
    for (Fighter* enemy : manager.enemies)
      if (enemy && enemy->currentHealth > 0 && enemy->currentHealth < static_cast<std::int32_t>(enemy->maxHealth.value))
        hit = enemy;
    return hit != nullptr;
  }, 60 * 60)) << log.Dump();
  // The width a bar draws, as a share of its full width.
  const auto drawn = [](const Fighter& fighter) {
    const SpriteProgressbar& bar = *fighter.healthBar;
    return bar.fillRend->bounds().size().x / bar.startFillBounds.size().x;
  };
  ASSERT_TRUE(hit->healthBar && hit->healthBar->gameObject().activeInHierarchy()) << "the bar shows in the fight";
  EXPECT_NEAR(drawn(*hit), static_cast<float>(hit->currentHealth) / hit->maxHealth.value, 1e-3f);
  ASSERT_FALSE(manager.allies.empty());
  Fighter& ally = *manager.allies.front();
  ASSERT_TRUE(ally.healthBar && ally.healthBar->gameObject().activeInHierarchy());
  EXPECT_NEAR(drawn(ally), 1, 1e-3f);
  Quit(*h);
}

}  // namespace squad_slots_and_superpunch_in_game_test
