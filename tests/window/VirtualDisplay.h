#pragma once
// A private X server (Xvfb) for the window tests, started once per test program so tests never
// open windows on a desktop and never share a display with another run.
#include <string>

namespace window_tests {

// The display name (":N") once the server is up; empty with `error` set when it cannot start.
const std::string& VirtualDisplay(std::string* error = nullptr);

}  // namespace window_tests
