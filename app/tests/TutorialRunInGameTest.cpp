#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/IPlayerStatsStorage.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "core/playevents/PlayEvent.h"
#include "core/MEvent.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/math/Rect.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tutorial/TutorialCheats.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/mask/InvertedMaskView.h"

namespace tutorial_run_in_game_test {

// The whole game, booted headless on the shipped data with the tutorial on, from a player who has passed
// no tutorial.
class TutorialRunInGameTest : public BootedGameRuns {
 protected:
  TutorialRunInGameTest() { startFromTutorialFixture = false; }

  static bool TutorialActive() {
    const auto tutorial = Service<ITutorialController>();
    return tutorial && tutorial->TutorialIsActive();
  }
  static std::string ActiveId() {
    const auto storage = Service<ITutorialStorage>();
    return storage ? storage->GetActiveTutorialId() : std::string();
  }
  static bool QuestActive(const std::string& id) {
    if (!QuestManager::inst()) return false;
    for (const auto& quest : QuestManager::inst()->Quests())
      if (quest && quest->info() && quest->info()->Id() == id) return quest->state() == EQuestState::Active;
    return false;
  }

  // Waits for a step's hole, then taps the middle of its spot as a player; a step whose ring surrounds its
  // lit control is added to `ringed`.
  static void TapLit(testing_support::Harness& h, const engine::LogCapture& log, const std::string& step,
                     EPlaceHolder place, std::vector<std::string>* ringed = nullptr);
};

// Where the step shows the tutorial's pulsing ring, the ring, at its current scale, goes round every corner of
// the lit control, so the control's text shows inside it; false where the step shows no ring.
bool ExpectRingSurrounds(const std::string& step, const engine::RectTransform& lit) {
  using engine::ui::RectTransformUtility;
  const auto* mask = engine::Object::FindObjectOfType<InvertedMaskView>();
  if (!mask || !mask->_highlightImage) return false;
  const engine::Transform* circle = mask->_highlightImage->transform().Find("Circle");
  if (!circle || !circle->gameObject().activeInHierarchy()) return false;
  const engine::Rect ring = RectTransformUtility::ScreenRectOf(*circle->gameObject().rectTransform());
  const engine::Rect target = RectTransformUtility::ScreenRectOf(lit);
  const engine::Vector2 middle = ring.center();
  for (const engine::Vector2 corner : {target.min(), target.max(), engine::Vector2{target.xMin(), target.yMax()},
                                       engine::Vector2{target.xMax(), target.yMin()}}) {
    const float dx = (corner.x - middle.x) / (ring.width / 2);
    const float dy = (corner.y - middle.y) / (ring.height / 2);
    EXPECT_LT(dx * dx + dy * dy, 1.0f) << step << ": the corner (" << corner.x << ", " << corner.y
                                       << ") of the lit control lies outside the ring " << ring.width << "x"
                                       << ring.height << " at (" << middle.x << ", " << middle.y << ")";
  }
  return true;
}

void TutorialRunInGameTest::TapLit(testing_support::Harness& h, const engine::LogCapture& log,
                                   const std::string& step, EPlaceHolder place, std::vector<std::string>* ringed) {
  const std::string focus = "id=" + step + " target=" + engine::Enum::ToString(place) + " placeId= found=True";
  ASSERT_TRUE(h.PumpRealTime(
      [&] {
        TapThroughDialogues(h);
        return log.ContainsPart(focus);
      },
      60))
      << step << "\n" << log.Dump();
  h.RunFor(1.0);
  const auto target = Service<IPlaceHolderDataFacade>()->GetTutorialFocusTarget(place, std::nullopt);
  ASSERT_TRUE(target && target->PlaceRect) << step;
  const engine::RectTransform& rect = *target->PlaceRect;
  if (ExpectRingSurrounds(step, target->Image ? target->Image->rectTransform() : rect) && ringed)
    ringed->push_back(step);
  const engine::Vector2 centre = rect.rect().center();
  Tap(h, engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, rect.TransformPoint({centre.x, centre.y, 0})));
}

// A fresh start runs the entry tutorial once the board is idle: it is saved active at its first step, the
// dialogue of that step is open over the cover, and a restart resumes it at the saved step.
TEST_F(TutorialRunInGameTest, AFreshStartRunsTheEntryTutorialAndARestartResumesIt) {
  {
    engine::LogCapture log;
    auto h = Boot(start, false);
    ASSERT_TRUE(h->PumpRealTime([] { return TutorialActive() && !ActiveId().empty(); }, 30)) << log.Dump();
    EXPECT_EQ(ActiveId(), "BuyFirstKiosk");
    EXPECT_EQ(Service<ITutorialStorage>()->GetCurrentStepId(), "BuyFirstKiosk_1");
    EXPECT_TRUE(log.ContainsPart("[TutorialStep] BEGIN tutorial=BuyFirstKiosk")) << log.Dump();
    Quit(*h);
  }
  const engine::Json saved = ReadSave("TutorialModel");
  EXPECT_EQ(saved["ActiveTutorial"]["TutorialId"], "BuyFirstKiosk");
  EXPECT_EQ(saved["ActiveTutorial"]["CurrentStepId"], "BuyFirstKiosk_1");
  EXPECT_EQ(saved["TutorialsPassedCount"], 0);

  engine::Json resumed = saved;
  resumed["ActiveTutorial"]["CurrentStepId"] = "BuyFirstKiosk_3";
  engine::fs::WriteAllText(SaveFile("TutorialModel"), saveCipher->Encrypt(resumed.dump()));
  engine::LogCapture log;
  auto h = Boot(start, false);
  EXPECT_TRUE(h->PumpRealTime(
      [&log] { return log.ContainsPart("[TutorialController] Возобновляем тутор BuyFirstKiosk с шага BuyFirstKiosk_3"); },
      30))
      << log.Dump();
  EXPECT_TRUE(TutorialActive());
  Quit(*h);
}

// A quit after the kiosk's purchase (the entry tutorial's key step) ends that tutorial at the next launch, and
// the tutorial that follows it starts there at once, before the start of play's popups: the weekly calendar
// does not open over it.
TEST_F(TutorialRunInGameTest, AQuitAfterTheKeyStepOfTheEntryTutorialGoesOnWithTheNextTutorialAtTheNextLaunch) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    TapLit(*h, log, "BuyFirstKiosk_3", EPlaceHolder::RollDice);
    TapLit(*h, log, "BuyFirstKiosk_4", EPlaceHolder::OpenTile);
    TapLit(*h, log, "BuyFirstKiosk_5", EPlaceHolder::BuyTile);
    ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("id=BuyFirstKiosk_6"); }, 30)) << log.Dump();
    h->RunFrames(2);
    Quit(*h);
  }
  // The save as a quit during the kiosk window's auto-close leaves it: the key step passed, the entry
  // tutorial still active, the next one not begun.
  engine::Json saved = ReadSave("TutorialModel");
  saved["ActiveTutorial"] = {{"TutorialId", "BuyFirstKiosk"}, {"CurrentStepId", "BuyFirstKiosk_6"},
                             {"KeyStepPassed", true},         {"Version", 1},
                             {"PaidStepId", ""}};
  saved["TutorialsPassedCount"] = 0;
  saved["History"].erase("ChanceTile");
  engine::fs::WriteAllText(SaveFile("TutorialModel"), saveCipher->Encrypt(saved.dump()));
  engine::LogCapture log;
  auto h = Launch(start);
  ASSERT_TRUE(PumpUntilReady(*h));
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("FORCE_COMPLETE tutorial=BuyFirstKiosk"); }, 30))
      << log.Dump();
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        TapThroughDialogues(*h);
        return TutorialActive() && ActiveId() == "ChanceTile";
      },
      30))
      << log.Dump();
  // The start of play's window passes with the tutorial running: the calendar stays shut.
  h->RunFor(PopupQueueController::StartOfPlayWindowSeconds + 3);
  auto* calendar =
      dynamic_cast<CalendarBonusScreenController*>(Service<ICalendarBonusScreenController>().get());
  ASSERT_TRUE(calendar);
  EXPECT_FALSE(calendar->ScreenView() && calendar->ScreenView()->IsOpen()) << "no auto-popup over the tutorial";
  EXPECT_EQ(ActiveId(), "ChanceTile");
  Quit(*h);
}

// The entry tutorial's dice step lights the HUD's roll button through a hole in the cover: the player's tap
// there rolls the sum the step before forced, and once the hero has walked the step ends and the next one
// starts, with no failed step on the way. Quitting while that next step waits for its tap tears its target
// down under it: the tutorial stays saved at that step, neither failed nor passed.
TEST_F(TutorialRunInGameTest, AFreshPlayersTapOnTheLitRollButtonRollsTheForcedSumAndAQuitInTheNextStepKeepsItThere) {
  engine::LogCapture log;
  auto h = Boot(start);
  // The tutorial's own dialogue comes first; the player taps through it as through the greeting.
  ASSERT_TRUE(h->PumpRealTime(
      [&log, &h] {
        TapThroughDialogues(*h);
        return log.ContainsPart("[TutorialStep] FOCUS tutorial=BuyFirstKiosk id=BuyFirstKiosk_3 target=RollDice");
      },
      60))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("id=BuyFirstKiosk_3 target=RollDice placeId= found=True buttonActive=True")) << log.Dump();
  const auto stats = Service<IPlayerStatsStorage>();
  const std::int32_t forced = stats->GetStat(EPlayerStatInt::ForcedDiceValue);
  EXPECT_GE(forced, 2) << "the step before forced the sum";
  const std::int32_t rolls = stats->GetStat(EPlayerStatInt::TotalDiceRolls);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->hero->CurrentTile());
  const std::int32_t from = Game::inst->hero->CurrentTile()->TileNumber;
  // The hole opens once the cover has laid it out over the button.
  h->RunFor(1.0);
  Tap(*h, *GameUI::inst()->rollButton);
  ASSERT_TRUE(h->PumpRealTime(
      [&log] { return log.ContainsPart("[TutorialStep] START tutorial=BuyFirstKiosk index=4/6 id=BuyFirstKiosk_4"); },
      30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] END tutorial=BuyFirstKiosk id=BuyFirstKiosk_3 result=ok")) << log.Dump();
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalDiceRolls), rolls + 1) << "one roll was made";
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), -1) << "the roll took the forced sum";
  ASSERT_TRUE(Game::inst->hero->CurrentTile());
  EXPECT_EQ(Game::inst->hero->CurrentTile()->TileNumber, from + forced) << "the hero walked the forced sum";
  EXPECT_EQ(ActiveId(), "BuyFirstKiosk");

  ASSERT_TRUE(h->PumpRealTime(
      [&log] { return log.ContainsPart("[TutorialStep] FOCUS tutorial=BuyFirstKiosk id=BuyFirstKiosk_4 target=OpenTile"); },
      30))
      << log.Dump();
  h->RunFor(1.0);
  Quit(*h);
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[TutorialStep] FORCE_COMPLETE")) << log.Dump();
  const engine::Json saved = ReadSave("TutorialModel");
  EXPECT_EQ(saved["ActiveTutorial"]["TutorialId"], "BuyFirstKiosk");
  EXPECT_EQ(saved["ActiveTutorial"]["CurrentStepId"], "BuyFirstKiosk_4");
  EXPECT_EQ(saved["TutorialsPassedCount"], 0);
}

// A new player who taps each lit spot goes through the first three tutorials: the entry tutorial's roll
// stops on a kiosk that its next steps open and buy, and the chance tile tutorial's roll stops on a chance
// tile whose queued event takes the hero to the warehouse, whose window the goods tutorial opens and whose
// buy-all button it lights and takes the tap of. Nothing on the way logs an error.
TEST_F(TutorialRunInGameTest, TappingEachLitSpotPlaysTheKioskChanceTileAndGoodsTutorialsThroughWithoutAnError) {
  engine::LogCapture log;
  // The achievement trackers run: the kiosk bought completes an achievement, whose banner would hide the
  // warehouse's tile panel under the mask if the goods tutorial's steps did not put it away.
  auto h = Boot(start);
  // The steps whose ring was measured round their lit control.
  std::vector<std::string> ringed;
  auto tapLit = [&](const std::string& step, EPlaceHolder place) { TapLit(*h, log, step, place, &ringed); };
  tapLit("BuyFirstKiosk_3", EPlaceHolder::RollDice);
  tapLit("BuyFirstKiosk_4", EPlaceHolder::OpenTile);
  tapLit("BuyFirstKiosk_5", EPlaceHolder::BuyTile);
  // The tile panel's "Open kiosk" and the kiosk window's price were ringed, the text inside the ring.
  EXPECT_NE(std::find(ringed.begin(), ringed.end(), "BuyFirstKiosk_4"), ringed.end());
  EXPECT_NE(std::find(ringed.begin(), ringed.end(), "BuyFirstKiosk_5"), ringed.end());
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: BuyFirstKiosk"); },
                              30))
      << log.Dump();
  EXPECT_EQ(MapTile::GetTileType(Game::inst->hero->CurrentTile()->tileID), ETileType::Trade);

  tapLit("ChanceTile_3", EPlaceHolder::RollDice);
  tapLit("ChanceTile_4", EPlaceHolder::CloseChanceEvent);
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: ChanceTile"); },
                              30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("GameEventManager: New event: 112")) << log.Dump();

  tapLit("BuyGoods_1", EPlaceHolder::OpenTile);
  EXPECT_EQ(MapTile::GetTileType(Game::inst->hero->CurrentTile()->tileID), ETileType::Store);
  // The lit buy-all fills the bought kiosk, which sells another of the warehouse's goods than its first:
  // the goods are bought and paid.
  std::int32_t goodsBought = 0;
  MEvent::Subscribe<PlayEvent_BuyGoods>(&goodsBought, [&goodsBought](const PlayEvent_BuyGoods& e) { goodsBought += e.amount; });
  const std::int32_t roublesBefore = Economy::Get(EItemType::RUB).amount;
  tapLit("BuyGoods_3", EPlaceHolder::BuyGoods);
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: BuyGoods"); },
                              30))
      << log.Dump();
  MEvent::Unsubscribe(&goodsBought);
  EXPECT_GT(goodsBought, 0) << "the buy-all bought goods";
  EXPECT_LT(Economy::Get(EItemType::RUB).amount, roublesBefore) << "and they were paid";
  EXPECT_FALSE(log.ContainsPart("Step failed")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

// A script rolls in the chance tile tutorial the way it rolls on the board: "ui_press RollButton" on the
// console, from the frame the roll step starts, once a frame. The presses made while the cover holds the
// screen (before the step listens for the lit roll button's click) are held with a line naming the roll
// button, so none spends the forced dice; the press that gets through is the step's own, and the hero stops on
// the chance tile, whose event comes.
TEST_F(TutorialRunInGameTest, AScriptsRollInTheChanceTileTutorialIsHeldUntilTheLitRollButtonListensAndStopsOnTheChanceTile) {
  engine::LogCapture log;
  auto h = Boot(start);
  StopAchievementTrackers();
  TapLit(*h, log, "BuyFirstKiosk_3", EPlaceHolder::RollDice);
  TapLit(*h, log, "BuyFirstKiosk_4", EPlaceHolder::OpenTile);
  TapLit(*h, log, "BuyFirstKiosk_5", EPlaceHolder::BuyTile);
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        TapThroughDialogues(*h);
        return log.ContainsPart("START tutorial=ChanceTile index=3/4 id=ChanceTile_3");
      },
      60))
      << log.Dump();

  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  std::vector<std::string> held;
  bool pressed = false;
  for (int frame = 0; frame < 60 * 30 && !pressed; ++frame) {
    const auto answer = console->Execute("ui_press RollButton");
    const std::string line = answer.lines.empty() ? std::string() : answer.lines.front();
    if (line == "Pressed RollButton on HUD.")
      pressed = true;
    else
      held.push_back(line);
    h->RunFrames(1);
  }
  ASSERT_TRUE(pressed) << ::testing::PrintToString(held) << log.Dump();
  // Held while the roll button is looked for (named by its place), then while it is lit but not listened for.
  ASSERT_FALSE(held.empty()) << "the step starts with the cover held before it listens";
  const std::regex heldLine(R"(Error: The tutorial waits for (RollDice|RollButton, which takes a tap once it is lit); )"
                            R"(ui_press RollButton is held\.)");
  for (const std::string& line : held) EXPECT_TRUE(std::regex_match(line, heldLine)) << line;

  // The chance event comes while the hero stands on the chance tile the forced sum stops on.
  std::optional<ETileType> tileAtEvent;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        if (log.ContainsPart("GameEventManager: New event: 112") && !tileAtEvent)
          tileAtEvent = MapTile::GetTileType(Game::inst->hero->CurrentTile()->tileID);
        return log.ContainsPart("id=ChanceTile_4 target=CloseChanceEvent placeId= found=True");
      },
      60))
      << log.Dump();
  EXPECT_EQ(tileAtEvent, ETileType::Chance) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Step failed: ChanceTile")) << log.Dump();
  Quit(*h);
}

// "tutor_skip" completes the running tutorial forced and activates the first quest; "tutor_force_start"
// runs a passed tutorial again from its first row.
TEST_F(TutorialRunInGameTest, TheConsoleSkipsATutorialAndForceStartsOneAgain) {
  auto h = Boot(start, false);
  ASSERT_TRUE(h->PumpRealTime([] { return TutorialActive() && !ActiveId().empty(); }, 30));
  engine::LogCapture skipLog;
  TutorialCheats::Cmd_Skip();
  h->RunFrames(5);
  const auto storage = Service<ITutorialStorage>();
  EXPECT_TRUE(storage->HistoryContainsTutorial("BuyFirstKiosk"));
  EXPECT_NE(ActiveId(), "BuyFirstKiosk");
  EXPECT_TRUE(skipLog.ContainsPart("[TutorialStep] FORCE_COMPLETE tutorial=BuyFirstKiosk")) << skipLog.Dump();
  EXPECT_TRUE(QuestActive("SQ_0_01"));
  // Its end is the trigger of the next tutorial, which starts at once.
  EXPECT_TRUE(skipLog.ContainsPart("[TutorialController] StartTutorialAsync: enter id=ChanceTile")) << skipLog.Dump();

  engine::LogCapture log;
  TutorialCheats::Cmd_ForceStart("ChanceTile");
  EXPECT_TRUE(h->PumpRealTime([] { return ActiveId() == "ChanceTile"; }, 10)) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialController] Force starting tutorial: ChanceTile"));
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] START tutorial=ChanceTile index=1/4 id=ChanceTile_1")) << log.Dump();
  TutorialCheats::Cmd_Skip();
  h->RunFrames(5);
  EXPECT_TRUE(storage->HistoryContainsTutorial("ChanceTile"));
  Quit(*h);
  EXPECT_GE(ReadSave("TutorialModel")["TutorialsPassedCount"].get<int>(), 2);
}

}  // namespace tutorial_run_in_game_test
