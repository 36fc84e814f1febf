// lanternpantry: the game's entry point.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  lp::app::Options options;
  std::string error;
  if (!lp::app::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "lanternpantry: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(lp::app::HelpText().c_str(), stdout);
    return 0;
  }
  lp::app::GameApp app(options);
  if (!app.Start()) return 1;
  return app.Run();
}
