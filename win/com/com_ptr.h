// ComPtr: an interface pointer that owns one reference to its object.
#pragma once

#include <utility>

#include "win/windows_api.h"

namespace trevlin::win {

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a reference of its own.
  explicit ComPtr(T* pointer) : pointer_(pointer) {
    if (pointer_) pointer_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComPtr() { Reset(); }

  // Takes over a reference the caller already owns.
  static ComPtr Adopt(T* pointer) {
    ComPtr owner;
    owner.pointer_ = pointer;
    return owner;
  }

  T* get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  void Reset() {
    if (T* old = std::exchange(pointer_, nullptr)) old->Release();
  }
  // Hands the reference to the caller (an out parameter, say).
  T* Detach() { return std::exchange(pointer_, nullptr); }
  // The address for an out parameter; what was held is released first.
  T** Put() {
    Reset();
    return &pointer_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  // The object's interface U, or nothing (with the HRESULT in *result) when it has none.
  template <class U>
  ComPtr<U> As(HRESULT* result = nullptr) const {
    ComPtr<U> other;
    const HRESULT hr =
        pointer_ ? pointer_->QueryInterface(__uuidof(U), other.PutVoid()) : E_POINTER;
    if (result) *result = hr;
    return other;
  }

 private:
  T* pointer_ = nullptr;
};

}  // namespace trevlin::win
