#pragma once

#include <memory>

#include "characters/gang/IGangScreenHost.h"
#include "engine/di/Deps.h"

class IBoardHud;
class IHeroStorage;

// The gang screen's reach into the game: the game root's hero token, the board HUD's state and the hero
// storage's model updates.
class GangScreenHost final : public IGangScreenHost {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IBoardHud>, IHeroStorage>;

  GangScreenHost(engine::di::Lazy<IBoardHud> hud, std::shared_ptr<IHeroStorage> heroStorage);

  void PushHeroViewingCard() override;
  void RollBackHeroState() override;
  void SetHudState(EGameUIState state) override;
  engine::Event<>& OnHeroModelUpdated() override;
  bool CanOpenShop() const override;
  void OpenShop() override;

 private:
  engine::di::Lazy<IBoardHud> _hud;
  std::shared_ptr<IHeroStorage> _heroStorage;
};
