#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/core/FakeRecorder.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
namespace http {
class IHttpClient;
}
}  // namespace sdk

namespace sdk::cloud {

class IAuth;

// What an upload answers.
struct StorageMetadata {
  std::int64_t SizeBytes = 0;
  // Base64 of the 16-byte MD5.
  std::string Md5Hash;
  std::string Path;
  std::string Bucket;
  std::string ContentType;
};

struct MetadataChange {
  std::string ContentType;
};

// The object store. Paths are object paths inside a bucket ("users/u1/save.json"); an empty bucket is the
// default one. IO runs off the main thread; tasks complete on the main thread. Errors are StorageException.
class IStorage {
 public:
  virtual ~IStorage() = default;

  virtual std::string DefaultBucket() const = 0;
  virtual engine::Task<StorageMetadata> PutAsync(std::string bucket, std::string path, engine::Bytes bytes,
                                                 std::optional<MetadataChange> metadata,
                                                 engine::CancellationToken token) = 0;
  // Fails with DownloadSizeExceeded past `maxSize` or the configured cap, whichever is smaller.
  virtual engine::Task<engine::Bytes> GetAsync(std::string bucket, std::string path, std::int64_t maxSize,
                                               engine::CancellationToken token) = 0;
  // Object paths at or below `prefix` (a folder path, "" for the whole bucket), in ordinal order.
  virtual engine::Task<std::vector<std::string>> ListAsync(std::string bucket, std::string prefix,
                                                           engine::CancellationToken token) = 0;
  // PutAsync of bytes the caller keeps sharing (a kept payload) instead of handing them over: `bucket`
  // and `path` are read before the call returns, and the bytes are held until the write has read them.
  // A storage that cannot write them in place hands PutAsync a copy.
  virtual engine::Task<StorageMetadata> PutSharedAsync(std::string_view bucket, std::string_view path,
                                                       std::shared_ptr<const engine::Bytes> bytes,
                                                       engine::CancellationToken token) {
    return PutAsync(std::string(bucket), std::string(path), bytes ? engine::Bytes(*bytes) : engine::Bytes(),
                    std::nullopt, std::move(token));
  }
};

// InvalidPath unless `path` is a relative object path of non-empty segments without "." or "..", and
// without backslashes. An empty path is allowed only where `allowRoot`.
void ValidateObjectPath(std::string_view path, bool allowRoot = false);

// A location in a bucket; cheap to copy.
class StorageReference {
 public:
  StorageReference(std::shared_ptr<IStorage> storage, std::string bucket, std::string path)
      : storage_(std::move(storage)), bucket_(std::move(bucket)), path_(std::move(path)) {}

  const std::string& Bucket() const { return bucket_; }
  const std::string& Path() const { return path_; }
  // The last segment, empty for the root.
  std::string Name() const;
  StorageReference Root() const { return {storage_, bucket_, ""}; }
  // `path` relative to this one; slashes at its ends are dropped, as the cloud SDKs do.
  StorageReference Child(std::string_view path) const;

  engine::Task<StorageMetadata> PutBytesAsync(engine::Bytes bytes,
                                              std::optional<MetadataChange> metadata = {},
                                              engine::CancellationToken token = {}) const;
  // The same with bytes the caller keeps sharing: nothing is copied on the way to the storage.
  engine::Task<StorageMetadata> PutBytesAsync(std::shared_ptr<const engine::Bytes> bytes,
                                              engine::CancellationToken token = {}) const;
  // Reads the stream to its end first.
  engine::Task<StorageMetadata> PutStreamAsync(std::istream& stream,
                                               std::optional<MetadataChange> metadata = {},
                                               engine::CancellationToken token = {}) const;
  engine::Task<engine::Bytes> GetBytesAsync(std::int64_t maxSize = std::numeric_limits<std::int64_t>::max(),
                                            engine::CancellationToken token = {}) const;
  // Hands the whole content to `handler` once it has arrived.
  engine::Task<> GetStreamAsync(std::function<void(engine::ByteView)> handler,
                                engine::CancellationToken token = {}) const;
  engine::Task<std::vector<std::string>> ListAllAsync(engine::CancellationToken token = {}) const;

 private:
  std::shared_ptr<IStorage> storage_;
  std::string bucket_;
  std::string path_;
};

// A bucket of a storage service: `Storage(service, "gs://bucket")`, or the default one.
class Storage {
 public:
  // `bucketAddress` is "gs://name", "name" or empty for the default bucket.
  Storage(std::shared_ptr<IStorage> service, std::string_view bucketAddress = {});
  static Storage DefaultInstance(std::shared_ptr<IStorage> service) { return Storage(std::move(service)); }

  const std::string& Bucket() const { return bucket_; }
  StorageReference RootReference() const { return {service_, bucket_, ""}; }
  StorageReference Child(std::string_view path) const { return RootReference().Child(path); }
  // "gs://bucket/path" or a download URL ".../v0/b/<bucket>/o/<escaped path>[?…]". InvalidPath otherwise.
  StorageReference GetReferenceFromUrl(std::string_view url) const;

 private:
  std::shared_ptr<IStorage> service_;
  std::string bucket_;
};

// Files under "<data>/sdk/storage/<bucket>/", or a REST storage server when "cloud.storage.baseUrl" is
// set. Objects under "users/{uid}/" belong to that uid; other objects can be read without a user but
// written only by a signed-in one. Every request carries the identity's current token.
class LocalStorage final : public IStorage {
 public:
  static constexpr std::int64_t kDefaultMaxDownloadBytes = 64LL * 1024 * 1024;

  // Settings: "cloud.defaultBucket", "cloud.storage.baseUrl", "cloud.storage.maxDownloadBytes" and the
  // knobs under "cloud.storage". `http` is needed for the REST mode only.
  LocalStorage(std::shared_ptr<IAuth> auth, std::shared_ptr<const SdkSettings> settings,
               std::shared_ptr<http::IHttpClient> http = nullptr);

  std::string DefaultBucket() const override { return defaultBucket_; }
  engine::Task<StorageMetadata> PutAsync(std::string bucket, std::string path, engine::Bytes bytes,
                                         std::optional<MetadataChange> metadata,
                                         engine::CancellationToken token) override;
  engine::Task<engine::Bytes> GetAsync(std::string bucket, std::string path, std::int64_t maxSize,
                                       engine::CancellationToken token) override;
  engine::Task<std::vector<std::string>> ListAsync(std::string bucket, std::string prefix,
                                                   engine::CancellationToken token) override;
  // In the folder mode the bytes go to the worker that writes them without a copy, and the paths are
  // built in buffers kept from write to write, so a steady upload takes nothing from the heap here.
  engine::Task<StorageMetadata> PutSharedAsync(std::string_view bucket, std::string_view path,
                                               std::shared_ptr<const engine::Bytes> bytes,
                                               engine::CancellationToken token) override;

  LocalKnobs& Knobs() { return knobs_; }
  bool UsesHttp() const { return !baseUrl_.empty() && http_ != nullptr; }
  std::int64_t MaxDownloadBytes() const { return maxDownloadBytes_; }

 private:
  enum class Access { Read, Write };
  // One write of the folder mode: what the worker reads. Reused once no write holds it any more.
  struct WriteSlot {
    std::string file;
    std::string bucket;
    std::string path;
    // Let go of by the worker once written.
    std::shared_ptr<const engine::Bytes> bytes;
  };
  std::shared_ptr<WriteSlot> TakeWriteSlot();
  engine::Task<StorageMetadata> PutSlotAsync(std::shared_ptr<WriteSlot> slot,
                                             engine::CancellationToken token);
  // A plain function, not a coroutine: GCC 12 mishandles lambdas with captures inside co_await expressions.
  static engine::Task<StorageMetadata> WriteSlotOnWorker(std::shared_ptr<WriteSlot> slot,
                                                         engine::CancellationToken token);
  // One simulated round trip of the folder mode: a latency, then maybe the scripted failure.
  engine::Task<> SimulateExchange(engine::CancellationToken token);
  // Throws the access rule's error, for the folder mode.
  void CheckAccess(std::string_view path, Access access) const;
  std::string BucketOrDefault(const std::string& bucket) const;
  static std::string FolderOf(const std::string& bucket);
  // Appends FolderOf(bucket) to `out`, for paths built in a kept buffer.
  static void AppendFolderOf(std::string& out, std::string_view bucket);

  engine::Task<StorageMetadata> HttpPut(std::string bucket, std::string path, engine::Bytes bytes,
                                        std::optional<MetadataChange> metadata,
                                        engine::CancellationToken token);
  engine::Task<engine::Bytes> HttpGet(std::string bucket, std::string path, std::int64_t cap,
                                      engine::CancellationToken token);
  engine::Task<std::vector<std::string>> HttpList(std::string bucket, std::string prefix,
                                                  engine::CancellationToken token);

  std::shared_ptr<IAuth> auth_;
  std::shared_ptr<http::IHttpClient> http_;
  std::string defaultBucket_;
  std::string baseUrl_;
  std::int64_t maxDownloadBytes_ = kDefaultMaxDownloadBytes;
  LocalKnobs knobs_;
  SdkLog log_{"Storage"};
  std::mutex writeSlotsLock_;
  std::vector<std::shared_ptr<WriteSlot>> writeSlots_;
};

// In-memory objects with scripted errors per call, for tests.
class FakeStorage final : public IStorage {
 public:
  std::string DefaultBucket() const override { return "fake-bucket"; }
  engine::Task<StorageMetadata> PutAsync(std::string bucket, std::string path, engine::Bytes bytes,
                                         std::optional<MetadataChange> metadata,
                                         engine::CancellationToken token) override;
  engine::Task<engine::Bytes> GetAsync(std::string bucket, std::string path, std::int64_t maxSize,
                                       engine::CancellationToken token) override;
  engine::Task<std::vector<std::string>> ListAsync(std::string bucket, std::string prefix,
                                                   engine::CancellationToken token) override;

  void SetObject(const std::string& bucket, const std::string& path, std::string_view content);
  std::optional<std::string> Object(const std::string& bucket, const std::string& path) const;
  // The next calls (any operation) answer these, first in first out, before touching the objects: a
  // Fault(StorageException{...}) once, then success, for example.
  void ScriptNext(Scripted<> answer);

  FakeRecorder recorder;

 private:
  std::optional<Scripted<>> TakeScript();
  std::string Key(const std::string& bucket, const std::string& path) const;

  mutable std::mutex mutex_;
  std::map<std::string, std::string> objects_;
  std::vector<Scripted<>> scripts_;
};

}  // namespace sdk::cloud
