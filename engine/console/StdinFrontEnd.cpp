#include "engine/console/StdinFrontEnd.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine::console {

StdinFrontEnd::StdinFrontEnd(std::shared_ptr<DebugConsole> console, int fd, Writer write)
    : console_(std::move(console)), fd_(fd), write_(std::move(write)) {
  if (!write_) {
    write_ = [](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    };
  }
}

StdinFrontEnd::~StdinFrontEnd() {
  Stop();
}

void StdinFrontEnd::Start() {
  if (reader_.joinable()) return;
  stop_ = false;
  reader_ = std::thread([this] { ReadLoop(); });
}

void StdinFrontEnd::Stop() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
}

void StdinFrontEnd::Deliver(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find_first_not_of(" \t") == std::string::npos) return;
  // The posted call may outlive this front end: it holds the writer by value and the console weakly.
  MainThread::Post([weak = std::weak_ptr<DebugConsole>(console_), write = write_, line = std::move(line)] {
    auto console = weak.lock();
    if (!console) return;
    for (const auto& answer : console->Execute(line).lines) write(answer);
  });
}

void StdinFrontEnd::ReadLoop() {
  std::string pending;
  char buffer[4096];
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, 100);
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0) continue;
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
  if (!stop_ && quitAtEnd_) {
    // Posted after the last command, so it runs once they all have.
    MainThread::Post([] {
      Log::Info("[DebugConsole] End of standard input: the commands read have run; quitting.");
      Application::Quit();
    });
  } else if (!stop_) {
    Log::Info("[DebugConsole] End of standard input; commands are no longer read.");
  }
  atEnd_ = true;
}

}  // namespace engine::console
