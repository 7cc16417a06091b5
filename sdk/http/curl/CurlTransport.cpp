#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/MainThread.h"
#include "engine/RuntimeModule.h"
#include "sdk/core/Redact.h"
#include "sdk/core/SdkLog.h"
#include "sdk/http/HttpTransport.h"
#include "sdk/http/LocalHttpClient.h"

namespace sdk::http {

namespace {

const SdkLog& HttpLog() {
  static const SdkLog log("Http");
  return log;
}

struct Progress {
  std::function<void(std::int64_t, std::int64_t)> callback;
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> total{-1};
  std::atomic<bool> posted{false};
  std::int64_t lastReported = -1;  // network thread only
};

struct Transfer {
  std::uint64_t id = 0;
  Request request;
  std::shared_ptr<HttpCompletion> completion;
  std::shared_ptr<Progress> progress;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string body;
  std::size_t maxBody = 0;
  bool bodyTooLarge = false;
  Headers headers;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headerList) curl_slist_free_all(headerList);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  // Counted after decoding, so a small compressed answer cannot unpack past the limit either.
  if (size * count > transfer->maxBody - transfer->body.size()) {
    transfer->bodyTooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  // Grows by doubling but never past the limit, so the buffer held stays within it too. A fresh string
  // takes the capacity asked for; reserve on the full one would double it past the limit.
  auto& body = transfer->body;
  const std::size_t needed = body.size() + size * count;
  if (needed > body.capacity()) {
    std::string grown;
    grown.reserve(std::min(std::max(needed, 2 * body.capacity()), transfer->maxBody));
    grown.append(body);
    body.swap(grown);
  }
  body.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  // A new status line (after a redirect or a 100 Continue) starts the headers afresh.
  if (line.rfind("HTTP/", 0) == 0) {
    transfer->headers.clear();
    return size * count;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return size * count;
  auto value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  transfer->headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  return size * count;
}

int OnTransferInfo(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  auto& progress = *transfer->progress;
  if (dlnow == progress.lastReported) return 0;
  progress.lastReported = dlnow;
  progress.received.store(dlnow);
  progress.total.store(dltotal > 0 ? dltotal : -1);
  // One post at a time: the main thread reads the latest numbers when it runs.
  if (!progress.posted.exchange(true)) {
    engine::MainThread::Post([p = transfer->progress] {
      p->posted.store(false);
      p->callback(p->received.load(), p->total.load());
    });
  }
  return 0;
}

Response Classify(CURLcode code, Transfer& transfer) {
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return Response::Failed(ResultKind::DataProcessingError,
                            errors::BodyTooLarge(static_cast<std::int64_t>(transfer.maxBody)));
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    return Response::Answered(status, std::move(transfer.body), std::move(transfer.headers));
  }
  std::string_view text = errors::kCannotConnect;
  ResultKind kind = ResultKind::ConnectionError;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      text = errors::kCannotResolve;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      text = errors::kTimeout;
      break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      text = errors::kSsl;
      break;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
      kind = ResultKind::DataProcessingError;
      text = errors::kDataProcessing;
      break;
    default:
      break;
  }
  return Response::Failed(kind, text);
}

// The network thread and its multi handle. Created by the first request; lives until Shutdown or exit.
class NetworkThread {
 public:
  NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }

  ~NetworkThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex_);
      added_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi_);
  }

  void Abort(std::uint64_t id) {
    {
      std::lock_guard lock(mutex_);
      aborted_.push_back(id);
    }
    curl_multi_wakeup(multi_);
  }

  std::size_t InFlight() const { return inFlight_.load(); }

 private:
  void Run() {
    while (true) {
      std::vector<std::unique_ptr<Transfer>> added;
      std::vector<std::uint64_t> aborted;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        added.swap(added_);
        aborted.swap(aborted_);
      }
      for (auto& transfer : added) {
        curl_multi_add_handle(multi_, transfer->easy);
        const auto id = transfer->id;
        active_.emplace(id, std::move(transfer));
      }
      for (const auto id : aborted) {
        // An id missing here was aborted before it was added (it is still in the next batch) or is done.
        if (auto it = active_.find(id); it != active_.end()) {
          curl_multi_remove_handle(multi_, it->second->easy);
          ReleaseOnMain(std::move(it->second));
          active_.erase(it);
        } else {
          pendingAborts_.push_back(id);
        }
      }
      DropAbortedBeforeStart();
      inFlight_.store(active_.size());

      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        const CURLcode code = msg->data.result;
        auto it = active_.find(raw->id);
        auto transfer = std::move(it->second);
        active_.erase(it);
        curl_multi_remove_handle(multi_, transfer->easy);
        Finish(std::move(transfer), code);
      }
      inFlight_.store(active_.size());
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& [id, transfer] : active_) {
      curl_multi_remove_handle(multi_, transfer->easy);
    }
    active_.clear();
    inFlight_.store(0);
  }

  // Aborts that came in before their transfer reached the multi handle.
  void DropAbortedBeforeStart() {
    for (auto it = pendingAborts_.begin(); it != pendingAborts_.end();) {
      if (auto found = active_.find(*it); found != active_.end()) {
        curl_multi_remove_handle(multi_, found->second->easy);
        ReleaseOnMain(std::move(found->second));
        active_.erase(found);
        it = pendingAborts_.erase(it);
      } else {
        ++it;
      }
    }
    // Ids that never show up were done already; keep the list short.
    if (pendingAborts_.size() > 64) pendingAborts_.erase(pendingAborts_.begin());
  }

  // The task of an aborted transfer was cancelled by the token already; only its references go home.
  static void ReleaseOnMain(std::unique_ptr<Transfer> transfer) {
    engine::MainThread::Post(
        [completion = std::move(transfer->completion), progress = std::move(transfer->progress)]() mutable {
          completion->registration.Dispose();
          completion.reset();
          progress.reset();
        });
  }

  static void Finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    auto response = Classify(code, *transfer);
    if (code != CURLE_OK)
      HttpLog().Debug(std::string(MethodName(transfer->request.method)) + " " +
                      RedactUrl(transfer->request.url) + " failed: " + response.error + " (" +
                      transfer->errorBuffer + ")");
    engine::MainThread::Post([completion = std::move(transfer->completion),
                              progress = std::move(transfer->progress),
                              response = std::move(response)]() mutable {
      completion->registration.Dispose();
      completion->source.TrySetResult(std::move(response));
      completion.reset();
      progress.reset();
    });
  }

  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::mutex mutex_;
  bool stop_ = false;
  std::vector<std::unique_ptr<Transfer>> added_;
  std::vector<std::uint64_t> aborted_;
  // Network thread only.
  std::map<std::uint64_t, std::unique_ptr<Transfer>> active_;
  std::vector<std::uint64_t> pendingAborts_;
  std::atomic<std::size_t> inFlight_{0};
};

long Milliseconds(double seconds) {
  return static_cast<long>(std::ceil(seconds * 1000.0));
}

std::unique_ptr<Transfer> Prepare(Request request, const HttpLimits& limits) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  auto& r = transfer->request;
  std::int64_t maxBody = limits.maxBodyBytes;
  if (r.maxBodyBytes > 0 && (maxBody <= 0 || r.maxBodyBytes < maxBody)) maxBody = r.maxBodyBytes;
  transfer->maxBody = maxBody > 0 ? static_cast<std::size_t>(maxBody) : std::string().max_size();
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  // A redirect may not lead from https to plain http outside development builds.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   engine::Application::IsDevelopmentBuild() ? "http,https" : "https");
  // Decodes gzip and deflate answers; a body that fails to decode is a data processing error.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  if (r.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
  if (limits.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectTimeoutSeconds));
  if (limits.lowSpeedBytesPerSecond > 0 && limits.lowSpeedSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytesPerSecond));
    // Whole seconds are all curl counts in; a fraction rounds up.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(limits.lowSpeedSeconds)));
  }
  // A declared length past the limit is refused before any of the body comes.
  if (maxBody > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));

  bool hasContentType = false;
  for (const auto& [name, value] : r.headers) {
    const auto line = name + ": " + value;
    transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    if (strcasecmp(name.c_str(), "Content-Type") == 0) hasContentType = true;
  }
  switch (r.method) {
    case Method::Get:
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      break;
    case Method::Head:
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
      break;
    case Method::Post:
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      // The body goes as given: no form content type, no 100-continue round trip.
      if (!hasContentType) transfer->headerList = curl_slist_append(transfer->headerList, "Content-Type:");
      transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
      break;
  }
  if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);

  if (r.onProgress) {
    transfer->progress = std::make_shared<Progress>();
    // Moved out so that the callback and what it holds are only ever touched on the main thread.
    transfer->progress->callback = std::move(r.onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  }
  return transfer;
}

// The transport the module exports: one network thread, started by the first exchange.
class CurlTransport final : public IHttpTransport {
 public:
  void Submit(std::uint64_t id, Request request, const HttpLimits& limits,
              std::shared_ptr<HttpCompletion> completion) override {
    auto transfer = Prepare(std::move(request), limits);
    transfer->id = id;
    transfer->completion = std::move(completion);
    std::lock_guard lock(mutex_);
    if (!thread_) thread_ = std::make_unique<NetworkThread>();
    thread_->Add(std::move(transfer));
  }

  void Abort(std::uint64_t id) override {
    std::lock_guard lock(mutex_);
    if (thread_) thread_->Abort(id);
  }

  std::size_t InFlight() const override {
    std::lock_guard lock(mutex_);
    return thread_ ? thread_->InFlight() : 0;
  }

  void Shutdown() override {
    std::unique_ptr<NetworkThread> thread;
    {
      std::lock_guard lock(mutex_);
      thread = std::move(thread_);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<NetworkThread> thread_;
};

}  // namespace

}  // namespace sdk::http

extern "C" sdk::http::IHttpTransport* DromakHttpModule() {
  static sdk::http::CurlTransport transport;
  return &transport;
}

namespace {

// A program that links this code (a test program) has the module built in and loads no file.
[[maybe_unused]] const bool kHttpModuleBuiltIn = engine::RuntimeModule::BuiltIn(
    sdk::http::IHttpTransport::kName, reinterpret_cast<void*>(&DromakHttpModule));

}  // namespace
