/*
 * Keeps buckets of named byte strings in memory and serves them over HTTP. Every routed request
 * goes through Handle, which records it, waits out the delay, parses the path, then applies
 * scripted failure, token and forbidden-prefix checks before touching an object. Tests change the
 * same state from their own thread, so one mutex covers it all.
 */
#include "tests/support/FakeStorageServer.h"

#include <httplib.h>

#include "engine/codec/Md5.h"
#include "engine/json/JsonLibrary.h"

namespace testing_support {

namespace {

void SendError(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_content(nlohmann::json{{"error", {{"code", status}, {"message", message}}}}.dump(),
                       "application/json");
}

// Size and hash are computed from the bytes at each call, so they follow any overwrite of the
// object.
nlohmann::json Metadata(const std::string& bucket, const std::string& path, const std::string& bytes) {
  return {{"name", path},
          {"bucket", bucket},
          {"size", std::to_string(bytes.size())},
          {"md5Hash", engine::Md5Base64(std::string_view(bytes))},
          {"contentType", "application/octet-stream"}};
}

}  // namespace

void FakeStorageServer::PutObject(const std::string& bucket, const std::string& path, std::string bytes) {
  std::lock_guard lock(stateMutex_);
  buckets_[bucket][path] = std::move(bytes);
}

std::optional<std::string> FakeStorageServer::GetObject(const std::string& bucket,
                                                        const std::string& path) const {
  std::lock_guard lock(stateMutex_);
  // Uses find rather than [], so asking about an unknown bucket does not create it. The bytes are
  // returned as a copy, usable after the lock is gone.
  auto b = buckets_.find(bucket);
  if (b == buckets_.end()) return std::nullopt;
  auto o = b->second.find(path);
  if (o == b->second.end()) return std::nullopt;
  return o->second;
}

std::vector<std::string> FakeStorageServer::ObjectNames(const std::string& bucket) const {
  std::lock_guard lock(stateMutex_);
  std::vector<std::string> out;
  if (auto b = buckets_.find(bucket); b != buckets_.end())
    for (const auto& [name, bytes] : b->second) out.push_back(name);
  return out;
}

void FakeStorageServer::AcceptToken(std::string token) {
  std::lock_guard lock(stateMutex_);
  tokens_.insert(std::move(token));
}

void FakeStorageServer::RevokeTokens() {
  std::lock_guard lock(stateMutex_);
  tokens_.clear();
}

void FakeStorageServer::SetAnonymousReads(bool allowed) {
  std::lock_guard lock(stateMutex_);
  anonymousReads_ = allowed;
}

void FakeStorageServer::Forbid(std::string prefix) {
  std::lock_guard lock(stateMutex_);
  forbidden_.push_back(std::move(prefix));
}

void FakeStorageServer::FailNext(int status, int count) {
  std::lock_guard lock(stateMutex_);
  failStatus_ = status;
  failCount_ = count;
}

void FakeStorageServer::SetDelay(double seconds) {
  std::lock_guard lock(stateMutex_);
  delay_ = seconds;
}

std::string FakeStorageServer::BucketUrl(const std::string& bucket) const {
  return BaseUrl() + "/v0/b/" + bucket + "/o";
}

void FakeStorageServer::Routes(httplib::Server& server) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  };
  server.Get("/v0/b/.*", handler);
  server.Post("/v0/b/.*", handler);
  server.Delete("/v0/b/.*", handler);
}

void FakeStorageServer::Handle(const httplib::Request& request, httplib::Response& response) {
  Record(request);
  double delay;
  {
    std::lock_guard lock(stateMutex_);
    // Copied out so that the wait runs without stateMutex_; otherwise one delayed request would
    // hold up the others and the setters.
    delay = delay_;
  }
  if (delay > 0 && !Sleep(delay)) {
    response.status = 503;
    return;
  }

  // "/v0/b/<bucket>/o[/<object path>]", the object path already decoded.
  const std::string prefix = "/v0/b/";
  const auto rest = request.path.substr(prefix.size());
  const auto slash = rest.find('/');
  if (slash == std::string::npos || rest.compare(slash, 2, "/o") != 0)
    return SendError(response, 400, "Bad request.");
  const auto bucket = rest.substr(0, slash);
  // For "b1/o/a/b.txt" slash is 2, so the object starts at index 5: "a/b.txt". For "b1/o" nothing
  // follows and the name stays empty, which a GET treats as a listing.
  std::string object = rest.size() > slash + 3 ? rest.substr(slash + 3) : std::string();
  const bool isWrite = request.method == "POST" || request.method == "DELETE";
  // An upload names its object in the query. It is read before the checks below so that forbidden
  // prefixes apply to uploads too.
  if (request.method == "POST") object = request.get_param_value("name");

  std::lock_guard lock(stateMutex_);
  // A scripted failure comes before authorization, so it is used up even by a request without a
  // token. Malformed paths were answered earlier and do not use one up.
  if (failCount_ > 0) {
    --failCount_;
    return SendError(response, failStatus_, "Scripted failure.");
  }
  const auto auth = request.get_header_value("Authorization");
  // "Bearer " is 7 characters long; the rest must equal an accepted token exactly.
  const bool hasToken = auth.rfind("Bearer ", 0) == 0 && tokens_.count(auth.substr(7)) > 0;
  // While any token is registered, uploads and deletions need one, but reads need one only when
  // anonymous reads are off.
  if (!tokens_.empty() && !hasToken && (isWrite || !anonymousReads_))
    return SendError(response, 401, "Unauthorized.");
  // A listing has no object name, so it passes here and can still show names under a forbidden
  // prefix.
  for (const auto& f : forbidden_)
    if (!object.empty() && object.rfind(f, 0) == 0) return SendError(response, 403, "Permission denied.");

  // An unknown bucket is created empty, so listing it gives empty arrays and fetching from it
  // gives 404. The reference is used only while the lock is held.
  auto& objects = buckets_[bucket];
  if (request.method == "POST") {
    if (object.empty()) return SendError(response, 400, "Missing name.");
    objects[object] = request.body;
    response.set_content(Metadata(bucket, object, request.body).dump(), "application/json");
    return;
  }
  if (request.method == "DELETE") {
    // erase returns the number removed, so deleting the same object twice gives 204 and then 404.
    if (objects.erase(object) == 0) return SendError(response, 404, "Not Found.");
    response.status = 204;
    return;
  }
  if (object.empty()) {
    const auto listPrefix = request.get_param_value("prefix");
    const bool byFolder = request.get_param_value("delimiter") == "/";
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json prefixes = nlohmann::json::array();
    // The map is sorted, so names sharing a folder are adjacent and comparing with the last folder
    // is enough to list each once.
    std::string lastPrefix;
    for (const auto& [name, bytes] : objects) {
      if (name.rfind(listPrefix, 0) != 0) continue;
      // The search starts after the list prefix. With prefix "a/" and delimiter "/", "a/b/1" and
      // "a/b/2" both cut at index 3 and yield the single folder "a/b/", while "a/x.txt" has no
      // further slash and becomes an item.
      const auto cut = byFolder ? name.find('/', listPrefix.size()) : std::string::npos;
      if (cut != std::string::npos) {
        const auto folder = name.substr(0, cut + 1);
        if (folder != lastPrefix) prefixes.push_back(folder);
        lastPrefix = folder;
      } else {
        items.push_back({{"name", name}, {"bucket", bucket}});
      }
    }
    response.set_content(nlohmann::json{{"prefixes", prefixes}, {"items", items}}.dump(), "application/json");
    return;
  }
  auto found = objects.find(object);
  if (found == objects.end()) return SendError(response, 404, "Not Found.");
  // Only alt=media returns the bytes; without it the same path describes the object.
  if (request.get_param_value("alt") == "media")
    response.set_content(found->second, "application/octet-stream");
  else
    response.set_content(Metadata(bucket, object, found->second).dump(), "application/json");
}

}  // namespace testing_support
