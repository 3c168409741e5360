// What every adapted object of the editor shares: its late-bound IDispatch, its identity, and
// the way from one adapted object to the next. Inside win/ only; callers outside use
// win/adapter/object_model.h.
#pragma once

#include <memory>
#include <utility>

#include "host/host.h"
#include "win/adapter/late_bound.h"

namespace trevlin::win {

// The adapted object of host type T over an editor object; nothing for a null one. One
// specialisation per type, each beside its class.
template <class T>
Ref<T> Adapt(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object);

template <>
Ref<host::VBE> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::VBProjects> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::VBProject> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::References> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Reference> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::VBComponents> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::VBComponent> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Properties> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Property> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CodeModule> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CodePane> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Window> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Windows> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::AddIn> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CommandBars> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CommandBar> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CommandBarControls> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::CommandBarControl> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
template <>
Ref<host::Events> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);
// Any other object (a designer, a tool window's document): identity and IDispatch only.
template <>
Ref<Object> Adapt(const std::shared_ptr<DispatchCache>&, ComPtr<IDispatch>);

class Adapted {
 public:
  Adapted(std::shared_ptr<DispatchCache> cache, ComPtr<IDispatch> object)
      : late_(std::move(cache), std::move(object)) {}
  Adapted(const Adapted&) = delete;
  Adapted& operator=(const Adapted&) = delete;
  virtual ~Adapted() = default;

  const LateBound& late() const { return late_; }

 protected:
  // The object that member gives, adapted as T.
  template <class T>
  Ref<T> Get(const Member& member, const Arguments& arguments = {}) const {
    return Adapt<T>(late_.cache(), late_.GetObject(member, arguments));
  }
  template <class T>
  Ref<T> AdaptItem(ComPtr<IDispatch> object) const {
    return Adapt<T>(late_.cache(), std::move(object));
  }
  // A For Each over the collection, each item adapted as T.
  template <class T>
  std::vector<Ref<T>> EnumerateAs() const {
    std::vector<Ref<T>> items;
    for (ComPtr<IDispatch>& object : late_.Enumerate()) items.push_back(AdaptItem<T>(object));
    return items;
  }

  LateBound late_;
};

// Makes the adapted T over object; nothing for a null object.
template <class Class, class T = Class>
Ref<T> MakeAdapted(const std::shared_ptr<DispatchCache>& cache, ComPtr<IDispatch> object) {
  if (!object) return nullptr;
  return Ref<T>(std::make_shared<Class>(cache, std::move(object)));
}

// The editor's IDispatch behind an object the adapter made; nullptr for nothing. Any other
// object raises 424 (object required): only the editor's own objects go back to the editor.
IDispatch* DispatchOf(const Object* object);

}  // namespace trevlin::win
