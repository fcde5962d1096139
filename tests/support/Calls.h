#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallLog.h"

/// The names of those calls that went to one service, in order.
inline std::vector<std::string> NamesOfCalls(std::span<const engine::CallLog::Call> calls,
                                             std::string_view service) {
  std::vector<std::string> names;
  for (const engine::CallLog::Call& call : calls) {
    if (call.service == service) {
      names.push_back(call.name);
    }
  }
  return names;
}
