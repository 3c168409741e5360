// Object: the base of every host object that a Ref can hold.
#pragma once

namespace trevlin {

class Object {
 public:
  virtual ~Object() = default;

  // What makes two references the same object. A wrapper of a foreign object (such as a COM
  // interface) returns the foreign object's identity, so that two wrappers of it are one object.
  virtual const void* Identity() const { return this; }
};

}  // namespace trevlin
