#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text values of the QA trace, kept on one line and short. The formatters answering a string exist in every
// build; the detail writers are switch-only (called through `QA_TRACE(...)`) and write only while the trace
// is enabled. Main thread only.
class QaTraceValues {
 public:
  static constexpr std::size_t MaxValueLength = 48;
  static constexpr std::size_t MaxLength = MaxValueLength;
  static constexpr int MaxPairs = 16;

  // "-" for an absent or empty text; otherwise blanks, line feeds and carriage returns become "_", double
  // quotes single ones, and the text is cut to 48 characters (whole UTF-8 sequences are kept). Other
  // control characters become "_" too, so a value never splits a line.
  static std::string Clean(std::optional<std::string_view> text);
  // The non-empty values joined by ",", blanks made "_"; "-" for none or when nothing remains. Not cut.
  static std::string List(const std::vector<std::string>* values);
  static std::string List(const std::vector<std::string>& values) { return List(&values); }

  // Switch-only detail writers.
  // A modal popup opened: remembered by its cleaned key until it closes, so the close line names it.
  static void ModalOpen(std::string_view key, std::string_view mode, std::string_view size, int queued);
  static void ModalClose(std::string_view result, int queued);
  // A district change begins (its origin remembered for the end line) and ends.
  static void DistrictBegin(int from, int to, bool unlock, bool skipAnimation);
  static void DistrictEnd(int to);
  // The waiting spinner opened or closed.
  static void Spinner(bool open, const std::vector<std::string>& labels, std::string_view reason);

  struct Testing {
    static void Reset();
  };

 private:
  static inline std::string sb_;
  static inline int districtFrom_ = -1;
  static inline std::optional<std::string> modalKey_;
};
