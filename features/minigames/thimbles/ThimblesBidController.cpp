/*
 * Runs one staked round from opening to result. Opening loads the views, renews the attempt's
 * token and runs the attempt: choice of currency and size, bet, shuffle, pick and reveal. The
 * choices and the values looked up for them are kept in `_model`, and the outcome leaves as an
 * event with a signed amount; no balance is changed here. Closing stops the attempt, and its
 * awaits take the token so that they end then. A player who can afford no currency gets a dialogue
 * and then leaves.
 */
#include "features/minigames/thimbles/ThimblesBidController.h"

#include <utility>

#include <fmt/format.h>

#include "board/dialogue/DialogueWindowData.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ItemRewardFactory.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/MinigameStart.h"
#include "features/minigames/thimbles/IThimblesGameStorage.h"
#include "features/minigames/thimbles/IThimblesGameView.h"
#include "features/minigames/thimbles/IThimblesMinigameDataProvider.h"
#include "features/minigames/thimbles/IThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"

namespace Thimbles_MiniGame {

using Enums::EBidSize;
using Enums::EBidType;

ThimblesBidController::ThimblesBidController(std::shared_ptr<IThimblesMinigameDataProvider> data,
                                             std::shared_ptr<IThimblesViewAdapter> views,
                                             std::shared_ptr<IThimblesGameStorage> storage,
                                             std::shared_ptr<IMinigameDialogues> dialogues,
                                             std::shared_ptr<IRemoteAssetsManager> assets,
                                             std::shared_ptr<IMinigameBoard> board)
    : ThimblesControllerBase(std::move(views), std::move(storage), std::move(dialogues), std::move(assets),
                             std::move(board)),
      _data(std::move(data)) {}

// Goes through the enum's text, so a currency must be spelled the same in EBidType and EItemType;
// renaming it in one of them makes it unusable as a stake.
std::optional<EItemType> ThimblesBidController::ItemTypeOf(EBidType type) {
  const auto item = engine::Enum::TryParse<EItemType>(engine::Enum::ToString(type));
  // None names no currency.
  if (!item || *item == EItemType::None) return std::nullopt;
  return item;
}

// Read afresh on each call and never kept, so a stake follows the balance of that moment.
std::int32_t ThimblesBidController::Balance(EItemType type) const {
  return _balanceOf ? _balanceOf(type) : Economy::Get(type).amount;
}

// Disposed while the game's own members still stand, as the events' listeners may call back.
ThimblesBidController::~ThimblesBidController() { Dispose(); }

void ThimblesBidController::Setup(const std::string&, const MinigamesDetails& details, const std::string&) {
  _details = details;
}

// Started without waiting: the caller gets control back before the views are known to be ready.
void ThimblesBidController::Initialize() { InitializeAsync().Forget(); }

engine::Task<> ThimblesBidController::InitializeAsync() {
  engine::Task<> views = InitializeViewsAsync();
  co_await views;
  // Starting values for the model's default type and size; an attempt replaces them once the
  // player has chosen.
  _model.BidMultiplier = _data->GetMultiplier(_model.BidType, _model.BidSize);
  _model.BidPercentage = _data->GetPercentage(_model.BidType, _model.BidSize);
}

ThimbleBidGameChoiseView* ThimblesBidController::ChoiceView() const { return _choiceView.get(); }

ThimblesMainUiView* ThimblesBidController::MainUiView() const { return _mainUiView.get(); }

bool ThimblesBidController::ViewsPresent() const { return _gameView && _choiceView && _mainUiView; }

void ThimblesBidController::TakeViews() {
  _gameView = _views->BidGameView();
  _choiceView = _views->BidChoiceView();
}

// Gives one stake per size, in the order of `sizes`, so the list can be matched to the sizes by
// index. A balance of 7 with a share of 0.5 gives 3.5, cut to 3. A currency without an item type
// counts as a balance of 0.
std::vector<std::int32_t> ThimblesBidController::GetBids(const std::vector<EBidSize>& sizes, EBidType type) const {
  std::vector<std::int32_t> bids;
  const std::optional<EItemType> item = ItemTypeOf(type);
  const std::int32_t balance = item ? Balance(*item) : 0;
  for (const EBidSize size : sizes) {
    const float share = _data->GetPercentage(type, size);
    bids.push_back(static_cast<std::int32_t>(share * static_cast<float>(balance)));
  }
  return bids;
}

void ThimblesBidController::InitializeBidCounters(const std::vector<EBidType>& types) {
  _choiceView->HideBidCounters();
  for (const EBidType type : types) {
    const std::optional<EItemType> item = ItemTypeOf(type);
    if (!item) {
      engine::Log::Error(fmt::format("Invalid EItemType value: {0}", engine::Enum::ToString(type)));
      return;
    }
    _choiceView->ShowBidCounterView(type, Balance(*item));
  }
}

void ThimblesBidController::Open() { OpenAsync().Forget(); }

// Hides only the scene and opens again. Unlike Close it sends no leave event, so listeners do not
// take a restart for an exit.
void ThimblesBidController::RestartGame() {
  if (_gameView) _gameView->Hide().Forget();
  Open();
}

engine::Task<> ThimblesBidController::OpenAsync() {
  engine::Task<> load = EnsureViewsLoadedAsync();
  co_await load;
  if (!ViewsPresent()) {
    engine::Log::Warning("[ThimblesBidController] Thimbles views unavailable (offline?), leaving the minigame.");
    // Without this event the listeners would not learn that the game could not open.
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  // An attempt still running is stopped before the new one takes over.
  const engine::CancellationToken token = RenewAttempt();
  // A cancelled attempt comes back as a plain result instead of an exception, so closing the game
  // ends this coroutine quietly.
  engine::Task<bool> attempt = RunAttempt(token).SuppressCancellation();
  co_await attempt;
}

// The order matters: the stake needs both choices, the scene needs the winning cup before the
// shuffle, and the result is sent last. A cancellation at an await leaves the rest undone.
engine::Task<> ThimblesBidController::RunAttempt(engine::CancellationToken token) {
  _choiceView->Show(false);
  _gameView->Show();
  // Not awaited, so the intro plays while the balances are checked and the dialogue opens.
  _gameView->ShowIntro().Forget();

  const std::vector<EBidType> types = _data->GetBidTypes();
  InitializeBidCounters(types);
  std::vector<EBidType> affordable;
  for (const EBidType type : types) {
    const std::optional<EItemType> item = ItemTypeOf(type);
    // A currency without an item type cannot be staked; it is left out rather than failing the attempt.
    if (!item) {
      engine::Log::Error(fmt::format("[ThimblesBidController] {0} has no item type; it is not offered.",
                                     engine::Enum::ToString(type)));
      continue;
    }
    // One unit is enough to be offered the currency, although a small share of it may still be cut
    // to a stake of 0.
    if (Balance(*item) >= 1) affordable.push_back(type);
  }
  // With nothing to stake, the attempt ends through the exit dialogue, with neither a begin nor an
  // end event.
  if (affordable.empty()) {
    engine::Task<> exit = WaitForExitDialog(token);
    co_await exit;
    co_return;
  }
  engine::Task<> start = WaitForStartDialog(token);
  co_await start;
  engine::Task<> exitButton = _mainUiView->ShowChoiceExitButton(true).AttachExternalCancellation(token);
  co_await exitButton;

  engine::Task<> showTypes = _choiceView->ShowBidTypeRootAsync(affordable, token);
  co_await showTypes;
  engine::Task<EBidType> pickType = _choiceView->WaitForBidTypeChoiceAsync(token);
  _model.BidType = co_await pickType;
  engine::Task<> hideTypes = _choiceView->HideBidTypeRootAsync(token);
  co_await hideTypes;
  const std::vector<std::int32_t> bids = GetBids(_data->GetBidSizes(), _model.BidType);
  engine::Task<> showSizes = _choiceView->ShowBidSizeRootAsync(bids, _model.BidType, token);
  co_await showSizes;
  engine::Task<EBidSize> pickSize = _choiceView->WaitForBidSizeChoiceAsync(token);
  _model.BidSize = co_await pickSize;
  // Both values depend on the type and the size together, so they are looked up only after the
  // second choice.
  _model.BidPercentage = _data->GetPercentage(_model.BidType, _model.BidSize);
  _model.BidMultiplier = _data->GetMultiplier(_model.BidType, _model.BidSize);
  engine::Task<> hideSizes = _choiceView->HideBidSizeRootAsync(token);
  co_await hideSizes;
  engine::Task<> exitButtonOff = _mainUiView->ShowChoiceExitButton(false).AttachExternalCancellation(token);
  co_await exitButtonOff;
  // Sent only after both choices, so leaving during them does not count as a game begun.
  _begun.OnNext(EMinigameType::ThimblesBid);

  const std::optional<EItemType> currency = ItemTypeOf(_model.BidType);
  if (!currency) {
    engine::Log::Error(fmt::format("Invalid ERewardType value: {0}", engine::Enum::ToString(_model.BidType)));
    co_return;
  }
  const std::int32_t balance = Balance(*currency);
  // The stake is computed again from the current balance, in the same way as GetBids does for the
  // list shown.
  const auto bid = static_cast<std::int32_t>(_model.BidPercentage * static_cast<float>(balance));
  // The net gain, without the stake itself. A balance of 25, a share of 0.5 and a multiplier of 2
  // give a stake of 12 and a gain of 24 − 12 = 12.
  std::int32_t rewardAmount = static_cast<std::int32_t>(_model.BidMultiplier * static_cast<float>(bid)) - bid;
  const std::int32_t ballIndex = engine::Random::Range(0, 3);

  _gameView->InitThimbles();
  _choiceView->ActivateBid(_model.BidType, bid);
  _gameView->SetReward(_model.BidType);
  // The scene takes no token: a close abandons its awaits while its tweens play on, and nothing follows.
  engine::Task<> bet = _gameView->PlaceBet().AttachExternalCancellation(token);
  co_await bet;
  // The winning cup is fixed before the shuffle and the pick, so the swaps shown cannot change
  // which cup wins.
  _gameView->SetupWinningThimble(ballIndex);
  _model.MinSwaps = _data->GetBidMinSwaps(_model.BidType, _model.BidSize);
  _model.MaxSwaps = _data->GetBidMaxSwaps(_model.BidType, _model.BidSize);
  // The + 1 lets MaxSwaps itself be drawn, as the upper bound is exclusive.
  const std::int32_t spins = engine::Random::Range(_model.MinSwaps, _model.MaxSwaps + 1);
  engine::Task<> spin = _gameView->SpinThimbles(spins).AttachExternalCancellation(token);
  co_await spin;
  engine::Task<> textOn = _mainUiView->ShowChoiceText(true).AttachExternalCancellation(token);
  co_await textOn;
  engine::Task<std::int32_t> pick = _gameView->WaitForChoiceThimblesAsync().AttachExternalCancellation(token);
  const std::int32_t choice = co_await pick;
  engine::Task<> open = _gameView->OpenThimble(choice, _model.BidType).AttachExternalCancellation(token);
  co_await open;
  engine::Task<> textOff = _mainUiView->ShowChoiceText(false).AttachExternalCancellation(token);
  co_await textOff;

  // On a hit the view shows stake and gain together, 24 in the example above, while the reward
  // carries only the gain of 12. On a miss the reward carries −12.
  if (choice == ballIndex) {
    engine::Task<> payout =
        _choiceView->ActivateRewardBid(_model.BidType, bid + rewardAmount).AttachExternalCancellation(token);
    co_await payout;
  } else {
    rewardAmount = -rewardAmount;
    _choiceView->Show(true);
  }
  // The last check before the result: an attempt cancelled by now must not report an outcome. The
  // miss branch has no await of its own that would notice it.
  token.ThrowIfCancellationRequested();
  std::shared_ptr<const RewardContainer> reward = ItemRewardFactory::CreateCurrency(*currency, rewardAmount);
  _choiceView->HideBidCounters();
  // The outcome follows the reward's CountMax and not the picked cup: anything below 1 is a loss.
  const EMinigameEndOption option = reward->CountMax < 1 ? EMinigameEndOption::Lose : EMinigameEndOption::Win;
  _details.MinigameType = engine::Enum::ToString(EMinigameType::ThimblesBid);
  _details.Status = engine::Enum::ToString(option);
  _ended.OnNext(MinigameEndedEventData(std::move(reward), option, EMinigameType::ThimblesBid, _details));
}

// Shows the no-money dialogue and leaves once it is finished. Without dialogue data it leaves at
// once and does not mark the game as opened in the storage.
engine::Task<> ThimblesBidController::WaitForExitDialog(engine::CancellationToken token) {
  std::shared_ptr<const DialogueInfo> info = _dialogues ? _dialogues->GetDialogueInfo(NoMoneyDialogueId) : nullptr;
  if (!info) {
    Close();
    co_return;
  }
  engine::TaskCompletionSource<void> done;
  DialogueWindowData data;
  data.info = std::move(info);
  data.enableBackground = false;
  data.onFinished = [this, done, storage = _storage] {
    // Cleared before Close, which would otherwise hide a dialogue that has just finished.
    _inDialogue = false;
    if (storage) storage->SetThimblesOpened(true);
    Close();
    done.TrySetResult();
  };
  // Set before the window opens, so that a finish reported during the opening call is not
  // overwritten.
  _inDialogue = true;
  _dialogues->OpenDialogueWindow(std::move(data));
  // The token ends the wait too, as a close from elsewhere may hide the dialogue before it
  // finishes.
  engine::Task<> wait = done.Task().AttachExternalCancellation(token);
  co_await wait;
}

// May run before the views are loaded, hence the checks. The attempt is stopped first, so that it
// does not go on driving views that are being hidden, and the leave event comes last, when they
// have been told to hide.
void ThimblesBidController::Close() {
  StopAttempt();
  // Hides the window only if this game opened it and it is still up.
  if (_inDialogue && _dialogues) _dialogues->HideDialogueWindow();
  _inDialogue = false;
  if (_choiceView) _choiceView->Show(false);
  if (_mainUiView) _mainUiView->Hide();
  if (_choiceView) _choiceView->Hide();
  if (_gameView) _gameView->Hide().Forget();
  _leaved.OnNext(engine::rx::Unit{});
}

}  // namespace Thimbles_MiniGame
