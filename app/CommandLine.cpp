/*
 * Turns the argument list into a CommandLine in one pass from left to right, with helpers that
 * accept a number only when the whole text is one. The pass stops at the first bad argument and
 * leaves a message in result.error, with the fields read so far still set, so a caller has to look
 * at the error before using the line. A repeated flag overwrites its earlier value, while module
 * flags pile up in order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/ModuleFlags.h"

namespace app {

namespace {
constexpr double kMaxSeconds = 1e9;

// The ptr == end test rejects trailing text such as "5s", and isfinite rejects "inf" and "nan",
// which from_chars accepts. On failure out may already hold the part that was read.
bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads through a double, so "1e3" counts as 1000 while "2.5" fails the floor test. The range is
// tested before the cast, so min and max must themselves fit an int.
bool ParseWholeNumber(const std::string& text, double min, double max, int& out) {
  double number = 0;
  if (!ParseNumber(text, number) || number < min || number > max || number != std::floor(number)) return false;
  out = int(number);
  return true;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails on "720x2".
// Both outputs are written only after every test has passed, so a bad size leaves the defaults
// alone.
bool ParseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  double w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 160 || h < 120 || w > 16384 || h > 16384) return false;
  width = int(w);
  height = int(h);
  return true;
}
}  // namespace

std::string Usage() {
  std::string usage =
      "Usage: nightsitter [OPTION]...\n"
      "  --headless            run without a window or sound device, 1/60 s per frame\n"
      "  --scene NAME          start in the scene NAME instead of the first scene\n"
      "  --scenes              list the scenes, in build order, and exit\n"
      "  --seconds S           quit after S seconds of play\n"
      "  --data-dir DIR        keep settings, saves, cache and logs under DIR\n"
      "  --offline, --online   pretend the network is down or up\n"
      "  --script FILE         drive the game with an automation script\n"
      "  --script-from LINE    start the script at LINE (how its relaunch goes on)\n"
      "  --screenshot FILE     write a PNG of the window at exit\n"
      "  --size WxH            window size (default 1280x720)\n"
      "  --fullscreen          open full screen\n"
      "  --stats               print frame-time percentiles at exit\n"
      "  --debug-draw          draw colliders and the navigation mesh\n"
      "  --draw-every N        draw one frame in N (1..60); input is still read every frame\n";
  usage += ModuleFlagUsage();
  usage += "  --version             print the version and the commit it was built from\n";
  usage += "  --help                show this text\n";
  return usage;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& line = result.line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the next argument whatever it looks like: "--scene --headless" asks for a scene named
    // "--headless". Advancing i keeps the loop from reading the value as a flag, and flag stays
    // bound to the option's own name.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      line.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      line.help = true;
    } else if (flag == "--version") {
      line.version = true;
    } else if (flag == "--scenes") {
      line.listScenes = true;
    } else if (flag == "--scene") {
      if (!value(line.scene)) return result;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!value(v)) return result;
      // The bound keeps the frame count a headless run derives from it within range.
      if (!ParseNumber(v, s) || s < 0 || s > kMaxSeconds) {
        result.error = "--seconds needs a number of seconds up to 1e9, got \"" + v + "\"";
        return result;
      }
      line.seconds = s;
    } else if (flag == "--data-dir") {
      if (!value(line.dataDir)) return result;
    } else if (flag == "--offline") {
      // The field is optional, so giving neither flag stays distinct from both answers.
      line.online = false;
    } else if (flag == "--online") {
      line.online = true;
    } else if (flag == "--script") {
      if (!value(line.script)) return result;
    } else if (flag == "--script-from") {
      if (!value(v)) return result;
      if (!ParseWholeNumber(v, 1, 1e9, line.scriptFrom)) {
        result.error = "--script-from needs a line number, got \"" + v + "\"";
        return result;
      }
    } else if (flag == "--screenshot") {
      if (!value(line.screenshot)) return result;
    } else if (flag == "--size") {
      if (!value(v)) return result;
      if (!ParseSize(v, line.width, line.height)) {
        result.error = "--size needs WIDTHxHEIGHT, got \"" + v + "\"";
        return result;
      }
    } else if (flag == "--fullscreen") {
      line.fullscreen = true;
    } else if (flag == "--stats") {
      line.stats = true;
    } else if (flag == "--debug-draw") {
      line.debugDraw = true;
    } else if (flag == "--draw-every") {
      if (!value(v)) return result;
      if (!ParseWholeNumber(v, 1, 60, line.drawEvery)) {
        result.error = "--draw-every needs a whole number from 1 to 60, got \"" + v + "\"";
        return result;
      }
    } else if (IsModuleFlag(flag)) {
      // The value is stored unchecked here; GameMain hands the pairs to ApplyModuleFlag in this
      // order.
      if (!value(v)) return result;
      line.moduleFlags.emplace_back(flag, v);
    } else {
      // Plain words end up here too, as there are no positional arguments.
      result.error = "unknown option " + flag;
      return result;
    }
  }
  return result;
}

}  // namespace app
