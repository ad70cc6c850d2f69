#pragma once
// Kill tests: a child process writes in a loop and acknowledges each completed write on a pipe;
// the parent kills it at a random moment and checks the files. The suite runs a few dozen kills;
// tools/kill-test sets NIGHTSITTER_KILLS for the long run and reads the figures printed here.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace testing_support {

inline int KillRuns(int suiteRuns) {
  const char* wanted = std::getenv("NIGHTSITTER_KILLS");
  return wanted && std::atoi(wanted) > 0 ? std::atoi(wanted) : suiteRuns;
}

struct KillOutcome {
  bool killedMidway = false;
  int lastAcknowledged = 0;  // the last value the child acknowledged, or 0
};

// Forks a child that runs `writes(acknowledge)`; acknowledge(n) tells the parent that write n is
// complete. The child is killed after a random delay of up to `maxDelayUs`.
inline KillOutcome KillWhileWriting(std::mt19937& random, int maxDelayUs,
                                    const std::function<void(const std::function<void(int)>&)>& writes) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::abort();
  pid_t child = fork();
  if (child < 0) std::abort();
  if (child == 0) {
    close(pipeEnds[0]);
    writes([&](int n) {
      if (write(pipeEnds[1], &n, sizeof n) != sizeof n) _exit(3);
    });
    _exit(0);
  }
  close(pipeEnds[1]);
  usleep(std::uniform_int_distribution<useconds_t>(0, useconds_t(maxDelayUs))(random));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  KillOutcome outcome{WIFSIGNALED(status), 0};
  int n = 0;
  while (read(pipeEnds[0], &n, sizeof n) == sizeof n) outcome.lastAcknowledged = n;
  close(pipeEnds[0]);
  return outcome;
}

// The figures the long run reports.
inline void PrintKillFigures(const char* what, int kills, int killedMidway, int badFiles, int lostWrites) {
  std::printf("kill test (%s): %d kills, %d during a write, %d bad files, %d lost acknowledged writes\n", what, kills,
              killedMidway, badFiles, lostWrites);
}

}  // namespace testing_support
