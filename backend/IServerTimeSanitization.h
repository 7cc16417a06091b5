#pragma once

// Checks the saved times against the server clock once the player data is ready.
class IServerTimeSanitization {
 public:
  virtual ~IServerTimeSanitization() = default;
  virtual void MarkDataReady() = 0;
  virtual bool IsDataReady() const = 0;
};

// Least form until ServerTimeSanitizationController exists. Records that the player data is ready; with no
// server clock there is nothing to check it against.
class ServerTimeSanitization final : public IServerTimeSanitization {
 public:
  void MarkDataReady() override { _dataReady = true; }
  bool IsDataReady() const override { return _dataReady; }

 private:
  bool _dataReady = false;
};
