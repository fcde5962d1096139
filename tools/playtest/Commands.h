#pragma once

#include <string>

namespace playtest {

class Driver;

/// Carries out one line of the driver's language (see docs/playtest.md), and answers one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace playtest
