#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

class IHudState;
class MButton_Click;

// The sign-in offer: a screen with a confirm and a cancel button (either may be missing), each forwarding
// its clicks to a stream the view owns and ends when it goes. While it shows, the main HUD is hidden.
class AuthPopupView : public UIScreen {
 public:
  static constexpr const char* TemplateName = "AuthPopupView";
  static constexpr const char* TitleKey = "Main/auth:popup_title";
  static constexpr const char* TextKey = "Main/auth:popup_text";
  static constexpr const char* ConfirmKey = "Main/auth:popup_confirm";
  static constexpr const char* CancelKey = "Main/auth:popup_cancel";

  // Set by the view's template.
  engine::Ref<MButton_Click> confirmButton;
  engine::Ref<MButton_Click> cancelButton;

  AuthPopupView();
  ~AuthPopupView() override;

  void Construct(engine::di::Optional<IHudState> hud);
  using InjectMethod = engine::di::Method<&AuthPopupView::Construct>;

  // Hides the main HUD, when there is one, then shows the screen.
  void ShowPopup();
  // Hides the screen, then shows the main HUD again, when there is one.
  void HidePopup();

  engine::rx::Observable<engine::rx::Unit> OnConfirmClicked() const { return _confirmClicked->AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> OnCancelClicked() const { return _cancelClicked->AsObservable(); }

  static engine::Template MakeTemplate();
  // Registers the template the content reference "auth_popup_view" names.
  static void RegisterTemplate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void EndStreams();

  std::shared_ptr<IHudState> _hud;
  std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> _confirmClicked;
  std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> _cancelClicked;
  bool _forwarding = false;
};
