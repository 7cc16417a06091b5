#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/Bytes.h"
#include "engine/fs/File.h"

namespace engine::fs {

// The file calls a FileWriter makes, one virtual each, so that a test can record their order or make one
// fail. The defaults call the system; failures raise the IOError family with the path, as File.h does.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // Creates or truncates the file for writing; answers its descriptor.
  virtual int Create(const std::string& path);
  virtual void Write(int fd, ByteView bytes, const std::string& path);
  // Puts the file's content on the device.
  virtual void Sync(int fd, const std::string& path);
  virtual void Close(int fd, const std::string& path);
  // Renames `from` over `to`; where the rename is refused with an IO or not-supported error, copies `from`
  // over `to` and deletes it.
  virtual void Rename(const std::string& from, const std::string& to);
  // Puts the folder's entries (the renames into it) on the device; best effort, never raises.
  virtual void SyncFolder(const std::string& folder);
  // No error when the file is missing.
  virtual void Remove(const std::string& path);
};

// One thread that replaces files off the main thread with the guarantees of ReplaceAtomically: the content
// goes to "<path>.tmp", reaches the device, is renamed over the file, then the folder is synced, once per
// folder for each batch (the writes queued when the thread takes up work), before any write of the batch
// counts as done. Writes run in the order they were handed in, so a file's next content never overtakes
// its previous one. A failed write (the OS error, or anything its file calls throw) removes its temporary
// file, leaves the old file and lets the thread go on with the next.
//
// A write of Durability::Process skips both flushes (the file survives a crash of the process, not a power
// loss): it neither syncs its file nor asks for the folder's sync.
//
// The end of each write is reported on the main thread: its `done` callback gets the failure or null, in
// the posted callbacks of the next frame (MainThread::Post) or inside Flush. Writes without a callback
// post nothing. Handing in and reading are main-thread calls.
//
// Once warm, handing in allocates nothing: a path's entry is kept after its write ends (a path is copied
// once), the buffers of written contents are kept as spares for ReplaceFromBuffer, and the queues keep
// their capacity. A caller that knows how many of its writes can be on their way at once has the buffers
// made ahead (KeepBuffers), so a slow disk never makes a later write allocate.
class FileWriter {
 public:
  using Done = std::function<void(std::exception_ptr failure)>;

  explicit FileWriter(std::shared_ptr<FileLayer> files = nullptr);
  // Finishes every write handed in, then stops the thread; callbacks not yet run are dropped.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Replace(std::string path, std::string content, Done done = {},
               Durability durability = Durability::Device);
  // For a file of which only the newest content matters: when the last write handed in for it is one of
  // these and has not begun, it takes `content` and `done` in place of a second write (the callback it
  // had is dropped). That write keeps its place in the queue, so the file's newest content lands no later
  // than a write after it would.
  void ReplaceLatest(std::string path, std::string content, Done done = {},
                     Durability durability = Durability::Device);
  // Replace with the text of `buffer`, which gets in exchange a cleared spare buffer of a write that ended
  // (its capacity kept), or an empty one when there is none: a caller that fills the same buffer for each
  // write reuses the writer's buffers instead of allocating.
  void ReplaceFromBuffer(const std::string& path, std::string& buffer, Done done = {},
                         Durability durability = Durability::Device);
  // ReplaceFromBuffer for a file of which only the newest content matters (as ReplaceLatest): when the
  // file's last write handed in is one of these and has not begun, `buffer` trades texts with it and comes
  // back holding nothing, with that write's capacity; its callback is dropped for `done`. Answers whether it
  // took such a write's place. A file then has at most two of these on their way: one being written and
  // one waiting.
  bool ReplaceLatestFromBuffer(const std::string& path, std::string& buffer, Done done = {},
                               Durability durability = Durability::Device);
  // From now on the writer holds at least `count` buffers (the contents of writes on their way and its
  // spares), each spare with at least `capacity` (up to the largest it keeps), and room in its queue for
  // `count` writes: with `count` no smaller than the writes ever on their way at once, handing in through
  // ReplaceFromBuffer or ReplaceLatestFromBuffer never allocates. The buffers are made on the calling
  // thread.
  void KeepBuffers(std::size_t count, std::size_t capacity);
  // The content the file gets from the last write handed in for it that has not ended yet, so a reader
  // sees what is on its way; nothing when no write of the file is pending (the disk has the answer).
  std::optional<std::string> Pending(const std::string& path) const;
  // Waits until every write handed in has ended, then runs the callbacks of all that ended.
  void Flush();
  // Writes handed in that have not ended.
  std::size_t PendingCount() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine::fs
