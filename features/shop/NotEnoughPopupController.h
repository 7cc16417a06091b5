#pragma once

#include "engine/di/Deps.h"
#include "features/shop/INotEnoughPopupController.h"

// Least form until NotEnoughPopupView exists. The window's view is never loaded, so it never opens.
class NotEnoughPopupController final : public INotEnoughPopupController {
 public:
  using Interfaces = engine::di::Implements<INotEnoughPopupController>;
  bool Show(EItemType, std::int32_t, const std::string&, std::function<void()>) override { return false; }
};
