#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidFightSurface.h"

class FightManager;

// The fight scene's FightManager singleton as the raid's driver uses it; none while no fight scene is loaded.
class RaidFightSurfaceProvider final : public IRaidFightSurfaceProvider {
 public:
  using Interfaces = engine::di::Implements<IRaidFightSurfaceProvider>;

  RaidFightSurfaceProvider();
  ~RaidFightSurfaceProvider() override;
  IRaidFightSurface* Current() override;

 private:
  class Surface;
  std::unique_ptr<Surface> _surface;
};
