/*
 * Pays or punishes doubles rolled in a row. Each roll event reaches OnRollDice, which updates the
 * strike count and hands over to Reward, which works out the amount, credits it and shows it, or
 * to Punish, which plays the fail screen and starts the move to jail as a task of its own.
 * Initialize must run before rolls are heard, and Dispose ends the listening. The limits and
 * multipliers come from the data provider.
 */
#include "board/DiceDoubleBonusController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/DoubleBonusScreen.h"
#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/UiParticles.h"
#include "ui/MButton.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

constexpr const char* Tag = "DiceDoubleBonusController";

// ⌈value / 100⌉ × 100 in single precision, as the bonus table's rounding expects.
std::int32_t CeilToHundred(float value) {
  // 250 becomes 2.5, then 3, and so 300; an exact 200 stays 200.
  const float hundreds = std::ceil(value / 100.0f);
  // Caps the result at the largest multiple of 100 that fits in 32 bits. The negated test also
  // catches NaN, which would fail a plain >= comparison and reach the cast.
  if (!(hundreds < 21474836.0f)) return 2147483600;
  return static_cast<std::int32_t>(hundreds) * 100;
}

}  // namespace

DiceDoubleBonusController::DiceDoubleBonusController(std::shared_ptr<IDiceDoubleBonusDataProvider> dataProvider,
                                                     engine::di::Lazy<ITutorialController> tutorialController)
    : _dataProvider(std::move(dataProvider)), _tutorialController(std::move(tutorialController)) {}

engine::di::Lazy<ITutorialController> DiceDoubleBonusController::NoTutorial() {
  // The lazy holder yields a null controller, which TutorialIsActive reads as no tutorial running.
  return engine::di::Lazy<ITutorialController>([] { return std::shared_ptr<ITutorialController>(); });
}

bool DiceDoubleBonusController::TutorialIsActive() const {
  const auto& tutorial = _tutorialController.Value();
  return tutorial && tutorial->TutorialIsActive();
}

// The event handler captures this object, so it must be unsubscribed before the object is gone.
DiceDoubleBonusController::~DiceDoubleBonusController() { Dispose(); }

void DiceDoubleBonusController::Initialize() {
  // Makes a repeated call harmless: without the flag the roll handler could be registered a second
  // time.
  if (_subscribed) return;
  _subscribed = true;
  MEvent::Subscribe<PlayEvent_RollDice>(this, [this](const PlayEvent_RollDice& e) { OnRollDice(e); });
}

void DiceDoubleBonusController::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  MEvent::Unsubscribe<PlayEvent_RollDice>(this);
}

void DiceDoubleBonusController::OnRollDice(const PlayEvent_RollDice& e) {
  // Ignored rolls leave the count untouched, so a row of doubles begun before a tutorial goes on
  // after it, even if other rolls came between.
  if (!_dataProvider || !_dataProvider->IsEnabled() || TutorialIsActive()) return;
  if (e.dieA != e.dieB) {
    strikeCount = 0;
    return;
  }
  ++strikeCount;
  // The count is raised first, so with a maximum of 3 the third double still pays and the fourth
  // is punished.
  if (strikeCount > _dataProvider->MaxStrike())
    Punish();
  else
    Reward();
}

std::int32_t DiceDoubleBonusController::GetRewardAmount(std::int32_t strike) const {
  const auto& multipliers = _dataProvider->Multipliers();
  const auto found = multipliers.find(strike);
  if (found == multipliers.end()) {
    engine::Log::Error(fmt::format("[{0}] No strike ({1}) multiplier!", Tag, strike));
    return 0;
  }
  const float m = found->second;
  // Without a running Game the income counts as 0 and the minimum decides the bonus.
  const std::int32_t income =
      Game::inst ? Game::inst->GetRoundIncomeMax(false).GetFirstCurrency().amount : 0;
  // Worked out here for the log line only; RewardAmount computes its own.
  const std::int32_t min = CeilToHundred(m * static_cast<float>(_dataProvider->MinIncome()));
  const std::int32_t amount = RewardAmount(m, _dataProvider->MinIncome(), _dataProvider->DoubleCoef(), income);
  engine::Log::Info(fmt::format("[{0}] Strike: {1}, Income: {2}, mult: {3}, min: {4}, reward: {5}", Tag, strike,
                                income, m, min, amount));
  return amount;
}

std::int32_t DiceDoubleBonusController::RewardAmount(float multiplier, std::int32_t minIncome, float coef,
                                                    std::int32_t income) {
  // With multiplier 2, minimum 150, coefficient 0.5 and income 1250 the minimum gives 300 and the
  // share 1250, rounded up to 1300, so 1300 is paid.
  const std::int32_t min = CeilToHundred(multiplier * static_cast<float>(minIncome));
  // The brackets fix the order of the single-precision products; another order could round
  // differently and, next to a multiple of 100, change the result by a whole hundred.
  const std::int32_t reward = CeilToHundred(multiplier * (coef * static_cast<float>(income)));
  return std::max(min, reward);
}

void DiceDoubleBonusController::Reward() {
  const std::int32_t amount = GetRewardAmount(strikeCount);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Home;
  // Stays empty when there is no HUD or it gives no button position; the money is added either
  // way.
  std::optional<engine::Vector3> from;
  if (const auto hud = LocatedService<IBoardHud>())
    if (const auto at = hud->RollButtonScreenPosition()) from = engine::Vector3{at->x, at->y, 0};
  Economy::AddWithParticles(CurrencyContainer::RUB(amount), args, from);
  DoubleBonusScreen& screen = DoubleBonusScreen::inst();
  screen.PlayDoubleMultiplier(strikeCount);
  // Integer division drops the remainder: 1300 at strike 3 is shown as 433 with count 3, while the
  // full 1300 has been credited. The count is at least 1 here, because OnRollDice raises it before
  // calling.
  screen.PlayIncome(amount / strikeCount, strikeCount);
}

void DiceDoubleBonusController::Punish() {
  engine::Log::Info(fmt::format("[{0}] Over strike!", Tag));
  DoubleBonusScreen::inst().PlayFail();
  engine::Task<> teleport = TeleportToJail();
  // Nobody waits for the teleport. It is static and uses no member of the controller, so it can
  // finish after the controller is gone.
  teleport.Forget();
  // Reset at once rather than after the teleport, so the next double counts as the first again.
  strikeCount = 0;
}

// By now the roll has started the hero's move: it is stopped after its first frame and, a second later,
// the hero stands on a jail tile, whose stop switches the dice to the jail rolls.
engine::Task<> DiceDoubleBonusController::TeleportToJail() {
  co_await engine::EndOfFrame();
  engine::Ref<HeroBehaviour> hero = Game::inst ? Game::inst->hero : engine::Ref<HeroBehaviour>();
  if (!hero) co_return;
  hero->StopDromak();
  co_await engine::Delay(engine::TimeSpan::FromSeconds(1));
  // The hero may have been destroyed during the wait, so the reference is tested again.
  if (!hero) co_return;
  MapBehaviour* map = Game::inst && Game::inst->map ? Game::inst->map.get() : nullptr;
  MapTile* jail = map ? map->GetRandomTileByType<MapTile>(ETileType::Jail) : nullptr;
  if (jail)
    hero->SetTile(jail);
  else
    engine::Log::Info(fmt::format("[{0}] No jail tile on the board: the hero stays where it stopped.", Tag));
  // Closed as a move's end closes it.
  hero->hasRolledDouble = false;
  // The stored target tile belongs to the move that was cut short, so it is cleared for the
  // current district.
  if (ServiceLocator* locator = ServiceLocator::Instance())
    if (auto districts = locator->Get<IDistrictsStorage>()) districts->ClearTargetHeroTile(districts->DistrictIndex());
  // Reached with or without a jail tile, so a stopped hero is not left in the middle of its move.
  hero->ResetState();
}
