#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/numeric/Value.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/UIScreen.h"
#include "ui/screens/GameError.h"

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class MButton_Click;

// A short notice with an icon by type (info, success, failure), an OK button and links in its text. It
// does not close by itself after a time: OK closes it unless the opening asked otherwise.
class QuickMessageScreen : public UIScreen, public engine::ui::IPointerClickHandler {
 public:
  static constexpr const char* GameErrorKey = "Main/game_error:";

  engine::Ref<engine::ui::Image> iconBackground;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Text> messageText;
  engine::Ref<MButton_Click> buttonOK;
  std::shared_ptr<engine::Sprite> spriteSuccess;
  std::shared_ptr<engine::Sprite> spriteFailure;
  std::shared_ptr<engine::Sprite> spriteInfo;
  // The args of the current opening, or none.
  std::optional<QuickMessageScreenArgs> currentArgs;

  // Fills the notice; does not open the screen.
  void Open(const std::string& text, QuickMessageType type, std::function<void()> OnClickAction, bool autoHide);
  void Open(QuickMessageScreenArgs args);

  // A failure notice with the error's text; with arguments that text is a format they fill.
  static void Error(GameError error, std::span<const engine::Value> args = {});

  void OnPointerClick(engine::ui::PointerEventData& e) override;

 protected:
  void OnHide() override;
};
