#pragma once
// A scene with a canvas scaled 0.01 (one world unit = 100 design px, as in the
// game) and a physics world; objects are placed in canvas pixels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp::test {

// Records every contact call as "collision-enter:Tag", "trigger-exit:Tag"...
class ContactRecorder : public Component, public ContactListener {
 public:
  std::vector<std::string> calls;
  void OnCollisionEnter2D(const Contact2D& c) override { calls.push_back("collision-enter:" + c.otherTag); }
  void OnCollisionExit2D(const Contact2D& c) override { calls.push_back("collision-exit:" + c.otherTag); }
  void OnTriggerEnter2D(const Contact2D& c) override { calls.push_back("trigger-enter:" + c.otherTag); }
  void OnTriggerExit2D(const Contact2D& c) override { calls.push_back("trigger-exit:" + c.otherTag); }
};

class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    canvas = scene.CreateObject("Canvas");
    canvas->SetSize({1580, 720});
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    world = std::make_unique<PhysicsWorld>(scene);
  }

  GameObject* Box(const std::string& name, Vec2 posPx, Vec2 sizePx, std::optional<BodyType> type,
                  const std::string& tag = "Untagged", GameObject* parent = nullptr) {
    GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
    o->SetTag(tag);
    o->SetSize(sizePx);
    o->SetLocalPosition({posPx.x, posPx.y, 0});
    if (type) {
      RigidbodySettings s;
      s.type = *type;
      o->AddComponent<Rigidbody2D>(s);
    }
    o->AddComponent<BoxCollider2D>();
    return o;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
  }

  static Vec2 Px(const GameObject* o) { return o->localPosition().xy(); }

  Scene scene;
  GameObject* canvas = nullptr;
  std::unique_ptr<PhysicsWorld> world;  // declared after the scene: destroyed before it
};

}  // namespace lp::test
