/*
 * Keeps one process-wide bridge pointer, null until SetCurrent; nothing here deletes it.
 */
#include "platform/HostBridge.h"

namespace lp {
namespace {
HostBridge* g_bridge = nullptr;
}
HostBridge* HostBridge::Current() { return g_bridge; }
void HostBridge::SetCurrent(HostBridge* bridge) { g_bridge = bridge; }
}  // namespace lp
