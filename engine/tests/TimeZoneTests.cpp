#include "engine/time/TimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Exception.h"
#include "tests/support/CodecTestSupport.h"

namespace {

using engine::TimeZoneRules;

std::string BigEndian32(std::int64_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
          static_cast<char>(u)};
}

// A version 1 zoneinfo file with the counts its header claims and `body` after the header.
std::string Zoneinfo(std::int64_t timeCount, std::int64_t typeCount, std::int64_t charCount,
                     const std::string& body) {
  std::string file = "TZif";
  file += std::string(16, '\0');  // version 1 and the reserved bytes
  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
  const std::int64_t counts[] = {0, 0, 0, timeCount, typeCount, charCount};
  for (std::int64_t count : counts) file += BigEndian32(count);
  return file + body;
}

// Points $TZDIR at a fresh folder for the test's lifetime.
class ZoneinfoFolder {
 public:
  ZoneinfoFolder() {
    if (const char* old = std::getenv("TZDIR")) previous_ = old;
    std::filesystem::create_directory(folder_.File("Test"));
    ::setenv("TZDIR", folder_.Path().c_str(), 1);
  }
  ~ZoneinfoFolder() {
    if (previous_)
      ::setenv("TZDIR", previous_->c_str(), 1);
    else
      ::unsetenv("TZDIR");
  }
  void Write(const std::string& name, const std::string& bytes) {
    codec_test::WriteRaw(folder_.File(name), bytes);
  }

 private:
  codec_test::TempFolder folder_;
  std::optional<std::string> previous_;
};

constexpr std::int64_t kTicksPerSecond = 10'000'000;

std::int64_t UnixTicks(std::int64_t seconds) {
  return engine::DateTime::UnixEpochTicks + seconds * kTicksPerSecond;
}

}  // namespace

TEST(TimeZoneTest, ZoneinfoFileIsReadAndADamagedOneRefused) {
  ZoneinfoFolder tzdir;
  // One transition at the Unix epoch from +01:00 (type 0) to +02:00 (type 1).
  const std::string body = BigEndian32(0) + std::string(1, '\1') + BigEndian32(3600) +
                           std::string("\0\0", 2) + BigEndian32(7200) + std::string("\0\2", 2) +
                           std::string("A\0B\0", 4);
  tzdir.Write("Test/Good", Zoneinfo(1, 2, 4, body));
  const auto good = TimeZoneRules::FromName("Test/Good");
  EXPECT_EQ(good->OffsetTicks(UnixTicks(-100)), 3600 * kTicksPerSecond);
  EXPECT_EQ(good->OffsetTicks(UnixTicks(100)), 7200 * kTicksPerSecond);

  // Counts a damaged file claims must not size what is read: each of these is refused as a name.
  const struct {
    const char* name;
    std::int64_t timeCount, typeCount;
  } damaged[] = {
      {"Test/HugeCount", 0x7FFFFFFF, 2},
      {"Test/NegativeCount", 1, -1},
      {"Test/Truncated", 40, 2},
  };
  for (const auto& d : damaged) {
    tzdir.Write(d.name, Zoneinfo(d.timeCount, d.typeCount, 4, body));
    EXPECT_THROW(TimeZoneRules::FromName(d.name), engine::ArgumentError) << d.name;
  }
}
