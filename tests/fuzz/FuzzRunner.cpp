// Replays a target's seeds, then a fixed-seed round of mutated inputs through it, without a fuzzing engine:
// the g++ build of the fuzz targets, run by CTest. A case that crashes, trips a sanitizer or outlives its
// time limit ends the process with a failure; its input is written to fuzz-failure-<target>.bin first.
//
//   fuzz_<target> [--cases N] [--seed S] [--timeout SECONDS] [--replay FILE...]

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The case being run, for the failure report. Written before each case; read only by the handlers.
std::string g_input;
long g_case = -1;
const char* g_target = "target";
char g_failurePath[256];

// Async-signal-safe: only write(2) and open(2).
void WriteFailure() {
  const int fd = ::open(g_failurePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    std::size_t done = 0;
    while (done < g_input.size()) {
      const auto n = ::write(fd, g_input.data() + done, g_input.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  char line[400];
  const int n = std::snprintf(line, sizeof line, "\n[fuzz] %s: case %ld failed; its input is in %s\n", g_target,
                              g_case, g_failurePath);
  if (n > 0) (void)!::write(2, line, static_cast<std::size_t>(n));
}

void OnFatalSignal(int signal) {
  if (signal == SIGALRM) {
    const char text[] = "\n[fuzz] the case outlived its time limit (a hang)\n";
    (void)!::write(2, text, sizeof text - 1);
  }
  WriteFailure();
  ::signal(signal, SIG_DFL);
  ::raise(signal == SIGALRM ? SIGABRT : signal);
}

void InstallHandlers() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers report and exit on their own; this adds the input.
  __sanitizer_set_death_callback(&WriteFailure);
#else
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, &OnFatalSignal);
  // Without the address sanitizer, which reserves far more address space than it uses, memory is capped
  // so that a loader allocating without bound fails here instead of exhausting the machine.
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 4ull << 30;
  ::setrlimit(RLIMIT_AS, &limit);
#endif
  ::signal(SIGALRM, &OnFatalSignal);
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, const std::vector<std::string>& seeds) : rng_(seed), seeds_(seeds) {}

  std::string Next() {
    std::string input = seeds_.empty() ? std::string() : seeds_[Below(seeds_.size())];
    const int steps = 1 + static_cast<int>(Below(4));
    for (int i = 0; i < steps; ++i) Mutate(input);
    return input;
  }

 private:
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }
  std::size_t Position(const std::string& s) { return Below(s.size() + 1); }

  void Mutate(std::string& s) {
    static const std::vector<std::string> kTokens = {
        "{",    "}",     "[",     "]",     ",",     ":",       "\"",       "\\",        "\\u0000", "\\ud800",
        "null", "true",  "false", "0",     "-0",    "1e309",   "-1e309",   "NaN",       "Infinity", "\"$type\":",
        "\xff", "\xc3(", "\xed\xa0\x80",   "\x00",  "/*",      "//",       "\"\":",     "1.5",     "\r\n"};
    static const std::vector<std::string> kNumbers = {
        "2147483648", "-2147483649", "9223372036854775808", "-9223372036854775809", "18446744073709551616",
        "1e999999", "-1e-999999", "0.000000000000000000000000000000000000000000001",
        std::string(400, '9'), "79228162514264337593543950336", "1" + std::string(20, '0') + ".5"};
    switch (Below(11)) {
      case 0:  // flip bits
        if (!s.empty()) {
          for (int i = 0, n = 1 + static_cast<int>(Below(4)); i < n; ++i)
            s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
        }
        break;
      case 1:  // one byte set
        if (!s.empty()) s[Below(s.size())] = static_cast<char>(rng_());
        break;
      case 2: {  // random bytes in
        std::string bytes(1 + Below(16), '\0');
        for (auto& c : bytes) c = static_cast<char>(rng_());
        s.insert(Position(s), bytes);
        break;
      }
      case 3:  // a token in
        s.insert(Position(s), kTokens[Below(kTokens.size())]);
        break;
      case 4:  // a range out
        if (!s.empty()) {
          const std::size_t at = Below(s.size());
          s.erase(at, 1 + Below(std::min<std::size_t>(s.size() - at, 64)));
        }
        break;
      case 5:  // truncation
        s.resize(Below(s.size() + 1));
        break;
      case 6:  // a range copied elsewhere
        if (!s.empty()) {
          const std::size_t at = Below(s.size());
          const std::string chunk = s.substr(at, 1 + Below(std::min<std::size_t>(s.size() - at, 256)));
          s.insert(Position(s), chunk);
        }
        break;
      case 7:  // splice with another seed
        if (!seeds_.empty()) {
          const std::string& other = seeds_[Below(seeds_.size())];
          s = s.substr(0, Position(s)) + other.substr(Below(other.size() + 1));
        }
        break;
      case 8: {  // deep nesting, closed or not
        static const std::vector<std::string> kOpen = {"[", "{\"a\":", "{\"$type\":\"x\",\"v\":"};
        const std::string& open = kOpen[Below(kOpen.size())];
        // A hundred thousand levels now and then (such a case is slow to read under the sanitizers).
        const std::size_t depth = Below(200) == 0 ? 100'000 : 1 + Below(2'000);
        std::string nest;
        nest.reserve(depth * open.size() * 2);
        for (std::size_t i = 0; i < depth; ++i) nest += open;
        if (Below(2) == 0) {
          nest += "1";
          for (std::size_t i = 0; i < depth; ++i) nest += open[0] == '[' ? "]" : "}";
        }
        s.insert(Position(s), nest);
        break;
      }
      case 9: {  // a number replaced by a huge one
        const std::string& number = kNumbers[Below(kNumbers.size())];
        const std::size_t digit = s.find_first_of("0123456789", Position(s));
        if (digit == std::string::npos) {
          s.insert(Position(s), number);
        } else {
          const std::size_t end = s.find_first_not_of("0123456789.eE+-", digit);
          s.replace(digit, (end == std::string::npos ? s.size() : end) - digit, number);
        }
        break;
      }
      default:  // a long run of one byte
        s.insert(Position(s), std::string(1 + Below(70'000), static_cast<char>(rng_())));
        break;
    }
  }

  std::mt19937_64 rng_;
  const std::vector<std::string>& seeds_;
};

bool Run(const std::string& input, long index, unsigned timeoutSeconds) {
  g_input = input;
  g_case = index;
  ::alarm(timeoutSeconds);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(g_input.data()), g_input.size());
  ::alarm(0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long cases = 2000;
  std::uint64_t seed = 1;
  unsigned timeout = 60;
  std::vector<std::string> replay;
  const std::string program = argv[0];
  g_target = argv[0];
  if (const char* slash = std::strrchr(argv[0], '/')) g_target = slash + 1;
  std::snprintf(g_failurePath, sizeof g_failurePath, "fuzz-failure-%s.bin", g_target);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--cases" && i + 1 < argc) {
      cases = std::atol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--timeout" && i + 1 < argc) {
      timeout = static_cast<unsigned>(std::atoi(argv[++i]));
    } else if (arg == "--replay") {
      while (i + 1 < argc) replay.push_back(ReadFile(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--cases N] [--seed S] [--timeout SECONDS] [--replay FILE...]\n",
                   program.c_str());
      return 2;
    }
  }
  InstallHandlers();
  fuzz::SetUpOnce();
  if (!replay.empty()) {
    for (std::size_t i = 0; i < replay.size(); ++i) Run(replay[i], static_cast<long>(i), timeout);
    std::printf("[fuzz] %s: %zu inputs replayed, no finding\n", g_target, replay.size());
    return 0;
  }
  const std::vector<std::string> seeds = fuzz::Seeds();
  long index = 0;
  for (const auto& s : seeds) Run(s, index++, timeout);
  Mutator mutator(seed, seeds);
  for (long i = 0; i < cases; ++i) Run(mutator.Next(), index++, timeout);
  std::printf("[fuzz] %s: %zu seeds and %ld mutated cases (seed %llu), no finding\n", g_target, seeds.size(),
              cases, static_cast<unsigned long long>(seed));
  return 0;
}
