/*
 * Shows either legal document in one shared window. Both public calls hand a pair of localisation
 * keys to ShowAsync, which waits for EnsureViewAsync and then looks the texts up anew for each
 * request.
 */
#include "ui/consent/PolicyWindowController.h"

#include "core/ILocalization.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"
#include "ui/consent/PolicyWindowView.h"

PolicyWindowController::PolicyWindowController(std::shared_ptr<IViewProvider> viewProvider,
                                               std::shared_ptr<ILocalization> localization)
    : _viewProvider(std::move(viewProvider)), _localization(std::move(localization)) {}

engine::Task<> PolicyWindowController::ShowPrivacyPolicyAsync() { return ShowAsync(PrivacyTitleKey, PrivacyBodyKey); }

engine::Task<> PolicyWindowController::ShowTermsOfUseAsync() { return ShowAsync(TermsTitleKey, TermsBodyKey); }

engine::Task<PolicyWindowView*> PolicyWindowController::EnsureViewAsync() {
  if (_view) co_return _view.get();
  engine::Task<PolicyWindowView*> loading = _viewProvider->GetAsync<PolicyWindowView>();
  PolicyWindowView* view = co_await loading;
  _view = view;
  // A freshly loaded view is hidden until ShowAsync has written the texts, so the template's own
  // contents are not left on screen.
  if (view) view->Hide();
  co_return view;
}

engine::Task<> PolicyWindowController::ShowAsync(const char* titleKey, const char* bodyKey) {
  engine::Task<PolicyWindowView*> ensuring = EnsureViewAsync();
  PolicyWindowView* view = co_await ensuring;
  // With a null view the task still completes normally, and the caller is not told that nothing
  // was shown.
  if (view) view->Show(_localization->Get(titleKey), _localization->Get(bodyKey));
}
