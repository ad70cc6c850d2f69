#include "platform/core/Engine.h"

int main(int argc, char** argv) {
  platform::Engine engine;
  engine.RunFrames(10);
  return 0;
}
