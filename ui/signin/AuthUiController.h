#pragma once

#include <memory>
#include <optional>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/signin/IYandexAuthUiGateway.h"

class AuthPopupView;
class IViewProvider;

// Loads the sign-in popup from the content once, shows it and reports the player's choice: true for
// confirm, false for cancel. Callers that ask while the view loads share one load; a load that ends
// without a view is dropped, so the next request tries again. At most one choice is pending: a show
// while the popup is up is refused with false.
class AuthUiController final : public IYandexAuthUiGateway, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IYandexAuthUiGateway, engine::IDisposable>;

  explicit AuthUiController(std::shared_ptr<IViewProvider> viewProvider);
  ~AuthUiController() override;

  // Nothing to prepare: the view loads on the first request.
  void Initialize() {}
  bool IsPopupVisible() const override { return _popupVisible; }
  void RequestShowAuthorizationPopup() override;
  // The same as RequestShowAuthorizationPopup.
  void RequestShowPopup() { RequestShowAuthorizationPopup(); }
  engine::Task<bool> ShowPopupAsync() override;
  // The time limit counts game time, checked once a frame.
  engine::Task<bool> TryEnsureViewReadyAsync(double timeLimitSeconds) override;
  // Ends the button subscriptions; a popup still up is hidden (the HUD comes back) and a pending choice
  // answers false.
  void Dispose() override;

  // The loaded popup; null before it loads.
  AuthPopupView* PopupView() const;

 private:
  engine::Task<> EnsureViewLoadedAsync();
  engine::Task<> LoadViewAsync();
  engine::Task<> ShowWithoutChoiceAsync();
  // Whether the view is there after loading it; a load that fails counts as no view.
  engine::Task<bool> TryLoadViewAsync();
  void BindButtons();
  void CompletePopupChoice(bool confirmed);

  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<AuthPopupView> _popupView;
  std::optional<engine::Task<>> _sharedViewLoad;
  int _viewLoads = 0;
  bool _popupVisible = false;
  bool _buttonsBound = false;
  std::optional<engine::TaskCompletionSource<bool>> _pendingChoice;
  engine::rx::CompositeDisposable _buttonSubscriptions;
};
