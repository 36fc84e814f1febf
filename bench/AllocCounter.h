#pragma once
// Counts every allocation of the benchmark process: C++ operator new (all forms)
// into g_newCalls, and the C heap (glibc's malloc, calloc, realloc; not under
// AddressSanitizer, which owns those) into g_mallocCalls. Include it from
// exactly one file of a benchmark program: it defines the global operators.
//
// LP_ALLOC_TRACE=N prints to stderr the call stacks of the first N C heap
// allocations (operator new's included) made inside each measured window (function names need the -rdynamic link of
// bench/CMakeLists.txt; pipe through c++filt), to find what a frame allocates.
// With LP_ALLOC_TRACE_CXX=1 only operator new's are traced: a render's C++
// allocations are otherwise lost among the GL driver's mallocs.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

inline std::atomic<long long> g_newCalls{0};
inline std::atomic<long long> g_mallocCalls{0};
inline std::atomic<int> g_traceLeft{0};  // stacks still to print in the current window
inline thread_local bool t_tracing = false;
inline thread_local bool t_inNew = false;  // inside operator new's malloc
inline const bool g_traceCxxOnly = [] {
  const char* v = std::getenv("LP_ALLOC_TRACE_CXX");
  return v && *v && *v != '0';
}();

// Prints the caller's stack while a window asks for it (no allocation of its own).
inline void TraceAllocation() {
  if (g_traceLeft.load(std::memory_order_relaxed) <= 0 || t_tracing) return;
  if (g_traceLeft.fetch_sub(1) <= 0) return;
  t_tracing = true;
  void* frames[32];
  int n = backtrace(frames, 32);
  backtrace_symbols_fd(frames, n, STDERR_FILENO);
  static const char kEnd[] = "----\n";
  (void)!write(STDERR_FILENO, kEnd, sizeof kEnd - 1);
  t_tracing = false;
}

inline int TraceRequested() {
  const char* n = std::getenv("LP_ALLOC_TRACE");
  return n ? std::atoi(n) : 0;
}

// The allocations between its making and Report, per frame, as the counters
// "allocs_per_frame" (C++) and "mallocs_per_frame" (C heap).
struct AllocationWindow {
  long long news = g_newCalls.load();
  long long mallocs = g_mallocCalls.load();
  AllocationWindow() {
    if (int n = TraceRequested()) {
      void* warm[1];
      backtrace(warm, 1);  // loads the unwinder now, outside the window
      news = g_newCalls.load();
      mallocs = g_mallocCalls.load();
      g_traceLeft.store(n);
    }
  }
  void Report(benchmark::State& state, long long frames) const {
    // Read both before the counter map allocates.
    long long newCount = g_newCalls.load() - news;
    long long mallocCount = g_mallocCalls.load() - mallocs;
    g_traceLeft.store(0);
    double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["allocs_per_frame"] = static_cast<double>(newCount) / n;
    state.counters["mallocs_per_frame"] = static_cast<double>(mallocCount) / n;
  }
};

// --- allocation counting: operator new (all forms) ---------------------------
// The C heap behind operator new, marked so a C++-only trace sees it.
inline void* MallocForNew(std::size_t n) {
  t_inNew = true;
  void* p = std::malloc(n ? n : 1);
  t_inNew = false;
  return p;
}

void* operator new(std::size_t n) {
  g_newCalls.fetch_add(1, std::memory_order_relaxed);
  if (void* p = MallocForNew(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_newCalls.fetch_add(1, std::memory_order_relaxed);
  return MallocForNew(n);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  g_newCalls.fetch_add(1, std::memory_order_relaxed);
  std::size_t align = static_cast<std::size_t>(a);
  std::size_t size = (n + align - 1) / align * align;  // aligned_alloc wants a multiple
  if (g_traceCxxOnly) TraceAllocation();
  if (void* p = std::aligned_alloc(align, size ? size : align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// --- allocation counting: the C heap (glibc; not under AddressSanitizer) -----
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);

void* malloc(size_t n) {
  g_mallocCalls.fetch_add(1, std::memory_order_relaxed);
  if (!g_traceCxxOnly || t_inNew) TraceAllocation();
  return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) {
  g_mallocCalls.fetch_add(1, std::memory_order_relaxed);
  if (!g_traceCxxOnly || t_inNew) TraceAllocation();
  return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) {
  g_mallocCalls.fetch_add(1, std::memory_order_relaxed);
  if (!g_traceCxxOnly || t_inNew) TraceAllocation();
  return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
}
#endif
