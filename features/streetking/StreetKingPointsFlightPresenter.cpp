/*
 * Starts a detached flight that waits one frame and then spawns the icons towards the widget. The
 * lifetime source ties each flight to the presenter: Dispose or destruction cancels it, and the
 * source is not renewed, so flights requested after Dispose end without icons.
 */
#include "features/streetking/StreetKingPointsFlightPresenter.h"

#include <utility>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/particles/UIParticles.h"

StreetKingPointsFlightPresenter::StreetKingPointsFlightPresenter(std::shared_ptr<IStreetKingHudWidget> widget)
    : _widget(std::move(widget)) {}

StreetKingPointsFlightPresenter::~StreetKingPointsFlightPresenter() { _lifetime.Cancel(); }

void StreetKingPointsFlightPresenter::Dispose() { _lifetime.Cancel(); }

void StreetKingPointsFlightPresenter::PlayPointsFlightToWidget(engine::Vector2 source, std::int32_t points) {
  if (points < 1 || !_widget) return;
  engine::Task<> flight = FlyNextFrame(this, source, points, _lifetime.Token());
  flight.Forget();
}

engine::Task<> StreetKingPointsFlightPresenter::FlyNextFrame(StreetKingPointsFlightPresenter* self,
                                                            engine::Vector2 source, std::int32_t points,
                                                            engine::CancellationToken token) {
  try {
    auto frame = engine::NextFrame(token);
    co_await frame;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Tested before `self` is read, as the presenter may be gone by the time the coroutine resumes.
  if (token.IsCancellationRequested()) co_return;
  UIParticles* particles = UIParticles::inst.get();
  // Visibility and target position are read after the wait, so the icons aim at where the widget
  // is now, not where it was at the request.
  if (!self->_widget || !self->_widget->IsShown() || !particles) co_return;
  particles->SpawnIconParticlesTo(source, IconSprite, points, self->_widget->ScreenPosition());
}
