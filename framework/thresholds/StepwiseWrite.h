#pragma once

// For thresholds that the server takes in several requests, each a transaction of its own.

#include <functional>

/// Runs `write`. When it raises, `putBack` restores what was stored before it began, and the
/// failure is raised again; when the putting back fails too, the failure says so as well.
void WriteOrPutBack(const std::function<void()>& write, const std::function<void()>& putBack);
