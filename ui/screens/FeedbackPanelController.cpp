/*
 * Opens the feedback form through a coroutine that fetches the panel from the view provider when
 * none is held, then calls its Show.
 */
#include "ui/screens/FeedbackPanelController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"

FeedbackPanelController::FeedbackPanelController(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<> FeedbackPanelController::ShowAsync() { return ShowBody(shared_from_this()); }

// Static with `self` by value, so the coroutine itself keeps the controller alive across the
// await.
engine::Task<> FeedbackPanelController::ShowBody(std::shared_ptr<FeedbackPanelController> self) {
  if (!self->_panel && self->_viewProvider) {
    engine::Task<FeedbackPanel*> load = self->_viewProvider->GetAsync<FeedbackPanel>();
    FeedbackPanel* panel = co_await load;
    // Tested again because an overlapping call may have stored a panel during the await.
    if (!self->_panel && panel) self->_panel = panel;
  }
  if (!self->_panel) {
    engine::Log::Warning("[FeedbackPanelController] No feedback form to open.");
    co_return;
  }
  self->_panel->Show();
}
