#include "engine/fs/FileWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/fs/Path.h"

namespace engine::fs {

namespace {

// The steps of ReplaceAtomically, without the folder's sync (the batch does that once per folder).
void ReplaceOne(FileLayer& files, const std::string& path, const std::string& content, Durability durability) {
  const std::string temp = path + ".tmp";
  const int fd = files.Create(temp);
  try {
    files.Write(fd, AsBytes(std::string_view(content)), temp);
    // The content must be on the device before the rename makes it the file.
    if (durability == Durability::Device) files.Sync(fd, temp);
  } catch (...) {
    try {
      files.Close(fd, temp);
    } catch (...) {
    }
    files.Remove(temp);
    throw;
  }
  try {
    files.Close(fd, temp);
    files.Rename(temp, path);
  } catch (...) {
    try {
      files.Remove(temp);
    } catch (...) {
    }
    throw;
  }
}

}  // namespace

struct FileWriter::Shared : std::enable_shared_from_this<FileWriter::Shared> {
  // Nested, not file-local: the types of a member of a class with linkage have linkage too.
  struct Job {
    std::string path;
    std::shared_ptr<const std::string> content;
    FileWriter::Done done;
    std::uint64_t sequence = 0;
    Durability durability = Durability::Device;
    // Handed in by ReplaceLatest: a later one may take its content while it waits.
    bool latest = false;
    std::exception_ptr failure;
  };

  struct Latest {
    std::uint64_t sequence;
    std::shared_ptr<const std::string> content;
  };

  std::shared_ptr<FileLayer> files;
  mutable std::mutex mutex;
  std::condition_variable work;
  std::condition_variable idle;
  std::vector<Job> queue;
  std::size_t running = 0;
  std::vector<Job> ended;
  // The last write handed in per path, while it has not ended.
  std::unordered_map<std::string, Latest> pending;
  std::uint64_t nextSequence = 0;
  bool deliveryPosted = false;
  bool stopping = false;
  // Cleared when the writer goes: callbacks that did not run by then never run.
  bool open = true;
  std::thread thread;

  void Run() {
    std::vector<Job> batch;
    std::vector<std::string> folders;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        work.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;
        batch.swap(queue);
        running = batch.size();
      }
      folders.clear();
      for (Job& job : batch) {
        try {
          ReplaceOne(*files, job.path, *job.content, job.durability);
          if (job.durability != Durability::Device) continue;
          std::string folder = GetDirectoryName(job.path);
          if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
        } catch (...) {
          job.failure = std::current_exception();
        }
      }
      // Every rename of the batch is on the device before any of its writes counts as done.
      for (const std::string& folder : folders) {
        try {
          files->SyncFolder(folder);
        } catch (...) {
        }
      }
      Finish(batch);
      batch.clear();
    }
  }

  void Finish(std::vector<Job>& batch) {
    bool post = false;
    {
      std::lock_guard lock(mutex);
      for (Job& job : batch) {
        if (auto it = pending.find(job.path); it != pending.end() && it->second.sequence == job.sequence)
          pending.erase(it);
        job.content.reset();
        if (job.done) ended.push_back(std::move(job));
      }
      running = 0;
      if (open && !deliveryPosted && !ended.empty()) post = deliveryPosted = true;
    }
    idle.notify_all();
    if (post) {
      MainThread::Post([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Deliver();
      });
    }
  }

  // Main thread: the callbacks of the writes that ended, in the order they were handed in.
  void Deliver() {
    std::vector<Job> done;
    {
      std::lock_guard lock(mutex);
      done.swap(ended);
      deliveryPosted = false;
      if (!open) return;
    }
    for (Job& job : done) {
      if (!job.done) continue;
      try {
        job.done(job.failure);
      } catch (...) {
        Log::Error("[FileWriter] The callback of the write of " + job.path +
                   " failed: " + ExceptionFullText(std::current_exception()));
      }
    }
  }
};

FileWriter::FileWriter(std::shared_ptr<FileLayer> files) : shared_(std::make_shared<Shared>()) {
  shared_->files = files ? std::move(files) : std::make_shared<FileLayer>();
  shared_->thread = std::thread([shared = shared_] { shared->Run(); });
}

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    // Nothing is posted from here on: the writer may go as late as the end of the process.
    shared_->open = false;
  }
  shared_->work.notify_all();
  // The thread empties the queue before it ends: a write handed in is never lost.
  shared_->thread.join();
  std::lock_guard lock(shared_->mutex);
  shared_->ended.clear();
}

void FileWriter::Replace(std::string path, std::string content, Done done, Durability durability) {
  auto bytes = std::make_shared<const std::string>(std::move(content));
  {
    std::lock_guard lock(shared_->mutex);
    const std::uint64_t sequence = ++shared_->nextSequence;
    shared_->pending.insert_or_assign(path, Shared::Latest{sequence, bytes});
    shared_->queue.push_back(
        Shared::Job{std::move(path), std::move(bytes), std::move(done), sequence, durability, false, nullptr});
  }
  shared_->work.notify_one();
}

void FileWriter::ReplaceLatest(std::string path, std::string content, Done done, Durability durability) {
  auto bytes = std::make_shared<const std::string>(std::move(content));
  {
    std::lock_guard lock(shared_->mutex);
    auto& queue = shared_->queue;
    // Only the queue is searched: the batch being written has begun.
    const auto last = std::find_if(queue.rbegin(), queue.rend(),
                                   [&path](const Shared::Job& job) { return job.path == path; });
    if (last != queue.rend() && last->latest && last->durability == durability) {
      last->content = bytes;
      last->done = std::move(done);
      shared_->pending.insert_or_assign(path, Shared::Latest{last->sequence, std::move(bytes)});
      return;
    }
    const std::uint64_t sequence = ++shared_->nextSequence;
    shared_->pending.insert_or_assign(path, Shared::Latest{sequence, bytes});
    queue.push_back(Shared::Job{std::move(path), std::move(bytes), std::move(done), sequence, durability, true, nullptr});
  }
  shared_->work.notify_one();
}

std::optional<std::string> FileWriter::Pending(const std::string& path) const {
  std::lock_guard lock(shared_->mutex);
  const auto it = shared_->pending.find(path);
  if (it == shared_->pending.end()) return std::nullopt;
  return *it->second.content;
}

void FileWriter::Flush() {
  {
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait(lock, [this] { return shared_->queue.empty() && shared_->running == 0; });
  }
  shared_->Deliver();
}

std::size_t FileWriter::PendingCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->queue.size() + shared_->running;
}

}  // namespace engine::fs
