#pragma once
// Contact callbacks for scene components. A component on an object that has a
// collider implements ContactListener; the physics world calls it after each
// physics tick (never from inside the solver), once per pair of objects:
// Enter when they start touching or overlapping, Exit when they stop.
#include <string>

namespace lp {

class GameObject;

struct Contact2D {
  GameObject* other;            // the other object; alive for the call (it may already be destroyed())
  const std::string& otherTag;  // its tag at the time of the call
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  // Two solid colliders touch / stop touching.
  virtual void OnCollisionEnter2D(const Contact2D& contact) {}
  virtual void OnCollisionExit2D(const Contact2D& contact) {}
  // A trigger collider (on either side) starts / stops overlapping the other.
  virtual void OnTriggerEnter2D(const Contact2D& contact) {}
  virtual void OnTriggerExit2D(const Contact2D& contact) {}
};

}  // namespace lp
