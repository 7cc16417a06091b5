#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/console/DebugConsole.h"

namespace engine::console {

// The headless front end: a reader thread takes lines from a file descriptor (standard input by default)
// and hands each to the main thread, where the console runs it; answers go to `write` (standard output by
// default). End of input stops the reading; the game goes on, or quits once the commands read before the
// end have run when asked to (a script piped in, with nothing else to stop the run).
//
// With gates set, the main thread holds the lines back: none runs before `ready` answers true (one log
// line says when the commands start to run), each waits until `settled` answers true, so that a command
// sees the effects of the one before it played out, and the quit at the end of input waits for `settled`
// too. Line gates are told the line waiting to run (empty for the quit at the end of input), so that some
// commands can run where others must wait. Without gates every line runs in the frame after it was read.
//
// A line whose command ends the run (DebugConsole::EndsTheRun: the quit) is never held for good: once the
// game is ready and the lines have waited kLongestEndHoldSeconds for the game to settle, it runs, and the
// lines still waiting before it are dropped, said in one log line. A game that never settles (a load that
// never ends, a screen that waits without a tap that could answer it) so never keeps a script running.
class StdinFrontEnd {
 public:
  using Writer = std::function<void(const std::string&)>;
  using Gate = std::function<bool()>;
  using LineGate = std::function<bool(const std::string& next)>;
  // Unscaled seconds.
  static constexpr double kLongestEndHoldSeconds = 10;

  explicit StdinFrontEnd(std::shared_ptr<DebugConsole> console, int fd = 0, Writer write = {});
  ~StdinFrontEnd();
  StdinFrontEnd(const StdinFrontEnd&) = delete;
  StdinFrontEnd& operator=(const StdinFrontEnd&) = delete;

  // Before Start.
  void SetQuitAtEndOfInput(bool quit);
  void SetGates(Gate ready, Gate settled);
  void SetGates(LineGate ready, LineGate settled);
  void Start();
  // Wakes the reader and joins it (it sleeps until input or a stop arrives).
  void Stop();
  bool AtEndOfInput() const { return atEnd_.load(); }

  struct State;

 private:
  void ReadLoop();
  void Deliver(std::string line);
  void DeliverEnd();

  std::shared_ptr<DebugConsole> console_;
  std::shared_ptr<State> state_;
  int fd_;
  // The reader's copy of the choice (the main thread's is in the state).
  bool quitAtEnd_ = false;
  std::thread reader_;
  // A pipe the reader waits on beside the input, written once by Stop to wake it.
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<bool> atEnd_{false};
};

}  // namespace engine::console
