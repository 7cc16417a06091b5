#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/QuickMessageScreenArgs.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
class Image;
}  // namespace ui
}  // namespace engine

// The least overlay layer until the HUD lands: one quick-message screen on a canvas above everything
// else, kept across scene loads and made on first use. Each message is also logged, so a headless run
// shows it: "[OverlayUI] Quick message (Info): text".
class OverlayUI : public engine::Component {
 public:
  static constexpr const char* ObjectName = "OverlayUI";
  static constexpr int SortingOrder = 1000;

  // The live overlay; made (with its canvas) when there is none.
  static OverlayUI& inst();
  // The live overlay, or null.
  static OverlayUI* Current() { return _instance.get(); }

  // Shows the message with its type's colour (Info blue, Success green, Failure red) and an OK button.
  void ShowQuickMessage(QuickMessageScreenArgs args);
  bool IsQuickMessageShown() const;
  const std::string& QuickMessageText() const;
  // The OK button: its action (when set), then the message closes only when it hides by itself.
  void PressQuickMessageButton();
  // A tap on a rich-text link of the message.
  void TapQuickMessageLink(const std::string& linkId);

 protected:
  void OnDestroy() override;

 private:
  void Build();

  // Reads empty once the overlay is destroyed, also when its world goes without destroying it one by one.
  static inline engine::Ref<OverlayUI> _instance;
  std::optional<QuickMessageScreenArgs> _args;
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::ui::Image> _panel;
  engine::Ref<engine::ui::Text> _text;
};
