/*
 * Feeds modal requests one at a time through a shared view and completes the caller's task with
 * true or false. ShowModal queues a request; ShowNextAsync takes it, loads its visuals and texts
 * and draws it; a click or ForceClose goes through Answer and AnswerAsync, which hide the view;
 * CompleteAndReset then hands out the result and starts the next request. The static flows share
 * one State, where isShowing admits a single request, answering admits a single answer, and epoch
 * tells a flow resumed after a wait whether its request is still current.
 */
#include "ui/ModalPopupController.h"

#include <exception>
#include <utility>

#include "ui/ICurrencyVisualProvider.h"
#include "ui/IEventVisualProvider.h"
#include "core/qa/QaTrace.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "core/ILocalization.h"
#include "ui/modal/ModalPopupView.h"

namespace modal_popup_controller {

// The popup's line of the QA trace, named by its title key, else its description key.
[[maybe_unused]] void TraceOpen(const ModalPopupRequest& request, std::size_t queued) {
  if (!QaTrace::Enabled()) return;
  const ModalPopupParams& data = request.Data;
  QaTraceValues::ModalOpen(data.TitleKey.empty() ? data.DescriptionKey : data.TitleKey,
                           engine::Enum::ToString(request.Mode), engine::Enum::ToString(request.Size),
                           static_cast<int>(queued));
}

}  // namespace modal_popup_controller

struct ModalPopupController::State {
  // Built from a shared_ptr the controller does not keep, so each use fetches the pointer again
  // and checks it for null.
  engine::Ref<ModalPopupView> view;
  std::shared_ptr<ILocalization> localization;
  engine::di::Lazy<ICurrencyVisualProvider> currencyVisualProvider;
  engine::di::Lazy<IEventVisualProvider> eventVisualProvider;
  std::deque<ModalPopupRequest> queue;
  // True from the moment a request leaves the queue, so also while its visuals load, until
  // CompleteAndReset.
  bool isShowing = false;
  // The answer of the request being prepared, shown or answered.
  std::optional<engine::TaskCompletionSource<bool>> tcs;
  // Counts completed requests, so a flow that waited can tell whether its request is still the current one.
  std::uint64_t epoch = 0;
  // Set by the first accepted answer and held through the hide, so a second click meanwhile cannot
  // change the result.
  bool answering = false;
  bool disposed = false;
  // The request on screen was drawn, so its answer closes a shown popup.
  bool drawn = false;
  // Raw pointers to events that live inside the view: follow them only while the view exists.
  std::vector<std::pair<engine::Event<>*, engine::SubscriptionToken>> subscriptions;
};

ModalPopupController::ModalPopupController(std::shared_ptr<ModalPopupView> modalPopupView,
                                           std::shared_ptr<ILocalization> localization,
                                           engine::di::Lazy<ICurrencyVisualProvider> currencyVisualProvider,
                                           engine::di::Lazy<IEventVisualProvider> eventVisualProvider)
    : state_(std::make_shared<State>()) {
  state_->view = modalPopupView.get();
  state_->localization = std::move(localization);
  state_->currencyVisualProvider = std::move(currencyVisualProvider);
  state_->eventVisualProvider = std::move(eventVisualProvider);
  if (ModalPopupView* view = state_->view.get()) {
    // Weak, so the handlers stored in the view do not keep State alive, and a click that arrives
    // after it is gone does nothing.
    const std::weak_ptr<State> weak = state_;
    auto ok = [weak] {
      if (auto self = weak.lock()) Answer(self, true);
    };
    auto cancel = [weak] {
      if (auto self = weak.lock()) Answer(self, false);
    };
    // Confirm and OK both answer true, cancel and close both answer false, so a caller cannot tell
    // a close from a cancel.
    state_->subscriptions = {{&view->OnConfirmClicked, view->OnConfirmClicked.Subscribe(ok)},
                             {&view->OnOkClicked, view->OnOkClicked.Subscribe(ok)},
                             {&view->OnCancelClicked, view->OnCancelClicked.Subscribe(cancel)},
                             {&view->OnCloseClicked, view->OnCloseClicked.Subscribe(cancel)}};
    engine::Task<> hidden = view->Hide();
    hidden.Forget();
  }
}

ModalPopupController::~ModalPopupController() { Dispose(); }

std::size_t ModalPopupController::QueuedCount() const { return state_->queue.size(); }

bool ModalPopupController::IsShowing() const { return state_->isShowing; }

engine::Task<bool> ModalPopupController::ShowModal(ModalPopupParams data, EModalViewMode mode,
                                                   EModalPopupSize size) {
  ModalPopupRequest request{std::move(data), mode, size, {}};
  // Taken before the request is moved into the queue, since the local one must not be read
  // afterwards.
  engine::Task<bool> answer = request.CompletionSource.Task();
  state_->queue.push_back(std::move(request));
  TryShowNext(state_);
  return answer;
}

void ModalPopupController::TryShowNext(const std::shared_ptr<State>& self) {
  engine::Task<> next = ShowNextAsync(self);
  next.Forget();
}

engine::Task<> ModalPopupController::ShowNextAsync(std::shared_ptr<State> self) {
  // Runs after an enqueue and after a completion. With another request in progress it leaves the
  // queue alone, because that request's CompleteAndReset calls here again.
  if (self->disposed || self->isShowing || self->queue.empty()) co_return;
  // Claimed before the first co_await, so a ShowModal call made while visuals load only adds to
  // the queue.
  self->isShowing = true;
  ModalPopupRequest request = std::move(self->queue.front());
  self->queue.pop_front();
  // The copy shares its task with the original, so completing it later answers the ShowModal
  // caller.
  self->tcs = request.CompletionSource;
  self->answering = false;
  const std::uint64_t epoch = self->epoch;
  const ModalPopupParams& data = request.Data;
  auto params = std::make_shared<ModalPopupParamsView>();

  if (!data.Amount.empty()) {
    try {
      engine::Task<std::shared_ptr<const ItemCommonVisualData>> visual =
          self->currencyVisualProvider.Value()->GetCurrencyViewData(data.ItemType, data.Amount);
      params->AmountViewData = co_await visual;
    } catch (const std::exception& e) {
      // Shown without the amount row, as when the provider has no visuals.
      engine::Log::Error(std::string("[ModalPopupController] No currency visuals: ") + e.what());
    }
    // The request may have been completed during the wait. If this flow started at epoch 4 and the
    // request was answered meanwhile, epoch is now 5 and the flow stops before it draws over a
    // newer request.
    if (self->epoch != epoch) co_return;
  }
  ILocalization& localization = *self->localization;
  // An empty key falls back to the class default, so an empty ConfirmationKey shows the text of
  // PopupInfo/modal.ok.
  params->Cancelation = localization.Get(data.CancelationKey.empty() ? _cancelationKey : data.CancelationKey);
  params->Confirmation =
      localization.Get(data.ConfirmationKey.empty() ? _confirmationKey : data.ConfirmationKey);
  if (!data.TitleKey.empty()) params->Title = localization.Get(data.TitleKey);
  if (!data.DescriptionText.empty()) params->Description = data.DescriptionText;
  // Comes after the literal text on purpose of precedence: with both set, the localized key wins.
  if (!data.DescriptionKey.empty()) params->Description = localization.Get(data.DescriptionKey);
  if (!data.SpriteKey.empty()) {
    try {
      engine::Task<std::shared_ptr<engine::Sprite>> sprite =
          self->eventVisualProvider.Value()->GetEventSprite(data.SpriteKey);
      params->Sprite = co_await sprite;
    } catch (const std::exception& e) {
      // A failed icon load is not fatal; the popup goes on without a sprite.
      engine::Log::Error(std::string("[ModalPopupController] No event icon: ") + e.what());
    }
    if (self->epoch != epoch) co_return;
  }
  if (data.linkAction) params->linkAction = data.linkAction;
  if (data.Reward1ViewData) params->Reward1ViewData = data.Reward1ViewData;
  if (data.Reward2ViewData) params->Reward2ViewData = data.Reward2ViewData;
  params->PurchaseCost = data.PurchaseCost;
  params->IsPremiumLocked = data.IsPremiumLocked;
  // The progress is not passed on: a new popup's bar starts empty.

  ModalPopupView* view = self->view.get();
  if (!view) {
    engine::Log::Error("[ModalPopupController] The modal popup view is gone; the request is answered false");
    CompleteAndReset(self, false);
    co_return;
  }
  // A request that cannot be drawn (its errors are logged) is answered at once, and the queue goes on.
  if (!view->Show(std::move(params), request.Size, request.Mode)) {
    CompleteAndReset(self, false);
    co_return;
  }
  // Set only after a successful Show, so CompleteAndReset traces a close just for popups that were
  // really drawn.
  self->drawn = true;
  QA_TRACE(modal_popup_controller::TraceOpen(request, self->queue.size()));
}

void ModalPopupController::Answer(const std::shared_ptr<State>& self, bool result) {
  if (!self->tcs || self->answering) return;
  self->answering = true;
  engine::Task<> answer = AnswerAsync(self, result);
  answer.Forget();
}

engine::Task<> ModalPopupController::AnswerAsync(std::shared_ptr<State> self, bool result) {
  const std::uint64_t epoch = self->epoch;
  if (ModalPopupView* view = self->view.get()) {
    engine::Task<> hidden = view->Hide();
    co_await hidden;
  }
  // Dispose can complete the request while the hide is awaited; the epoch has then moved on and
  // this answer is dropped.
  if (self->epoch == epoch) CompleteAndReset(self, result);
}

void ModalPopupController::CompleteAndReset(const std::shared_ptr<State>& self, bool result) {
  if (!self->tcs) return;
  // The source is copied out and the state reset before the result is set, so code resumed by the
  // result, such as a caller opening another popup, finds the controller idle. If it does claim
  // the slot, the TryShowNext below returns without effect.
  engine::TaskCompletionSource<bool> tcs = *self->tcs;
  self->tcs.reset();
  ++self->epoch;
  self->answering = false;
  self->isShowing = false;
  if (self->drawn) {
    self->drawn = false;
    QA_TRACE(QaTraceValues::ModalClose(result ? "ok" : "cancel", static_cast<int>(self->queue.size())));
  }
  tcs.TrySetResult(result);
  TryShowNext(self);
}

void ModalPopupController::ForceClose() {
  // Takes the same path as a cancel click: the view hides first, then the caller gets false and
  // the queue moves on. Does nothing when idle or when an answer is already under way.
  if (state_->tcs) Answer(state_, false);
}

// Sends the view a fresh parameter object without touching the queue or the pending answer. The
// description is passed as literal text, and fields not set here keep their defaults.
void ModalPopupController::UpdateModal(ModalPopupParams data) {
  ModalPopupView* view = state_->view.get();
  if (!view) return;
  auto params = std::make_shared<ModalPopupParamsView>();
  if (!data.TitleKey.empty()) params->Title = state_->localization->Get(data.TitleKey);
  params->Description = data.DescriptionText;
  params->Progress = data.Progress;
  view->UpdateState(std::move(params));
}

void ModalPopupController::Dispose() {
  if (state_->disposed) return;
  // Disposed first, so the answer starts no next request.
  state_->disposed = true;
  // Completes directly instead of through AnswerAsync, so the current caller is not left waiting
  // for a hide.
  CompleteAndReset(state_, false);
  if (state_->view)
    for (auto& [event, token] : state_->subscriptions) event->Unsubscribe(token);
  state_->subscriptions.clear();
}
