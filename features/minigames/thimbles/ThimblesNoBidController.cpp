/*
 * Plays the free thimbles game, where an attempt that runs to its end is reported as a win. Setup
 * copies the table values into the model, and Open checks views and prizes before it starts
 * RunAttempt. The attempt then goes through intro, start dialogue, spin, choice and reveal, each
 * tied to its token, and raises the ended event. Close cancels the token and raises the leaved
 * event. Setup has to come before Open, or the model has no prizes and the game leaves at once.
 */
#include "features/minigames/thimbles/ThimblesNoBidController.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "board/dialogue/DialogueWindowData.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/MinigameStart.h"
#include "features/minigames/thimbles/INoBidGameView.h"
#include "features/minigames/thimbles/IThimblesGameStorage.h"
#include "features/minigames/thimbles/IThimblesMinigameDataProvider.h"
#include "features/minigames/thimbles/IThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"

namespace Thimbles_MiniGame {

ThimblesNoBidController::ThimblesNoBidController(std::shared_ptr<IThimblesMinigameDataProvider> data,
                                                 std::shared_ptr<IThimblesViewAdapter> views,
                                                 engine::di::Lazy<ILootboxDataProvider> lootboxes,
                                                 std::shared_ptr<IThimblesGameStorage> storage,
                                                 std::shared_ptr<IMinigameDialogues> dialogues,
                                                 std::shared_ptr<IRemoteAssetsManager> assets,
                                                 std::shared_ptr<IMinigameBoard> board)
    : ThimblesControllerBase(std::move(views), std::move(storage), std::move(dialogues), std::move(assets),
                             std::move(board)),
      _data(std::move(data)),
      _lootboxes(std::move(lootboxes)) {}

// Disposed while the game's own members still stand, as the events' listeners may call back.
ThimblesNoBidController::~ThimblesNoBidController() { Dispose(); }

// The model starts afresh, so nothing of an earlier attempt remains. The details are kept until
// the attempt ends, when type and status are filled in.
void ThimblesNoBidController::Setup(const std::string&, const MinigamesDetails& details, const std::string&) {
  _model = Models::ThimblesFreeGameModel();
  _model.MinSwaps = _data->GetFreeMinSwaps();
  _model.MaxSwaps = _data->GetFreeMaxSwaps();
  _model.FreeGameMapScale = _data->GetFreeMapScales();
  _model.RewardIds = _data->GetRewardIds();
  _details = details;
}

// Loading goes on in the background; OpenAsync makes sure of the views itself and does not rely on
// this having finished.
void ThimblesNoBidController::Initialize() { InitializeViewsAsync().Forget(); }

// The base class asks before loading, to skip it, and afterwards, to decide whether the exit
// button can be subscribed.
bool ThimblesNoBidController::ViewsPresent() const { return _gameView && _mainUiView; }

// The base calls this only after loading through _views, so the pointer needs no check here.
void ThimblesNoBidController::TakeViews() { _gameView = _views->NoBidGameView(); }

// Gives each entry a random key and sorts by the keys, so the same seed and order always yield the
// same result. If entries 0, 1, 2 draw the keys 70, 10, 40, the outcome is 1, 2, 0.
std::vector<std::int32_t> ThimblesNoBidController::Shuffle(const std::vector<std::int32_t>& order, std::int32_t seed) {
  engine::SystemRandom random(seed);
  std::vector<std::pair<std::int32_t, std::int32_t>> keyed;
  for (const std::int32_t entry : order) keyed.emplace_back(random.Next(), entry);
  // Only the keys are compared; entries with equal keys keep their former order, which leaves the
  // result well defined.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int32_t> shuffled;
  for (const auto& [key, entry] : keyed) shuffled.push_back(entry);
  return shuffled;
}

void ThimblesNoBidController::Open() { OpenAsync().Forget(); }

void ThimblesNoBidController::RestartGame() {
  // Hiding is started but not awaited, so Open follows without a pause.
  if (_gameView) _gameView->Hide().Forget();
  Open();
}

engine::Task<> ThimblesNoBidController::OpenAsync() {
  engine::Task<> load = EnsureViewsLoadedAsync();
  co_await load;
  if (!ViewsPresent()) {
    engine::Log::Warning("[ThimblesNoBidController] Thimbles views unavailable (offline?), leaving the minigame.");
    // No attempt has been started at this point, so the game is left without a begun or ended
    // event.
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  // Fewer prizes than cups cannot be laid out: the game leaves before anything is shown or spent.
  std::vector<std::shared_ptr<const RewardContainer>> rewards;
  // The provider is resolved here and not in the constructor. If there is none, each reward below
  // becomes null and the prize check leaves the game.
  const auto lootboxes = _lootboxes.Value();
  // Unknown ids stay in the list as null, so that the positions still match the table rows.
  for (const std::string& id : _model.RewardIds) rewards.push_back(lootboxes ? lootboxes->WithId(id) : nullptr);
  const std::size_t known = static_cast<std::size_t>(
      std::count_if(rewards.begin(), rewards.end(), [](const auto& reward) { return reward != nullptr; }));
  // Enough known prizes in total do not suffice, as the gap may lie among the first ones. If
  // kPrizes were 3, four rows with only the second unknown would have three known prizes and still
  // be turned down.
  if (rewards.size() < kPrizes || known < kPrizes ||
      std::any_of(rewards.begin(), rewards.begin() + kPrizes, [](const auto& reward) { return !reward; })) {
    engine::Log::Error(fmt::format("[ThimblesNoBidController] The ThimblesFree table gives {0} known prizes of {1} "
                                   "rows, {2} are needed; leaving the minigame.",
                                   known, rewards.size(), kPrizes));
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  // The attempt still running is stopped before the new one takes over.
  const engine::CancellationToken token = RenewAttempt();
  // Show is not awaited; the prizes and cups are set up right after it has started.
  _gameView->Show().Forget();
  _gameView->InitRewards(rewards);
  _gameView->InitThimbles();
  // Closing, restarting and disposal all cancel the attempt in normal play, so cancellation ends
  // it quietly here and not as an error.
  engine::Task<bool> attempt = RunAttempt(token, std::move(rewards)).SuppressCancellation();
  co_await attempt;
}

engine::Task<> ThimblesNoBidController::RunAttempt(engine::CancellationToken token,
                                                   std::vector<std::shared_ptr<const RewardContainer>> rewards) {
  // The prize order and the number of swaps get a seed each, so neither draw depends on the other.
  const std::vector<std::int32_t> shuffled = Shuffle(_rewardOrder, engine::Random::Range(0, 0x7fffffff));
  engine::SystemRandom random(engine::Random::Range(0, 0x7fffffff));

  engine::Task<> intro = _gameView->ShowNoBidIntro().AttachExternalCancellation(token);
  co_await intro;
  engine::Task<> dialog = WaitForStartDialog(token);
  co_await dialog;
  // Raised after the intro and the dialogue, so an attempt stopped during either never counts as
  // begun.
  _begun.OnNext(EMinigameType::ThimblesNoBid);
  // The upper bound of Next is exclusive, hence the added one: bounds 3 and 5 give 3, 4 or 5. If
  // the maximum lies below the minimum, as with 4 and 0, the range is 4 to 5 and the result is 4.
  const std::int32_t spins = random.Next(_model.MinSwaps, std::max(_model.MinSwaps, _model.MaxSwaps) + 1);
  engine::Task<> spin = _gameView->SpinThimblesWithNoReward(spins, shuffled).AttachExternalCancellation(token);
  co_await spin;
  engine::Task<> textOn = _mainUiView->ShowChoiceText(true).AttachExternalCancellation(token);
  co_await textOn;
  engine::Task<std::int32_t> pick = _gameView->WaitForChoiceThimblesAsync().AttachExternalCancellation(token);
  const std::int32_t picked = co_await pick;
  engine::Task<> textOff = _mainUiView->ShowChoiceText(false).AttachExternalCancellation(token);
  co_await textOff;
  engine::Task<> open = _gameView->OpenThimbleNoReward(picked).AttachExternalCancellation(token);
  co_await open;
  // Checked once more before the prize is given, so an attempt cancelled just as the reveal ends
  // does not raise the ended event after Close.
  token.ThrowIfCancellationRequested();

  std::shared_ptr<const RewardContainer> reward;
  // The pick is a place in the shuffled order and not a prize index: with the order 1, 2, 0, place
  // 0 gives prize 1 and place 2 gives prize 0. A pick outside the order leaves the reward null,
  // and the event is still raised.
  if (picked >= 0 && picked < static_cast<std::int32_t>(shuffled.size()))
    reward = rewards[static_cast<std::size_t>(shuffled[static_cast<std::size_t>(picked)])];
  // Filled in before the event, which takes the details along.
  _details.MinigameType = engine::Enum::ToString(EMinigameType::ThimblesNoBid);
  _details.Status = engine::Enum::ToString(EMinigameEndOption::AlwaysWin);
  _ended.OnNext(MinigameEndedEventData(std::move(reward), EMinigameEndOption::AlwaysWin, EMinigameType::ThimblesNoBid,
                                       _details));
}

void ThimblesNoBidController::Close() {
  if (_mainUiView) _mainUiView->ShowChoiceText(false).Forget();
  if (_gameView) _gameView->Hide().Forget();
  // Stopped before the dialogue is hidden, so that an attempt waiting on it does not run on into
  // the spin if hiding counts as its end.
  StopAttempt();
  if (_inDialogue && _dialogues) _dialogues->HideDialogueWindow();
  // Cleared here as well, so the flag does not depend on the dialogue reporting its end.
  _inDialogue = false;
  // Takes the text and the exit button off at once, without waiting for the fade started above.
  if (_mainUiView) _mainUiView->Hide();
  // Raised last, so listeners find the attempt stopped and the overlay hidden.
  _leaved.OnNext(engine::rx::Unit{});
}

}  // namespace Thimbles_MiniGame
