#include "engine/console/StdinFrontEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <iterator>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"

namespace engine::console {

// What the main thread keeps of the front end: the lines read and not run yet and where the run stands.
// Held by the front end and by the calls it posts and schedules, which may outlive it; main thread only
// once Start has run.
struct StdinFrontEnd::State {
  std::weak_ptr<DebugConsole> console;
  Writer write;
  LineGate ready;
  LineGate settled;
  bool quitAtEnd = false;
  std::deque<std::string> lines;
  bool ended = false;
  bool announced = false;
  // A step is scheduled in the update passes.
  bool pumping = false;
  // The frame after a command ran is left to it, so that what it started is seen by `settled`.
  bool skipFrame = false;
  bool stopped = false;
  // Since when (unscaled seconds) the lines have waited for the game to settle once it was ready; negative
  // while none waits.
  double heldSince = -1;
};

namespace {

void RunPipedLine(StdinFrontEnd::State& s, const std::string& line) {
  auto console = s.console.lock();
  if (!console) return;
  for (const auto& answer : console->Execute(line).lines) s.write(answer);
}

void QuitAtEndOfInput(StdinFrontEnd::State& s, const char* message) {
  s.quitAtEnd = false;
  Log::Info(message);
  Application::Quit();
}

// Once the lines have waited long enough for the game to settle, a line that ends the run runs, the lines
// before it dropped; true when it ran.
bool RunOverdueEnd(StdinFrontEnd::State& s) {
  const double now = Time::unscaledTimeAsDouble();
  if (s.heldSince < 0 || now < s.heldSince) s.heldSince = now;
  if (now - s.heldSince < StdinFrontEnd::kLongestEndHoldSeconds) return false;
  auto console = s.console.lock();
  if (!console) return false;
  const auto end = std::find_if(s.lines.begin(), s.lines.end(),
                                [&](const std::string& line) { return console->EndsTheRun(line); });
  if (end == s.lines.end()) return false;
  const auto dropped = std::distance(s.lines.begin(), end);
  Log::Info(fmt::format("[DebugConsole] The game has not settled in {:g} s: running '{}' now{}.",
                        StdinFrontEnd::kLongestEndHoldSeconds, *end,
                        dropped > 0 ? fmt::format(", dropping the {} command(s) before it", dropped) : ""));
  const std::string line = *end;
  s.lines.erase(s.lines.begin(), std::next(end));
  s.heldSince = -1;
  RunPipedLine(s, line);
  s.skipFrame = true;
  return true;
}

// One update pass of a gated run; true once nothing is left to do until the next line or the end.
bool StepGatedLines(StdinFrontEnd::State& s) {
  const bool quitDue = s.ended && s.quitAtEnd;
  if (s.stopped || (s.lines.empty() && !quitDue)) {
    s.pumping = false;
    return true;
  }
  static const std::string kNoLine;
  const std::string& next = s.lines.empty() ? kNoLine : s.lines.front();
  if (!s.ready(next)) return false;
  if (!s.lines.empty() && !s.announced) {
    s.announced = true;
    Log::Info("[DebugConsole] The game is ready: running the commands from standard input.");
  }
  if (s.skipFrame) {
    s.skipFrame = false;
    return false;
  }
  if (!s.settled(next)) {
    RunOverdueEnd(s);
    return false;
  }
  s.heldSince = -1;
  if (!s.lines.empty()) {
    const std::string line = std::move(s.lines.front());
    s.lines.pop_front();
    RunPipedLine(s, line);
    s.skipFrame = true;
    return false;
  }
  QuitAtEndOfInput(s, "[DebugConsole] End of standard input: the commands have run and the game has "
                      "settled; quitting.");
  s.pumping = false;
  return true;
}

// Runs what has been read: at once without gates, else from the update passes.
void PumpLines(const std::shared_ptr<StdinFrontEnd::State>& state) {
  auto& s = *state;
  if (s.stopped) return;
  auto* player = Player::Current();
  if (!s.ready || !s.settled || !player) {
    while (!s.lines.empty()) {
      const std::string line = std::move(s.lines.front());
      s.lines.pop_front();
      RunPipedLine(s, line);
    }
    if (s.ended && s.quitAtEnd)
      QuitAtEndOfInput(s, "[DebugConsole] End of standard input: the commands read have run; quitting.");
    return;
  }
  if (s.pumping) return;
  s.pumping = true;
  player->Schedule(PlayerLoopTiming::Update, [state] { return StepGatedLines(*state); });
}

}  // namespace

StdinFrontEnd::StdinFrontEnd(std::shared_ptr<DebugConsole> console, int fd, Writer write)
    : state_(std::make_shared<State>()), fd_(fd) {
  state_->console = console;
  console_ = std::move(console);
  state_->write = std::move(write);
  if (!state_->write) {
    state_->write = [](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    };
  }
}

StdinFrontEnd::~StdinFrontEnd() {
  Stop();
}

void StdinFrontEnd::SetQuitAtEndOfInput(bool quit) {
  quitAtEnd_ = quit;
  state_->quitAtEnd = quit;
}

void StdinFrontEnd::SetGates(Gate ready, Gate settled) {
  SetGates(ready ? LineGate([ready = std::move(ready)](const std::string&) { return ready(); }) : LineGate(),
           settled ? LineGate([settled = std::move(settled)](const std::string&) { return settled(); }) : LineGate());
}

void StdinFrontEnd::SetGates(LineGate ready, LineGate settled) {
  state_->ready = std::move(ready);
  state_->settled = std::move(settled);
}

void StdinFrontEnd::Start() {
  if (reader_.joinable()) return;
  stop_ = false;
  state_->stopped = false;
  int wake[2];
  if (::pipe2(wake, O_CLOEXEC) == 0) {
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
  }
  reader_ = std::thread([this] { ReadLoop(); });
}

void StdinFrontEnd::Stop() {
  stop_ = true;
  if (wakeWrite_ >= 0) {
    const char byte = 0;
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
  }
  if (reader_.joinable()) reader_.join();
  for (int* fd : {&wakeRead_, &wakeWrite_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  // Lines read but not run yet are dropped with the run.
  MainThread::RunOrPost([state = state_] { state->stopped = true; });
}

void StdinFrontEnd::Deliver(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find_first_not_of(" \t") == std::string::npos) return;
  MainThread::Post([state = state_, line = std::move(line)]() mutable {
    state->lines.push_back(std::move(line));
    PumpLines(state);
  });
}

void StdinFrontEnd::DeliverEnd() {
  // Posted after the last line, so it is seen once they all are.
  MainThread::Post([state = state_] {
    state->ended = true;
    PumpLines(state);
  });
}

void StdinFrontEnd::ReadLoop() {
  std::string pending;
  char buffer[4096];
  while (!stop_) {
    // Sleeps until input or Stop's wake-up; without the wake pipe, looks for a stop ten times a second.
    pollfd p[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    const int ready = ::poll(p, wakeRead_ >= 0 ? 2 : 1, wakeRead_ >= 0 ? -1 : 100);
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0 || stop_) continue;
    if (p[0].revents == 0) continue;
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      break;
    }
    if (n == 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t nl;
    while ((nl = pending.find('\n')) != std::string::npos) {
      Deliver(pending.substr(0, nl));
      pending.erase(0, nl + 1);
    }
  }
  if (!pending.empty() && !stop_) Deliver(std::move(pending));
  if (!stop_) {
    if (!quitAtEnd_) Log::Info("[DebugConsole] End of standard input; commands are no longer read.");
    DeliverEnd();
  }
  atEnd_ = true;
}

}  // namespace engine::console
