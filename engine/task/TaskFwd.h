#pragma once

namespace engine {

template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

namespace detail {
class TaskStateBase;
template <typename T>
class TaskState;
}  // namespace detail

}  // namespace engine
