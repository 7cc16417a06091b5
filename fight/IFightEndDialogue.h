#pragma once

#include <functional>
#include <string_view>

// The dialogue played at the end of a fight, before its result.
class IFightEndDialogue {
 public:
  virtual ~IFightEndDialogue() = default;
  // Opens the dialogue of `id` and answers true, calling `onFinished` once it has been played through;
  // false, without calling it, when no dialogue has that id.
  virtual bool Play(std::string_view id, std::function<void()> onFinished) = 0;
};
