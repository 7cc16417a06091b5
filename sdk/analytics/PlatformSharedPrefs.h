#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace sdk::analytics {

enum class PrefType { Boolean, Integer, Long, Short, Byte, Float, String };
const char* PrefTypeName(PrefType type);
std::optional<PrefType> ParsePrefType(std::string_view name);

// One value of the platform's shared preferences with the type it was stored as.
struct PrefValue {
  std::variant<bool, std::int32_t, std::int64_t, std::int16_t, std::int8_t, float, std::string> Value;

  PrefType Type() const { return static_cast<PrefType>(Value.index()); }
  // "java.lang.Integer" and the like: the platform reports each value with its class.
  std::string ClassName() const;
  bool operator==(const PrefValue&) const = default;
};

// The platform's typed key-value store, which consent tools write for the ad SDKs.
class IPlatformSharedPrefs {
 public:
  virtual ~IPlatformSharedPrefs() = default;
  virtual std::map<std::string, PrefValue> GetAll() const = 0;
  // Staged until Commit.
  virtual void PutInt(const std::string& key, std::int32_t value) = 0;
  virtual bool Commit() = 0;
};

// Reads the consent flag the ad SDKs look at; only an Integer counts, as on the device.
std::optional<std::int32_t> ReadGdprApplies(const IPlatformSharedPrefs& prefs);
inline constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";

// Kept in `<data>/sdk/shared_prefs.json` with each value's type.
class LocalPlatformSharedPrefs final : public IPlatformSharedPrefs {
 public:
  LocalPlatformSharedPrefs();
  std::map<std::string, PrefValue> GetAll() const override;
  void PutInt(const std::string& key, std::int32_t value) override;
  // The staged values apply in memory at once; false when they could not be written to the file.
  bool Commit() override;
  // Stores any typed value at once, as another app on the device would.
  void Seed(const std::string& key, PrefValue value);

 private:
  // Whether the write reached the file.
  bool Save() const;
  mutable std::mutex mutex_;
  std::map<std::string, PrefValue> values_;
  std::map<std::string, PrefValue> staged_;
};

class FakePlatformSharedPrefs final : public IPlatformSharedPrefs {
 public:
  std::map<std::string, PrefValue> GetAll() const override { return values; }
  void PutInt(const std::string& key, std::int32_t value) override { staged[key] = PrefValue{value}; }
  bool Commit() override;

  std::map<std::string, PrefValue> values;
  std::map<std::string, PrefValue> staged;
  bool commitFails = false;
  int commits = 0;
};

}  // namespace sdk::analytics
