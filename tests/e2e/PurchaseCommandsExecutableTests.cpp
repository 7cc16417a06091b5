#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace purchase_commands_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Run {
  int exitCode = -1;
  std::string output;
};

// The headless game with `input` piped in; capped at a minute so that a run that never ends fails.
Run PipeInto(const std::string& dataDir, const std::string& input) {
  Run run;
  const std::string command = "printf '" + input + "' | timeout 60 " + DROMAK_EXECUTABLE +
                              " --headless --data-dir " + dataDir + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class PurchaseCommandsExecutable : public ::testing::Test {
 protected:
  PurchaseCommandsExecutable() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = (fs::temp_directory_path() /
              (std::string("dromak_e2e_purchases_") + info->name() + "_" + std::to_string(::getpid())))
                 .string();
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~PurchaseCommandsExecutable() override { fs::remove_all(folder); }

  std::string folder;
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
  EXPECT_THAT(first.output, HasSubstr("Всего покупок: 2"));
  EXPECT_THAT(first.output, HasSubstr("  bucks_50: 2 покупок"));
  EXPECT_TRUE(fs::exists(folder + "/PlayerData/PurchasesModel.save"));

  const auto second = PipeInto(folder, "print_purchases\\npurchase_clear\\npurchase_count bucks_50\\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("=== ВСЕГО IAP ПОКУПОК: 2 ==="));
  EXPECT_THAT(second.output, HasSubstr("Очищено покупок: 2"));
  EXPECT_THAT(second.output, HasSubstr("Покупок с productID 'bucks_50' не найдено"));
}

}  // namespace purchase_commands_executable_tests
