#pragma once

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "features/raids/IRaidSquadWalk.h"

// The squad's walk over the fight manager in use (the raid scene's while a raid runs), read anew at each call.
class RaidSquadWalk final : public IRaidSquadWalk {
 public:
  using Interfaces = engine::di::Implements<IRaidSquadWalk>;

  RaidSquadWalk();
  ~RaidSquadWalk() override;
  std::vector<IRaidWalker*> GetAllyFighters() override;
  float MaxCameraSize() const override;
  void SetMaxCameraSize(float size) override;
  void AdjustCamera() override;

 private:
  class Walker;
  std::vector<std::unique_ptr<Walker>> _walkers;
};
