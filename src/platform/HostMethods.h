#pragma once
// The host activity's static methods, as the host declares them in Java: name,
// JNI signature and the distribution lines whose host has them. Both sides of
// the host bridge take only these calls, so the game can never ask the device
// for a method its host does not have.
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostBridge.h"

namespace lp {

enum class HostLines { Google, Chinese, Both };

struct HostMethod {
  const char* name;
  const char* signature;  // JNI form, e.g. "(Ljava/lang/String;Z)V"
  HostLines lines;
};

const std::vector<HostMethod>& HostActivityMethods();

// The JNI signature of a call with these arguments ("Z" or "V" result).
std::string JniSignature(const std::vector<HostArg>& args, bool returnsBool);

// The host method a call names with these arguments on the given line, or
// nullptr when the host activity has no such method.
const HostMethod* FindHostMethod(std::string_view name, const std::vector<HostArg>& args, bool returnsBool,
                                 bool googleLine);

}  // namespace lp
