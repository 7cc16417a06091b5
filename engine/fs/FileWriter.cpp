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
  // A buffer larger than this is freed when its write ends rather than kept: one large file must not
  // hold its memory for the life of the writer. (Their count needs no bound: every spare was a write in
  // flight or asked for by KeepBuffers.)
  static constexpr std::size_t kMaxSpareCapacity = std::size_t{1} << 20;

  // What a reader sees of a path: the content of its last write handed in, null once that write ended.
  // Kept after the write ends, so a path is copied once and a job may point at its key.
  struct Entry {
    std::uint64_t sequence = 0;
    const std::string* content = nullptr;
  };
  using Entries = std::unordered_map<std::string, Entry>;

  // Nested, not file-local: the types of a member of a class with linkage have linkage too.
  struct Job {
    // The path's entry: entries are never erased and their nodes never move, so this stays valid.
    Entries::value_type* entry = nullptr;
    // Owned through a pointer, so the entry's view of it survives the job moving between queues.
    std::unique_ptr<std::string> content;
    FileWriter::Done done;
    std::uint64_t sequence = 0;
    Durability durability = Durability::Device;
    // Handed in by ReplaceLatest: a later one may take its content while it waits.
    bool latest = false;
    std::exception_ptr failure;
  };

  std::shared_ptr<FileLayer> files;
  mutable std::mutex mutex;
  std::condition_variable work;
  std::condition_variable idle;
  std::vector<Job> queue;
  std::size_t running = 0;
  std::vector<Job> ended;
  Entries pending;
  // Buffers of writes that ended, cleared, with their capacity.
  std::vector<std::unique_ptr<std::string>> spares;
  // What KeepBuffers asked for: the buffers held and the queue's room, and each spare's least capacity.
  std::size_t keptBuffers = 0;
  std::size_t spareCapacity = 0;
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
        // The queue is now the last batch's vector: it gets the room the main thread counts on.
        if (queue.capacity() < keptBuffers) queue.reserve(keptBuffers);
      }
      folders.clear();
      for (Job& job : batch) {
        try {
          ReplaceOne(*files, job.entry->first, *job.content, job.durability);
          if (job.durability != Durability::Device) continue;
          std::string folder = GetDirectoryName(job.entry->first);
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
        Entry& entry = job.entry->second;
        if (entry.sequence == job.sequence) entry.content = nullptr;
        Recycle(std::move(job.content));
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

  // Under the lock: a cleared buffer for a content, a spare one where there is one.
  std::unique_ptr<std::string> TakeBuffer() {
    if (spares.empty()) return std::make_unique<std::string>();
    std::unique_ptr<std::string> buffer = std::move(spares.back());
    spares.pop_back();
    return buffer;
  }

  // Under the lock.
  void Recycle(std::unique_ptr<std::string> buffer) {
    if (!buffer || buffer->capacity() > kMaxSpareCapacity) return;
    buffer->clear();
    if (buffer->capacity() < spareCapacity) buffer->reserve(spareCapacity);
    spares.push_back(std::move(buffer));
  }

  // Under the lock.
  void KeepBuffers(std::size_t count, std::size_t capacity) {
    keptBuffers = std::max(keptBuffers, count);
    spareCapacity = std::max(spareCapacity, std::min(capacity, kMaxSpareCapacity));
    if (queue.capacity() < keptBuffers) queue.reserve(keptBuffers);
    if (spares.capacity() < keptBuffers) spares.reserve(keptBuffers);
    for (const std::unique_ptr<std::string>& spare : spares) {
      if (spare->capacity() < spareCapacity) spare->reserve(spareCapacity);
    }
    for (std::size_t held = spares.size() + queue.size() + running; held < keptBuffers; ++held) {
      auto spare = std::make_unique<std::string>();
      spare->reserve(spareCapacity);
      spares.push_back(std::move(spare));
    }
  }

  // Under the lock: the path's entry, made at its first write.
  template <class Path>
  Entries::value_type& EntryOf(Path&& path) {
    return *pending.try_emplace(std::forward<Path>(path)).first;
  }

  // Under the lock: the path's last write handed in when it came from a ReplaceLatest call of the same
  // durability and has not begun (only the queue is searched: the batch being written has begun).
  Job* Waiting(const Entries::value_type& slot, Durability durability) {
    const auto last =
        std::find_if(queue.rbegin(), queue.rend(), [&slot](const Job& job) { return job.entry == &slot; });
    if (last == queue.rend() || !last->latest || last->durability != durability) return nullptr;
    return &*last;
  }

  // Under the lock: queues the write, or with `latest` gives its content to the path's waiting write.
  void Enqueue(Entries::value_type& slot, std::unique_ptr<std::string> content, FileWriter::Done done,
               Durability durability, bool latest) {
    if (latest) {
      if (Job* waiting = Waiting(slot, durability)) {
        Recycle(std::move(waiting->content));
        waiting->content = std::move(content);
        waiting->done = std::move(done);
        // The last write of the path handed in, so the one a reader sees.
        slot.second = Entry{waiting->sequence, waiting->content.get()};
        return;
      }
    }
    const std::uint64_t sequence = ++nextSequence;
    slot.second = Entry{sequence, content.get()};
    queue.push_back(Job{&slot, std::move(content), std::move(done), sequence, durability, latest, nullptr});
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
        Log::Error("[FileWriter] The callback of the write of " + job.entry->first +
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
  {
    std::lock_guard lock(shared_->mutex);
    std::unique_ptr<std::string> bytes = shared_->TakeBuffer();
    *bytes = std::move(content);
    shared_->Enqueue(shared_->EntryOf(std::move(path)), std::move(bytes), std::move(done), durability, false);
  }
  shared_->work.notify_one();
}

void FileWriter::ReplaceFromBuffer(const std::string& path, std::string& buffer, Done done,
                                   Durability durability) {
  {
    std::lock_guard lock(shared_->mutex);
    std::unique_ptr<std::string> bytes = shared_->TakeBuffer();
    bytes->swap(buffer);
    shared_->Enqueue(shared_->EntryOf(path), std::move(bytes), std::move(done), durability, false);
  }
  shared_->work.notify_one();
}

bool FileWriter::ReplaceLatestFromBuffer(const std::string& path, std::string& buffer, Done done,
                                         Durability durability) {
  {
    std::lock_guard lock(shared_->mutex);
    Shared::Entries::value_type& slot = shared_->EntryOf(path);
    if (Shared::Job* waiting = shared_->Waiting(slot, durability)) {
      // The entry already shows this content's buffer, which now holds the newer text.
      waiting->content->swap(buffer);
      buffer.clear();
      waiting->done = std::move(done);
      return true;
    }
    std::unique_ptr<std::string> bytes = shared_->TakeBuffer();
    bytes->swap(buffer);
    shared_->Enqueue(slot, std::move(bytes), std::move(done), durability, true);
  }
  shared_->work.notify_one();
  return false;
}

void FileWriter::KeepBuffers(std::size_t count, std::size_t capacity) {
  std::lock_guard lock(shared_->mutex);
  shared_->KeepBuffers(count, capacity);
}

void FileWriter::ReplaceLatest(std::string path, std::string content, Done done, Durability durability) {
  {
    std::lock_guard lock(shared_->mutex);
    std::unique_ptr<std::string> bytes = shared_->TakeBuffer();
    *bytes = std::move(content);
    shared_->Enqueue(shared_->EntryOf(std::move(path)), std::move(bytes), std::move(done), durability, true);
  }
  shared_->work.notify_one();
}

std::optional<std::string> FileWriter::Pending(const std::string& path) const {
  std::lock_guard lock(shared_->mutex);
  const auto it = shared_->pending.find(path);
  if (it == shared_->pending.end() || !it->second.content) return std::nullopt;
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
