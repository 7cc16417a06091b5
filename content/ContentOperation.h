#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// How a content operation ended.
enum class EOperationStatus { None, Succeeded, Failed };

// Bytes of an operation's downloads: what it has to fetch and what arrived.
struct DownloadStatus {
  std::int64_t TotalBytes = 0;
  std::int64_t DownloadedBytes = 0;
  bool IsDone = false;
  // Downloaded over total, 0 to 1; with nothing to fetch, 1 once done and 0 before.
  float Percent() const;
};

// The shared state of one content operation: a bundle fetch, or a combined operation over others (done
// when all of them are, failed when one failed, its download status their sum).
class ContentOperation {
 public:
  explicit ContentOperation(std::string debugName) : debugName_(std::move(debugName)) {}

  void SetProgress(std::int64_t downloaded, std::int64_t total);
  void Succeed();
  void Fail(std::exception_ptr error);

 private:
  friend class ContentOperationHandle;
  friend class ContentSystem;
  std::string debugName_;
  bool done_ = false;
  EOperationStatus status_ = EOperationStatus::None;
  std::exception_ptr error_;
  std::int64_t downloaded_ = 0;
  std::int64_t total_ = 0;
  // Holders of the operation; at 0 it is released and its handles are no longer valid.
  int references_ = 1;
  std::vector<std::shared_ptr<ContentOperation>> children_;
  // Runs once when the last holder lets go (a fetch under way stops).
  std::function<void()> onReleased_;
};

// A handle to a content operation. Copies share the operation; `Release` gives back one hold.
class ContentOperationHandle {
 public:
  ContentOperationHandle() = default;
  explicit ContentOperationHandle(std::shared_ptr<ContentOperation> operation) : op_(std::move(operation)) {}

  // A combined operation over `handles`, holding them until it is released.
  static ContentOperationHandle Combine(std::string debugName, std::vector<ContentOperationHandle> handles);
  // A finished operation.
  static ContentOperationHandle Succeeded(std::string debugName);
  static ContentOperationHandle Failed(std::string debugName, std::exception_ptr error);

  bool IsValid() const;
  bool IsDone() const;
  EOperationStatus Status() const;
  // The failure of a failed operation (for a combined one, its first failed part's).
  std::exception_ptr OperationException() const;
  std::string DebugName() const;
  DownloadStatus GetDownloadStatus() const;
  // One more holder (a second user of a shared fetch).
  ContentOperationHandle Acquire() const;
  // Gives back one hold; the last one releases the operation (and the holds of a combined one's parts).
  void Release();

  const std::shared_ptr<ContentOperation>& Operation() const { return op_; }

 private:
  std::shared_ptr<ContentOperation> op_;
};
