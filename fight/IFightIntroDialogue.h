#pragma once

#include <functional>
#include <string_view>

#include "fight/EDialogueSide.h"

// The dialogue played as a fight opens, after the encounter popup.
class IFightIntroDialogue {
 public:
  virtual ~IFightIntroDialogue() = default;
  // Opens the dialogue of `id` and answers true, calling `onFinished` with the side of its last step once it
  // has been played through; false, without calling it, when no dialogue with steps has that id.
  virtual bool Play(std::string_view id, std::function<void(EDialogueSide lastSide)> onFinished) = 0;
};
