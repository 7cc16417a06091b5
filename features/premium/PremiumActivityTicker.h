#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/Player.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Sources.h"
#include "features/shop/IPremiumService.h"
#include "startup/foundation/Initializables.h"

// Re-checks premium against the game clock once a second of play, so that an end passing while the game
// runs is announced to the readouts and perks at once rather than at the next grant or load.
class PremiumActivityTicker final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPremiumService>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  explicit PremiumActivityTicker(std::shared_ptr<IPremiumService> premium) : premium_(std::move(premium)) {}
  ~PremiumActivityTicker() override { Dispose(); }

  // Without a running player (services alone) nothing ticks.
  void Initialize() override {
    if (ticking_ || !engine::Player::Current()) return;
    // Unscaled: a paused game (time scale 0) still learns that premium ended.
    ticking_ = engine::rx::Interval(engine::TimeSpan(0, 0, 1), engine::TimeKind::Unscaled)
                   .Subscribe([this](std::int64_t) { premium_->RefreshActive(); });
  }
  void Dispose() override {
    if (ticking_) ticking_->Dispose();
    ticking_.reset();
  }

 private:
  std::shared_ptr<IPremiumService> premium_;
  engine::rx::Disposable ticking_;
};
