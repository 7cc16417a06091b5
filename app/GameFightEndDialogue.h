#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/di/Deps.h"
#include "fight/IFightEndDialogue.h"
#include "goals/dialogs/IDialogsController.h"

namespace app {

// Plays a fight's end dialogue from the character dialogues in the overlay's dialogue window.
class GameFightEndDialogue final : public IFightEndDialogue {
 public:
  using Inject = engine::di::Deps<IDialogsController>;

  explicit GameFightEndDialogue(std::shared_ptr<IDialogsController> dialogs);

  bool Play(std::string_view id, std::function<void()> onFinished) override;

 private:
  std::shared_ptr<IDialogsController> _dialogs;
};

}  // namespace app
