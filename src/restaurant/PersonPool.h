#pragma once
// The customer characters, made once at start-up from every prefab in the
// folder "SkeletonData/Customers" (one prefab per character, each showing one
// of the rigs SkeletonData/customer1..5 and carrying a PersonClient). They are
// handed out in turn, not by availability, and parked inactive under the scene
// root at scale 0.8 when not at the counter.
#include <memory>
#include <string>
#include <vector>

namespace lp {

class GameObject;
class PersonClient;

class PersonPool {
 public:
  static constexpr const char* kFolder = "SkeletonData/Customers";
  static constexpr float kParkedScale = 0.8f;

  // Every character object, in folder order. Weak: the scene owns them.
  static std::vector<std::weak_ptr<GameObject>> personPool;
  static int index;  // the next entry to hand out, counting up

  // Clears the pool and instantiates every prefab of the folder (inactive).
  static void LoadPerson();
  // True when the pool holds at least one live character.
  static bool Loaded();
  // The customer component of entry `index` modulo the pool size, or none
  // (an empty pool, or an entry without a PersonClient); index += 1.
  static PersonClient* CreatePerson();
  static void ReturnPool(PersonClient* person);
  // Registers the prefab component type "PersonClient" (idempotent).
  static void RegisterComponents();
};

}  // namespace lp
