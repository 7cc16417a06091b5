/*
 * Declares the task types for code that needs only their names.
 */
#pragma once

namespace engine {

// A definition that repeats this default won't compile.
template <typename T = void>
class Task;
template <typename T = void>
class TaskCompletionSource;

class CancellationToken;
class Routine;
class RoutineHandle;

namespace detail {
class TaskStateBase;
template <typename T>
class TaskState;
template <typename T, bool Owning>
class TaskAwaiter;
}  // namespace detail

}  // namespace engine
