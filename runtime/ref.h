// Ref: a shared object reference that may be nothing; using a member of nothing raises error 91.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/error.h"
#include "runtime/object.h"

namespace trevlin {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}

  // A reference to a derived class is a reference to its base.
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : object_(other.Shared()) {}
  template <std::derived_from<T> U>
  Ref(Ref<U>&& other) : object_(std::move(other).Shared()) {}

  bool IsNothing() const { return object_ == nullptr; }
  explicit operator bool() const { return object_ != nullptr; }

  // Raise error 91 on nothing instead of dereferencing a null pointer.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!object_) Raise(err::kObjectNotSet);
    return *object_;
  }

  // The object, or nullptr for nothing.
  T* get() const { return object_.get(); }
  // The shared pointer underneath, for casts and for adapters that hand objects on.
  const std::shared_ptr<T>& Shared() const& { return object_; }
  std::shared_ptr<T> Shared() && { return std::move(object_); }

 private:
  std::shared_ptr<T> object_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// The same object as a U, or nothing when it is not a U (or ref is nothing).
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(std::dynamic_pointer_cast<U>(ref.Shared()));
}

// True when both are nothing, or both refer to objects of the same identity, whatever their
// static types.
template <std::derived_from<Object> A, std::derived_from<Object> B>
bool SameObject(const Ref<A>& a, const Ref<B>& b) {
  if (a.IsNothing() || b.IsNothing()) return a.IsNothing() && b.IsNothing();
  return a.get()->Identity() == b.get()->Identity();
}

// Identity, as SameObject; a != b follows from it.
template <std::derived_from<Object> A, std::derived_from<Object> B>
bool operator==(const Ref<A>& a, const Ref<B>& b) {
  return SameObject(a, b);
}

// ref == nullptr: whether ref is nothing.
template <class T>
bool operator==(const Ref<T>& ref, std::nullptr_t) {
  return ref.IsNothing();
}

}  // namespace trevlin
