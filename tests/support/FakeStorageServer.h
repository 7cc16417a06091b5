#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/FakeServer.h"

namespace testing_support {

// A cloud file storage server with the REST shape of the storage service:
//   GET    /v0/b/<bucket>/o/<escaped path>?alt=media     the object's bytes
//   GET    /v0/b/<bucket>/o/<escaped path>               its metadata
//   POST   /v0/b/<bucket>/o?name=<path>                  upload (the body), answers the metadata
//   GET    /v0/b/<bucket>/o?prefix=<p>&delimiter=/       list: {"prefixes":[…],"items":[{"name","bucket"}]}
//   DELETE /v0/b/<bucket>/o/<escaped path>               204
// Metadata: {"name","bucket","size" (decimal text),"md5Hash" (base64 of the 16 bytes),"contentType"}.
// Errors: {"error":{"code":<status>,"message":…}} with 404 for a missing object, 401 without an accepted
// token, 403 for a forbidden path.
class FakeStorageServer : public FakeServer {
 public:
  ~FakeStorageServer() override { Stop(); }
  void PutObject(const std::string& bucket, const std::string& path, std::string bytes);
  std::optional<std::string> GetObject(const std::string& bucket, const std::string& path) const;
  std::vector<std::string> ObjectNames(const std::string& bucket) const;

  // Requests must then carry "Authorization: Bearer <token>" with an accepted token, else 401.
  void AcceptToken(std::string token);
  void RevokeTokens();
  // Reads without a token are still allowed (config payloads are read before sign-in).
  void SetAnonymousReads(bool allowed);
  // Paths starting with `prefix` answer 403.
  void Forbid(std::string prefix);
  // The next `count` requests answer `status` with an error body.
  void FailNext(int status, int count = 1);
  // Real time before each answer.
  void SetDelay(double seconds);

  // "<base>/v0/b/<bucket>/o", the storage base URL shape.
  std::string BucketUrl(const std::string& bucket) const;

 protected:
  void Routes(httplib::Server& server) override;

 private:
  void Handle(const httplib::Request& request, httplib::Response& response);

  mutable std::mutex stateMutex_;
  std::map<std::string, std::map<std::string, std::string>> buckets_;
  std::set<std::string> tokens_;
  bool anonymousReads_ = true;
  std::vector<std::string> forbidden_;
  int failStatus_ = 0;
  int failCount_ = 0;
  double delay_ = 0;
};

}  // namespace testing_support
