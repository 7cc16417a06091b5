#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/thimbles/ThimblesEnums.h"
#include "ui/UIScreen.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace Thimbles_MiniGame {

struct ButtonInfo {
  Enums::EThimbleGameType ThimbleGameType = Enums::EThimbleGameType::Bid;
  engine::Ref<engine::ui::Button> Button;
};

// A choice between the two thimbles games.
class IChooseGameView {
 public:
  virtual ~IChooseGameView() = default;
  // The kind of the first button pressed.
  virtual engine::Task<Enums::EThimbleGameType> WaitForGameChoiceAsync() = 0;
};

class ThimbleChooseGameView : public UIScreen, public IChooseGameView {
 public:
  std::vector<ButtonInfo> _gameButtons;

  engine::Task<Enums::EThimbleGameType> WaitForGameChoiceAsync() override;
};

// An image slot for one prize.
class ThimbleRewardView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _image;

  void Setup(std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace Thimbles_MiniGame
