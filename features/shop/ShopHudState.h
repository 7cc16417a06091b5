#pragma once

#include "engine/di/Deps.h"
#include "features/shop/IShopHudState.h"

class IBoardHud;

// Switches the HUD's state through the board's link to it and measures the squad through its manager.
class ShopHudState final : public IShopHudState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<engine::di::Optional<IBoardHud>>>;
  using Interfaces = engine::di::Implements<IShopHudState>;

  explicit ShopHudState(engine::di::Lazy<engine::di::Optional<IBoardHud>> hud) : _hud(std::move(hud)) {}
  void SetGameUIState(EGameUIState state) override;
  std::int32_t MaxPlayerPower() const override;

 private:
  engine::di::Lazy<engine::di::Optional<IBoardHud>> _hud;
};
