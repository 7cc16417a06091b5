/*
 * Stores, reads and lists objects named by a bucket and a slash-separated path. StorageReference
 * and Storage turn addresses into such pairs and hand the work to an IStorage. LocalStorage checks
 * the path, then either sends a REST request or simulates the exchange, applies the access rules
 * and does the file work on a worker. Shared-bytes uploads to disk go through reusable write
 * slots, which a mutex hands out. FakeStorage keeps objects in memory and lets queued scripts
 * delay or fail its calls.
 */
#include "sdk/cloud/Storage.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <iterator>

#include "engine/Exception.h"
#include "engine/codec/Md5.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Worker.h"
#include "engine/text/Text.h"
#include "sdk/cloud/Identity.h"
#include "sdk/cloud/UrlText.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/Http.h"
#include "sdk/http/Uri.h"

namespace sdk::cloud {

namespace {

std::string TrimSlashes(std::string_view text) {
  return engine::text::Trim(text, U"/");
}

StorageException NotFound() {
  return StorageException(StorageErrorCode::ObjectNotFound, 404, "Object does not exist at location.");
}

StorageException NotAuthenticated() {
  return StorageException(StorageErrorCode::NotAuthenticated, 401, "User is not authenticated.");
}

StorageException NotAuthorized() {
  return StorageException(StorageErrorCode::NotAuthorized, 403,
                          "User does not have permission to access this object.");
}

// Size and hash come from the bytes at hand and not from a stored record. The content type is
// filled only when the caller passed a change.
StorageMetadata MetadataOf(const std::string& bucket, const std::string& path, engine::ByteView bytes,
                           const std::optional<MetadataChange>& change) {
  StorageMetadata meta;
  meta.SizeBytes = static_cast<std::int64_t>(bytes.size());
  meta.Md5Hash = engine::Md5Base64(bytes);
  meta.Path = path;
  meta.Bucket = bucket;
  if (change) meta.ContentType = change->ContentType;
  return meta;
}

StorageException TooLarge(std::int64_t size, std::int64_t cap) {
  return StorageException(
      StorageErrorCode::DownloadSizeExceeded, 0,
      "the object has " + std::to_string(size) + " bytes, more than the " + std::to_string(cap) + " allowed");
}

// The download was stopped at the cap, so the object's whole size is not known.
StorageException TooLarge(std::int64_t cap) {
  return StorageException(StorageErrorCode::DownloadSizeExceeded, 0,
                          "the object has more than the " + std::to_string(cap) + " bytes allowed");
}

// Object paths below `folder`, relative to `root`, depth first.
void CollectFiles(const std::string& root, const std::string& relative, std::vector<std::string>& out) {
  const std::string folder = relative.empty() ? root : root + "/" + relative;
  // A folder that was never written gives an empty listing and no error.
  if (!engine::fs::DirectoryExists(folder)) return;
  for (const auto& file : engine::fs::GetFiles(folder)) {
    // Cuts the folder and its slash off the full path. With root "/s/b" and relative "img", the
    // file "/s/b/img/x.png" gives "x.png", which goes out as "img/x.png".
    const auto name = file.substr(folder.size() + 1);
    // Leftovers of an interrupted atomic write are not objects.
    if (name.ends_with(".tmp")) continue;
    out.push_back(relative.empty() ? name : relative + "/" + name);
  }
  for (const auto& dir : engine::fs::GetDirectories(folder)) {
    const auto name = dir.substr(folder.size() + 1);
    CollectFiles(root, relative.empty() ? name : relative + "/" + name, out);
  }
}

// An object's file written whole, its folder made first; a failure of the disk is the storage's error.
void WriteObjectFile(const std::string& file, engine::ByteView bytes) {
  // The unique temporary name keeps two writes of the same object from sharing one temporary file,
  // and the replacement at the end means a reader meets the old content or the new one, not a
  // half-written file.
  try {
    engine::fs::CreateDirectory(std::filesystem::path(file).parent_path().string());
    engine::fs::ReplaceAtomically(file, bytes, engine::fs::TemporaryName::Unique);
  } catch (const engine::Exception& e) {
    throw StorageException(StorageErrorCode::Unknown, 0, e.what());
  }
}

// Plain functions, not coroutines: GCC 12 mishandles lambdas with captures inside co_await expressions.
engine::Task<StorageMetadata> WriteOnWorker(std::string file, std::string bucket, std::string path,
                                            engine::Bytes bytes, std::optional<MetadataChange> metadata,
                                            engine::CancellationToken token) {
  // The lambda owns all it uses, because it runs on the worker after this function has returned.
  // The hash is also computed there, which keeps that work off the calling thread.
  return engine::RunOnWorker(
      [file = std::move(file), bucket = std::move(bucket), path = std::move(path), bytes = std::move(bytes),
       metadata = std::move(metadata)]() {
        WriteObjectFile(file, engine::ByteView(bytes));
        return MetadataOf(bucket, path, bytes, metadata);
      },
      token);
}

engine::Task<engine::Bytes> ReadOnWorker(std::string file, std::int64_t cap,
                                         engine::CancellationToken token) {
  return engine::RunOnWorker(
      [file = std::move(file), cap]() {
        if (!engine::fs::FileExists(file)) throw NotFound();
        std::error_code ec;
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, ec));
        // Checked before the read, so an object over the cap is not loaded into memory. A size
        // equal to the cap passes. If the size cannot be read, the check is skipped and the read
        // itself reports the trouble.
        if (!ec && size > cap) throw TooLarge(size, cap);
        try {
          return engine::fs::ReadAllBytes(file);
        } catch (const engine::Exception& e) {
          throw StorageException(StorageErrorCode::Unknown, 0, e.what());
        }
      },
      token);
}

engine::Task<std::vector<std::string>> ListOnWorker(std::string root, std::string prefix,
                                                    engine::CancellationToken token) {
  return engine::RunOnWorker(
      [root = std::move(root), prefix = std::move(prefix)]() {
        std::vector<std::string> out;
        CollectFiles(root, prefix, out);
        // Collection puts a folder's files before its subfolders: "b.txt" is found before
        // "a/x.txt". Sorting gives one order by full path, "a/x.txt" first.
        std::sort(out.begin(), out.end());
        return out;
      },
      token);
}

StorageException FromStatus(std::int64_t status, const std::string& body) {
  switch (status) {
    case 404:
      return NotFound();
    case 401:
      return NotAuthenticated();
    case 403:
      return NotAuthorized();
    default:
      // Keeps at most the first 200 bytes of the body, so a long error page does not fill the
      // message.
      return StorageException(StorageErrorCode::Unknown, static_cast<int>(status),
                              "An unknown error occurred: " + body.substr(0, 200));
  }
}

}  // namespace

// Throws InvalidPath unless the path is plain relative segments. LocalStorage appends the path to
// the bucket's folder, so a ".." segment would name a file outside that folder. `allowRoot` is for
// listings, where an empty path means the whole bucket.
void ValidateObjectPath(std::string_view path, bool allowRoot) {
  if (path.empty()) {
    if (allowRoot) return;
    throw StorageException(StorageErrorCode::InvalidPath, 0, "the object path is empty");
  }
  // A backslash separates folders on some platforms, so it could hide segments from the
  // slash-based check below.
  if (path.find('\\') != std::string_view::npos)
    throw StorageException(StorageErrorCode::InvalidPath, 0, "the object path has a backslash");
  // Segment by segment, in place: neighbouring slashes give an empty one.
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    // In "a//b" the second round starts at 2 and finds a slash at 2, so the segment is empty and
    // the path is refused. A leading or a trailing slash gives an empty segment the same way.
    // Without a further slash the segment is the rest of the text.
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (segment.empty() || segment == "." || segment == "..")
      throw StorageException(StorageErrorCode::InvalidPath, 0,
                             "the object path is not a relative path: " + std::string(path));
    if (slash == std::string_view::npos) return;
    start = slash + 1;
  }
}

// --- StorageReference ---

std::string StorageReference::Name() const {
  // "img/a.png" gives "a.png". A path without a slash is its own name, and the root's name is
  // empty.
  const auto slash = path_.rfind('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

StorageReference StorageReference::Child(std::string_view path) const {
  // Slashes around the given text are dropped: the child "/b/" of "a" is "a/b", and "/" gives the
  // same reference back. Segments such as ".." are not refused here but when LocalStorage is asked
  // to use the path.
  auto tail = TrimSlashes(path);
  if (tail.empty()) return *this;
  return {storage_, bucket_, path_.empty() ? std::move(tail) : path_ + "/" + tail};
}

engine::Task<StorageMetadata> StorageReference::PutBytesAsync(engine::Bytes bytes,
                                                              std::optional<MetadataChange> metadata,
                                                              engine::CancellationToken token) const {
  return storage_->PutAsync(bucket_, path_, std::move(bytes), std::move(metadata), token);
}

engine::Task<StorageMetadata> StorageReference::PutBytesAsync(std::shared_ptr<const engine::Bytes> bytes,
                                                              engine::CancellationToken token) const {
  return storage_->PutSharedAsync(bucket_, path_, std::move(bytes), std::move(token));
}

engine::Task<StorageMetadata> StorageReference::PutStreamAsync(std::istream& stream,
                                                               std::optional<MetadataChange> metadata,
                                                               engine::CancellationToken token) const {
  // Reads the stream to its end before the task is returned, so the stream is not used afterwards.
  // The call blocks for as long as the stream does, and the whole content is held in memory.
  engine::Bytes bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return PutBytesAsync(std::move(bytes), std::move(metadata), token);
}

engine::Task<engine::Bytes> StorageReference::GetBytesAsync(std::int64_t maxSize,
                                                            engine::CancellationToken token) const {
  return storage_->GetAsync(bucket_, path_, maxSize, token);
}

engine::Task<> StorageReference::GetStreamAsync(std::function<void(engine::ByteView)> handler,
                                                engine::CancellationToken token) const {
  // Sets no limit of its own, though LocalStorage still applies its configured maximum. The
  // handler is called once with the whole object, and not at all if the download fails.
  auto bytes = co_await GetBytesAsync(std::numeric_limits<std::int64_t>::max(), token);
  handler(bytes);
}

engine::Task<std::vector<std::string>> StorageReference::ListAllAsync(engine::CancellationToken token) const {
  return storage_->ListAsync(bucket_, path_, token);
}

// --- Storage ---

Storage::Storage(std::shared_ptr<IStorage> service, std::string_view bucketAddress)
    : service_(std::move(service)) {
  if (bucketAddress.starts_with("gs://")) bucketAddress.remove_prefix(5);
  bucket_ = TrimSlashes(bucketAddress);
  if (bucket_.empty()) bucket_ = service_->DefaultBucket();
}

StorageReference Storage::GetReferenceFromUrl(std::string_view url) const {
  if (url.starts_with("gs://")) {
    auto rest = url.substr(5);
    const auto slash = rest.find('/');
    const auto bucket = rest.substr(0, slash);
    if (bucket.empty())
      throw StorageException(StorageErrorCode::InvalidPath, 0, "no bucket in " + std::string(url));
    auto path = slash == std::string_view::npos ? std::string() : TrimSlashes(rest.substr(slash + 1));
    return {service_, std::string(bucket), std::move(path)};
  }
  if (const auto uri = http::ParseAbsoluteUri(url);
      uri && (uri->scheme == "https" || uri->scheme == "http")) {
    // ".../v0/b/<bucket>/o/<escaped object path>"
    const auto& p = uri->path;
    const auto b = p.find("/v0/b/");
    if (b != std::string::npos) {
      // For "/v0/b/my/o/a%2Fx.png" the bucket starts at 6 and "/o/" is found at 8, so the bucket
      // is "my" and the object text starts at 11. Decoding comes after the split, so an escaped
      // slash inside a name cannot move the boundaries.
      const auto bucketStart = b + 6;
      const auto o = p.find("/o/", bucketStart);
      // `o > bucketStart` refuses an address with an empty bucket name, which then ends in the
      // error below.
      if (o != std::string::npos && o > bucketStart)
        return {service_, PercentDecode(p.substr(bucketStart, o - bucketStart)),
                PercentDecode(p.substr(o + 3))};
    }
  }
  throw StorageException(StorageErrorCode::InvalidPath, 0, "not a storage URL: " + std::string(url));
}

// --- LocalStorage ---

LocalStorage::LocalStorage(std::shared_ptr<IAuth> auth, std::shared_ptr<const SdkSettings> settings,
                           std::shared_ptr<http::IHttpClient> http)
    : auth_(std::move(auth)), http_(std::move(http)) {
  if (!settings) settings = SdkSettings::Current();
  defaultBucket_ = settings->GetString("cloud.defaultBucket", "");
  if (defaultBucket_.starts_with("gs://")) defaultBucket_ = defaultBucket_.substr(5);
  if (defaultBucket_.empty()) defaultBucket_ = "local-default";
  // Trailing slashes are dropped below, because the request addresses add "/v0/b/" themselves.
  baseUrl_ = settings->GetString("cloud.storage.baseUrl", "");
  while (baseUrl_.ends_with('/')) baseUrl_.pop_back();
  maxDownloadBytes_ = settings->GetInt("cloud.storage.maxDownloadBytes", kDefaultMaxDownloadBytes);
  knobs_.SetSettings(LocalKnobs::FromSettings(*settings, "cloud.storage"));
  if (!baseUrl_.empty() && !http_) log_.Warning("cloud.storage.baseUrl is set but no HTTP client was given");
}

std::string LocalStorage::BucketOrDefault(const std::string& bucket) const {
  return bucket.empty() ? defaultBucket_ : bucket;
}

std::string LocalStorage::FolderOf(const std::string& bucket) {
  std::string folder;
  AppendFolderOf(folder, bucket);
  return folder;
}

// Appends to the caller's string instead of returning a new one, so a write slot can build its
// file name in a buffer it already has.
void LocalStorage::AppendFolderOf(std::string& out, std::string_view bucket) {
  LocalStore::AppendFolder(out);
  out += "/storage/";
  out += bucket;
}

// Stands in for the network in the mode that works on disk; HTTP calls return before they get
// here. A simulated failure comes before any file is touched.
engine::Task<> LocalStorage::SimulateExchange(engine::CancellationToken token) {
  co_await knobs_.Latency(token);
  if (knobs_.ShouldFail()) throw StorageException(StorageErrorCode::Unknown, 0, "simulated failure");
}

// Throws when access is refused and returns quietly otherwise. Outside "users/" anyone may read
// and a signed-in user may write; under "users/<uid>/" both need that same user. Without an auth
// service the caller counts as signed out.
void LocalStorage::CheckAccess(std::string_view path, Access access) const {
  // The uid lands in a buffer each thread keeps, so a check copies nothing once warm.
  thread_local std::string uid;
  const IAuth::CachedTokenCheck token =
      auth_ ? auth_->CheckCachedIdToken(uid) : IAuth::CachedTokenCheck::NoToken;
  // A token that is sent must be good, even for objects anyone may read.
  if (token == IAuth::CachedTokenCheck::Rejected) throw NotAuthenticated();
  // `uid` may still hold text from an earlier check on this thread, so it is compared only after
  // this flag has been found true.
  const bool signedIn = token == IAuth::CachedTokenCheck::Verified;
  // "users/<uid>/…" belongs to that user alone; the segments are read in place.
  const std::size_t firstSlash = path.find('/');
  if (path.substr(0, firstSlash) == "users") {
    if (!signedIn) throw NotAuthenticated();
    // "users" alone names no user's space, so even a signed-in user is refused.
    if (firstSlash == std::string_view::npos) throw NotAuthorized();
    const std::string_view rest = path.substr(firstSlash + 1);
    // Compares the whole segment: for uid "u1", "users/u1/a.png" passes and "users/u10/a.png" does
    // not.
    if (rest.substr(0, rest.find('/')) != uid) throw NotAuthorized();
    return;
  }
  // An open read passes even without a token. A write needs a verified one, whoever the user is.
  if (access == Access::Write && !signedIn) throw NotAuthenticated();
}

engine::Task<StorageMetadata> LocalStorage::PutAsync(std::string bucket, std::string path,
                                                     engine::Bytes bytes,
                                                     std::optional<MetadataChange> metadata,
                                                     engine::CancellationToken token) {
  // This is a coroutine, so a bad path fails the task and does not throw out of the call. The
  // check comes first, which means such a path costs neither a request nor a delay.
  ValidateObjectPath(path);
  bucket = BucketOrDefault(bucket);
  if (UsesHttp()) co_return co_await HttpPut(bucket, path, std::move(bytes), std::move(metadata), token);
  co_await SimulateExchange(token);
  // Comes after the simulated delay, so a user who signed out during the wait is refused.
  CheckAccess(path, Access::Write);
  co_return co_await WriteOnWorker(FolderOf(bucket) + "/" + path, bucket, path, std::move(bytes), metadata,
                                   token);
}

// Finds a slot no upload is using, or adds one. A count of 1 means that only the list holds it;
// the copy returned under the lock raises the count, so another caller cannot take the same slot.
// The list grows to the highest number of uploads that overlapped and is not shrunk here.
std::shared_ptr<LocalStorage::WriteSlot> LocalStorage::TakeWriteSlot() {
  std::lock_guard lock(writeSlotsLock_);
  // Iterates by reference on purpose: a copied pointer would raise the count, and no slot would
  // ever look free.
  for (const auto& slot : writeSlots_)
    if (slot.use_count() == 1) {
      // The worker that wrote from it last has let go of it: its reads are done before the slot changes.
      std::atomic_thread_fence(std::memory_order_acquire);
      return slot;
    }
  return writeSlots_.emplace_back(std::make_shared<WriteSlot>());
}

engine::Task<StorageMetadata> LocalStorage::PutSharedAsync(std::string_view bucket, std::string_view path,
                                                           std::shared_ptr<const engine::Bytes> bytes,
                                                           engine::CancellationToken token) {
  // Slots serve writes to disk with real bytes. HTTP uploads and null bytes take the general route
  // of the base class.
  if (UsesHttp() || !bytes) return IStorage::PutSharedAsync(bucket, path, std::move(bytes), std::move(token));
  // This function is not a coroutine, so an exception would leave the call itself. Catching it
  // here gives the caller a failed task, as PutAsync does for a bad path.
  try {
    ValidateObjectPath(path);
  } catch (...) {
    return engine::Task<StorageMetadata>::FromException(std::current_exception());
  }
  std::shared_ptr<WriteSlot> slot = TakeWriteSlot();
  // The views are copied into the slot before the first wait, so the caller's strings need not
  // outlive the call. `assign` and `clear` let a reused slot keep the memory it already has.
  slot->bucket.assign(bucket.empty() ? std::string_view(defaultBucket_) : bucket);
  slot->path.assign(path);
  slot->file.clear();
  AppendFolderOf(slot->file, slot->bucket);
  slot->file += '/';
  slot->file += slot->path;
  slot->bytes = std::move(bytes);
  return PutSlotAsync(std::move(slot), std::move(token));
}

engine::Task<StorageMetadata> LocalStorage::PutSlotAsync(std::shared_ptr<WriteSlot> slot,
                                                         engine::CancellationToken token) {
  try {
    co_await SimulateExchange(token);
    CheckAccess(slot->path, Access::Write);
  } catch (...) {
    // Nothing is written: the caller's bytes are let go of at once.
    slot->bytes.reset();
    throw;
  }
  // Hands over this coroutine's hold on the slot. Once the worker's lambda is gone as well, the
  // count falls back to 1 and TakeWriteSlot can give the slot out again.
  co_return co_await WriteSlotOnWorker(std::move(slot), token);
}

engine::Task<StorageMetadata> LocalStorage::WriteSlotOnWorker(std::shared_ptr<WriteSlot> slot,
                                                              engine::CancellationToken token) {
  return engine::RunOnWorker(
      [slot = std::move(slot)]() {
        // The slot lets go of the caller's bytes when this write ends, before the answer goes back.
        const std::shared_ptr<const engine::Bytes> bytes = std::move(slot->bytes);
        WriteObjectFile(slot->file, engine::ByteView(*bytes));
        return MetadataOf(slot->bucket, slot->path, *bytes, std::nullopt);
      },
      token);
}

engine::Task<engine::Bytes> LocalStorage::GetAsync(std::string bucket, std::string path, std::int64_t maxSize,
                                                   engine::CancellationToken token) {
  ValidateObjectPath(path);
  bucket = BucketOrDefault(bucket);
  // The smaller limit wins: a caller that passes the largest 64-bit number gets the configured
  // maximum.
  const auto cap = std::min(maxSize, maxDownloadBytes_);
  if (UsesHttp()) co_return co_await HttpGet(bucket, path, cap, token);
  co_await SimulateExchange(token);
  CheckAccess(path, Access::Read);
  co_return co_await ReadOnWorker(FolderOf(bucket) + "/" + path, cap, token);
}

engine::Task<std::vector<std::string>> LocalStorage::ListAsync(std::string bucket, std::string prefix,
                                                               engine::CancellationToken token) {
  // Trimmed before the check, because ValidateObjectPath would refuse the trailing slash of
  // "img/". What is left may be empty, which lists the whole bucket.
  prefix = TrimSlashes(prefix);
  ValidateObjectPath(prefix, true);
  bucket = BucketOrDefault(bucket);
  if (UsesHttp()) co_return co_await HttpList(bucket, prefix, token);
  co_await SimulateExchange(token);
  // A folder inside one user's space needs that user; wider listings show only what the caller may read.
  if (prefix.starts_with("users/")) CheckAccess(prefix, Access::Read);
  auto all = co_await ListOnWorker(FolderOf(bucket), prefix, token);
  std::vector<std::string> readable;
  // Uses the rule of GetAsync for each object, with its exception as the "no". A signed-out caller
  // listing the root gets the shared objects without those under "users/". The sorted order is
  // kept.
  for (auto& path : all) {
    try {
      CheckAccess(path, Access::Read);
      readable.push_back(std::move(path));
    } catch (const StorageException&) {
    }
  }
  co_return readable;
}

// --- REST mode ---

namespace {

// Uses the cached token and starts no sign-in or refresh. Without one the request goes out with no
// Authorization header, and the server decides.
http::Request WithAuth(http::Request request, const std::shared_ptr<IAuth>& auth) {
  if (auto token = auth ? auth->CachedIdToken() : std::nullopt)
    request.Header("Authorization", "Bearer " + *token);
  return request;
}

StorageException FromResponse(const http::Response& response) {
  // Here the server did answer, so its status picks the error. Other failures carry status 0 and
  // the client's own text.
  if (response.kind == http::ResultKind::ProtocolError) return FromStatus(response.status, response.body);
  // No answer at all: the real SDK gives up after its retries.
  return StorageException(StorageErrorCode::RetryLimitExceeded, 0, response.error);
}

}  // namespace

engine::Task<StorageMetadata> LocalStorage::HttpPut(std::string bucket, std::string path, engine::Bytes bytes,
                                                    std::optional<MetadataChange> metadata,
                                                    engine::CancellationToken token) {
  // Escaping keeps a path such as "a/x.png" a single query value, "a%2Fx.png". The body is a copy,
  // because `bytes` is needed again for the metadata after the answer. A missing or empty content
  // type is sent as plain binary.
  auto request = http::Request::Post(
      baseUrl_ + "/v0/b/" + http::EscapeComponent(bucket) + "/o?name=" + http::EscapeComponent(path),
      engine::BytesToString(bytes),
      metadata && !metadata->ContentType.empty() ? metadata->ContentType : "application/octet-stream");
  const auto response = co_await http_->Send(WithAuth(std::move(request), auth_), token);
  if (!response.IsSuccess()) throw FromResponse(response);
  auto meta = MetadataOf(bucket, path, bytes, metadata);
  // The server's own reading wins where it gives one.
  const auto j = engine::json::detail::ParseWithinDepthOrDiscarded<nlohmann::json>(response.body);
  // An answer that is not a JSON object does not fail the upload, which has already succeeded: the
  // values worked out locally stand.
  if (j.is_object()) {
    if (j.contains("md5Hash") && j["md5Hash"].is_string()) meta.Md5Hash = j["md5Hash"].get<std::string>();
    if (j.contains("size")) {
      if (j["size"].is_number_integer()) meta.SizeBytes = j["size"].get<std::int64_t>();
      if (j["size"].is_string()) {
        // A size the server spells badly is not trusted; the bytes sent keep their own count.
        const auto& text = j["size"].get_ref<const std::string&>();
        std::int64_t size = 0;
        // Accepts the text only if all of it is a number: "1024" sets 1024, while "12kb" stops at
        // the "k" and is ignored. Empty or overflowing text gives an error code and is ignored
        // too.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec == std::errc() && end == text.data() + text.size()) meta.SizeBytes = size;
      }
    }
  }
  co_return meta;
}

engine::Task<engine::Bytes> LocalStorage::HttpGet(std::string bucket, std::string path, std::int64_t cap,
                                                  engine::CancellationToken token) {
  auto request = http::Request::Get(baseUrl_ + "/v0/b/" + http::EscapeComponent(bucket) + "/o/" +
                                    http::EscapeComponent(path) + "?alt=media");
  // The client stops taking the body at the cap instead of holding all of it first.
  request.MaxBody(cap);
  const auto response = co_await http_->Send(WithAuth(std::move(request), auth_), token);
  // Asked before IsSuccess, so an oversized object is reported as such and not as a general
  // request failure.
  if (response.IsBodyTooLarge()) throw TooLarge(cap);
  if (!response.IsSuccess()) throw FromResponse(response);
  const auto size = static_cast<std::int64_t>(response.body.size());
  // Catches a client that returned a longer body in spite of the limit, so the caller's maximum
  // holds either way.
  if (size > cap) throw TooLarge(size, cap);
  co_return engine::ToBytes(response.body);
}

engine::Task<std::vector<std::string>> LocalStorage::HttpList(std::string bucket, std::string prefix,
                                                              engine::CancellationToken token) {
  auto url = baseUrl_ + "/v0/b/" + http::EscapeComponent(bucket) + "/o";
  // The added slash limits the match to the folder: "img/" does not match "img2/x.png".
  if (!prefix.empty()) url += "?prefix=" + http::EscapeComponent(prefix + "/");
  const auto response = co_await http_->Send(WithAuth(http::Request::Get(url), auth_), token);
  if (!response.IsSuccess()) throw FromResponse(response);
  const auto j = engine::json::detail::ParseWithinDepthOrDiscarded<nlohmann::json>(response.body);
  std::vector<std::string> out;
  // A missing or malformed "items" gives an empty list, and entries without a text name are
  // skipped. Neither raises an error.
  if (j.is_object() && j.contains("items") && j["items"].is_array())
    for (const auto& item : j["items"])
      if (item.is_object() && item.contains("name") && item["name"].is_string())
        out.push_back(item["name"].get<std::string>());
  // Sorted as in ListOnWorker, so both modes return the same order.
  std::sort(out.begin(), out.end());
  co_return out;
}

// --- FakeStorage ---

std::string FakeStorage::Key(const std::string& bucket, const std::string& path) const {
  // An empty bucket becomes the default one first, so objects stored without a bucket are also
  // found under the default's name. Key("b", "a/x") is "b/a/x".
  return (bucket.empty() ? DefaultBucket() : bucket) + "/" + path;
}

void FakeStorage::SetObject(const std::string& bucket, const std::string& path, std::string_view content) {
  std::lock_guard lock(mutex_);
  objects_[Key(bucket, path)] = std::string(content);
}

std::optional<std::string> FakeStorage::Object(const std::string& bucket, const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto it = objects_.find(Key(bucket, path));
  if (it == objects_.end()) return std::nullopt;
  return it->second;
}

void FakeStorage::ScriptNext(Scripted<> answer) {
  std::lock_guard lock(mutex_);
  scripts_.push_back(std::move(answer));
}

// Takes the oldest script off the queue, so each one serves a single call, in the order queued.
// The lock is released on return, before the caller awaits the script. With no script the call
// goes on at once.
std::optional<Scripted<>> FakeStorage::TakeScript() {
  std::lock_guard lock(mutex_);
  if (scripts_.empty()) return std::nullopt;
  auto first = std::move(scripts_.front());
  scripts_.erase(scripts_.begin());
  return first;
}

engine::Task<StorageMetadata> FakeStorage::PutAsync(std::string bucket, std::string path, engine::Bytes bytes,
                                                    std::optional<MetadataChange> metadata,
                                                    engine::CancellationToken token) {
  // Recorded before the path check, so a test also sees calls that are then refused.
  recorder.Record("Put", {{"bucket", bucket}, {"path", path}, {"size", bytes.size()}});
  ValidateObjectPath(path);
  // A script that fails throws here, so the object is not stored. The path was checked before, so
  // a refused path uses up no script.
  if (auto script = TakeScript()) co_await Play(std::move(*script), token);
  SetObject(bucket, path, engine::BytesToString(bytes));
  co_return MetadataOf(bucket.empty() ? DefaultBucket() : bucket, path, bytes, metadata);
}

engine::Task<engine::Bytes> FakeStorage::GetAsync(std::string bucket, std::string path, std::int64_t maxSize,
                                                  engine::CancellationToken token) {
  recorder.Record("Get", {{"bucket", bucket}, {"path", path}, {"maxSize", maxSize}});
  ValidateObjectPath(path);
  if (auto script = TakeScript()) co_await Play(std::move(*script), token);
  const auto content = Object(bucket, path);
  if (!content) throw NotFound();
  // As with LocalStorage, an object of exactly `maxSize` bytes still passes.
  if (static_cast<std::int64_t>(content->size()) > maxSize)
    throw TooLarge(static_cast<std::int64_t>(content->size()), maxSize);
  co_return engine::ToBytes(*content);
}

engine::Task<std::vector<std::string>> FakeStorage::ListAsync(std::string bucket, std::string prefix,
                                                              engine::CancellationToken token) {
  recorder.Record("List", {{"bucket", bucket}, {"prefix", prefix}});
  if (auto script = TakeScript()) co_await Play(std::move(*script), token);
  // The slash after the prefix keeps to one folder: bucket "b" with prefix "/img/" gives "b/img/",
  // and an empty prefix gives "b/", the whole bucket.
  const auto start = Key(bucket, prefix.empty() ? "" : TrimSlashes(prefix) + "/");
  const auto bucketKey = Key(bucket, "");
  std::vector<std::string> out;
  // Locked only after the last wait, so the mutex is not held while a script plays.
  std::lock_guard lock(mutex_);
  // Cutting the bucket part returns paths relative to the bucket: "b/img/x.png" without the two
  // characters of "b/" is "img/x.png".
  for (const auto& [key, value] : objects_)
    if (key.starts_with(start)) out.push_back(key.substr(bucketKey.size()));
  co_return out;
}

}  // namespace sdk::cloud
