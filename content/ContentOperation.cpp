/*
 * Keeps one shared state per content operation, written through SetProgress, Succeed and Fail and
 * read through handles. A combined operation with parts stores no outcome of its own: its handle
 * works out done, status, error and bytes from the children when asked. Holds are counted in
 * references_, apart from the shared_ptr, so a handle can outlast the release and then reports
 * itself invalid.
 */
#include "content/ContentOperation.h"

#include <algorithm>

float DownloadStatus::Percent() const {
  if (TotalBytes <= 0) return IsDone ? 1.0f : 0.0f;
  // 5120 of 20480 bytes gives 0.25; a count past the total is held at 1.
  return std::clamp(static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes), 0.0f, 1.0f);
}

void ContentOperation::SetProgress(std::int64_t downloaded, std::int64_t total) {
  downloaded_ = downloaded;
  total_ = total;
}

void ContentOperation::Succeed() {
  // The first outcome stands: once done, a later Succeed or Fail changes nothing.
  if (done_) return;
  done_ = true;
  status_ = EOperationStatus::Succeeded;
  // Fills up a count that stopped short, so 0 of 20480 ends as 20480 of 20480.
  downloaded_ = std::max(downloaded_, total_);
}

void ContentOperation::Fail(std::exception_ptr error) {
  if (done_) return;
  done_ = true;
  status_ = EOperationStatus::Failed;
  error_ = std::move(error);
}

ContentOperationHandle ContentOperationHandle::Combine(std::string debugName,
                                                       std::vector<ContentOperationHandle> handles) {
  auto op = std::make_shared<ContentOperation>(std::move(debugName));
  // The hold of each non-empty handle passes to the combined operation without an Acquire, so the
  // caller must not release it as well.
  for (auto& handle : handles)
    if (handle.op_) op->children_.push_back(std::move(handle.op_));
  // Over nothing: done at once, successfully.
  if (op->children_.empty()) op->Succeed();
  return ContentOperationHandle(std::move(op));
}

ContentOperationHandle ContentOperationHandle::Succeeded(std::string debugName) {
  auto op = std::make_shared<ContentOperation>(std::move(debugName));
  op->Succeed();
  return ContentOperationHandle(std::move(op));
}

ContentOperationHandle ContentOperationHandle::Failed(std::string debugName, std::exception_ptr error) {
  auto op = std::make_shared<ContentOperation>(std::move(debugName));
  op->Fail(std::move(error));
  return ContentOperationHandle(std::move(op));
}

bool ContentOperationHandle::IsValid() const {
  return op_ && op_->references_ > 0;
}

bool ContentOperationHandle::IsDone() const {
  if (!op_) return false;
  if (op_->children_.empty()) return op_->done_;
  return std::all_of(op_->children_.begin(), op_->children_.end(), [](const auto& c) { return c->done_; });
}

EOperationStatus ContentOperationHandle::Status() const {
  if (!op_) return EOperationStatus::None;
  if (op_->children_.empty()) return op_->status_;
  // A failed part does not show here until the others have ended, while OperationException gives
  // its error straight away.
  if (!IsDone()) return EOperationStatus::None;
  for (const auto& child : op_->children_)
    if (child->status_ == EOperationStatus::Failed) return EOperationStatus::Failed;
  return EOperationStatus::Succeeded;
}

std::exception_ptr ContentOperationHandle::OperationException() const {
  if (!op_) return nullptr;
  if (op_->error_) return op_->error_;
  for (const auto& child : op_->children_)
    if (child->error_) return child->error_;
  return nullptr;
}

std::string ContentOperationHandle::DebugName() const {
  return op_ ? op_->debugName_ : std::string();
}

DownloadStatus ContentOperationHandle::GetDownloadStatus() const {
  DownloadStatus status;
  if (!op_) return status;
  status.IsDone = IsDone();
  if (op_->children_.empty()) {
    status.TotalBytes = op_->total_;
    status.DownloadedBytes = op_->downloaded_;
    return status;
  }
  for (const auto& child : op_->children_) {
    status.TotalBytes += child->total_;
    status.DownloadedBytes += child->downloaded_;
  }
  return status;
}

ContentOperationHandle ContentOperationHandle::Acquire() const {
  if (op_) ++op_->references_;
  return *this;
}

void ContentOperationHandle::Release() {
  if (!IsValid()) return;
  // At 0 the parts give back their holds first, then the callback runs.
  if (--op_->references_ > 0) return;
  for (auto& child : op_->children_) ContentOperationHandle(child).Release();
  if (auto released = std::move(op_->onReleased_)) released();
}
