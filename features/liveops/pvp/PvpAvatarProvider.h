#pragma once

#include <map>
#include <memory>
#include <string>

#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/pvp/IPvpVisuals.h"

// Portraits of the skins' character assets, each skin loaded once; a skin without icon is remembered as none,
// a failed load is not, so the next call tries again.
class PvpAvatarProvider final : public IPvpAvatarProvider, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDromakVisualProvider>;
  using Interfaces = engine::di::Implements<IPvpAvatarProvider, engine::IDisposable>;

  explicit PvpAvatarProvider(std::shared_ptr<IDromakVisualProvider> visuals);

  engine::Task<std::shared_ptr<engine::Sprite>> GetAsync(const std::string& skinId) override;
  void Dispose() override;

 private:
  struct Core {
    std::shared_ptr<IDromakVisualProvider> visuals;
    std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    engine::CancellationTokenSource lifetime;
  };
  static engine::Task<std::shared_ptr<engine::Sprite>> LoadAsync(std::shared_ptr<Core> core, std::string skinId);

  std::shared_ptr<Core> _core = std::make_shared<Core>();
};
