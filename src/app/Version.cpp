// The game's version string, shown by --help.
namespace lp::app {
const char* Version() { return "0.1.0"; }
}  // namespace lp::app
