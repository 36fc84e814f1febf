#include "platform/HostCallLog.h"

namespace lp {

std::string& HostCallLog::Add() {
  const size_t slot = total_ % kKept;
  ++total_;
  if (slot == ring_.size()) return ring_.emplace_back();
  ring_[slot].clear();  // keeps its capacity for the new record
  return ring_[slot];
}

const std::string& HostCallLog::operator[](size_t at) const {
  static const std::string kForgotten;
  if (at < first() || at >= total_) return kForgotten;
  return ring_[at % kKept];
}

}  // namespace lp
