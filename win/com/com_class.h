// The one implementation of IUnknown: QueryInterface from a table of interfaces, a reference
// count, and the module's object count.
#pragma once

#include <atomic>
#include <span>
#include <utility>

#include "win/com/com_ptr.h"
#include "win/com/module_count.h"
#include "win/windows_api.h"

namespace trevlin::win {

// One interface an object answers for: its IID and how to reach it from the object.
struct InterfaceEntry {
  const IID* iid;
  void* (*cast)(void* object);
};

template <class Object, class Interface>
void* CastTo(void* object) {
  return static_cast<Interface*>(static_cast<Object*>(object));
}

// The entry answering iid with Interface; IID of Interface by default.
template <class Object, class Interface>
constexpr InterfaceEntry Answers(const IID& iid = __uuidof(Interface)) {
  return {&iid, &CastTo<Object, Interface>};
}

// QueryInterface over a table. IUnknown is always the first entry's interface, so every
// QueryInterface for it gives the same pointer: the object's identity.
HRESULT QueryInterfaceFromTable(void* object, std::span<const InterfaceEntry> table, REFIID iid,
                                void** out);

// COM objects are released, never deleted through an interface: interfaces have no destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// Object lists its interfaces as `static constexpr InterfaceEntry kInterfaces[]`.
template <class Object, class... Interfaces>
class ComClass : public Interfaces... {
 public:
  ComClass() { ObjectCreated(); }
  ComClass(const ComClass&) = delete;
  ComClass& operator=(const ComClass&) = delete;
  virtual ~ComClass() { ObjectDestroyed(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    return QueryInterfaceFromTable(static_cast<Object*>(this), Object::kInterfaces, iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_{1};
};

// ComClass for an object that can be aggregated: its interfaces' IUnknown methods go to the
// controlling unknown (the outer object's when it is aggregated, its own inner one when alone);
// the inner unknown answers from the table and holds the count. Its IUnknown, and so its
// identity, is the controlling one.
template <class Object, class... Interfaces>
class AggregatableComClass : public Interfaces... {
 public:
  explicit AggregatableComClass(IUnknown* outer = nullptr)
      : inner_(*this), controlling_(outer ? outer : &inner_) {
    ObjectCreated();
  }
  AggregatableComClass(const AggregatableComClass&) = delete;
  AggregatableComClass& operator=(const AggregatableComClass&) = delete;
  virtual ~AggregatableComClass() { ObjectDestroyed(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    return controlling_->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return controlling_->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return controlling_->Release(); }

  // What the outer object holds (its one reference to this object), or the object's own
  // IUnknown when it is alone.
  IUnknown* Inner() { return &inner_; }
  IUnknown* Controlling() const { return controlling_; }

 private:
  class InnerUnknown final : public IUnknown {
   public:
    explicit InnerUnknown(AggregatableComClass& owner) : owner_(owner) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
      if (!out) return E_POINTER;
      if (IsEqualIID(iid, IID_IUnknown)) {
        *out = static_cast<IUnknown*>(this);
        AddRef();
        return S_OK;
      }
      return QueryInterfaceFromTable(static_cast<Object*>(&owner_), Object::kInterfaces, iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
      const ULONG left = --references_;
      if (left == 0) delete &owner_;
      return left;
    }

   private:
    AggregatableComClass& owner_;
    std::atomic<ULONG> references_{1};
  };

  InnerUnknown inner_;
  IUnknown* controlling_;
};

#pragma GCC diagnostic pop

// A new object, owned by the pointer returned (its count starts at one).
template <class Object, class... Args>
ComPtr<Object> MakeComObject(Args&&... args) {
  return ComPtr<Object>::Adopt(new Object(std::forward<Args>(args)...));
}

}  // namespace trevlin::win
