#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {
class SdkSettings;
}

namespace sdk::web {

using TextCallback = std::function<void(const std::string&)>;

inline constexpr const char* kZentEventFunction = "SendZentEvent";
inline constexpr const char* kSupportRequestRegistration = "OnCreateSupportRequest";

// The hosting web page's side of the bridge. Callbacks and pushes run on the main thread.
class IPage {
 public:
  virtual ~IPage() = default;
  virtual void Call(const std::string& functionName, const std::optional<std::string>& requestText,
                    TextCallback resolve, TextCallback reject) = 0;
  virtual void SendZentEvent(const std::string& json, TextCallback resolve, TextCallback reject) = 0;
  virtual void Register(const std::string& eventFunctionName, TextCallback handler) = 0;
  virtual void RegisterSupportRequest(std::function<void()> handler) = 0;
  virtual void AnswerSupportRequest(const std::string& json) = 0;
};

// There is no page in this build: every call is rejected at once, inside the call, and never resolved.
class LocalPage final : public IPage {
 public:
  // `libraryName` heads the rejection text; an empty one still rejects.
  explicit LocalPage(std::string libraryName);
  // "web.libraryName"; when it is not configured one warning, and the text starts with the bare suffix.
  static std::unique_ptr<LocalPage> FromSettings(const SdkSettings& settings);

  void Call(const std::string& functionName, const std::optional<std::string>& requestText,
            TextCallback resolve, TextCallback reject) override;
  void SendZentEvent(const std::string& json, TextCallback resolve, TextCallback reject) override;
  void Register(const std::string&, TextCallback) override {}
  void RegisterSupportRequest(std::function<void()>) override {}
  void AnswerSupportRequest(const std::string&) override {}

  // "<library name> not working on this platform".
  const std::string& NotWorkingOnThisPlatform() const { return notWorking_; }

 private:
  std::string notWorking_;
};

// Holds every call so a test can answer it whenever and however often it likes.
class FakePage final : public IPage {
 public:
  struct PendingCall {
    std::string functionName;
    std::optional<std::string> requestText;
    TextCallback resolve;
    TextCallback reject;
  };

  void Call(const std::string& functionName, const std::optional<std::string>& requestText,
            TextCallback resolve, TextCallback reject) override;
  void SendZentEvent(const std::string& json, TextCallback resolve, TextCallback reject) override;
  void Register(const std::string& eventFunctionName, TextCallback handler) override {
    registrations.push_back(eventFunctionName);
    handlers[eventFunctionName] = std::move(handler);
  }
  void RegisterSupportRequest(std::function<void()> handler) override {
    registrations.push_back(kSupportRequestRegistration);
    supportHandler = std::move(handler);
  }
  void AnswerSupportRequest(const std::string& json) override { supportAnswers.push_back(json); }

  // Answers call `index` (the order of the calls); may be used more than once on the same call.
  void Resolve(std::size_t index, const std::string& text) const { calls.at(index).resolve(text); }
  void Reject(std::size_t index, const std::string& text) const { calls.at(index).reject(text); }
  // Pushes an event to its handler, whatever the text; false when nothing registered it.
  bool Push(const std::string& eventFunctionName, const std::string& text) const;
  bool PushSupportRequest() const;

  // When set, every call is answered inside the call (resolve, or reject when `answerRejects`).
  std::optional<std::string> answerAtOnce;
  bool answerRejects = false;

  std::vector<PendingCall> calls;
  std::map<std::string, TextCallback> handlers;
  // Every registration in the order it came, the support request's as kSupportRequestRegistration.
  std::vector<std::string> registrations;
  std::function<void()> supportHandler;
  std::vector<std::string> supportAnswers;
};

}  // namespace sdk::web
