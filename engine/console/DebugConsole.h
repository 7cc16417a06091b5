#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Event.h"

namespace engine::console {

enum class ArgType { Int, Float, Bool, String, Enum, List };

// A parsed argument: int32 (enums as their index or number), float, bool, string, list of strings.
using ArgValue = std::variant<std::int32_t, float, bool, std::string, std::vector<std::string>>;

// One declared parameter. A default makes it (and every later one) optional; enum parameters list their
// names, matched ignoring case, or take the number.
struct Arg {
  Arg(std::string name_) : name(std::move(name_)) {}  // NOLINT: lets `{"hours"}` name a parameter
  Arg(std::string name_, std::string defaultText_)
      : name(std::move(name_)), defaultText(std::move(defaultText_)) {}
  Arg& Enum(std::vector<std::string> names) {
    enumNames = std::move(names);
    return *this;
  }
  std::string name;
  std::optional<std::string> defaultText;
  std::vector<std::string> enumNames;
};

struct CommandParam {
  std::string name;
  ArgType type = ArgType::String;
  std::optional<std::string> defaultText;
  std::vector<std::string> enumNames;
};

struct Command {
  std::string name;
  std::string help;
  std::vector<CommandParam> params;
  // Answers an optional line shown as the command's result.
  std::function<std::optional<std::string>(const std::vector<ArgValue>&)> invoke;
  // Runs while the game is still starting (it answers a prompt of the boot); every other command waits.
  bool runsBeforeReady = false;
  // Ends the run: a front end that holds lines until the game settles holds it a short while at most, so
  // that nothing the game does (or never stops doing) keeps a script from ending.
  bool endsTheRun = false;

  // "name <int hours=0> <float speed>"
  std::string Signature() const;
};

// Words of a command line: blanks separate, double quotes keep blanks, "[a b c]" is one list word.
struct Word {
  std::string text;
  bool isList = false;
  std::vector<std::string> items;
};
std::vector<Word> SplitCommandLine(std::string_view line);

// Parses one argument text as `type`; nullopt when it does not parse.
std::optional<ArgValue> ParseArg(const CommandParam& param, std::string_view text);

// The registry and dispatcher of debug commands. Features' cheat classes register their commands; the
// front ends (standard input, the window overlay) feed it lines. Main thread only.
class DebugConsole {
 public:
  DebugConsole();

  // Registers a typed handler. Parameter types come from the handler's signature (int, float, bool,
  // std::string, std::vector<std::string>, or an enum with names in its Arg); a handler may answer a
  // std::string shown as the result. Several commands may share a name with different argument counts.
  template <typename F>
  void Add(std::string name, std::string help, F&& handler, std::vector<Arg> args = {}) {
    AddFn(std::move(name), std::move(help), std::function(std::forward<F>(handler)), std::move(args));
  }
  void AddCommand(Command command);
  bool Remove(std::string_view name);
  // Lets every overload of `name` run while the game is still starting; false when there is none.
  bool AllowBeforeReady(std::string_view name);
  // Whether the command that `line` names may run while the game is still starting.
  bool RunsBeforeReady(std::string_view line) const;
  // Marks every overload of `name` as ending the run (see Command::endsTheRun); false when there is none.
  bool MarkEndsTheRun(std::string_view name);
  bool EndsTheRun(std::string_view line) const;

  // Runs one line; the answer lines are raised on OnOutput and returned. Failures answer an error line
  // and never escape.
  struct Result {
    bool ok = false;
    std::vector<std::string> lines;
  };
  Result Execute(std::string_view line);
  // How many lines naming a command Execute has run (known or not): a front end tells by it that something
  // was asked of the game since it last looked.
  std::uint64_t LinesRun() const { return linesRun_; }

  const std::vector<Command>& Commands() const { return commands_; }
  std::vector<std::string> HelpLines() const;

  // Every line the console answers.
  Event<const std::string&> OnOutput;

 private:
  template <typename R, typename... A>
  void AddFn(std::string name, std::string help, std::function<R(A...)> fn, std::vector<Arg> args);
  template <typename T>
  static ArgType TypeOf();
  template <typename T>
  static T From(const ArgValue& v);

  // Fills `values` for `command` from the words, or answers why it does not fit.
  static std::optional<std::string> Bind(const Command& command, const std::vector<Word>& words,
                                         std::vector<ArgValue>& values);
  void Emit(Result& result, std::string line);

  std::vector<Command> commands_;
  std::uint64_t linesRun_ = 0;
};

template <typename T>
ArgType DebugConsole::TypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return ArgType::Bool;
  else if constexpr (std::is_enum_v<U>)
    return ArgType::Enum;
  else if constexpr (std::is_integral_v<U>)
    return ArgType::Int;
  else if constexpr (std::is_floating_point_v<U>)
    return ArgType::Float;
  else if constexpr (std::is_same_v<U, std::vector<std::string>>)
    return ArgType::List;
  else {
    static_assert(std::is_same_v<U, std::string>,
                  "console arguments are int, float, bool, string, enum or list");
    return ArgType::String;
  }
}

template <typename T>
T DebugConsole::From(const ArgValue& v) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return std::get<bool>(v);
  else if constexpr (std::is_enum_v<U>)
    return static_cast<U>(std::get<std::int32_t>(v));
  else if constexpr (std::is_integral_v<U>)
    return static_cast<U>(std::get<std::int32_t>(v));
  else if constexpr (std::is_floating_point_v<U>)
    return static_cast<U>(std::get<float>(v));
  else
    return std::get<U>(v);
}

template <typename R, typename... A>
void DebugConsole::AddFn(std::string name, std::string help, std::function<R(A...)> fn,
                         std::vector<Arg> args) {
  Command c;
  c.name = std::move(name);
  c.help = std::move(help);
  const ArgType types[] = {TypeOf<A>()..., ArgType::String};
  for (std::size_t i = 0; i < sizeof...(A); ++i) {
    CommandParam p;
    p.type = types[i];
    p.name = i < args.size() ? args[i].name : "arg" + std::to_string(i + 1);
    if (i < args.size()) {
      p.defaultText = args[i].defaultText;
      p.enumNames = args[i].enumNames;
    }
    c.params.push_back(std::move(p));
  }
  c.invoke = [fn = std::move(fn)](const std::vector<ArgValue>& values) -> std::optional<std::string> {
    return [&]<std::size_t... I>(std::index_sequence<I...>)->std::optional<std::string> {
      if constexpr (std::is_void_v<R>) {
        fn(From<A>(values[I])...);
        return std::nullopt;
      } else {
        return std::optional<std::string>(fn(From<A>(values[I])...));
      }
    }
    (std::index_sequence_for<A...>{});
  };
  AddCommand(std::move(c));
}

}  // namespace engine::console
