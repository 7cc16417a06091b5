#pragma once

// Marks an ad or a payment as running for as long as its flow lives, however the flow ends, so that taps
// in the meantime start no second one.
class RaidRequestInFlight {
 public:
  explicit RaidRequestInFlight(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaidRequestInFlight() { flag_ = false; }
  RaidRequestInFlight(const RaidRequestInFlight&) = delete;
  RaidRequestInFlight& operator=(const RaidRequestInFlight&) = delete;

 private:
  bool& flag_;
};
