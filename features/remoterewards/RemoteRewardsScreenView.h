#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui
class MButton_Click;

// The backend gift's screen: a get-reward button and a close button over the gift's card. It starts hidden
// and tells its controller of either tap through its events.
class RemoteRewardsScreenView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "RemoteRewardsScreenView";
  static constexpr const char* TitleKey = "Main/gift.title";
  static constexpr const char* DescriptionKey = "Main/gift.desc";
  static constexpr const char* GetRewardKey = "Main/gift.get";

  engine::Event<> OnButtonGetRewardClicked;
  engine::Event<> OnButtonCloseClicked;

  engine::Ref<engine::ui::CanvasGroup> _rootCanvasGroup;
  engine::Ref<engine::ui::Button> _buttonGetReward;
  engine::Ref<MButton_Click> _buttonClose;

  void Show();
  void Hide();
  bool IsShown() const;
  // Keeps the open state last told to the QA trace.
  void TraceScreen(bool open);
  bool QaShown() const { return _qaShown; }

  static engine::Template MakeTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _qaShown = false;
};
