#pragma once

#include <functional>
#include <string>

// Developers' cloud copies under an alias of their choice: texts, the whole player data, and the legacy
// save file. Every call returns at once and reports through its callback, which may be empty.
class ICloudStorageController {
 public:
  using Done = std::function<void()>;
  using TextLoaded = std::function<void(const std::string*)>;
  // (success, the failure's message; empty on success)
  using Result = std::function<void(bool, const std::string&)>;

  virtual ~ICloudStorageController() = default;
  virtual void SaveText(const std::string& alias, const std::string& content, Done callback) = 0;
  virtual void LoadText(const std::string& alias, TextLoaded callback) = 0;
  virtual void SaveData(const std::string& alias, Result callback) = 0;
  virtual void LoadData(const std::string& alias, Result callback) = 0;
  virtual void SaveLegacyData(const std::string& alias, Result callback) = 0;
  virtual void LoadLegacyData(const std::string& alias, Result callback) = 0;
};

// Answers every call at once, without a cloud: texts load as none, everything else succeeds.
class MockCloudStorageController final : public ICloudStorageController {
 public:
  void SaveText(const std::string&, const std::string&, Done callback) override {
    if (callback) callback();
  }
  void LoadText(const std::string&, TextLoaded callback) override {
    if (callback) callback(nullptr);
  }
  void SaveData(const std::string&, Result callback) override { Succeed(callback); }
  void LoadData(const std::string&, Result callback) override { Succeed(callback); }
  void SaveLegacyData(const std::string&, Result callback) override { Succeed(callback); }
  void LoadLegacyData(const std::string&, Result callback) override { Succeed(callback); }

 private:
  static void Succeed(const Result& callback) {
    if (callback) callback(true, std::string());
  }
};
