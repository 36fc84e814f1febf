#pragma once
// The toolkit fixture with a target under the items, pooled items taken by
// path, the relish sound player and a finger wiggling in place (drag updates
// only come in frames in which the finger moves).
#include <string>

#include "cooking/toolkit/ToolkitFixture.h"
#include "data/StepData.h"
#include "engine/audio/AudioSource.h"
#include "shell/ItemPool.h"
#include "data/ReadExcelHelper.h"
#include "shell/SoundComponent.h"

namespace lp::test {

inline StepData Record(int food, int foodType = 1, int createPic = 0, int afterPic = 0, int num = 0) {
  StepData s;
  s.Id = food;
  s.StepName = "step " + std::to_string(food);
  s.StepFoodId = food;
  s.FoodType = foodType;
  s.CreatePic = createPic;
  s.AfterPic = afterPic;
  s.Num = num;
  return s;
}

class ToolkitItemFixture : public ToolkitFixture {
 protected:
  void SetUp() override {
    ToolkitFixture::SetUp();
    target = AddImage("Target", panel, {250, -60}, {320, 260}, "Pot");
  }

  template <typename T>
  T* Take(const std::string& path) {
    GameObject* o = ItemPool::GetNewItem(path);
    return o ? o->GetComponent<T>() : nullptr;
  }

  // A drag that moves a pixel back and forth at `at` for `frames` frames.
  void Wiggle(Vec2 at, int frames) {
    for (int i = 0; i < frames; ++i) MoveTo(at + Vec2{(i % 2) ? 2.0f : -2.0f, 0});
  }
  // Press on `from`, move to `to` in steps, then keep moving there for `frames`.
  void PressMoveWiggle(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= 5; ++i) MoveTo(Vec2::Lerp(from, to, i / 5.0f));
    Wiggle(to, frames);
  }

  AudioSource* RelishPlayer() {
    GameObject* host = game->engine().scene().FindWithTag("SoundPlayer");
    GameObject* relish = host ? host->Find("Sound_Relish") : nullptr;
    return relish ? relish->GetComponent<AudioSource>() : nullptr;
  }
  bool RelishPlays(int soundId) {
    AudioSource* p = RelishPlayer();
    return p && p->isPlaying() && p->clip() == "Sound/" + ReadExcelHelper::Instacne->GetSoundDataById(soundId).name;
  }

  GameObject* target = nullptr;
};

}  // namespace lp::test
