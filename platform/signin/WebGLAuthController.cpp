/*
 * Completes SignIn at once, with no state changed.
 */
#include "platform/signin/WebGLAuthController.h"

#include "engine/task/Task.h"

engine::Task<> WebGLAuthController::SignIn() { return engine::CompletedTask(); }
