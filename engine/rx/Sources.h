#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Time.h"
#include "engine/rx/Observable.h"

namespace engine::rx {

// Streams driven by the running Player, emitting in the update task pass. Time counts like the
// engine's delays: scaled and unscaled time over the frames after the subscribing one, real time live
// from the subscription; a due time of zero is reached in the next frame. Subscribing needs a current
// Player.

// 0, 1, 2... every `period`, the first after one period.
Observable<std::int64_t> Interval(engine::TimeSpan period, engine::TimeKind kind = engine::TimeKind::Scaled);
// 0 once `dueTime` has passed, then completion.
Observable<std::int64_t> Timer(engine::TimeSpan dueTime, engine::TimeKind kind = engine::TimeKind::Scaled);
// 0 once `dueTime` has passed, then 1, 2... every `period`. At most one value per frame; each due time is
// the previous due time plus the period, so a long frame is caught up one value per frame without drift.
Observable<std::int64_t> Timer(engine::TimeSpan dueTime, engine::TimeSpan period,
                               engine::TimeKind kind = engine::TimeKind::Scaled);
// 0, 1, 2... once per frame, from the first update pass after the subscription.
Observable<std::int64_t> EveryUpdate();
// One value in the update pass of the next frame, then completion.
Observable<Unit> NextFrame();

}  // namespace engine::rx
