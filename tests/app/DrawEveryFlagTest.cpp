// --draw-every: how many frames a window runs per drawn picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(DrawEveryFlag, TakesAWholeNumberFromOneToSixty) {
  EXPECT_EQ(app::ParseCommandLine({}).line.drawEvery, 1) << "every frame unless asked";
  struct Case {
    std::vector<std::string> args;
    // The flag's value is the second argument; 0 can mark a refusal here because it is below the
    // accepted range.
    int drawEvery;  // 0: refused
  } cases[] = {
      {{"--draw-every", "3"}, 3}, {{"--draw-every", "1"}, 1}, {{"--draw-every", "60"}, 60},
      {{"--draw-every", "0"}, 0}, {{"--draw-every", "61"}, 0}, {{"--draw-every", "2.5"}, 0},
      {{"--draw-every", "three"}, 0}, {{"--draw-every"}, 0},
  };
  for (const Case& c : cases) {
    app::ParseResult parsed = app::ParseCommandLine(c.args);
    // The case with the flag alone has no second argument, so indexing it without this check would
    // read past the vector.
    std::string shown = c.args.size() > 1 ? c.args[1] : "(nothing)";
    // A refusal is told by the flag's name in the error text, and the parsed line is not looked
    // at. 61 and 2.5 go this way, while 60 must come back unchanged with an empty error.
    if (c.drawEvery == 0) {
      EXPECT_NE(parsed.error.find("--draw-every"), std::string::npos) << shown;
    } else {
      EXPECT_EQ(parsed.error, "") << shown;
      EXPECT_EQ(parsed.line.drawEvery, c.drawEvery) << shown;
    }
  }
}

}  // namespace
