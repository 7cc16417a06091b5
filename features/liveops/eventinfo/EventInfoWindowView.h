#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"

namespace engine::ui {
class Button;
class LocalizedText;
}  // namespace engine::ui

// The live-ops rules window: a how-to title, the common, personal and competition sections and the
// restart section, each showing the text of the key set on it, and a close button.
class EventInfoWindowView : public engine::Component, public IEventInfoWindowView {
 public:
  static constexpr const char* TemplateName = "EventInfoWindowView";
  static constexpr const char* PanelSprite = "EventInfoWindowPanel";

  // In the order of EventInfoWindowData's keys.
  std::array<engine::Ref<engine::ui::LocalizedText>, 9> texts;
  engine::Ref<engine::ui::Button> closeButton;

  engine::Event<>& OnCloseClicked() override { return _closeClicked; }
  void Show(const EventInfoWindowData& data) override;
  void Hide() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Event<> _closeClicked;
};

namespace EventInfoWindowViews {
inline constexpr const char* CloseTerm = "Main/ok";
engine::Template MakeWindow();
void Register();
}  // namespace EventInfoWindowViews
