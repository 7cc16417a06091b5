#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/streetking/IStreetKingHudWidget.h"
#include "features/streetking/IStreetKingPointsFlightPresenter.h"

// Flies the league's points to its HUD widget with the overlay's icon spawner. The widget is optional:
// none is bound until the league has its HUD widget, and then no points fly.
class StreetKingPointsFlightPresenter final : public IStreetKingPointsFlightPresenter, public engine::IDisposable {
 public:
  static constexpr const char* IconSprite = "Tooth";

  using Inject = engine::di::Deps<engine::di::Optional<IStreetKingHudWidget>>;
  using Interfaces = engine::di::Implements<IStreetKingPointsFlightPresenter, engine::IDisposable>;

  explicit StreetKingPointsFlightPresenter(std::shared_ptr<IStreetKingHudWidget> widget);
  ~StreetKingPointsFlightPresenter() override;

  void PlayPointsFlightToWidget(engine::Vector2 source, std::int32_t points) override;
  void Dispose() override;

 private:
  static engine::Task<> FlyNextFrame(StreetKingPointsFlightPresenter* self, engine::Vector2 source,
                                     std::int32_t points, engine::CancellationToken token);

  std::shared_ptr<IStreetKingHudWidget> _widget;
  engine::CancellationTokenSource _lifetime;
};
