#pragma once

#include <string>
#include <string_view>

// A place that a place provider cannot find now. Asked outside a wait, each miss is an error line. While a
// tutorial step waits for its place to appear and looks for it again and again, the misses of each look are
// held back instead: the wait says once that it waits (with the first miss) and once if it gives up, rather
// than a line at every look. Main thread only.
namespace place_lookup_misses {

// Logs `text` as an error, or keeps it in the innermost held scope.
void Report(std::string_view text);

// While one lives, the misses reported are kept, not logged.
class Held {
 public:
  Held();
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

  // The first miss reported in this scope; empty when none was.
  const std::string& First() const { return first_; }

 private:
  friend void Report(std::string_view text);
  Held* outer_;
  std::string first_;
};

}  // namespace place_lookup_misses
