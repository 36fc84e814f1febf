/*
 * Builds small scene trees, steps them by 1/60 s frames and compares what the components and
 * objects report with hand-worked results. Helper components write each callback into a vector
 * that the test owns, so the order of life cycle calls and updates can be compared as a list. The
 * vectors are declared before the scene, which makes them outlive the components pointing at them.
 * Other tests need no frames: they check look-ups by name and path, rectangles, world positions
 * and what happens when callbacks move children during deactivation.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lp {
namespace {

struct Recorder : Component {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {
    // Invoke takes a method by name, so the component has to tie "Ping" to a function before a
    // test can schedule it.
    RegisterMethod("Ping", [this] { this->log->push_back("ping"); });
  }
  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override { log->push_back("start"); }
  void Update(float) override { log->push_back("update"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

// The first step brings everything up to the first update. While the object is inactive a step
// adds nothing but the earlier "disable", and switching it on again gives "enable" without a
// second "start". Destroy waits for the end of the frame, so the last step still updates once
// before "disable" and "destroy".
TEST(SceneTest, LifeCycleRunsInOrder) {
  std::vector<std::string> log;
  Scene scene;
  auto* o = scene.CreateObject("A");
  o->AddComponent<Recorder>(&log);
  scene.Step(1 / 60.f);
  o->SetActive(false);
  scene.Step(1 / 60.f);
  o->SetActive(true);
  GameObject::Destroy(o);
  scene.Step(1 / 60.f);
  std::vector<std::string> want{"awake", "enable", "start", "update", "disable", "enable", "update",
                                "disable", "destroy"};
  EXPECT_EQ(log, want);
}

TEST(SceneTest, InvokeRunsAfterDelayAndIsDroppedWithItsObject) {
  std::vector<std::string> log;
  Scene scene;
  auto* a = scene.CreateObject("A");
  auto* b = scene.CreateObject("B");
  a->AddComponent<Recorder>(&log)->Invoke("Ping", 0.5f);
  b->AddComponent<Recorder>(&log)->Invoke("Ping", 0.5f);
  // Both pings are scheduled by now. If the one on B outlived its object, the count below would be
  // 2, or the call would reach a component that is gone.
  GameObject::Destroy(b);
  log.clear();
  // 29 steps come to about 0.483 s, just short of the 0.5 s delay.
  for (int i = 0; i < 29; ++i) scene.Step(1 / 60.f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ping"), 0);
  // Two steps, not one: the 30th lands on 0.5 s, where rounding in the summed frame times could go
  // either way, and the 31st is clearly past it.
  scene.Step(1 / 60.f);
  scene.Step(1 / 60.f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ping"), 1);
  EXPECT_EQ(scene.pendingInvokes(), 0u);
}

TEST(GameObjectTest, FindsChildrenByNameAndPathAndOrdersSiblings) {
  Scene scene;
  auto* root = scene.CreateObject("Root");
  auto* a = scene.CreateObject("A", root);
  auto* b = scene.CreateObject("B", a);
  scene.CreateObject("C", root);
  // Find takes a path that starts below the object, while FindByPath starts with the name of the
  // root object itself. FindDeep needs only a name and reaches below the direct children.
  EXPECT_EQ(root->Find("A/B"), b);
  EXPECT_EQ(root->Find("A/X"), nullptr);
  EXPECT_EQ(root->FindDeep("B"), b);
  EXPECT_EQ(scene.FindByName("B"), b);
  EXPECT_EQ(scene.FindByPath("Root/A/B"), b);
  EXPECT_EQ(a->GetSiblingIndex(), 0);
  // Root holds A and C. Moving A to the end shifts C down to index 0.
  a->SetAsLastSibling();
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(root->GetChild(0)->name(), "C");
}

TEST(GameObjectTest, StretchedRectFollowsParentAndWorldPositionStays) {
  Scene scene;
  auto* canvas = scene.CreateObject("Canvas");
  canvas->SetSize({1580, 720});
  canvas->SetLocalScale({0.01f, 0.01f, 1});
  auto* panel = scene.CreateObject("Panel", canvas);
  // Anchors on opposite corners with zero offsets tie each edge to the parent's edge, so the panel
  // takes the canvas size of 1580 by 720 without one of its own.
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetOffsetMin({0, 0});
  panel->SetOffsetMax({0, 0});
  EXPECT_EQ(panel->size(), (Vec2{1580, 720}));
  auto* item = scene.CreateObject("Item", panel);
  item->SetLocalPosition({100, 50, 0});
  // The canvas scale applies to everything below it: 100 * 0.01 = 1 and 50 * 0.01 = 0.5.
  EXPECT_NEAR(item->position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(item->position().y, 0.5f, 1e-5f);
  auto* other = scene.CreateObject("Other", canvas);
  other->SetLocalPosition({-200, 0, 0});
  other->SetLocalEulerAngles({0, 0, 90});
  // Passing true keeps the world position, so the local one must be worked out anew. In canvas
  // units the item is at (100, 50), which is (300, 50) from the new parent at (-200, 0). Undoing
  // that parent's 90 degree turn maps (x, y) to (y, -x), giving (50, -300).
  item->SetParent(other, true);
  EXPECT_NEAR(item->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(item->localPosition().x, 50, 1e-3f);
  EXPECT_NEAR(item->localPosition().y, -300, 1e-3f);
}

TEST(GameObjectTest, PageTurnNarrowsAndMirrors) {
  Scene scene;
  auto* page = scene.CreateObject("Page");
  page->SetSize({200, 100});
  page->SetLocalEulerAngles({0, 60, 0});
  Vec2 c[4];
  page->WorldCorners(c);
  // Corners 1 and 2 are the ends of one horizontal edge, so their difference is a signed width:
  // 200 * cos 60 = 100, and 200 * cos 120 = -100 once the page is past edge-on.
  EXPECT_NEAR(c[2].x - c[1].x, 100, 1e-3f);
  page->SetLocalEulerAngles({0, 120, 0});
  page->WorldCorners(c);
  EXPECT_NEAR(c[2].x - c[1].x, -100, 1e-3f);  // mirrored
  page->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(page->ContainsWorldPoint({0, 0}));  // edge-on: nothing to hit
}

}  // namespace
}  // namespace lp

namespace lp {
namespace {
struct Thrower : Component {
  void Update(float) override { throw std::runtime_error("broken"); }
};
struct Counter : Component {
  int updates = 0;
  void Update(float) override { ++updates; }
};

// The thrower is created first and fails in both frames. The counter reaches 2 only if the
// exception stays inside Step and the scene still works in the frame after it.
TEST(SceneTest, AnErrorInOneComponentIsLoggedAndTheFrameGoesOn) {
  Scene scene;
  scene.CreateObject("A")->AddComponent<Thrower>();
  auto* counter = scene.CreateObject("B")->AddComponent<Counter>();
  // The errors are expected, so they are kept off the test output. The switch is not tied to this
  // scene and must be turned back for later tests.
  log::SilenceStderr(true);
  scene.Step(1 / 60.f);
  scene.Step(1 / 60.f);
  log::SilenceStderr(false);
  EXPECT_EQ(counter->updates, 2);
}

// Writes its object's name into a shared log each update.
struct NameLogger : Component {
  std::vector<std::string>* log;
  explicit NameLogger(std::vector<std::string>* l) : log(l) {}
  void Update(float) override { log->push_back(gameObject()->name()); }
};

// Updates run parent first, then its children in sibling order. Each change below checks that the
// very next frame uses the new order, even after frames in which nothing changed. Root has no
// logger and so does not show up in the lists.
TEST(SceneTest, UpdatesFollowTheTreeAsItChangesBetweenFrames) {
  std::vector<std::string> log;
  Scene scene;
  GameObject* root = scene.CreateObject("Root");
  GameObject* a = scene.CreateObject("A", root);
  GameObject* b = scene.CreateObject("B", root);
  GameObject* c = scene.CreateObject("C", b);
  for (GameObject* o : {a, b, c}) o->AddComponent<NameLogger>(&log);
  auto step = [&] {
    log.clear();
    scene.Step(1 / 60.f);
    // The log is returned as a copy, so the next clear does not touch a result already taken.
    return log;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(step(), (Names{"A", "B", "C"}));
  EXPECT_EQ(step(), (Names{"A", "B", "C"}));
  b->SetAsFirstSibling();
  EXPECT_EQ(step(), (Names{"B", "C", "A"}));
  // C is silent too, although only its parent was switched off.
  b->SetActive(false);
  EXPECT_EQ(step(), (Names{"A"}));
  c->SetParent(a);
  EXPECT_EQ(step(), (Names{"A", "C"}));
  b->SetActive(true);
  // Disabling a component stops that component alone: A's object stays active, so its child C
  // still updates.
  a->GetComponent<NameLogger>()->SetEnabled(false);
  EXPECT_EQ(step(), (Names{"B", "C"}));
  GameObject* d = scene.CreateObject("D", b);
  d->AddComponent<NameLogger>(&log);
  EXPECT_EQ(step(), (Names{"B", "D", "C"}));
  GameObject::Destroy(b);
  EXPECT_EQ(step(), (Names{"B", "D", "C"})) << "destroyed at the end of the frame";
  EXPECT_EQ(step(), (Names{"C"}));
}

// A child's OnDisable that moves children about (itself or a sibling) must not
// leave any child that is still under the object with a stale activity.
struct MovesOnDisable : Component {
  // With no object set, OnDisable does nothing, so a test can choose which child interferes.
  GameObject* move = nullptr;
  GameObject* to = nullptr;
  void OnDisable() override {
    if (move) move->SetParent(to, false);
  }
};

TEST(GameObjectTest, DeactivationReachesEveryChildWhileCallbacksMoveThemAbout) {
  struct Case {
    const char* what;
    int mover;  // which child's OnDisable moves
    int moved;  // which child it moves away (-1: it brings one in from elsewhere)
  };
  // Moving a child out shifts the ones after it: when K0 leaves, K1 takes index 0, and a plain
  // index walk would skip it. K1 may also leave before it is reached, K0 may leave after it was
  // already switched off, and Extra may arrive active under a parent that is going inactive.
  for (Case c : {Case{"a child moves itself away", 0, 0}, Case{"a child moves the next one away", 0, 1},
                 Case{"a child moves an earlier one away", 2, 0}, Case{"a child brings another one in", 1, -1}}) {
    SCOPED_TRACE(c.what);
    Scene scene;
    auto* parent = scene.CreateObject("Parent");
    auto* elsewhere = scene.CreateObject("Elsewhere");
    auto* extra = scene.CreateObject("Extra", elsewhere);
    std::vector<GameObject*> kids;
    for (const char* name : {"K0", "K1", "K2", "K3"}) kids.push_back(scene.CreateObject(name, parent));
    auto* mover = kids[c.mover]->AddComponent<MovesOnDisable>();
    // A moved index of -1 turns the direction round: Extra goes from Elsewhere into the parent.
    mover->move = c.moved < 0 ? extra : kids[c.moved];
    mover->to = c.moved < 0 ? parent : elsewhere;
    if (c.moved < 0) mover->move->SetParent(elsewhere, false);
    parent->SetActive(false);
    // Activity must match where each child ended up, not where it was when the walk began: off
    // under Parent, on under Elsewhere.
    for (int i = 0; i < parent->childCount(); ++i)
      EXPECT_FALSE(parent->GetChild(i)->activeInHierarchy()) << parent->GetChild(i)->name();
    EXPECT_TRUE(elsewhere->activeInHierarchy());
    for (int i = 0; i < elsewhere->childCount(); ++i)
      EXPECT_TRUE(elsewhere->GetChild(i)->activeInHierarchy()) << elsewhere->GetChild(i)->name();
  }
}

}  // namespace
}  // namespace lp
