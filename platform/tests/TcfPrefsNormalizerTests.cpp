/*
 * Runs TcfPrefsNormalizer against a fake preference store and compares the stored value, the
 * number of commits and the log text. A table of stored types covers the conversions, and a second
 * test covers a failing commit and a null store.
 */
#include "platform/TcfPrefsNormalizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/LogCapture.h"
#include "sdk/analytics/PlatformSharedPrefs.h"

namespace tcf_prefs_normalizer_tests {

using sdk::analytics::FakePlatformSharedPrefs;
using sdk::analytics::PrefValue;

TEST(TcfPrefsNormalizerTest, TheGdprFlagIsRewrittenAsTheIntegerTheAdSdksRead) {
  // A row with no written value expects the stored one to stay as it was; if it has no warning
  // either, the log must stay empty. Text may have spaces around it, and a nonzero number becomes
  // 1: "2" and "-3" both end as 1, while "yes" is kept and warned about.
  struct Case {
    const char* name;
    std::optional<PrefValue> stored;
    std::optional<std::int32_t> written;
    const char* warning;
  } cases[] = {
      {"missing", std::nullopt, std::nullopt, nullptr},
      {"integer", PrefValue{std::int32_t{1}}, std::nullopt, nullptr},
      {"boolean true", PrefValue{true}, 1, nullptr},
      {"boolean false", PrefValue{false}, 0, nullptr},
      {"TRUE", PrefValue{std::string("TRUE")}, 1, nullptr},
      {"false", PrefValue{std::string("false")}, 0, nullptr},
      {"0", PrefValue{std::string("0")}, 0, nullptr},
      {"2", PrefValue{std::string("2")}, 1, nullptr},
      {" 1 ", PrefValue{std::string(" 1 ")}, 1, nullptr},
      {"-3", PrefValue{std::string("-3")}, 1, nullptr},
      {"yes", PrefValue{std::string("yes")}, std::nullopt,
       "[TcfPrefsNormalizer]: Unsupported IABTCF_gdprApplies type 'java.lang.String', leaving value unchanged."},
      {"long 5", PrefValue{std::int64_t{5}}, 1, nullptr},
      {"short 0", PrefValue{std::int16_t{0}}, 0, nullptr},
      {"byte 1", PrefValue{std::int8_t{1}}, 1, nullptr},
      {"float", PrefValue{1.0f}, std::nullopt,
       "[TcfPrefsNormalizer]: Unsupported IABTCF_gdprApplies type 'java.lang.Float', leaving value unchanged."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    FakePlatformSharedPrefs prefs;
    prefs.values["other"] = PrefValue{true};
    if (c.stored) prefs.values[TcfPrefsNormalizer::GdprAppliesKey] = *c.stored;
    TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(&prefs);
    // A rewrite costs exactly one commit. The "integer" row expects none, because an int32 already
    // has the wanted type.
    EXPECT_EQ(prefs.commits, c.written ? 1 : 0);
    if (c.written) {
      EXPECT_EQ(sdk::analytics::ReadGdprApplies(prefs), *c.written);
      EXPECT_TRUE(log.Contains(engine::LogType::Log, "[TcfPrefsNormalizer]: Normalized IABTCF_gdprApplies from " +
                                                         c.stored->ClassName() + " to int " +
                                                         std::to_string(*c.written) + "."))
          << log.Dump();
      // Called again: the integer is left as it is.
      TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(&prefs);
      // The counter is not reset between the two calls, so a total of 1 means the second call
      // committed nothing.
      EXPECT_EQ(prefs.commits, 1);
    } else if (c.stored) {
      EXPECT_EQ(prefs.values[TcfPrefsNormalizer::GdprAppliesKey], *c.stored);
    }
    EXPECT_EQ(log.Contains(engine::LogType::Warning, c.warning ? c.warning : ""), c.warning != nullptr) << log.Dump();
    if (!c.warning && !c.written) {
      EXPECT_EQ(log.Size(), 0u) << "nothing written, nothing logged";
    }
    // The unrelated key must survive, whatever happened to the GDPR flag.
    EXPECT_EQ(prefs.values["other"], PrefValue{true});
  }
}

TEST(TcfPrefsNormalizerTest, AFailedWriteKeepsTheOldValueWithAWarning) {
  engine::LogCapture log;
  FakePlatformSharedPrefs prefs;
  prefs.values[TcfPrefsNormalizer::GdprAppliesKey] = PrefValue{true};
  // With the commit failing, the old boolean must still be readable, not the integer 1.
  prefs.commitFails = true;
  TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(&prefs);
  EXPECT_EQ(prefs.values[TcfPrefsNormalizer::GdprAppliesKey], PrefValue{true});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[TcfPrefsNormalizer]: Failed to commit normalized IABTCF_gdprApplies value."));
  // Null must be accepted; the test passes here by returning normally.
  TcfPrefsNormalizer::NormalizeBeforeAdsSdkInit(nullptr);
}

}  // namespace tcf_prefs_normalizer_tests
