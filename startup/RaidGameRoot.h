#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidGameRoot.h"

class IFightTicker;

// The game root as a raid run uses it, read anew at each call. While a raid runs the root holds the raid
// scene's fight manager; the one it held before (the board's) is kept here and given back at the exit.
class RaidGameRoot final : public IRaidGameRoot {
 public:
  using Interfaces = engine::di::Implements<IRaidGameRoot>;

  void SetMainSceneEnabled(bool value) override;
  bool UseRaidFightManager() override;
  void RestoreBoardFightManager() override;
  void SetRaidGameMode() override;

 private:
  bool _taken = false;
  std::shared_ptr<IFightTicker> _boardFightManager;
};
