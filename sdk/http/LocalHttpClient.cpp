/*
 * Decides on the main thread whether a request may go out, then hands it to a transport loaded on
 * demand. Send answers cancelled, offline and refused requests itself; the rest get an id and an
 * HttpCompletion, through which the transport later ends the returned task. The transport slot and
 * the id counter are shared by all clients in the process, while the limits belong to each client.
 */
#include "sdk/http/LocalHttpClient.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/MainThread.h"
#include "engine/RuntimeModule.h"
#include "sdk/core/Redact.h"
#include "sdk/core/SdkLog.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/HttpTransport.h"
#include "sdk/http/Network.h"

namespace sdk::http {

namespace {

const SdkLog& HttpLog() {
  static const SdkLog log("Http");
  return log;
}

// The transport finds an exchange to abort by this id alone, so ids must be unique across all
// clients, not just within one.
std::atomic<std::uint64_t> g_nextId{1};

struct TransportSlot {
  std::mutex mutex;
  bool tried = false;
  IHttpTransport* transport = nullptr;
};

TransportSlot& Slot() {
  static TransportSlot slot;
  return slot;
}

// The network side, loaded by the first request that goes out; null (said once in the log) when the
// module cannot be loaded.
IHttpTransport* Transport() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (slot.tried) return slot.transport;
  // Set before loading, so a failed load is not tried again: later calls return null at once and
  // Send answers kCannotConnect. The lock is held throughout, so a second caller waits for the
  // outcome.
  slot.tried = true;
  std::string error;
  using EntryFunction = IHttpTransport* (*)();
  if (void* entry = engine::RuntimeModule::Entry(IHttpTransport::kName, IHttpTransport::kEntry, &error))
    slot.transport = reinterpret_cast<EntryFunction>(entry)();
  else
    HttpLog().Error("requests can't go out: " + error);
  return slot.transport;
}

// The transport when it was loaded already; never loads it.
IHttpTransport* LoadedTransport() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.transport;
}

}  // namespace

HttpLimits HttpLimits::FromSettings(const SdkSettings& settings) {
  HttpLimits limits;
  limits.connectTimeoutSeconds =
      settings.GetDouble("http.connectTimeoutSeconds", limits.connectTimeoutSeconds);
  limits.lowSpeedBytesPerSecond =
      settings.GetInt("http.lowSpeedBytesPerSecond", limits.lowSpeedBytesPerSecond);
  limits.lowSpeedSeconds = settings.GetDouble("http.lowSpeedSeconds", limits.lowSpeedSeconds);
  limits.maxBodyBytes = settings.GetInt("http.maxBodyBytes", limits.maxBodyBytes);
  return limits;
}

// The settings are read once, here; a later change does not reach this client.
LocalHttpClient::LocalHttpClient() : limits_(HttpLimits::FromSettings(*SdkSettings::Current())) {}

engine::Task<Response> LocalHttpClient::Send(Request request, engine::CancellationToken token) {
  DROMAK_ASSERT_MAIN_THREAD();
  if (token.IsCancellationRequested()) return engine::Task<Response>::FromCanceled(token);
  if (Network::IsOffline())
    return engine::Task<Response>::FromResult(
        Response::Failed(ResultKind::ConnectionError, errors::kCannotResolve));
  if (Network::IsRefusedAsInsecure(request.url)) {
    HttpLog().Warning("refused insecure URL " + RedactUrl(request.url));
    return engine::Task<Response>::FromResult(
        Response::Failed(ResultKind::ConnectionError, errors::kInsecureUrl));
  }
  // Comes after the offline and insecure checks, so requests they turn away never load the module.
  IHttpTransport* transport = Transport();
  if (!transport)
    return engine::Task<Response>::FromResult(
        Response::Failed(ResultKind::ConnectionError, errors::kCannotConnect));

  const std::uint64_t id = g_nextId.fetch_add(1);
  auto completion = std::make_shared<HttpCompletion>();
  // Taken now because `completion` is moved away by Submit below.
  auto task = completion->source.Task();
  if (token.CanBeCanceled()) {
    // Ends the task on the cancelling thread at once; the network thread drops the transfer when it gets
    // there.
    completion->registration = token.Register([source = completion->source, token, id, transport] {
      source.TrySetCanceled(token);
      transport->Abort(id);
    });
  }
  transport->Submit(id, std::move(request), limits_, std::move(completion));
  return task;
}

bool LocalHttpClient::IsReachable() const {
  return Network::IsReachable();
}

std::size_t LocalHttpClient::InFlight() {
  IHttpTransport* transport = LoadedTransport();
  return transport ? transport->InFlight() : 0;
}

void LocalHttpClient::Shutdown() {
  if (IHttpTransport* transport = LoadedTransport()) transport->Shutdown();
}

}  // namespace sdk::http
