#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine {
class GameObject;
class RectTransform;
namespace tween {
class Tween;
}  // namespace tween
namespace ui {
class CanvasGroup;
class InputField;
}  // namespace ui
}  // namespace engine
class MButton_Click;

// The feedback form: the player's text goes to the support address of the configuration as a mail with
// the device's information under it, one mail in `_delay` seconds at most. A configured address that is
// not one plain address keeps the form from sending.
class FeedbackPanel : public engine::Component {
 public:
  static constexpr const char* TemplateName = "FeedbackPanel";
  static constexpr const char* ErrorFeedbackEmptyKey = "Main/error.feedback_empty";
  static constexpr const char* ErrorFeedbackTooOftenKey = "Main/error.feedback_too_often";
  static constexpr const char* ErrorFeedbackUnavailableKey = "Main/error.feedback_unavailable";
  static constexpr const char* TitleKey = "Main/feedback.title";
  static constexpr const char* SendKey = "Main/feedback.send";
  static constexpr const char* SentKey = "Main/feedback.sent";
  static constexpr float MovingPosY = 415;
  static constexpr float MovingAnimDuration = 0.3f;
  static constexpr float AlphaAnimDuration = 0.5f;

  float _delay = 300;
  engine::Ref<engine::RectTransform> _view;
  engine::Ref<engine::GameObject> _successView;
  engine::Ref<engine::ui::CanvasGroup> _viewCanvasGroup;
  engine::Ref<engine::ui::InputField> _feedbackText;
  engine::Ref<MButton_Click> _sendFeedbackButton;
  engine::Ref<MButton_Click> _closeButton;
  engine::Ref<MButton_Click> _okButton;

  // Opens the form, sliding and fading its view in.
  void Show();
  void Hide();
  // The send button's step.
  void SendFeedback();

  static engine::Template MakeTemplate();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::tween::Tween> _moveTween;
  std::shared_ptr<engine::tween::Tween> _fadeTween;
};
