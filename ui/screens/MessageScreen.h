#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/MButtonData.h"
#include "ui/UIScreen.h"
#include "ui/screens/GameError.h"

namespace engine::ui {
class HorizontalOrVerticalLayoutGroup;
class Text;
}  // namespace engine::ui
class MButton_Click;

// One button of a message: its label, what a click does and whether the click closes the dialog.
struct MessageButton {
  std::string text;
  // Filled by callers; the screen does not apply it.
  engine::Color backgroundColor;
  std::function<void()> OnClick;
  bool closeAfterClick = false;
  MButtonData::Flags flags = MButtonData::Flags::IgnoreInputReceivers;
  std::optional<AssetReference> clickSoundRef;
};

struct MessageArgs {
  std::string title;
  std::string message;
  // In display order.
  std::vector<MessageButton> buttons;
};

// The buttons made for an opening. The list is the screen's own, so it shows the latest opening's buttons.
struct MessageScreenResult {
  std::shared_ptr<std::vector<engine::Ref<MButton_Click>>> buttons;
};

// A dialog with a title, a message and a row of buttons built anew for each opening.
class MessageScreen : public UIScreen {
 public:
  static constexpr const char* OkKey = "Main/ok";
  static constexpr const char* TitleErrorKey = "Main/title:error";
  static constexpr const char* GameErrorKey = "Main/game_error:";

  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> messageText;
  engine::Ref<engine::RectTransform> buttonsContainerT;
  engine::Ref<engine::ui::HorizontalOrVerticalLayoutGroup> buttonsLayout;
  engine::Template buttonPrefab;
  std::shared_ptr<std::vector<engine::Ref<MButton_Click>>> buttons =
      std::make_shared<std::vector<engine::Ref<MButton_Click>>>();

  // Fills the dialog and builds its buttons; does not open the screen.
  MessageScreenResult Open(const MessageArgs& args);

  // One button that closes the dialog and runs `OnClick`, on the overlay's message screen, opened.
  static void Simple(std::string title, std::string message, std::string buttonText, std::function<void()> OnClick);
  // The error's message under the error title, with an OK button.
  static void Error(GameError error);

 protected:
  void Init() override;
};
