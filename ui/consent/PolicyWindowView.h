#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The in-game page of the terms of use or the privacy policy: a title, a body and a close button.
class PolicyWindowView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "PolicyWindowView";
  static constexpr const char* PanelSprite = "PolicyWindowPanel";

  // Set by the view's template.
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::ui::Text> _titleText;
  engine::Ref<engine::ui::Text> _bodyText;
  engine::Ref<engine::ui::Button> _closeButton;

  void Show(const std::string& title, const std::string& body);
  void Hide();
  bool IsShown() const;

  void Start() override;
  void OnDestroy() override;

  // Registers the template the content reference "policy_window_view" names.
  static void RegisterTemplate();

 private:
  engine::SubscriptionToken _closeSubscription{};
  bool _subscribed = false;
};
