#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/di/Deps.h"
#include "fight/IFightIntroDialogue.h"
#include "goals/dialogs/IDialogsController.h"

namespace app {

// Plays a fight's opening dialogue from the character dialogues in the overlay's dialogue window, and tells
// the intro the side its last line was spoken from (where the boss then comes in).
class GameFightIntroDialogue final : public IFightIntroDialogue {
 public:
  using Inject = engine::di::Deps<IDialogsController>;

  explicit GameFightIntroDialogue(std::shared_ptr<IDialogsController> dialogs);

  bool Play(std::string_view id, std::function<void(EDialogueSide lastSide)> onFinished) override;

 private:
  std::shared_ptr<IDialogsController> _dialogs;
};

}  // namespace app
