/*
 * Opens the information window on demand, loading it through the view provider when it is not
 * there yet. Show starts a coroutine and returns at once; the coroutine awaits the shared load and
 * then passes the data to the view. The lifetime token links these coroutines to the controller,
 * which they hold as a raw pointer.
 */
#include "features/liveops/eventinfo/EventInfoWindowController.h"

#include <exception>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "features/liveops/eventinfo/EventInfoWindowView.h"

EventInfoWindowController::EventInfoWindowController(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

EventInfoWindowController::~EventInfoWindowController() {
  // Cancelled first, so a coroutine that resumes later sees the token and leaves without touching
  // this object.
  _lifetime.Cancel();
  Dispose();
}

void EventInfoWindowController::Show(const EventInfoWindowData& data) {
  engine::Task<> show = ShowAsync(this, data, _lifetime.Token());
  show.Forget();
}

IEventInfoWindowView* EventInfoWindowController::View() const { return _view.get(); }

engine::Task<EventInfoWindowView*> EventInfoWindowController::LoadView(EventInfoWindowController* self,
                                                                       engine::CancellationToken token) {
  engine::Task<EventInfoWindowView*> get = self->_viewProvider->GetAsync<EventInfoWindowView>();
  EventInfoWindowView* view = co_await get;
  if (token.IsCancellationRequested() || !view) co_return nullptr;
  self->_view = view;
  // The handler holds a raw self, which is why Dispose has to unsubscribe it.
  self->_closeToken = view->OnCloseClicked().Subscribe([self] { self->Hide(); });
  co_return view;
}

// The data is taken by value because the coroutine can outlive the reference given to Show.
engine::Task<> EventInfoWindowController::ShowAsync(EventInfoWindowController* self, EventInfoWindowData data,
                                                    engine::CancellationToken token) {
  // The token is tested before `self` is touched after every wait: the controller may be gone by then.
  if (!self->_load) self->_load = LoadView(self, token);
  // A local copy of the task, so resetting _load does not take away what this call is awaiting.
  engine::Task<EventInfoWindowView*> load = *self->_load;
  EventInfoWindowView* view = nullptr;
  try {
    view = co_await load;
  } catch (const std::exception& e) {
    if (token.IsCancellationRequested()) co_return;
    engine::Log::Error(std::string("[EventInfoWindowController] The info window did not load: ") +
                       engine::ExceptionFullText(e));
  }
  if (token.IsCancellationRequested()) co_return;
  if (!view || !self->_view) {
    // Nothing was obtained, or the window was destroyed since: the next Show loads again.
    if (!self->_view) self->_load.reset();
    co_return;
  }
  self->_view->Show(data);
}

void EventInfoWindowController::Hide() {
  if (_view) _view->Hide();
}

void EventInfoWindowController::Dispose() {
  if (_view && _closeToken) _view->OnCloseClicked().Unsubscribe(_closeToken);
  // Zeroed so that the destructor's call after an earlier Dispose does not unsubscribe again.
  _closeToken = 0;
}
