// lanternpantry: the game's entry point.
#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "data/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
  lp::app::Options options;
  std::string error;
  // A command line that does not parse ends with code 2 and its reason on stderr, before any app
  // exists.
  if (!lp::app::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "lanternpantry: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(lp::app::HelpText().c_str(), stdout);
    return 0;
  }
  // Checks the assets without constructing GameApp; one problem or more gives exit code 1, none
  // gives 0.
  if (options.checkContent) {
    auto problems = lp::CheckContent(lp::Resources::LocateAssets());
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("content check: %zu problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
  }
  lp::app::GameApp app(options);
  // Run is reached only after Start succeeds.
  if (!app.Start()) return app.startFailureCode();
  return app.Run();
}
