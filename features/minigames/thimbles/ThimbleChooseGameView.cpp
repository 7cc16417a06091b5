#include "features/minigames/thimbles/ThimbleChooseGameView.h"

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace Thimbles_MiniGame {

using Enums::EThimbleGameType;

engine::Task<EThimbleGameType> ThimbleChooseGameView::WaitForGameChoiceAsync() {
  engine::TaskCompletionSource<EThimbleGameType> chosen;
  struct Binding {
    engine::Ref<engine::ui::Button> button;
    engine::SubscriptionToken token;
  };
  std::vector<Binding> bindings;
  for (const ButtonInfo& info : _gameButtons) {
    if (!info.Button) continue;
    const EThimbleGameType type = info.ThimbleGameType;
    bindings.push_back({info.Button, info.Button->onClick.AddListener([chosen, type] { chosen.TrySetResult(type); })});
  }
  engine::Task<EThimbleGameType> wait = chosen.Task();
  const EThimbleGameType type = co_await wait;
  for (Binding& binding : bindings)
    if (binding.button) binding.button->onClick.RemoveListener(binding.token);
  co_return type;
}

void ThimbleRewardView::Setup(std::shared_ptr<engine::Sprite> sprite) {
  if (_image) _image->SetSprite(std::move(sprite));
}

}  // namespace Thimbles_MiniGame
