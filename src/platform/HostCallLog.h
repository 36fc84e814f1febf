#pragma once
// The desktop host's record of the calls made to it, each as "method|arg|...":
// the last kKept of them, so that a run of many hours keeps a record of a
// fixed size. Positions count every call since the start, so a position taken
// before some calls still names the same call afterwards, while it is kept.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace lp {

class HostCallLog {
 public:
  static constexpr size_t kKept = 256;

  HostCallLog() { ring_.reserve(kKept); }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;
    const_iterator(const HostCallLog* log, size_t at) : log_(log), at_(at) {}
    reference operator*() const { return (*log_)[at_]; }
    pointer operator->() const { return &(*log_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return at_ == other.at_; }
    bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

   private:
    const HostCallLog* log_;
    size_t at_;
  };

  // A new record, to be filled by the caller; once kKept calls are recorded it
  // is the oldest one's storage, reused.
  std::string& Add();
  // Every call recorded since the start, kept or not.
  size_t size() const { return total_; }
  bool empty() const { return total_ == 0; }
  // The position of the oldest call still kept.
  size_t first() const { return total_ - ring_.size(); }
  // The call at a position counted since the start; "" for one no longer kept
  // or not yet made.
  const std::string& operator[](size_t at) const;
  const std::string& back() const { return (*this)[total_ - 1]; }
  // The kept calls, oldest first.
  const_iterator begin() const { return {this, first()}; }
  const_iterator end() const { return {this, total_}; }

 private:
  std::vector<std::string> ring_;  // position p lives at p % kKept
  size_t total_ = 0;
};

}  // namespace lp
