#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/qa/QaTraceValues.h"

namespace qa_trace_values_tests {

TEST(QaTraceValuesTest, CleanKeepsAValueOnOneShortLine) {
  const struct {
    std::optional<std::string> text;
    std::string expected;
  } cases[] = {
      {std::nullopt, "-"},
      {"", "-"},
      {"Big_Case_1", "Big_Case_1"},
      {"two words\nand\r\"quotes\"", "two_words_and_'quotes'"},
      {std::string(60, 'a'), std::string(48, 'a')},
      // Cut by characters, not bytes: 50 two-byte letters keep 48 whole ones.
      {[] {
         std::string s;
         for (int i = 0; i < 50; ++i) s += "\xd0\xb6";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 48; ++i) s += "\xd0\xb6";
         return s;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(QaTraceValues::Clean(c.text), c.expected) << c.expected;
}

}  // namespace qa_trace_values_tests
