/*
 * Runs the game twice on one scratch folder, so the purchases the second run reports must come
 * from what the first left on disk. Each run takes its commands as one piped string and is judged
 * by its exit code and by substrings of its output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRuns.h"

namespace purchase_commands_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using executable_runs::PipeInto;

class PurchaseCommandsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  PurchaseCommandsExecutable() : ScratchFolderTest("dromak_e2e_purchases_") {}
};

// A test purchase is added, counted, listed and cleared, and the ad commands answer; the history is in the
// purchase save the next run reads.
TEST_F(PurchaseCommandsExecutable, TheHistoryCommandsEditAndPrintThePurchaseSave) {
  const auto first = PipeInto(folder,
                              "purchase_add_test bucks_50\\npurchase_add_test bucks_50\\npurchase_count bucks_50\\n"
                              "purchase_stats\\nad_disable\\nad_enable\\nads_show_debugger\\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("Добавлена тестовая покупка: bucks_50 в "));
  EXPECT_THAT(first.output, HasSubstr("=== ПОКУПКИ: bucks_50 ==="));
  // Buying the same id twice must not collapse into one entry: two adds give 2 here and again in
  // the per-product statistics.
  EXPECT_THAT(first.output, HasSubstr("Всего покупок: 2"));
  EXPECT_THAT(first.output, HasSubstr("  bucks_50: 2 покупок"));
  EXPECT_TRUE(fs::exists(folder + "/PlayerData/PurchasesModel.save"));

  // Order matters: printing before the clear shows the 2 loaded purchases, and counting after it
  // must find none.
  const auto second = PipeInto(folder, "print_purchases\\npurchase_clear\\npurchase_count bucks_50\\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("=== ВСЕГО IAP ПОКУПОК: 2 ==="));
  EXPECT_THAT(second.output, HasSubstr("Очищено покупок: 2"));
  EXPECT_THAT(second.output, HasSubstr("Покупок с productID 'bucks_50' не найдено"));
}

}  // namespace purchase_commands_executable_tests
