// The look-ups every component has: its children by path, their components,
// a component added only when missing, and raising a callback field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lp {
namespace {

struct Marker : Component {
  int id = 0;
};
struct Looker : Component {};

TEST(ComponentLookups, ChildrenAndTheirComponentsByPath) {
  Scene scene;
  GameObject* root = scene.CreateObject("Root");
  GameObject* a = scene.CreateObject("A", root);
  GameObject* b = scene.CreateObject("B", a);
  b->AddComponent<Marker>()->id = 7;
  auto* looker = root->AddComponent<Looker>();
  std::vector<std::string> warnings;
  log::SetSink([&](log::Level level, std::string_view text) {
    if (level == log::Level::Warn) warnings.emplace_back(text);
  });
  struct Case {
    const char* path;
    GameObject* object;
    bool marker;
    size_t warns;  // a missing object or component is logged
  };
  const Case cases[] = {{"A", a, false, 1}, {"A/B", b, true, 0}, {"B", nullptr, false, 1}, {"A/C", nullptr, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    warnings.clear();
    EXPECT_EQ(looker->Child(c.path), c.object);
    warnings.clear();
    Marker* m = looker->ChildComponent<Marker>(c.path);
    EXPECT_EQ(m != nullptr, c.marker);
    if (m) {
      EXPECT_EQ(m->id, 7);
    }
    EXPECT_EQ(warnings.size(), c.warns);
  }
  log::SetSink(nullptr);
}

TEST(ComponentLookups, GetOrAddComponentAddsOnlyWhenMissing) {
  Scene scene;
  GameObject* o = scene.CreateObject("O");
  Marker* first = o->GetOrAddComponent<Marker>();
  first->id = 3;
  EXPECT_EQ(o->GetOrAddComponent<Marker>(), first);
  EXPECT_EQ(o->components().size(), 1u);
  EXPECT_EQ(o->GetOrAddComponent<Marker>()->id, 3);
}

TEST(ComponentLookups, RaiseCallsASetCallbackOnceAndSkipsAnEmptyOne) {
  std::function<void(int)> event;
  Raise(event, 1);  // empty: nothing happens
  std::vector<int> got;
  event = [&](int v) {
    got.push_back(v);
    event = nullptr;  // a callback may clear its own field while it runs
  };
  Raise(event, 5);
  Raise(event, 6);
  EXPECT_EQ(got, std::vector<int>{5});
}

}  // namespace
}  // namespace lp
