#pragma once
// The customer spawner on the counter view's "Center": sends a customer every
// 7 seconds once the previous one has sat down, to the seats in turn
// (0, 1, 2, 0 ...). Seats are "ClientPos1..3" under this object, each with a
// start point "Star" and a curve control point "Mid"; where each seat's
// customer sits is "Pos_End1..3" under the sibling "Bg_Checkstand".
#include <array>
#include <vector>

#include "data/RandomHelper.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace lp {

class GameObject;
class MainViewComponnent;
class PersonClient;

class PersonClientControl : public Component {
 public:
  static constexpr float kSpawnInterval = 7;  // seconds
  static constexpr int kSeatCount = 3;

  std::array<GameObject*, kSeatCount> personCreateParents{};
  std::array<GameObject*, kSeatCount> endPoTransfroms{};
  float timer = kSpawnInterval;  // seconds since the last customer sat down
  bool pause = true;             // stops the spawn timer
  // The customers on screen are held (another view is open, or a hint is up):
  // nobody new comes until they go on, so that newcomers never walk in unseen
  // and the seat rotation keeps pace with the seated customers' waiting.
  bool customersPaused = false;
  int index = 0;                 // next seat, counting up
  int currentIndex = 0;          // seat of the last customer
  int createPersonIndex = 0;     // customers created so far
  int personNeedFoodType = 0;    // the last dish ordered
  std::vector<PersonClient*> currentShowPersonlist;  // customers on screen
  Vec3 pos_Star, pos_Mid, pos_End;                   // world points of the last customer

  void Awake() override;
  void Update(float dt) override;

  // Remembers the counter view; called on its first show.
  void Init(MainViewComponnent* view);
  // Holds the customers on screen and the spawner.
  void OnPause(bool isPauseAnimation);
  // Resumes the customers and the spawner; with nobody on screen also restarts the spawn timer.
  void OnContiniu();
  void OnCreatePersonClient();

  // What the order choice knows about the player right now.
  static const OrderState& CurrentOrderState();

 private:
  void FindSeats();
  int ChooseDish();
  void OnPersonStarWaitComplete();
  void OnPersonLevel(PersonClient* person);
  MainViewComponnent* mainView = nullptr;
};

}  // namespace lp
