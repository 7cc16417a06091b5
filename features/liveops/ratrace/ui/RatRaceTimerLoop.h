#pragma once

#include <functional>
#include <memory>

#include "engine/DateTime.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {
class Text;
}

// The countdown the rat race's views share: every half second it writes the time left, as the time
// provider's timer text and never below zero, into its text, until it is stopped. Restarting cancels the
// running loop first.
class RatRaceTimerLoop {
 public:
  using Source = std::function<engine::TimeSpan()>;

  RatRaceTimerLoop() = default;
  RatRaceTimerLoop(const RatRaceTimerLoop&) = delete;
  RatRaceTimerLoop& operator=(const RatRaceTimerLoop&) = delete;
  ~RatRaceTimerLoop() { Stop(); }

  void SetSource(Source source) { _source = std::move(source); }
  const Source& GetSource() const { return _source; }
  void SetText(engine::Ref<engine::ui::Text> text) { _text = std::move(text); }
  // Runs only with both a source and a text.
  void Restart();
  void Stop();

 private:
  static engine::Task<> Run(Source source, engine::Ref<engine::ui::Text> text, engine::CancellationToken token);

  Source _source;
  engine::Ref<engine::ui::Text> _text;
  std::unique_ptr<engine::CancellationTokenSource> _cts;
};
