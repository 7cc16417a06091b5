/*
 * Turns a tap on one of the configured buttons into the game type paired with it, and puts a prize
 * sprite into an image slot.
 */
#include "features/minigames/thimbles/ThimbleChooseGameView.h"

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/ButtonChoice.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace Thimbles_MiniGame {

using Enums::EThimbleGameType;

engine::Task<EThimbleGameType> ThimbleChooseGameView::WaitForGameChoiceAsync() {
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  // Filled in step with the buttons, so the tapped index fits both lists even when an entry
  // without a button was skipped.
  std::vector<EThimbleGameType> types;
  for (const ButtonInfo& info : _gameButtons) {
    if (!info.Button) continue;
    buttons.push_back(info.Button);
    types.push_back(info.ThimbleGameType);
  }
  engine::Task<std::size_t> tapped = engine::ui::WaitForTapOnOne(std::move(buttons));
  const std::size_t index = co_await tapped;
  co_return types[index];
}

void ThimbleRewardView::Setup(std::shared_ptr<engine::Sprite> sprite) {
  if (_image) _image->SetSprite(std::move(sprite));
}

}  // namespace Thimbles_MiniGame
