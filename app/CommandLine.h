#pragma once
// The command line of nightsitter.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  bool listScenes = false;         // --scenes: print the scene names and exit
  std::string scene;                // first scene; empty: build index 0
  std::optional<double> seconds;    // run this long, then quit
  std::string dataDir;
  std::optional<bool> online;
  std::string script;
  int scriptFrom = 1;               // the script's first line to run (a relaunched process)
  std::string screenshot;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool stats = false;
  bool debugDraw = false;
  int drawEvery = 1;                // a window draws one frame in this many
  // Flags handed on to modules that own them (the SDK services), as name/value pairs.
  std::vector<std::pair<std::string, std::string>> moduleFlags;
};

struct ParseResult {
  CommandLine line;
  std::string error;  // non-empty: print usage and exit 2
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
