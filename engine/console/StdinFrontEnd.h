#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/console/DebugConsole.h"

namespace engine::console {

// The headless front end: a reader thread takes lines from a file descriptor (standard input by default)
// and posts each to the main thread, where the console runs it; answers go to `write` (standard output by
// default). End of input stops the reading; the game goes on, or quits once the commands read before the
// end have run when asked to (a script piped in, with nothing else to stop the run).
class StdinFrontEnd {
 public:
  using Writer = std::function<void(const std::string&)>;

  explicit StdinFrontEnd(std::shared_ptr<DebugConsole> console, int fd = 0, Writer write = {});
  ~StdinFrontEnd();
  StdinFrontEnd(const StdinFrontEnd&) = delete;
  StdinFrontEnd& operator=(const StdinFrontEnd&) = delete;

  // Before Start.
  void SetQuitAtEndOfInput(bool quit) { quitAtEnd_ = quit; }
  void Start();
  // Joins the reader (it checks for a stop a few times a second).
  void Stop();
  bool AtEndOfInput() const { return atEnd_.load(); }

 private:
  void ReadLoop();
  void Deliver(std::string line);

  std::shared_ptr<DebugConsole> console_;
  int fd_;
  Writer write_;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> atEnd_{false};
  bool quitAtEnd_ = false;
};

}  // namespace engine::console
