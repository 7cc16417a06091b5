/*
 * Runs the wheel game from opening to result. Opening loads and fills the view, then puts the
 * rotation into its waiting state; a spin request draws a segment by weight and hands it to the
 * rotation, whose report back stores the new weights and publishes the result. Closing publishes
 * the leave signal instead. The flows are coroutines sharing one view, so a counter raised by each
 * open and close tells a resumed opening that it is outdated.
 */
#include "features/minigames/fortunewheel/FortuneWheelController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "core/TimeManager.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/MinigameStart.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/IFortuneWheelDataProvider.h"
#include "features/minigames/fortunewheel/IFortuneWheelDialogueController.h"
#include "features/minigames/fortunewheel/IFortuneWheelStorage.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

FortuneWheelController::FortuneWheelController(std::shared_ptr<IViewProvider> viewProvider,
                                               engine::di::Lazy<IFortuneWheelDataProvider> data,
                                               engine::di::Lazy<IItemVisualProvider> visuals,
                                               std::shared_ptr<IFortuneWheelDialogueController> dialogue,
                                               std::shared_ptr<IFortuneWheelStorage> storage,
                                               std::shared_ptr<IRemoteAssetsManager> assets,
                                               std::shared_ptr<IMinigameBoard> board)
    : _viewProvider(std::move(viewProvider)),
      _data(std::move(data)),
      _visuals(std::move(visuals)),
      _dialogue(std::move(dialogue)),
      _storage(std::move(storage)),
      _assets(std::move(assets)),
      _board(std::move(board)) {}

FortuneWheelController::~FortuneWheelController() {
  Dispose();
}

// Only the details are kept; HandleResult later fills in their type and status and sends them out
// with the result.
void FortuneWheelController::Setup(const std::string&, const MinigamesDetails& details, const std::string&) {
  _details = details;
}

void FortuneWheelController::Initialize() {
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> FortuneWheelController::InitializeAsync(engine::CancellationToken token) {
  engine::Task<> start = WaitForMinigameStartAsync(_board, _assets, ContentLabel, token);
  co_await start;
  // Disposal may have happened during the wait, and then no view should be loaded.
  if (_disposed) co_return;
  engine::Task<> load = EnsureViewLoadedAsync();
  co_await load;
}

// --- The draw and the weights.

float FortuneWheelController::GetCurrentWeight(std::int32_t segmentIndex) {
  float weight = 0;
  if (!_storage || !_storage->TryGetCurrentWeight(segmentIndex, weight)) weight = _data.Value()->GetWeight(segmentIndex);
  return std::max(0.0f, weight);
}

// Draws a segment with a chance proportional to its current weight. With weights 1, 3 and 6 the
// total is 10; a draw of 3.5 passes the first sum, 1, and stops at the second, 4, giving segment
// 1.
std::int32_t FortuneWheelController::PreRollSegment() {
  const std::int32_t count = _data.Value()->SegmentsCount();
  if (count < 1) {
    engine::Log::Error("FortuneWheel: no segments loaded for roll.");
    return 0;
  }
  float total = 0;
  for (std::int32_t i = 0; i < count; ++i) total += GetCurrentWeight(i);
  // With every weight at 0 a weighted draw has nothing to go by, so the index is drawn directly.
  if (total <= 0) return engine::Random::Range(0, count);
  const float r = engine::Random::Range(0.0f, total);
  float running = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    running += GetCurrentWeight(i);
    if (r <= running) return i;
  }
  return count - 1;
}

// A spin counts as an edge spin when the segment or the one after it is flagged. The modulo closes
// the circle: of 8 segments, segment 7 is checked together with segment 0.
bool FortuneWheelController::IsEdgeSpin(std::int32_t segmentIndex) {
  const auto data = _data.Value();
  const std::int32_t count = data->SegmentsCount();
  if (count < 1 || segmentIndex < 0 || segmentIndex >= count) return false;
  return data->IsOnTheEdge(segmentIndex) || data->IsOnTheEdge((segmentIndex + 1) % count);
}

// Puts the drawn segment back to its table weight and raises the others by their modifier, so a
// segment becomes likelier the longer it is missed. With table weights 10 and 20 and modifiers 5
// and 2, a first result of 0 stores 10 and 22, and a second one 10 and 24.
void FortuneWheelController::CommitRoll(std::int32_t resultSegment) {
  const auto data = _data.Value();
  const std::int32_t count = data->SegmentsCount();
  if (count <= 0) return;
  const std::int32_t result = std::clamp(resultSegment, 0, count - 1);
  IFortuneWheelStorage::Weights weights;
  for (std::int32_t i = 0; i < count; ++i) {
    const float weight =
        i == result ? data->GetWeight(i) : GetCurrentWeight(i) + std::max(0.0f, data->GetWeightMod(i));
    weights[i] = std::max(0.0f, weight);
  }
  // Replacing the whole map drops the weights of segments the table no longer has.
  if (_storage) _storage->SetSpinResult(result, TimeManager::UtcNow(), weights);
}

// --- The view.

engine::Task<FortuneWheelScreenCanvas*> FortuneWheelController::LoadCanvasOnce() {
  engine::Task<FortuneWheelScreenCanvas*> load = _viewProvider->GetAsync<FortuneWheelScreenCanvas>();
  FortuneWheelScreenCanvas* canvas = co_await load;
  co_return canvas;
}

engine::Task<NewFortuneWheelView*> FortuneWheelController::LoadViewOnce() {
  engine::Task<NewFortuneWheelView*> load = _viewProvider->GetAsync<NewFortuneWheelView>();
  NewFortuneWheelView* view = co_await load;
  co_return view;
}

engine::Task<bool> FortuneWheelController::EnsureCanvasLoadedAsync() {
  if (_canvas) co_return true;
  if (!_viewProvider) co_return false;
  if (!_canvasLoad) _canvasLoad = LoadCanvasOnce();
  // Callers arriving during a load share its task. The local copy stays valid when the first one
  // to resume resets the member.
  engine::Task<FortuneWheelScreenCanvas*> load = *_canvasLoad;
  FortuneWheelScreenCanvas* canvas = co_await load;
  if (canvas) _canvas = canvas;
  // A load that came back empty is forgotten, so the next call tries again.
  _canvasLoad.reset();
  co_return static_cast<bool>(_canvas);
}

// The view is loaded even if the canvas could not be, and is attached to it on a later call once
// both exist.
engine::Task<> FortuneWheelController::EnsureViewLoadedAsync() {
  engine::Task<bool> canvas = EnsureCanvasLoadedAsync();
  co_await canvas;
  if (!_view && _viewProvider) {
    if (!_viewLoad) _viewLoad = LoadViewOnce();
    engine::Task<NewFortuneWheelView*> load = *_viewLoad;
    NewFortuneWheelView* view = co_await load;
    _viewLoad.reset();
    // Two callers can resume from the same load; the second finds _view set and skips binding,
    // which would otherwise subscribe every handler twice.
    if (view && !_view && !_disposed) BindView(view);
  }
  if (_view && _canvas && _view->transform().parent() != &_canvas->transform())
    _view->transform().SetParent(&_canvas->transform(), false);
}

void FortuneWheelController::BindView(NewFortuneWheelView* view) {
  _view = view;
  _rotation = view->RotationView();
  if (_rotation) {
    _rotation->Rotated.Subscribe(this, [this](std::int32_t segment) { OnRotated(segment); });
    // A drag hides the close button and tooltip, and a failed drag brings them back. After a
    // successful one they stay hidden here; OpenAsync activates the button again.
    _rotation->DragBegun.Subscribe(this, [this] {
      if (!_view) return;
      if (_view->CloseButton) _view->CloseButton->gameObject().SetActive(false);
      _view->TooltipSetActive(false);
    });
    _rotation->DragFailed.Subscribe(this, [this] {
      if (!_view) return;
      _view->TooltipSetActive(true);
      if (_view->CloseButton) _view->CloseButton->gameObject().SetActive(true);
    });
    _rotation->SpinRequested.Subscribe(this, [this] { OnSpinRequested(); });
  }
  if (view->CloseButton) view->CloseButton->Clicked.Subscribe(this, [this] { Close(); });
}

// --- The game's flows.

void FortuneWheelController::Open() {
  OpenAsync().Forget();
}

engine::Task<> FortuneWheelController::OpenAsync() {
  // Remembers this opening's number. If it is 1 and a close raises _flow to 2 during an await, the
  // comparison after that await ends this flow.
  const std::uint64_t flow = ++_flow;
  engine::Task<> load = EnsureViewLoadedAsync();
  co_await load;
  if (!_view) {
    engine::Log::Warning("[FortuneWheelController] Fortune wheel view unavailable (offline?), leaving the minigame.");
    // Signals the leave even though nothing was shown, so listeners are not left waiting for a
    // game that cannot start.
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  std::vector<std::shared_ptr<const RewardContainer>> prizes = _data.Value()->SegmentPrizes();
  engine::Task<IItemVisualProvider::VisualListRef> made = _visuals.Value()->CreateVisual(std::move(prizes));
  IItemVisualProvider::VisualListRef visuals = co_await made;
  if (!_view || flow != _flow) co_return;
  if (FortuneWheelRotation* rotation = _view->RotationView()) rotation->Reset();
  _spinInProgress = false;
  engine::Task<> show = _view->Show(visuals ? *visuals : std::vector<std::shared_ptr<const ItemVisual>>());
  co_await show;
  if (_dialogue && _dialogue->DialogueIsNeeded()) {
    engine::Task<> dialogue = _dialogue->ShowDialogue();
    co_await dialogue;
  }
  if (!_view || flow != _flow) co_return;
  engine::Task<> animation = _view->ShowAnimation();
  co_await animation;
  if (!_view || flow != _flow) co_return;
  if (_view->CloseButton) _view->CloseButton->gameObject().SetActive(true);
  // Comes after the visuals, dialogue and animation, so the rotation starts waiting for a swipe
  // only once the wheel has been presented.
  if (FortuneWheelRotation* rotation = _view->RotationView()) rotation->SetState(EFortuneWheelState::Waiting);
  _begun.OnNext(EMinigameType::FortuneWheel);
}

void FortuneWheelController::OnSpinRequested() {
  // One spin at a time: the flag stays set until the result is handled, or a close or new opening
  // clears it.
  if (_spinInProgress || !_view) return;
  const std::int32_t segment = PreRollSegment();
  const bool isEdge = IsEdgeSpin(segment);
  _spinInProgress = true;
  if (FortuneWheelRotation* rotation = _view->RotationView()) rotation->StartSpin(segment, isEdge);
}

void FortuneWheelController::OnRotated(std::int32_t segment) {
  // A spin cut short by a close reports nothing.
  if (!_spinInProgress) return;
  HandleResult(segment);
}

// Stores the weights before publishing, so listeners to the result already find the roll recorded.
// A segment outside the prize list still ends the game, with a null prize.
void FortuneWheelController::HandleResult(std::int32_t segment) {
  CommitRoll(segment);
  const IFortuneWheelDataProvider::Prizes& prizes = _data.Value()->SegmentPrizes();
  std::shared_ptr<const RewardContainer> prize =
      segment >= 0 && segment < static_cast<std::int32_t>(prizes.size()) ? prizes[static_cast<std::size_t>(segment)]
                                                                         : nullptr;
  _details.MinigameType = engine::Enum::ToString(EMinigameType::FortuneWheel);
  _details.Status = engine::Enum::ToString(EMinigameEndOption::AlwaysWin);
  _ended.OnNext(MinigameEndedEventData(prize, EMinigameEndOption::AlwaysWin, EMinigameType::FortuneWheel, _details));
  _spinInProgress = false;
  // Hiding is not awaited and sends no leave signal; that comes from CloseAsync or a failed
  // opening.
  if (_view) _view->Hide().Forget();
}

void FortuneWheelController::Close() {
  CloseAsync().Forget();
}

engine::Task<> FortuneWheelController::CloseAsync() {
  // Raised before anything else, so an opening still suspended is outdated even when there is no
  // view to hide.
  ++_flow;
  if (!_view) {
    _leaved.OnNext(engine::rx::Unit{});
    co_return;
  }
  if (_dialogue && _dialogue->IsInDialogue()) _dialogue->HideDialogue();
  _spinInProgress = false;
  // Stops a spin under way, so no result can follow the close.
  if (FortuneWheelRotation* rotation = _view->RotationView()) rotation->Reset();
  engine::Task<> hide = _view->Hide();
  co_await hide;
  // Sent only after the hide has finished, so listeners react once the wheel is gone.
  _leaved.OnNext(engine::rx::Unit{});
}

// Also run by the destructor, so the flag makes a second call harmless. Handlers capture this and
// must be removed before the controller goes; cancelling the token reaches the start wait in
// InitializeAsync.
void FortuneWheelController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _cts.Cancel();
  if (_rotation) {
    _rotation->Rotated.UnsubscribeAll(this);
    _rotation->DragBegun.UnsubscribeAll(this);
    _rotation->DragFailed.UnsubscribeAll(this);
    _rotation->SpinRequested.UnsubscribeAll(this);
  }
  if (_view && _view->CloseButton) _view->CloseButton->Clicked.UnsubscribeAll(this);
  _begun.OnCompleted();
  _ended.OnCompleted();
}
