/*
 * Runs one scratch-ticket game from loading its views to reporting its end. Setup fills the model
 * and Open shows the wheel. A pulled ticket then sets off the draw, the saving of new weights, the
 * settlement through the hub and the reveal, and erasing enough of the cover raises the ended
 * event. The model carries the drawn row and the reward between these steps. The flows run as
 * forgotten coroutines that can outlast a Dispose, which is why _disposed is tested after a wait.
 */
#include "features/minigames/lottery/LotteryController.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/TimeManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/random/SystemRandom.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/MinigameStart.h"
#include "features/minigames/lottery/ILotteryDataProvider.h"
#include "features/minigames/lottery/ILotteryStorage.h"
#include "features/minigames/lottery/LotteryLocationView.h"
#include "features/minigames/lottery/LotteryModel.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "ui/IViewProvider.h"

LotteryController::LotteryController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<LotteryModel> model,
                                     std::shared_ptr<ILotteryDataProvider> data,
                                     std::shared_ptr<ILotteryStorage> storage,
                                     engine::di::Lazy<ILootboxDataProvider> lootboxes,
                                     engine::di::Lazy<IMinigameHubController> hub,
                                     std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMinigameBoard> board)
    : _viewProvider(std::move(viewProvider)),
      _model(std::move(model)),
      _data(std::move(data)),
      _storage(std::move(storage)),
      _lootboxes(std::move(lootboxes)),
      _hub(std::move(hub)),
      _assets(std::move(assets)),
      _board(std::move(board)) {}

LotteryController::~LotteryController() {
  Dispose();
}

void LotteryController::Setup(const std::string& language, const MinigamesDetails& details,
                              const std::string& loseText) {
  // Kept as a copy, on which Settle and EndGameAsync stamp the game type, and EndGameAsync the
  // status, before passing it on.
  _details = details;
  engine::SystemRandom random;
  std::vector<std::int32_t> wallpapers;
  wallpapers.reserve(WallpapersCount);
  // Each number is drawn on its own, so the pool can hold duplicates.
  for (int i = 0; i < WallpapersCount; ++i) wallpapers.push_back(random.Next(0, 100));
  _model->Initialize(std::move(wallpapers), loseText, language, _data ? _data->GetAllTickets() : std::vector<LotteryTicketData>{});
}

void LotteryController::Initialize() {
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> LotteryController::InitializeAsync(engine::CancellationToken token) {
  engine::Task<> start = WaitForMinigameStartAsync(_board, _assets, ContentLabel, token);
  co_await start;
  if (_disposed) co_return;
  engine::Task<> load = EnsureViewsLoadedAsync();
  co_await load;
  if (!_disposed && ViewsLoaded()) HideLottery();
}

// --- The views.

engine::Task<> LotteryController::LoadViews() {
  engine::Task<LotteryLocationView*> location = _viewProvider->GetAsync<LotteryLocationView>();
  _location = co_await location;
  // A missing view ends the load early. ViewsLoaded then stays false, which is how
  // EnsureViewsLoadedAsync notices the failure.
  if (!_location) co_return;
  engine::Task<LotteryWheelView*> wheel = _viewProvider->GetAsync<LotteryWheelView>();
  _wheel = co_await wheel;
  if (!_wheel) co_return;
  engine::Task<ErasableTicketView*> erasable = _viewProvider->GetAsync<ErasableTicketView>();
  _erasable = co_await erasable;
}

engine::Task<> LotteryController::EnsureViewsLoadedAsync() {
  if (ViewsLoaded() || !_viewProvider) co_return;
  // Only the call that starts the load subscribes to the events and places the views. A call that
  // joins a running load just waits for it, so no handler is subscribed twice.
  const bool started = !_viewLoad;
  if (started) _viewLoad = LoadViews();
  // Copied out, because the starting call may reset _viewLoad while another call still holds the
  // same load.
  engine::Task<> load = *_viewLoad;
  co_await load;
  if (!started || _disposed) co_return;
  if (!ViewsLoaded()) {
    // The next call loads again.
    _viewLoad.reset();
    co_return;
  }
  _wheel->TicketSelected.Subscribe(this,
                                   [this](std::int32_t number) { OnWheelTicketSelectedAsync(number).Forget(); });
  _erasable->OnErasedEnough.Subscribe(this, [this] { EndGameAsync().Forget(); });
  _erasable->Initialize(_location->GetErasingSocketPosition());
  _wheel->Initialize(_location->GetWheelSocketPosition());
}

void LotteryController::HideLottery() {
  // The drawn row and the reward are dropped here, while the table rows, artwork pool and texts
  // from Setup remain for a restart.
  _model->Clear();
  if (_wheel) _wheel->Hide();
  if (_erasable) _erasable->Hide();
  if (_location) _location->Hide();
}

// --- The game's flows.

void LotteryController::Open() {
  OpenAsync().Forget();
}

engine::Task<> LotteryController::OpenAsync() {
  engine::Task<> load = EnsureViewsLoadedAsync();
  co_await load;
  if (!ViewsLoaded()) {
    engine::Log::Warning("[LotteryController] Lottery views unavailable (offline?), leaving the minigame.");
    // Announced directly, because Close returns without an event when a view is missing.
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  _erasable->Hide();
  _location->Show();
  _wheel->Show(_model->WallpapersPool, _model->MinigameLanguage);
  engine::Task<> look = _location->LookAtSelectionWheelAsync();
  co_await look;
  // Begun is reported only after the camera's move to the wheel has ended.
  _begun.OnNext(EMinigameType::Lottery);
}

float LotteryController::CurrentWeight(const LotteryTicketData& row) const {
  // The base weight is the preset, and a lookup that finds no entry leaves it in place. A saved
  // weight of -3 would come back as 0.
  float weight = static_cast<float>(row.Weight);
  if (_storage) _storage->TryGetCurrentWeight(row.ID, weight);
  return std::max(0.0f, weight);
}

std::optional<LotteryTicketData> LotteryController::RollTicket() const {
  const std::vector<LotteryTicketData>& rows = _model->LotteryWeithedTickets;
  if (rows.empty()) {
    engine::Log::Error("LotteryModel cannot get tickets from _dataProvider. The collection is empty!");
    return std::nullopt;
  }
  float total = 0;
  for (const LotteryTicketData& row : rows) total += CurrentWeight(row);
  if (total <= 0) {
    engine::Log::Error("Total Weights for lottery tickets it's 0! It's could be error in configs");
    return std::nullopt;
  }
  // Picks the row whose slice of the total contains r. With weights 10, 30 and 60 the total is
  // 100; for r = 35 the running sum goes 10, then 40, so the second row is drawn.
  const float r = engine::Random::Range(0.0f, total);
  float running = 0;
  for (const LotteryTicketData& row : rows) {
    running += CurrentWeight(row);
    if (running >= r) return row;
  }
  engine::Log::Error("Something wrong with lottery ticket weights in LotteryModel");
  return std::nullopt;
}

// Builds the next draw's weights from the current ones, so it must run once per draw. With base
// weight 10, increment 5 and current weight 20, a row goes back to 10 if drawn and rises to 25 if
// not. A negative increment counts as 0, so losing a draw does not lower a weight.
void LotteryController::SaveWeights(const LotteryTicketData& drawn) {
  if (!_storage) return;
  ILotteryStorage::Weights weights;
  for (const LotteryTicketData& row : _model->LotteryWeithedTickets) {
    const float weight = row.ID == drawn.ID ? static_cast<float>(std::max(0, row.Weight))
                                            : CurrentWeight(row) + static_cast<float>(std::max(0, row.WeightMod));
    weights[row.ID] = std::max(0.0f, weight);
  }
  // The whole map is replaced: ids gone from the table drop out of the save.
  _storage->SetRollResult(drawn.ID, TimeManager::UtcNow(), weights);
}

// Draws first and animates afterwards: by the time the camera moves, the result is already in the
// storage and in the model. The number passed in reaches only the model and the ticket's artwork,
// not the draw.
engine::Task<> LotteryController::OnWheelTicketSelectedAsync(std::int32_t ticketNumber) {
  const std::optional<LotteryTicketData> row = RollTicket();
  if (!row) {
    engine::Log::Error("Lottery: ticket roll failed.");
    // Nothing was saved or spent; the player is taken out of the game rather than left holding the ticket.
    Close();
    co_return;
  }
  SaveWeights(*row);
  _model->SelectTicket(*row, ticketNumber);
  // Not awaited, so the ticket travels while the camera turns to the scratching spot.
  if (_wheel) _wheel->MoveSelectedToErasingSocket().Forget();
  engine::Ref<LotteryLocationView> location = _location;
  if (location) {
    engine::Task<> look = location->LookAtEraseSocketAsync();
    co_await look;
  }
  if (_disposed || !ViewsLoaded()) co_return;
  // Has to precede the next two calls, because it puts the reward that DrawRewardCurrency is given
  // into the model.
  Settle();
  _erasable->Show(_model->SelectedTicketNumber, _model->MinigameLanguage, _model->LoseText);
  _erasable->DrawRewardCurrency(_model->Reward);
  _wheel->Hide();
}

// Turns the drawn row into a reward and ends the game at the hub before the player scratches
// anything. An empty reward id means a loss and skips the lootbox lookup; the hub still receives a
// record, with a null reward.
void LotteryController::Settle() {
  const std::string rewardId = _model->SelectedTicketData ? _data->GetRewardId(_model->SelectedTicketData->ID) : "";
  std::shared_ptr<const RewardContainer> reward;
  _details.MinigameType = engine::Enum::ToString(EMinigameType::Lottery);
  if (!rewardId.empty()) {
    if (const auto lootboxes = _lootboxes.Value()) reward = lootboxes->WithId(rewardId);
  }
  _model->SetRewards(reward);
  const MinigameEndedEventData record(reward, rewardId.empty() ? EMinigameEndOption::Lose : EMinigameEndOption::Win,
                                      EMinigameType::Lottery, _details);
  std::optional<RewardNodeList> deposited;
  if (const auto hub = _hub.Value()) deposited = hub->ForceEnd(record);
  // Present even when empty: the hub then knows the ticket is spent and the prize granted.
  _alreadyDepositedPrize = deposited ? std::move(*deposited) : RewardNodeList{};
}

// Plays the closing scene, then reports the end. A reward in the model plays the ticket's
// animation, and no reward sends the camera to the lose section. The prize was already handed to
// the hub by Settle, so this step only announces the result.
engine::Task<> LotteryController::EndGameAsync() {
  const EMinigameEndOption option = _model->Reward ? EMinigameEndOption::Win : EMinigameEndOption::Lose;
  if (option == EMinigameEndOption::Win) {
    if (engine::Ref<ErasableTicketView> erasable = _erasable) {
      engine::Task<> animation = erasable->PlayRewardAnimation();
      co_await animation;
    }
  } else if (engine::Ref<LotteryLocationView> location = _location) {
    engine::Task<> look = location->LookAtLoseSection();
    co_await look;
  }
  if (_disposed) co_return;
  _details.MinigameType = engine::Enum::ToString(EMinigameType::Lottery);
  _details.Status = engine::Enum::ToString(option);
  _ended.OnNext(MinigameEndedEventData(_model->Reward, option, EMinigameType::Lottery, _details));
}

// Leaves the game only when all three views exist; otherwise it neither hides anything nor raises
// the event.
void LotteryController::Close() {
  if (!ViewsLoaded()) return;
  HideLottery();
  _leaved.OnNext(engine::rx::Unit{});
}

// May run twice, once explicitly and once from the destructor, so the flag makes the second call a
// no-op. It is set before the cancel so that a flow resumed by the cancellation already sees it.
void LotteryController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _cts.Cancel();
  if (_wheel) _wheel->TicketSelected.UnsubscribeAll(this);
  if (_erasable) _erasable->OnErasedEnough.UnsubscribeAll(this);
  _begun.OnCompleted();
  _ended.OnCompleted();
}
