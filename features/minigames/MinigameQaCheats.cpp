/*
 * Lets test automation play the fortune wheel and the bid thimbles from the developer console. The
 * constructor registers three commands, whose handlers find their services through the service
 * locator and report bad arguments or a wrong state by throwing. The wheel commands do their work
 * within the call. The thimbles command starts a detached routine that presses the bid type, then
 * the bid size, and then keeps the cups rigged until the attempt ends. Its steps share one
 * ThimblesPlay, whose view references are tested again after waits because a view can be destroyed
 * meanwhile.
 */
#include "features/minigames/MinigameQaCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "core/DevCommands.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/fortunewheel/FortuneWheelController.h"
#include "features/minigames/fortunewheel/IFortuneWheelDataProvider.h"
#include "features/minigames/thimbles/BidTypeSlider.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleView.h"
#include "features/minigames/thimbles/ThimblesBidController.h"
#include "features/minigames/thimbles/ThimblesEnums.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"

namespace {

using Thimbles_MiniGame::ThimbleView;
using Thimbles_MiniGame::Enums::EBidSize;
using Thimbles_MiniGame::Enums::EBidType;

// At most two decimals with a point in any locale, so the log stays parseable: 12.5 gives "12.5"
// and 33.333 gives "33.33".
std::string Fraction(float value) { return engine::FormatNumber(value, "0.##", engine::CultureInfo::Invariant()); }

std::string QaLine(const std::string& text) { return std::string(MinigameQaCheats::Tag) + " " + text; }

// The member named `text` in any letter case; numbers name none.
template <typename E>
std::optional<E> MemberNamed(const std::string& text) {
  // A member such as None is matched too, so a caller that cannot use it has to refuse it itself,
  // as PlayThimbles does.
  for (const E value : engine::Enum::GetValues<E>())
    if (engine::text::Equals(engine::Enum::ToString(value), text, engine::text::StringComparison::OrdinalIgnoreCase))
      return value;
  return std::nullopt;
}

// Null when there is no hub, no wheel controller, or one of another type; the wheel commands turn
// each case into the same error.
std::shared_ptr<FortuneWheelController> Wheel(const std::shared_ptr<IMinigameHubController>& hub) {
  return hub ? std::dynamic_pointer_cast<FortuneWheelController>(hub->Controller(EMinigameType::FortuneWheel)) : nullptr;
}

// Without the data provider the count is 0, which makes Spin refuse every segment.
std::int32_t SegmentCount() {
  const auto data = LocatedService<IFortuneWheelDataProvider>();
  return data ? data->SegmentsCount() : 0;
}

// The views of one bid thimbles attempt, held while the play routine runs.
struct ThimblesPlay {
  std::shared_ptr<IMinigameHubController> hub;
  // The hub is co-owned for the whole play, while the views are only referenced: each of these
  // tests false once its view is destroyed.
  engine::Ref<Thimbles_MiniGame::ThimbleBidGameChoiseView> choice;
  engine::Ref<Thimbles_MiniGame::ThimbleGameView3D> game;
  engine::Ref<Thimbles_MiniGame::ThimblesMainUiView> ui;
  EBidType type = EBidType::None;
  EBidSize size = EBidSize::small;
  bool win = false;
};

// Null means "not yet", and PressUntilDone asks again. The slider group's state is checked here
// because this step is run without PressUntilDone's own interactable check.
engine::ui::Button* BidTypeButton(const ThimblesPlay& play) {
  Thimbles_MiniGame::BidTypeSlider* slider = play.choice ? play.choice->BidTypeRoot() : nullptr;
  engine::ui::CanvasGroup* group = slider ? slider->Group() : nullptr;
  if (!group || !group->gameObject().activeInHierarchy() || !group->interactable) return nullptr;
  for (const auto& bid : slider->_availableBids)
    if (bid && bid->BidType == play.type && bid->Button) return bid->Button.get();
  return nullptr;
}

// Checks the group that holds the sizes; whether the button itself is interactable is left to
// PressUntilDone, which is told to check it in this step.
engine::ui::Button* BidSizeButton(const ThimblesPlay& play) {
  if (!play.choice || !play.choice->_bidSizeRoot || !play.choice->_bidSizeRoot->interactable) return nullptr;
  for (const auto& entry : play.choice->_bidSizeButtons)
    if (entry.BidSize == play.size && entry.Button) return entry.Button.get();
  return nullptr;
}

bool SizeRootInteractable(const ThimblesPlay& play) {
  return play.choice && play.choice->_bidSizeRoot && play.choice->_bidSizeRoot->interactable;
}

// Until the attempt ends, the time is up or another game is open: every cup carries the number that gives
// the outcome, and the prompt's first full showing logs where the cups stand.
engine::Task<> RigThimbles(std::shared_ptr<ThimblesPlay> play) {
  std::vector<engine::Ref<ThimbleView>> cups;
  // The argument true includes inactive cups, so a cup that is hidden at this moment is rigged as
  // well.
  if (play->game)
    for (ThimbleView* cup : play->game->GetComponentsInChildren<ThimbleView>(true)) cups.emplace_back(cup);
  if (cups.empty()) throw engine::InvalidOperation("Напёрстки не найдены");
  // The callback shares ownership of the flag, so an event that arrives late still writes to
  // living memory.
  auto ended = std::make_shared<bool>(false);
  engine::rx::Disposable subscription =
      play->hub->Ended().Subscribe([ended](const MinigameEndedEventData&) { *ended = true; });
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + MinigameQaCheats::RigTimeoutSeconds;
  bool announced = false;
  // An empty CurrentMinigame compares unequal to the value, so closing the game ends the loop just
  // as opening another one does.
  while (!*ended && engine::Time::realtimeSinceStartupAsDouble() < deadline && play->game &&
         play->hub->CurrentMinigame() == EMinigameType::ThimblesBid) {
    // A cup that went with its view is not touched again.
    std::vector<ThimbleView*> thimbles;
    for (const auto& cup : cups)
      if (cup) thimbles.push_back(cup.get());
    // The ball and the number of living cups are read again every frame and the cups' numbers
    // written again, so a value the game sets in between is replaced on the next pass.
    const std::int32_t ball = play->game->_winningThimble;
    const std::int32_t choice =
        MinigameQaCheats::RiggedChoice(play->win, ball, static_cast<std::int32_t>(thimbles.size()));
    for (ThimbleView* thimble : thimbles) thimble->_thimbleNumber = choice;
    // Above 0.99 the prompt counts as fully shown, so a fade that stops just short of 1 still
    // triggers the line; the flag keeps it to one line per attempt.
    if (!announced && play->ui && play->ui->_textCanvasGroup && play->ui->_textCanvasGroup->alpha > 0.99f) {
      announced = true;
      engine::Log::Info(QaLine(fmt::format("thimbles_play ready result={0} choice={1} ball={2} adb={3}",
                                           play->win ? "win" : "lose", choice, ball,
                                           MinigameQaCheats::ScreenPositions(thimbles))));
    }
    // Gives the frame back to the game; without this wait the loop would hold the thread that has
    // to change its conditions.
    co_await engine::NextFrame();
  }
  if (subscription) subscription->Dispose();
}

// Runs detached from the command that started it, so no caller is left to receive an exception;
// failures become an error line in the log instead.
engine::Task<> PlayThimblesAsync(std::shared_ptr<ThimblesPlay> play) {
  try {
    if (!play->choice || !play->game || !play->ui) throw engine::InvalidOperation("Вью напёрстков не загружены");
    // Shared by the two callbacks below: the press raises it from 0 to 1 and the done check reads
    // it, so a single press completes this step.
    auto typePresses = std::make_shared<int>(0);
    std::function<engine::ui::Button*()> typeButton = [play] { return BidTypeButton(*play); };
    std::function<bool()> typeDone = [typePresses] { return *typePresses > 0; };
    std::function<void()> typePressed = [typePresses] { ++*typePresses; };
    engine::Task<> pressType = MinigameQaCheats::PressUntilDone(
        fmt::format("bid_type={0}", engine::Enum::ToString(play->type)), typeButton, false, typeDone, typePressed);
    co_await pressType;

    // The size step is done once its buttons, seen offered, are no longer interactable.
    auto sizeOffered = std::make_shared<bool>(false);
    std::function<engine::ui::Button*()> sizeButton = [play] { return BidSizeButton(*play); };
    // Before the sizes appear, nothing was offered and the result is false. While they can be
    // pressed, the flag is set but the step is still open. Once they lock again, the result is
    // true. Without the remembered flag the step would count as done before the buttons had ever
    // appeared.
    std::function<bool()> sizeDone = [play, sizeOffered] {
      const bool offered = SizeRootInteractable(*play);
      if (offered) *sizeOffered = true;
      return *sizeOffered && !offered;
    };
    // A press proves the sizes were offered, even if they became available only after the last
    // done check.
    std::function<void()> sizePressed = [sizeOffered] { *sizeOffered = true; };
    engine::Task<> pressSize = MinigameQaCheats::PressUntilDone(
        fmt::format("bid_size={0}", engine::Enum::ToString(play->size)), sizeButton, true, sizeDone, sizePressed);
    co_await pressSize;

    engine::Task<> rig = RigThimbles(play);
    co_await rig;
  } catch (const std::exception& e) {
    engine::Log::Error(QaLine("thimbles_play failed: " + engine::ExceptionTypeName(e) + ": " + e.what()));
  }
}

}  // namespace

MinigameQaCheats::MinigameQaCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  // The console is an optional dependency, so this return has to come before its first use.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("fw_roll_stats",
               "Крутит выбор сектора колеса N раз без анимации и без записи в сейв (тот же PreRollSegment, что при "
               "свайпе) и пишет распределение в трассу: fw_roll_stats <N>",
               &MinigameQaCheats::RollStats, {{"rolls"}});
  // The default of -1 makes the argument optional: a bare fw_spin uses the wheel's own draw.
  console->Add("fw_spin",
               "Доигрывает открытое колесо без анимации: сектор выбирает PreRollSegment (или заданный), дальше "
               "штатный HandleResult — веса, приз, билет: fw_spin [сектор, -1 = по весам]",
               &MinigameQaCheats::Spin, {{"segment", "-1"}});
  console->Add("thimbles_play",
               "Напёрстки со ставкой с заданным исходом: жмёт тип и размер ставки на экране выбора и подкладывает "
               "исход под любой напёрсток, дальше игрок (или tap) выбирает напёрсток — итог идёт штатным путём: "
               "thimbles_play <RUB|Seeds> <small|medium|large> <win|lose>",
               [](std::string bidType, std::string bidSize, std::string outcome) {
                 PlayThimbles(bidType, bidSize, outcome);
               },
               {{"bidType"}, {"bidSize"}, {"outcome"}});
}

void MinigameQaCheats::RollStats(std::int32_t rolls) {
  if (rolls < 1) throw engine::ArgumentError(fmt::format("rolls > 0, got {0}", rolls));
  const auto wheel = Wheel(LocatedService<IMinigameHubController>());
  if (!wheel) throw engine::InvalidOperation("FortuneWheelController не найден");
  const auto data = LocatedService<IFortuneWheelDataProvider>();
  const std::int32_t count = data ? data->SegmentsCount() : 0;
  if (count <= 0) throw engine::InvalidOperation("В конфиге колеса нет секторов");
  std::vector<std::int32_t> hits(static_cast<std::size_t>(count), 0);
  for (std::int32_t i = 0; i < rolls; ++i) {
    const std::int32_t segment = wheel->PreRollSegment();
    // A draw outside the range is counted for no segment, while the shares below are still taken
    // of all rolls, so they can add up to less than 100.
    if (segment >= 0 && segment < count) ++hits[static_cast<std::size_t>(segment)];
  }
  std::vector<float> weights, configured;
  float total = 0, configTotal = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    weights.push_back(wheel->GetCurrentWeight(i));
    // The provider is not null here, since a missing one gave a count of 0 and threw above. The
    // wheel's current weight gives the expected share; the configured one is logged beside it, and
    // a negative one adds 0 to the configured total.
    configured.push_back(data->GetWeight(i));
    total += weights.back();
    configTotal += std::max(0.0f, configured.back());
  }
  engine::Log::Info(QaLine("fw_roll_stats " + fmt::format("n={0} segments={1} total_weight={2} config_total={3}", rolls,
                                                          count, Fraction(total), Fraction(configTotal))));
  const auto& prizes = data->SegmentPrizes();
  for (std::int32_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const float share = static_cast<float>(hits[index]) * 100.0f / static_cast<float>(rolls);
    // In percent, like the share: a weight of 2 in a total of 8 gives 25. If the total is not
    // positive, an even split is expected instead of dividing by it, so 5 segments give 20 each.
    const float expected = total > 0 ? weights[index] * 100.0f / total : 100.0f / static_cast<float>(count);
    // The prize list may be shorter than the segment count; such a segment is logged without a
    // reward id.
    const std::shared_ptr<const RewardContainer> prize = index < prizes.size() ? prizes[index] : nullptr;
    engine::Log::Info(QaLine(
        "fw_roll_stats " +
        fmt::format("segment={0} hits={1} share={2} expected={3} weight={4} ", i, hits[index], Fraction(share),
                    Fraction(expected), Fraction(weights[index])) +
        "config_weight=" + Fraction(configured[index]) + " reward=" +
        QaTraceValues::Clean(prize ? std::optional<std::string_view>(prize->Id) : std::nullopt)));
  }
}

void MinigameQaCheats::Spin(std::int32_t segment) {
  const auto hub = LocatedService<IMinigameHubController>();
  const auto wheel = Wheel(hub);
  if (!wheel) throw engine::InvalidOperation("FortuneWheelController не найден");
  if (hub->CurrentMinigame() != EMinigameType::FortuneWheel) throw engine::InvalidOperation("Колесо не открыто (fw_open)");
  if (wheel->SpinInProgress()) throw engine::InvalidOperation("Колесо уже крутится");
  // Any negative number asks for the wheel's own draw. This is noted before the segment is
  // overwritten, so the log can tell a draw from a given segment.
  const bool forced = segment >= 0;
  if (!forced) segment = wheel->PreRollSegment();
  const std::int32_t count = SegmentCount();
  // Checked after the draw, so it covers a given number and the wheel's own result alike: with 8
  // segments 0 to 7 pass and 8 is refused.
  if (segment < 0 || segment >= count)
    throw engine::ArgumentError(fmt::format("segment 0..{0}, got {1}", count - 1, segment));
  engine::Log::Info(fmt::format("{0} fw_spin segment={1} forced={2}", Tag, segment, forced ? 1 : 0));
  wheel->HandleResult(segment);
}

void MinigameQaCheats::PlayThimbles(const std::string& bidType, const std::string& bidSize,
                                    const std::string& outcome) {
  const std::optional<EBidType> type = MemberNamed<EBidType>(bidType);
  if (!type || *type == EBidType::None) throw engine::ArgumentError("bid type: RUB|Seeds, got " + bidType);
  const std::optional<EBidSize> size = MemberNamed<EBidSize>(bidSize);
  if (!size) throw engine::ArgumentError("bid size: small|medium|large, got " + bidSize);
  // Unlike the bid names, the outcome is matched exactly, so "Win" is refused.
  if (outcome != "win" && outcome != "lose") throw engine::ArgumentError("outcome: win|lose, got " + outcome);
  const auto hub = LocatedService<IMinigameHubController>();
  const auto controller =
      hub ? std::dynamic_pointer_cast<Thimbles_MiniGame::ThimblesBidController>(hub->Controller(EMinigameType::ThimblesBid))
          : nullptr;
  if (!controller) throw engine::InvalidOperation("ThimblesBidController не найден");
  if (hub->CurrentMinigame() != EMinigameType::ThimblesBid)
    throw engine::InvalidOperation("Напёрстки со ставкой не открыты (thimbles_start_bid)");
  auto play = std::make_shared<ThimblesPlay>();
  play->hub = hub;
  play->choice = engine::Ref<Thimbles_MiniGame::ThimbleBidGameChoiseView>(controller->ChoiceView());
  // A game view of another type becomes null here. PlayThimblesAsync then refuses the play, which
  // shows as a log line and not as the command's error.
  play->game = engine::Ref<Thimbles_MiniGame::ThimbleGameView3D>(
      dynamic_cast<Thimbles_MiniGame::ThimbleGameView3D*>(controller->GameView()));
  play->ui = engine::Ref<Thimbles_MiniGame::ThimblesMainUiView>(controller->MainUiView());
  play->type = *type;
  play->size = *size;
  play->win = outcome == "win";
  PlayThimblesAsync(std::move(play)).Forget();
}

std::int32_t MinigameQaCheats::RiggedChoice(bool win, std::int32_t ball, std::int32_t thimbles) {
  // With 3 cups and the ball at 2, a win gives 2 and a loss gives (2 + 1) % 3 = 0. With no cups
  // the ball's number is returned, which keeps the remainder from dividing by zero.
  if (win || thimbles < 1) return ball;
  return (ball + 1) % thimbles;
}

std::string MinigameQaCheats::ScreenPositions(const std::vector<ThimbleView*>& thimbles) {
  std::string text;
  for (const ThimbleView* thimble : thimbles) {
    // A cup is seen through its own scene's camera, which is not the tagged main one.
    const engine::Camera* camera = thimble->_mainCamera ? thimble->_mainCamera.get() : engine::Camera::main();
    // One cup without a camera makes the whole result "-", not just its own entry.
    if (!camera) return "-";
    const engine::Vector3 point = camera->WorldToScreenPoint(thimble->transform().position());
    const auto x = static_cast<long long>(std::nearbyint(point.x));
    // Screen points count y from the bottom, so it is flipped: at a height of 1080, y 300.5
    // becomes 779.5 and rounds to 780, while 301.5 becomes 778.5 and rounds to 778.
    const auto y = static_cast<long long>(std::nearbyint(static_cast<float>(engine::Screen::height()) - point.y));
    text += (text.empty() ? "" : ";") + fmt::format("{0},{1}", x, y);
  }
  return text.empty() ? "-" : text;
}

engine::Task<> MinigameQaCheats::PressUntilDone(std::string step, std::function<engine::ui::Button*()> button,
                                                bool mustBeInteractable, std::function<bool()> done,
                                                std::function<void()> onPressed) {
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + PressTimeoutSeconds;
  while (true) {
    // Checked before the deadline, so a step that was completed during the last wait does not end
    // as a timeout.
    if (done()) co_return;
    if (engine::Time::realtimeSinceStartupAsDouble() > deadline)
      throw engine::TimeoutError(fmt::format("{0}: кнопка не нажалась за {1} с", step, PressTimeoutSeconds));
    engine::ui::Button* found = button();
    if (!found || (mustBeInteractable && !found->IsInteractable())) {
      co_await engine::NextFrame();
      continue;
    }
    co_await engine::Delay(500, engine::TimeKind::Realtime);
    if (done()) co_return;
    // The wait may have taken the button away.
    found = button();
    // Going back to the top checks the step and the deadline again; no extra frame is needed, as
    // half a second has just passed.
    if (!found) continue;
    engine::Log::Info(QaLine("thimbles_play press " + step));
    found->onClick.Invoke();
    // Told right after the click, so a done check that counts presses already holds on the next
    // pass. A step that is still open then is pressed again.
    if (onPressed) onPressed();
    // Together with the wait before the next press, this keeps two presses at least a second
    // apart, so the game has time to react to the first.
    co_await engine::Delay(500, engine::TimeKind::Realtime);
  }
}
