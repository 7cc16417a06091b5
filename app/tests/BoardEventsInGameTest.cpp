#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "app/tests/PlayedClips.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "board/events/GameEventScreen.h"
#include "board/events/GameEvent_ChangeFee.h"
#include "core/ServiceLocator.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClips.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/tutorial/tooltips/TooltipView.h"
#include "fight/IFightStorage.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "tests/support/SourceTree.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"
#include "ui/particles/CurrencyParticle.h"
#include "ui/particles/UIParticles.h"

namespace board_events_in_game_test {

// The event screen once the view provider holds it and it is open; null until then.
GameEventScreen* OpenScreen() {
  GameEventScreen* screen = nullptr;
  auto* locator = ServiceLocator::Instance();
  if (!locator || !locator->Get<IViewProvider>()->TryGet(screen) || !screen->rootIsActive()) return nullptr;
  return screen;
}

// What the running game played and flew, sampled once a frame: the clips in the order they started, and
// where each coin particle stood in the frame it appeared (it spawns at its flight's start and moves
// from the next frame on).
struct Watch {
  PlayedClips sounds;
  std::vector<engine::Vector2> spawns;

  void Sample() {
    sounds.Sample();
    std::set<const void*> flyingNow;
    for (CurrencyParticle* particle : engine::Object::FindObjectsOfType<CurrencyParticle>(false)) {
      flyingNow.insert(particle);
      if (!flying.contains(particle)) {
        const engine::Vector3 at = particle->transform().position();
        spawns.push_back({at.x, at.y});
      }
    }
    flying = std::move(flyingNow);
  }
  std::size_t Played(const std::string& clip) const { return sounds.Played(clip); }

 private:
  std::set<const void*> flying;
};

// The whole game over the shipped data, the hero sent round the first district's ring of 24 tiles with
// the console's "map_goto": to the last tile (E1_01), then past home to T1_02, one lap each time. Every
// kiosk and business is bought, so passing T1_01 right after home logs its fee.
class BoardEventsInGameTest : public BootedGameRuns {
 protected:
  BoardEventsInGameTest() {
    engine::AudioClips::SetSearchFolders({testing_support::ShippedDataFolder() + "/content/audio"});
  }
  ~BoardEventsInGameTest() override { engine::AudioClips::SetSearchFolders({}); }

  bool Run(testing_support::Harness& h, const std::function<bool()>& until, int frames) {
    return h.RunUntil(
        [&] {
          watch.Sample();
          return until();
        },
        frames);
  }

  // Sends the hero to the tile named `id` and runs until it stops there or an event screen opens on the way.
  GameEventScreen* GoTo(testing_support::Harness& h, const std::string& id) {
    HeroBehaviour& hero = *Game::inst->hero;
    EXPECT_EQ(hero.state, EHeroState::None);
    std::int32_t steps = 0;
    HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t count) { steps = count; });
    EXPECT_TRUE(
        ServiceLocator::Instance()->Get<engine::console::DebugConsole>()->Execute("map_goto " + id).ok);
    EXPECT_TRUE(Run(
        h, [&] { return (steps > 0 && hero.state == EHeroState::None) || OpenScreen(); }, 60 * 60));
    HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
    return OpenScreen();
  }

  // Taps the open panel's button and runs until the screen has closed and the hero has stopped.
  void Close(testing_support::Harness& h, GameEventScreen& screen) {
    engine::ui::PointerEventData tap;
    (screen._goodPanel->activeSelf() ? screen._goodButton : screen._badButton)->OnPointerClick(tap);
    EXPECT_TRUE(Run(
        h, [] { return !OpenScreen() && Game::inst->hero->state == EHeroState::None; }, 60 * 60));
  }

  // One lap without an event screen on the way.
  void Lap(testing_support::Harness& h) {
    EXPECT_EQ(GoTo(h, "E1_01"), nullptr);
    EXPECT_EQ(GoTo(h, "T1_02"), nullptr);
    EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "T1_02");
  }

  // The roubles of the last fee T1_01 logged; -1 when none.
  static std::int32_t LastFee(const engine::LogCapture& log) {
    const std::string prefix = "[TileIncome] T1_01 pays +";
    const auto lines = log.Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      const auto at = line->find(prefix);
      if (at != std::string::npos) return std::stoi(line->substr(at + prefix.size()));
    }
    return -1;
  }

  static std::string GoodCounter() { return GameUI::inst()->goodText->text(); }

  static TooltipView* LapBubble() {
    TooltipView* view = nullptr;
    const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
    return views && views->TryGet(view) ? view : nullptr;
  }

  // The running fee rise, null without one.
  static std::shared_ptr<GameEvent_ChangeFee> FeeEvent() {
    const auto events = GameEventManager::RunningEvents<GameEvent_ChangeFee>();
    return events.size() == 1 ? events.front() : nullptr;
  }

  engine::Json SavedEvents() const {
    EXPECT_TRUE(engine::fs::FileExists(SaveFile("GameEventsModel")));
    return ReadSave("GameEventsModel");
  }

  Watch watch;
};

// The fee rise of row 150 (3 laps, +20 % to +50 %) is queued, so the fifth lap starts it rather than a draw;
// while it runs, the good events' counter shows its text in a tooltip.
TEST_F(BoardEventsInGameTest, TheFifthLapStartsALapEventWhoseFeeRiseLastsItsLapsAcrossARestart) {
  float amount = 0;
  std::int32_t baseFee = 0;
  {
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map && GameEventManager::inst());
    ASSERT_EQ(Game::inst->map->tiles.size(), 24u);
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    ASSERT_TRUE(console->Execute("businesses_unlock_all").ok);
    // No enemy gang takes a kiosk during these laps, so the fees are the ones the event raises. After the
    // restart the attack lap is drawn again, three to five laps on, past the laps that part walks.
    ServiceLocator::Instance()->Get<IFightStorage>()->SetNextLapCount(1000);
    auto* kiosk = dynamic_cast<MapTile_Kiosk*>(Game::inst->map->tiles[1]);
    ASSERT_TRUE(kiosk && kiosk->BuyGoods(4));
    GameEventManager::inst()->ForcePushEvent(150);
    EXPECT_EQ(GoodCounter(), "0");

    // The first lap sells two goods: the coin sound, and the coins fly from the goods bar.
    const engine::Vector3 goodsBar = GameUI::inst()->GetGoodsContainerPosition();
    const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
    Lap(*h);
    EXPECT_EQ(kiosk->GoodsCount(), 2);
    EXPECT_EQ(watch.Played("coin_short_0"), 2u) << "the sale's and the flight's";
    ASSERT_FALSE(watch.spawns.empty()) << log.Dump();
    for (const engine::Vector2 at : watch.spawns) {
      EXPECT_NEAR(at.x, goodsBar.x, 0.5f);
      EXPECT_NEAR(at.y, goodsBar.y, 0.5f);
    }
    ASSERT_TRUE(Run(
        *h, [] { return UIParticles::inst->PendingCount() + UIParticles::inst->FlyingCount() == 0; },
        10 * 60));
    EXPECT_GT(Economy::Get(EItemType::RUB).amount, roubles);
    baseFee = LastFee(log);
    ASSERT_GT(baseFee, 0) << log.Dump();
    // The second lap sells the last two goods; the next ones have nothing to sell, and still play the sound.
    for (const auto& [lap, coinSounds] : {std::pair{2, 4u}, std::pair{3, 5u}, std::pair{4, 6u}}) {
      SCOPED_TRACE(lap);
      Lap(*h);
      EXPECT_EQ(LastFee(log), baseFee);
      EXPECT_EQ(watch.Played("coin_short_0"), coinSounds);
    }
    EXPECT_EQ(kiosk->GoodsCount(), 0);
    EXPECT_FALSE(log.ContainsPart("GameEventManager: New lap event"));
    EXPECT_EQ(watch.Played("event_good"), 0u);

    // Passing home the fifth time announces the event and holds the hero there until its screen closes.
    EXPECT_EQ(GoTo(*h, "E1_01"), nullptr);
    GameEventScreen* screen = GoTo(*h, "T1_02");
    ASSERT_TRUE(screen) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "GameEventManager: New lap event: 150"));
    EXPECT_EQ(watch.Played("event_good"), 1u);
    EXPECT_TRUE(screen->_goodPanel->activeSelf());
    EXPECT_LE(Game::inst->hero->CurrentTile()->TileNumber, 1) << "held at home or on the step after it";
    EXPECT_EQ(Game::inst->hero->state, EHeroState::ViewingCard);
    EXPECT_EQ(GoodCounter(), "1");
    const auto fee = FeeEvent();
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->id(), 150);
    EXPECT_EQ(fee->lapCount(), 3);
    amount = fee->amount();
    EXPECT_GE(amount, 0.2f);
    EXPECT_LE(amount, 0.5f);
    // Closed at once, as a quick tap does before the screen's drawing has ended: the move goes on.
    Close(*h, *screen);
    EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "T1_02");
    EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);
    const auto raised = static_cast<std::int32_t>(static_cast<float>(baseFee) * (amount + 1.0f));
    EXPECT_GT(raised, baseFee);
    EXPECT_EQ(LastFee(log), raised) << "T1_01 is passed after home";
    // A tap on the good events' counter shows the running lap event's text in a bubble beside it.
    Tap(*h, *GameUI::inst()->lapTooltipButton);
    h->RunFrames(4);
    TooltipView* bubble = LapBubble();
    ASSERT_TRUE(bubble && bubble->gameObject().activeSelf()) << log.Dump();
    const std::string lapText = bubble->_text->text();
    const std::string colour = lapText.substr(0, std::min<std::size_t>(lapText.size(), 15));
    EXPECT_TRUE(colour.size() == 15 && colour.rfind("<color=#", 0) == 0 && colour[14] == '>' &&
                colour.find_first_not_of("0123456789ABCDEF", 8) == 14)
        << lapText;
    EXPECT_EQ(lapText.substr(colour.size()), fee->GetDescription() + "</color>");
    EXPECT_FALSE(fee->GetDescription().empty());
    Tap(*h, engine::Vector2{20, 400});
    h->RunFor(0.3);
    EXPECT_FALSE(bubble->gameObject().activeSelf());

    Lap(*h);
    EXPECT_EQ(LastFee(log), raised);
    EXPECT_EQ(fee->lapCount(), 2);
    EXPECT_EQ(GoodCounter(), "1");
    EXPECT_EQ(log.Count("GameEventManager: New lap event: 150"), 1u);
    Quit(*h);
  }
  {
    const engine::Json saved = SavedEvents();
    ASSERT_TRUE(saved["ActiveEvents"].contains("150")) << saved.dump();
    const engine::Json& entry = saved["ActiveEvents"]["150"];
    EXPECT_EQ(entry["$type"], "GameEvents.GameEvent_ChangeFee+ChangeFeeEventModel, Dromak.Game");
    EXPECT_EQ(entry["LapCount"], 2);
    EXPECT_FLOAT_EQ(entry["Amount"].get<float>(), amount);
    EXPECT_TRUE(saved["WaitedEvents"].empty()) << "the queued id was used";
  }

  // The restart rebuilds the running event from the save without announcing it again.
  watch = Watch();
  engine::LogCapture log;
  auto h = Boot(start.AddSeconds(600));
  ASSERT_TRUE(GameEventManager::inst());
  auto fee = FeeEvent();
  ASSERT_TRUE(fee) << log.Dump();
  EXPECT_EQ(fee->lapCount(), 2);
  EXPECT_FLOAT_EQ(fee->amount(), amount);
  EXPECT_EQ(GoodCounter(), "1");
  EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "T1_02");
  const auto raised = static_cast<std::int32_t>(static_cast<float>(baseFee) * (amount + 1.0f));
  Lap(*h);
  EXPECT_EQ(LastFee(log), raised);
  EXPECT_EQ(GoodCounter(), "1");
  // The eighth lap is its last: it ends at home, before T1_01 is passed.
  Lap(*h);
  EXPECT_EQ(LastFee(log), baseFee);
  EXPECT_FALSE(FeeEvent());
  EXPECT_EQ(GoodCounter(), "0");
  EXPECT_FALSE(log.ContainsPart("GameEventManager: New lap event"));
  EXPECT_EQ(watch.Played("event_good") + watch.Played("event_bad"), 0u);
  EXPECT_EQ(watch.Played("coin_short_0"), 2u);
  Quit(*h);
  const engine::Json saved = SavedEvents();
  EXPECT_TRUE(saved["ActiveEvents"].empty()) << saved.dump();
}

// The queued bad row 102 (the police take roubles) starts at the stop on the chance tile C1_01.
TEST_F(BoardEventsInGameTest, AChanceStopStartsItsEventWithItsSoundOnItsPanel) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && GameEventManager::inst());
  GameEventManager::inst()->ForcePushEvent(102);
  const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
  ASSERT_GT(roubles, 0);
  GameEventScreen* screen = GoTo(*h, "C1_01");
  if (!screen) {
    ASSERT_TRUE(Run(
        *h, [&] { return (screen = OpenScreen()) != nullptr; }, 60 * 60))
        << log.Dump();
  }
  EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "C1_01");
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "GameEventManager: New event: 102"));
  EXPECT_EQ(watch.Played("event_bad"), 1u);
  EXPECT_EQ(watch.Played("event_good"), 0u);
  EXPECT_TRUE(screen->_badPanel->activeSelf());
  EXPECT_FALSE(screen->_goodPanel->activeSelf());
  EXPECT_FALSE(screen->_badValuesText->text().empty());
  EXPECT_LT(Economy::Get(EItemType::RUB).amount, roubles);
  EXPECT_EQ(Game::inst->hero->state, EHeroState::ViewingCard);
  EXPECT_EQ(GoodCounter(), "0");
  EXPECT_EQ(GameUI::inst()->badText->text(), "0") << "a one-off event is not listed";
  Close(*h, *screen);
  EXPECT_TRUE(GameEventManager::inst()->activeEvents.empty());
  Quit(*h);
  const engine::Json saved = SavedEvents();
  EXPECT_TRUE(saved["WaitedEvents"].empty()) << saved.dump();
}

// Event 1, which a tutorial queues when its payload names no event, has no row in the shipped table: the chance
// stop drops it from the queue with one error line and starts an event of its own pick.
TEST_F(BoardEventsInGameTest, AQueuedEventWithoutARowIsDroppedWithOneLineAndTheChanceStopPicksItsOwn) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && GameEventManager::inst());
  GameEventManager::inst()->ForcePushEvent(1);
  GameEventScreen* screen = GoTo(*h, "C1_01");
  // The pick is random: most events open their panel, while a move to the jail, a fight or Granny goes its own
  // way without one.
  const std::string started = "GameEventManager: New event: ";
  if (!screen) {
    ASSERT_TRUE(Run(
        *h, [&] { return (screen = OpenScreen()) != nullptr || log.ContainsPart(started); }, 60 * 60))
        << log.Dump();
    if (!screen) {
      h->RunFor(2);
      screen = OpenScreen();
    }
  }
  const std::string dropped =
      "GameEventManager: Have force pushed event: 1, but even doesn't available or not match type Once)";
  const std::string dump = log.Dump();
  std::size_t lines = 0;
  for (std::size_t at = dump.find(dropped); at != std::string::npos; at = dump.find(dropped, at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << dump;
  EXPECT_TRUE(log.Contains(engine::LogType::Error, dropped));
  EXPECT_FALSE(log.ContainsPart("New event: 1\n"));
  EXPECT_TRUE(log.ContainsPart(started)) << dump;
  if (screen) Close(*h, *screen);
  Quit(*h);
  const engine::Json saved = SavedEvents();
  EXPECT_TRUE(saved["WaitedEvents"].empty()) << saved.dump();
}

}  // namespace board_events_in_game_test
