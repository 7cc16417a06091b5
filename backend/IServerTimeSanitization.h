#pragma once

// Checks the saved times against the server clock once the player data is ready.
class IServerTimeSanitization {
 public:
  virtual ~IServerTimeSanitization() = default;
  virtual void MarkDataReady() = 0;
  virtual bool IsDataReady() const = 0;
};
