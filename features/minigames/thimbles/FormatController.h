#pragma once

#include "engine/di/Deps.h"
#include "features/minigames/thimbles/IFormatController.h"

namespace Thimbles_MiniGame {

// Three significant figures at most ("1.23K", "12.3K", "999K"), always with "." as the decimal point.
class FormatController final : public IFormatController {
 public:
  using Interfaces = engine::di::Implements<IFormatController>;

  std::string FormatNumber(std::int32_t number) const override;
};

}  // namespace Thimbles_MiniGame
