/*
 * Checks the VezaUtils helpers for lenient date parsing, typed reads from JSON objects, rectangle
 * building and texture resizing. Many tests hold a LogCapture, because whether a call warns or
 * stays quiet is part of what they pin. The date tests replace the global time source with a
 * virtual clock, so the local offset does not depend on the machine. The JSON tests share one
 * sample object that mixes convertible values with blank ones.
 */
#include "core/VezaUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ESide.h"
#include "engine/DateTime.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"

namespace veza_utils_test {

// The sample JSON gives only the amount, so the default of Currency shows what happens to a member
// that the JSON leaves out.
struct Reward {
  int Amount = 0;
  std::string Currency = "RUB";
  DROMAK_RECORD(Reward, Amount, Currency)
};

}  // namespace veza_utils_test

namespace veza_utils_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Json;
using engine::LogCapture;
using engine::LogType;

// The time source is global state: SetUp installs the virtual clock with a local offset of three
// hours, and TearDown must put the real one back or later tests would keep running on it.
class VezaUtilsDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_->SetLocalOffset(engine::TimeSpan(3, 0, 0));
    engine::TimeSource::Set(clock_);
  }
  void TearDown() override { engine::TimeSource::ResetToReal(); }

  std::shared_ptr<engine::VirtualTimeSource> clock_ = std::make_shared<engine::VirtualTimeSource>();
};

TEST_F(VezaUtilsDateTest, TryParseDateTimeReadsInvariantTextsQuietlyAndFallsBackToCultures) {
  {
    LogCapture log;
    DateTime date;
    ASSERT_TRUE(VezaUtils::TryParseDateTime("2024-05-01T10:00:00Z", date));
    EXPECT_EQ(date, DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(log.Size(), 0u) << log.Dump();
  }
  {
    // Day first: read by a culture of the table as local time (UTC+3), converted to UTC by default.
    LogCapture log;
    DateTime date;
    // 26 cannot be a month, so the month-first invariant reading fails and the cultures get their
    // turn. Midnight at UTC+3 is 21:00 of the previous day in UTC.
    ASSERT_TRUE(VezaUtils::TryParseDateTime("26.12.2026", date));
    EXPECT_EQ(date, DateTime(2026, 12, 25, 21, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(log.Contains(LogType::Warning, "DateTime: 26.12.2026 format is culture specific!"))
        << log.Dump();
    // Passing false skips the conversion to UTC, so the date stays at midnight on the 26th.
    ASSERT_TRUE(VezaUtils::TryParseDateTime("26.12.2026", date, false));
    EXPECT_EQ(date, DateTime(2026, 12, 26, 0, 0, 0, 0, DateTimeKind::Unspecified));
  }
  {
    LogCapture log;
    // Starts from a real date to show that a failed parse overwrites the output with MinValue
    // instead of leaving the old value.
    DateTime date = DateTime(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_FALSE(VezaUtils::TryParseDateTime("not a date", date));
    EXPECT_EQ(date, DateTime::MinValue());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DateTime: not a date format is culture specific!"});
  }
}

// The keys from count to reward hold values that convert to some tested type, while the last four
// hold forms of nothing: an empty string, null, an empty array and an empty object. The name Bob
// also serves as a value that is neither a number nor a side.
const char* const kSample = R"({
  "count": 5,
  "ratio": 2.5,
  "odd": 3.5,
  "digits": "7",
  "name": "Bob",
  "flag": "TRUE",
  "side": "right",
  "reward": {"amount": 3},
  "empty": "",
  "nothing": null,
  "none": [],
  "bare": {}
})";

TEST(VezaUtilsJsonTest, ReadJTokenConvertsAsTheObjectModelDoes) {
  const Json object = engine::json::Parse(kSample);
  LogCapture log;

  EXPECT_EQ(VezaUtils::ReadJToken<int>(object, "count"), 5);
  // Both halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Plain truncation would
  // give 3 for the second, and rounding up would give 3 for the first.
  EXPECT_EQ(VezaUtils::ReadJToken<int>(object, "ratio"), 2) << "halves to even";
  EXPECT_EQ(VezaUtils::ReadJToken<int>(object, "odd"), 4);
  EXPECT_EQ(VezaUtils::ReadJToken<int>(object, "digits"), 7);
  EXPECT_EQ(VezaUtils::ReadJToken<float>(object, "ratio"), 2.5f);
  EXPECT_EQ(VezaUtils::ReadJToken<std::string>(object, "count"), "5");
  EXPECT_EQ(VezaUtils::ReadJToken<std::string>(object, "name"), "Bob");
  EXPECT_TRUE(VezaUtils::ReadJToken<bool>(object, "flag"));
  EXPECT_EQ(VezaUtils::ReadJToken<ESide>(object, "side"), ESide::Right) << "enum names ignoring case";
  EXPECT_EQ(VezaUtils::ReadJToken<Json>(object, "count"), Json(5));

  const auto reward = VezaUtils::ReadJToken<veza_utils_test::Reward>(object, "reward");
  EXPECT_EQ(reward.Amount, 3) << "member names ignoring case";
  EXPECT_EQ(reward.Currency, "RUB") << "missing members keep their defaults";

  EXPECT_EQ(log.Size(), 0u) << log.Dump();
}

TEST(VezaUtilsJsonTest, ReadJTokenWarnsWithTheWholeObjectAndGivesTheDefault) {
  const Json object = engine::json::Parse(kSample);
  // An absent key and the four blank values are treated alike: the caller's default comes back
  // with one warning. The int read of the empty string therefore does not count as a failed
  // conversion.
  for (const char* key : {"missing", "empty", "nothing", "none", "bare"}) {
    SCOPED_TRACE(key);
    LogCapture log;
    EXPECT_EQ(VezaUtils::ReadJToken<int>(object, key, 42), 42);
    EXPECT_EQ(log.Lines(LogType::Warning),
              std::vector<std::string>{"Couldn't get value for '" + std::string(key) + "' in " +
                                       engine::json::WriteIndented(object) + "!"});
  }

  LogCapture log;
  // With no default given, the result is the empty value of the requested type, here an empty
  // string.
  EXPECT_EQ(VezaUtils::ReadJToken<std::string>(engine::json::Parse(R"({"a":1})"), "b"), "");
  EXPECT_EQ(log.Lines(LogType::Warning),
            std::vector<std::string>{"Couldn't get value for 'b' in {\n  \"a\": 1\n}!"});
}

TEST(VezaUtilsJsonTest, ReadJTokenPassesConversionFailuresOn) {
  const Json object = engine::json::Parse(kSample);
  // Bob is present and not blank, so neither the default nor the warning applies, and the
  // conversion error reaches the caller.
  EXPECT_THROW(VezaUtils::ReadJToken<int>(object, "name"), engine::JsonSerializationError);
  EXPECT_THROW(VezaUtils::ReadJToken<ESide>(object, "name"), engine::JsonSerializationError);
  int value = 0;
  // The Try form reports only missing or blank values through its result; a value of the wrong
  // kind still throws, so callers must be ready for that.
  EXPECT_THROW(VezaUtils::TryReadJToken(object, "name", value), engine::JsonSerializationError);
}

TEST(VezaUtilsJsonTest, TryReadJTokenAnswersWhetherItReadAndStaysQuiet) {
  const Json object = engine::json::Parse(kSample);
  LogCapture log;

  int value = 0;
  EXPECT_TRUE(VezaUtils::TryReadJToken(object, "count", value, 9));
  EXPECT_EQ(value, 5);
  // The output is written on failure too: 5 is replaced by the default 9, and the next call, which
  // passes no default, resets it to 0.
  EXPECT_FALSE(VezaUtils::TryReadJToken(object, "missing", value, 9));
  EXPECT_EQ(value, 9);
  EXPECT_FALSE(VezaUtils::TryReadJToken(object, "nothing", value));
  EXPECT_EQ(value, 0);

  EXPECT_EQ(log.Size(), 0u) << log.Dump();
}

TEST(VezaUtilsTest, CornersToRectSpansFromTheFirstToTheThirdCorner) {
  // The corners run from bottom left over top left and top right to bottom right. The first gives
  // the position and the third minus the first gives the size: 60 + 40 = 100 wide and 45 + 5 = 50
  // high.
  const std::array<engine::Vector3, 4> corners{engine::Vector3(-40, -5, 0), engine::Vector3(-40, 45, 0),
                                               engine::Vector3(60, 45, 0), engine::Vector3(60, -5, 0)};
  EXPECT_EQ(VezaUtils::CornersToRect(corners), engine::Rect(-40, -5, 100, 50));
}

class VezaUtilsResizeTest : public ::testing::Test {
 protected:
  // Red on the left, blue on the right, one pixel each.
  void SetUp() override {
    source_->SetPixel(0, 0, engine::Color::red());
    source_->SetPixel(1, 0, engine::Color::blue());
    source_->Apply();
    // Point filtering keeps the sampled colours pure; blending at the border would produce colours
    // that Row prints as a question mark. Repeat is needed by the cases that sample past the right
    // edge.
    source_->filterMode = engine::FilterMode::Point;
    source_->wrapMode = engine::TextureWrapMode::Repeat;
  }

  // Turns one pixel row into letters, so a failed comparison shows the picture as text.
  static std::string Row(const engine::Texture& texture, int y) {
    std::string row;
    for (int x = 0; x < texture.width(); ++x) {
      const engine::Color c = texture.GetPixel(x, y);
      row += c == engine::Color::red() ? 'R' : (c == engine::Color::blue() ? 'B' : '?');
    }
    return row;
  }

  std::shared_ptr<engine::Texture2D> source_ = engine::Texture2D::Create(2, 1);
};

TEST_F(VezaUtilsResizeTest, DrawsTheSourceScaledAndOffsetIntoANewTexture) {
  struct Case {
    engine::Vector2 scale;
    engine::Vector2 offset;
    const char* row;
  };
  // The four pixel centres lie at 0.125, 0.375, 0.625 and 0.875; each is multiplied by the scale
  // and then the offset is added. Below 0.5 the source is red, above it blue. With scale 2 they
  // become 0.25, 0.75, 1.25 and 1.75, which wrap to red, blue, red, blue.
  const Case cases[] = {
      {{1, 1}, {0, 0}, "RRBB"},
      {{0.5f, 1}, {0, 0}, "RRRR"},
      {{0.5f, 1}, {0.5f, 0}, "BBBB"},
      // Half the texture over: the source repeats.
      {{1, 1}, {0.5f, 0}, "BBRR"},
      {{2, 1}, {0, 0}, "RBRB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto resized = VezaUtils::Resize(*source_, 4, 2, c.scale, c.offset);
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized->width(), 4);
    EXPECT_EQ(resized->height(), 2);
    EXPECT_EQ(Row(*resized, 0), c.row);
    // The source is one pixel high, so both rows of the result must look the same.
    EXPECT_EQ(Row(*resized, 1), c.row);
  }
  EXPECT_EQ(Row(*source_, 0), "RB") << "the source is left alone";
}

}  // namespace veza_utils_tests
