#pragma once
// A callable holder like std::function, for callbacks made every few frames
// (a tween's OnComplete, a sequence's callbacks): a callable of up to
// kInlineBytes (a lambda capturing a handful of pointers, or a std::function)
// is stored inside the holder, a bigger one in a block of the recycling pool,
// so neither costs a heap allocation in steady play. Copyable (callables
// must be, as for std::function); an empty std::function or null function pointer makes an
// empty holder, so `if (fn)` means "there is something to call".
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/RecyclingPool.h"

namespace lp {

template <typename Signature>
class InlineFunction;

template <typename R, typename... Args>
class InlineFunction<R(Args...)> {
 public:
  static constexpr std::size_t kInlineBytes = 48;

  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_copy_constructible_v<std::decay_t<F>> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  InlineFunction(F&& f) {  // NOLINT: converts like std::function
    using Fn = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> ||
                  std::is_same_v<Fn, std::function<R(Args...)>>) {
      if (!f) return;
    }
    Emplace<Fn>(std::forward<F>(f));
  }
  InlineFunction(const InlineFunction& other) {
    if (other.ops_) other.ops_->copy(*this, other);
  }
  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(const InlineFunction& other) {
    if (this != &other) {
      InlineFunction copy(other);
      Reset();
      TakeFrom(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }
  R operator()(Args... args) const {
    if (!ops_) throw std::bad_function_call();
    return ops_->invoke(*this, std::forward<Args>(args)...);
  }
  // Whether the callable lives inside the holder (no pool block).
  bool StoredInline() const noexcept { return ops_ && ops_->isInline; }

 private:
  struct Ops {
    R (*invoke)(const InlineFunction&, Args&&...);
    void (*copy)(InlineFunction& to, const InlineFunction& from);
    void (*move)(InlineFunction& to, InlineFunction& from) noexcept;  // leaves `from` empty
    void (*destroy)(InlineFunction&) noexcept;
    bool isInline;
  };

  template <typename Fn>
  static constexpr bool kFitsInline = sizeof(Fn) <= kInlineBytes && alignof(Fn) <= alignof(std::max_align_t) &&
                                      std::is_nothrow_move_constructible_v<Fn>;

  template <typename Fn>
  Fn* Target() const {
    if constexpr (kFitsInline<Fn>) return std::launder(reinterpret_cast<Fn*>(const_cast<std::byte*>(buffer_)));
    else return static_cast<Fn*>(pooled_);
  }

  template <typename Fn, typename F>
  void Emplace(F&& f) {
    if constexpr (kFitsInline<Fn>) {
      ::new (static_cast<void*>(buffer_)) Fn(std::forward<F>(f));
    } else {
      void* block = recycling::Allocate(sizeof(Fn));
      try {
        pooled_ = ::new (block) Fn(std::forward<F>(f));
      } catch (...) {
        recycling::Free(block, sizeof(Fn));
        throw;
      }
    }
    ops_ = &kOps<Fn>;
  }

  template <typename Fn>
  static constexpr Ops kOps = {
      [](const InlineFunction& self, Args&&... args) -> R {
        return std::invoke(*self.Target<Fn>(), std::forward<Args>(args)...);
      },
      [](InlineFunction& to, const InlineFunction& from) { to.Emplace<Fn>(*from.Target<Fn>()); },
      [](InlineFunction& to, InlineFunction& from) noexcept {
        if constexpr (kFitsInline<Fn>) {
          Fn* source = from.Target<Fn>();
          ::new (static_cast<void*>(to.buffer_)) Fn(std::move(*source));
          source->~Fn();
        } else {
          to.pooled_ = std::exchange(from.pooled_, nullptr);
        }
        to.ops_ = std::exchange(from.ops_, nullptr);
      },
      [](InlineFunction& self) noexcept {
        Fn* target = self.Target<Fn>();
        target->~Fn();
        if constexpr (!kFitsInline<Fn>) recycling::Free(target, sizeof(Fn));
        self.ops_ = nullptr;
      },
      kFitsInline<Fn>,
  };

  void TakeFrom(InlineFunction& other) noexcept {
    if (other.ops_) other.ops_->move(*this, other);
  }
  void Reset() noexcept {
    if (ops_) ops_->destroy(*this);
  }

  const Ops* ops_ = nullptr;
  union {
    alignas(std::max_align_t) std::byte buffer_[kInlineBytes];
    void* pooled_;
  };
};

}  // namespace lp
