/*
 * Ties the lottery's overlay to the model and the hub. Once the board reports a ready game, it
 * subscribes to their events, waits for the asset group and keeps asking for the view until it
 * gets one or is disposed. Each set-up of the model then shows the overlay with freshly computed
 * odds, while a ticket selection, the game's leave or the close button hides it. The coroutines
 * share _view and _disposed and test them after their waits, since either may have changed
 * meanwhile.
 */
#include "features/minigames/lottery/LotteryUIController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/lottery/LotteryModel.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

LotteryUIController::LotteryUIController(std::shared_ptr<IViewProvider> viewProvider,
                                         std::shared_ptr<LotteryModel> model,
                                         engine::di::Lazy<IMinigameHubController> hub,
                                         std::shared_ptr<IRemoteAssetsManager> assets,
                                         std::shared_ptr<IMinigameBoard> board)
    : _viewProvider(std::move(viewProvider)),
      _model(std::move(model)),
      _hub(std::move(hub)),
      _assets(std::move(assets)),
      _board(std::move(board)) {}

LotteryUIController::~LotteryUIController() {
  Dispose();
}

// Negative weights count as 0, and a total of 0 gives "0%" for both. The win share is 100 minus
// the rounded losing share, so the two add up to 100: a losing weight of 1 in 8 is 12.5, rounded
// to 12, and gives 88% and 12%; 3 in 8 is 37.5, rounded to 38, and gives 62% and 38%. Without a
// losing row the result is 100% and 0%.
std::pair<std::string, std::string> LotteryUIController::Chances(const std::vector<LotteryTicketData>& rows) {
  float total = 0;
  for (const LotteryTicketData& row : rows) total += static_cast<float>(std::max(0, row.Weight));
  if (rows.empty() || total <= 0) return {"0%", "0%"};
  float losing = 0;
  const auto first = std::find_if(rows.begin(), rows.end(), [](const LotteryTicketData& row) { return row.RewardIds.empty(); });
  if (first != rows.end()) losing = static_cast<float>(std::max(0, first->Weight));
  // Single precision, ties to the even integer (the default rounding mode).
  const float lose = losing / total * 100.0f;
  const int losePercent = static_cast<int>(std::nearbyint(lose));
  return {fmt::format("{0}%", 100 - losePercent), fmt::format("{0}%", losePercent)};
}

void LotteryUIController::Initialize() {
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> LotteryUIController::InitializeAsync(engine::CancellationToken token) {
  std::function<bool()> gameReady = [this] { return _board && _board->HasGame() && _board->IsGameReady(); };
  engine::Wait waitGame = engine::WaitUntil(gameReady, token);
  co_await waitGame;
  if (_disposed) co_return;
  // Subscribed before the assets and the view are awaited, so a set-up raised during loading is
  // not missed: ShowChancesAsync waits for the view itself. Hide does nothing while there is no
  // view.
  _model->Initialized.Subscribe(this, [this] { ShowChancesAsync().Forget(); });
  _model->TicketSelected.Subscribe(this, [this] { Hide(); });
  if (const auto hub = _hub.Value()) {
    // A game that leaves by itself (a failed draw) takes its overlay with it.
    hub->OnLeaved().Subscribe(this, [this] { Hide(); });
    _leavingHub = hub;
  }
  if (_assets) {
    engine::Task<> waitGroup = _assets->WaitForGroupAsync("feature_minigames");
    co_await waitGroup;
  }
  std::function<engine::Task<LotteryUIView*>()> attempt = [this] { return EnsureViewAsync(); };
  std::function<bool()> disposed = [this] { return _disposed; };
  engine::Task<LotteryUIView*> ensure = RetryBackoff::UntilNotNull<LotteryUIView*>(std::move(attempt), RetryCapSeconds,
                                                                                   disposed, token);
  LotteryUIView* view = co_await ensure;
  if (!view || _disposed) co_return;
  view->CloseClicked.Subscribe(this, [this] {
    if (const auto hub = _hub.Value()) hub->Close();
    Hide();
  });
  Hide();
}

engine::Task<LotteryUIView*> LotteryUIController::LoadView() {
  engine::Task<LotteryUIView*> load = _viewProvider->GetAsync<LotteryUIView>();
  LotteryUIView* view = co_await load;
  co_return view;
}

// A found view is returned at once. Otherwise callers that overlap await the same load, and only
// the one that started it clears _viewLoad.
engine::Task<LotteryUIView*> LotteryUIController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  if (!_viewProvider) co_return nullptr;
  const bool started = !_viewLoad;
  if (started) _viewLoad = LoadView();
  // A copy of the task is awaited, so resetting the optional does not take it away from another
  // caller still waiting.
  engine::Task<LotteryUIView*> load = *_viewLoad;
  LotteryUIView* view = co_await load;
  if (view) _view = view;
  // An empty answer is forgotten, so the next attempt loads again.
  if (started) _viewLoad.reset();
  co_return _view.get();
}

engine::Task<> LotteryUIController::ShowChancesAsync() {
  // Disposal also satisfies the condition, so the wait does not depend on a view ever arriving;
  // the test below tells the two outcomes apart.
  std::function<bool()> present = [this] { return _disposed || static_cast<bool>(_view); };
  if (!present()) {
    engine::Wait wait = engine::WaitUntil(present, _cts.Token());
    co_await wait;
  }
  if (_disposed || !_view) co_return;
  // The weights are read after the wait, so the odds come from the table as it is when the overlay
  // appears.
  auto [win, lose] = Chances(_model->LotteryWeithedTickets);
  _view->Initialize(std::move(win), std::move(lose));
  _view->Show();
}

void LotteryUIController::Hide() {
  if (_view) _view->Hide();
}

void LotteryUIController::Dispose() {
  if (_disposed) return;
  // Set before the cancel, so code resumed by it already sees the controller as disposed. The flag
  // also makes the destructor's call a no-op after an explicit Dispose.
  _disposed = true;
  _cts.Cancel();
  if (_model) {
    _model->Initialized.UnsubscribeAll(this);
    _model->TicketSelected.UnsubscribeAll(this);
  }
  if (_leavingHub) _leavingHub->OnLeaved().UnsubscribeAll(this);
  _leavingHub = nullptr;
  if (_view) _view->CloseClicked.UnsubscribeAll(this);
}
