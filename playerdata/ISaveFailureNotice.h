#pragma once

// Why the save files cannot be written.
enum class ESaveFailure {
  // The device has no room left for the file.
  DiskFull,
  // Any other refusal: the folder's permissions, a read-only device, an input or output error.
  Refused,
};

// Tells the player that the progress is not being saved, and when it is again. The storage controller
// calls it once when its writes start failing and once when a write lands again. Main thread only.
class ISaveFailureNotice {
 public:
  virtual ~ISaveFailureNotice() = default;
  virtual void SavingFailed(ESaveFailure reason) = 0;
  virtual void SavingRecovered() = 0;
};
