// The main of every test program. CTest starts one process for a whole suite, so the process itself
// stops a test that hangs and names a test that crashes:
// - each test gets DROMAK_TEST_TIMEOUT seconds (120 unless the environment says otherwise); past them the
//   process prints the test's name and aborts, and its CTest entry fails while the others run on;
// - with DROMAK_TEST_RESULTS naming a folder (and no --gtest_output of its own), the process writes its
//   results there as XML in a file of its own (the executable's name and the process id), which the test
//   command counts after the run (scripts/test-summary);
// - a fatal signal, or a sanitizer's report, prints the name of the test that was running before the
//   process dies, so that the failing entry's output says which of its tests it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define DROMAK_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define DROMAK_TEST_SANITIZED 1
#endif
#endif
#ifdef DROMAK_TEST_SANITIZED
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace test_main {

// The running test's full name, kept where a signal handler may read it without allocating.
char runningTest[1024] = "";
unsigned timeoutSeconds = 120;

void Write(const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    if (written <= 0) {
      return;
    }
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void WriteRunningTest(const char* before, const char* after) {
  if (runningTest[0] == '\0') {
    return;
  }
  Write(before);
  Write(runningTest);
  Write(after);
}

void OnTimeout(int /*signal*/) {
  char seconds[16];
  unsigned value = timeoutSeconds;
  int at = sizeof(seconds) - 1;
  seconds[at] = '\0';
  do {
    seconds[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && at > 0);
  WriteRunningTest("\n[ TIMEOUT  ] ", " ran past its ");
  Write(seconds + at);
  Write(" s and was stopped\n");
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGABRT: return "SIGABRT";
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "a fatal signal";
  }
}

void OnFatalSignal(int signal) {
  WriteRunningTest("\n[  CRASH   ] ", " stopped the process: ");
  Write(SignalName(signal));
  Write("\n");
  // The handler was installed to run once: the signal raised again ends the process as it would have.
  ::raise(signal);
}

#ifdef DROMAK_TEST_SANITIZED
void OnSanitizerDeath() {
  WriteRunningTest("\n[  CRASH   ] ", " stopped the process with the sanitizer report above\n");
}

// Each sanitizer runtime a shared build loads (GCC's UndefinedBehaviorSanitizer is a library apart from
// AddressSanitizer's) ends the process through its own death callbacks: the callback goes to each.
void SetSanitizerDeathCallbacks() {
  __sanitizer_set_death_callback(&OnSanitizerDeath);
  using SetCallback = void (*)(void (*)());
  if (void* handle = ::dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
    if (auto set = reinterpret_cast<SetCallback>(::dlsym(handle, "__sanitizer_set_death_callback"))) {
      set(&OnSanitizerDeath);
    }
    ::dlclose(handle);
  }
}
#endif

void Install(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  ::sigaction(signal, &action, nullptr);
}

class Watchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& info) override {
    const std::string name = std::string(info.test_suite_name()) + "." + info.name();
    std::strncpy(runningTest, name.c_str(), sizeof(runningTest) - 1);
    ::alarm(timeoutSeconds);
  }

  void OnTestEnd(const testing::TestInfo& /*info*/) override {
    ::alarm(0);
    runningTest[0] = '\0';
  }
};

}  // namespace test_main

int main(int argc, char** argv) {
  // Set before the flags are read, so a --gtest_output of the command line (or GTEST_OUTPUT) still wins.
  if (const char* folder = std::getenv("DROMAK_TEST_RESULTS"); folder && *folder &&
                                                                  testing::GTEST_FLAG(output).empty()) {
    std::string name = argc > 0 && argv[0] ? argv[0] : "tests";
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    GTEST_FLAG_SET(output, "xml:" + std::string(folder) + "/" + name + "-" + std::to_string(::getpid()) + ".xml");
  }
  testing::InitGoogleTest(&argc, argv);
  if (const char* seconds = std::getenv("DROMAK_TEST_TIMEOUT")) {
    const long value = std::strtol(seconds, nullptr, 10);
    if (value > 0) {
      test_main::timeoutSeconds = static_cast<unsigned>(value);
    }
  }
  test_main::Install(SIGALRM, &test_main::OnTimeout);
  // The sanitizers report memory faults themselves (and name the test through their death callback); a
  // build without them names the test on the fatal signal.
  test_main::Install(SIGABRT, &test_main::OnFatalSignal);
#ifdef DROMAK_TEST_SANITIZED
  test_main::SetSanitizerDeathCallbacks();
#else
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
    test_main::Install(signal, &test_main::OnFatalSignal);
  }
#endif
  testing::UnitTest::GetInstance()->listeners().Append(new test_main::Watchdog);
  return RUN_ALL_TESTS();
}
