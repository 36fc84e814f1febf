/*
 * Drives the event system with made-up pointer and key input and checks which objects receive it.
 * The fixture builds a canvas of image boxes placed in design points and hooks Dispatch into the
 * scene, so queued input takes effect when a frame is stepped. Small components on the boxes log
 * the events or react to them, while ObjectUnder asks for the hit object directly, without a
 * frame. Among siblings at equal depth, a box created later lies above the earlier ones, so the
 * order of creation matters in these tests.
 */
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"

namespace lp {
namespace {

// Records every pointer event it gets.
struct Probe : Component {
  // Not owned; the vector must outlive the component.
  std::vector<std::string>* log;
  explicit Probe(std::vector<std::string>* l) : log(l) {}
  // Keep this mask in step with the overrides below, since it tells the event system which events
  // the component handles.
  unsigned PointerHandlers() const override {
    return kHandlesDown | kHandlesUp | kHandlesClick | kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag;
  }
  std::string Name() const { return gameObject()->name(); }
  void OnPointerDown(PointerEvent&) override { log->push_back(Name() + ":down"); }
  void OnPointerUp(PointerEvent&) override { log->push_back(Name() + ":up"); }
  void OnPointerClick(PointerEvent&) override { log->push_back(Name() + ":click"); }
  void OnBeginDrag(PointerEvent&) override { log->push_back(Name() + ":begin"); }
  void OnDrag(PointerEvent&) override {
    // Runs of drag events collapse into one entry, so the log doesn't depend on how many steps a
    // drag takes.
    if (log->empty() || log->back() != Name() + ":drag") log->push_back(Name() + ":drag");
  }
  void OnEndDrag(PointerEvent& e) override {
    // Records what lay under the pointer at the release, which may be nothing.
    log->push_back(Name() + ":end@" + (e.current ? e.current->name() : "none"));
  }
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    canvas = scene.CreateObject("Canvas");
    canvas->SetSize({1580, 720});
    // One design point is 0.01 world units, so x = 900 lies at world (900 - 790) / 100 = 1.1.
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    events.SetCanvas(canvas);
    scene.SetInputDispatch([this] { events.Dispatch(); });
  }
  // A box of `size` centred at design point (x, y) from the top left.
  GameObject* Box(const std::string& name, float x, float y, Vec2 size, GameObject* parent = nullptr) {
    // With a parent given, x and y are ignored and the box stays at its parent's origin.
    GameObject* o = scene.CreateObject(name, parent ? parent : canvas);
    o->SetSize(size);
    // Moves the origin from the top left to the canvas centre and turns y upwards: (400, 300)
    // becomes (-390, 60).
    if (!parent) o->SetLocalPosition({x - 790, 360 - y, 0});
    // The image is what makes the box hittable; the bare canvas has none, so empty places hit
    // nothing.
    o->AddComponent<Image>();
    return o;
  }
  void Frame() { scene.Step(1 / 60.0f); }
  void Tap(Vec2 p) {
    events.PointerDown(p);
    Frame();
    events.PointerUp(p);
    Frame();
  }
  void Drag(Vec2 a, Vec2 b, int steps = 10) {
    events.PointerDown(a);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // The last step has a fraction of 1, so the pointer reaches `b` before it is released there.
      events.PointerMove(Vec2::Lerp(a, b, static_cast<float>(i) / steps));
      Frame();
    }
    events.PointerUp(b);
    Frame();
  }
  // Declared before the scene so that it is destroyed after it: probes in the scene keep a pointer
  // to this log.
  std::vector<std::string> log;
  Scene scene;
  EventSystem events;
  GameObject* canvas;
};

TEST_F(EventSystemTest, TopmostHitAcceptingElementTakesTheTap) {
  GameObject* back = Box("Back", 400, 300, {300, 300});
  GameObject* front = Box("Front", 400, 300, {100, 100});
  GameObject* glass = Box("Glass", 400, 300, {600, 600});  // drawn last but lets touches through
  glass->GetComponent<Image>()->raycastTarget = false;
  back->AddComponent<Probe>(&log);
  front->AddComponent<Probe>(&log);
  Tap({400, 300});
  // This point is inside Back, which spans 250 to 550 by 150 to 450, but outside Front.
  Tap({300, 220});
  EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click", "Back:down", "Back:up", "Back:click"}));
  EXPECT_EQ(events.ObjectUnder({1500, 700}), nullptr);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
  GameObject* card = Box("Card", 400, 300, {300, 300});
  GameObject* icon = Box("Icon", 0, 0, {80, 80}, card);  // no handler of its own
  card->AddComponent<Probe>(&log);
  EXPECT_EQ(events.ObjectUnder({400, 300}), icon);
  Tap({400, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
}

// Follows the finger and, like the game's draggable items, stops taking hits while it moves.
struct Follower : Component {
  std::string droppedOn;
  int drags = 0;
  unsigned PointerHandlers() const override { return kHandlesBeginDrag | kHandlesDrag | kHandlesEndDrag; }
  // Without this the item, always under the pointer, would itself be the hit at the end of the
  // drag and hide the drop target.
  void OnBeginDrag(PointerEvent&) override { gameObject()->GetComponent<Image>()->raycastTarget = false; }
  void OnDrag(PointerEvent& e) override {
    ++drags;
    gameObject()->SetPosition({e.worldPosition, 0});
  }
  void OnEndDrag(PointerEvent& e) override {
    droppedOn = e.current ? e.current->tag() : "none";
    // Makes the item hittable again, which the next drag needs in order to pick it up.
    gameObject()->GetComponent<Image>()->raycastTarget = true;
  }
};

TEST_F(EventSystemTest, DragEndFindsTheTaggedTargetBeneathTheItem) {
  GameObject* target = Box("Target", 900, 300, {200, 200});
  target->SetTag("Customer");
  GameObject* item = Box("Item", 200, 300, {100, 100});  // drawn above the target
  auto* follower = item->AddComponent<Follower>();
  Drag({200, 300}, {900, 300});
  EXPECT_EQ(follower->droppedOn, "Customer");
  EXPECT_GT(follower->drags, 5);
  EXPECT_NEAR(item->position().x, (900 - 790) / 100.0f, 1e-4f);
  // Starts where the first drag left the item, and ends outside the target's 800 to 1000 by 200 to
  // 400 area.
  Drag({900, 300}, {600, 600});
  EXPECT_EQ(follower->droppedOn, "none");
}

TEST_F(EventSystemTest, SmallMovesStayATap) {
  GameObject* b = Box("Button", 400, 300, {200, 100});
  int clicks = 0;
  b->AddComponent<Button>()->AddListener([&] { ++clicks; });
  // The pointer travels (5, 3), about 5.8 points in all.
  Drag({400, 300}, {405, 303}, 3);  // under the drag threshold
  EXPECT_EQ(clicks, 1);
  b->GetComponent<Button>()->SetInteractable(false);
  Tap({400, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TouchFilterLetsTouchesThroughOnlyOverItsTarget) {
  GameObject* button = Box("Button", 400, 300, {200, 100});
  int clicks = 0;
  button->AddComponent<Button>()->AddListener([&] { ++clicks; });
  GameObject* overlay = Box("Overlay", 790, 360, {1580, 720});
  overlay->AddComponent<Probe>(&log);
  auto* filter = overlay->AddComponent<EventPenetrateTool>();
  Tap({400, 300});
  EXPECT_EQ(clicks, 0);  // no target: everything is caught
  filter->SetTarget(button);
  Tap({400, 300});
  EXPECT_EQ(clicks, 1);
  Tap({1000, 600});
  EXPECT_EQ(clicks, 1);
  // The first and third taps count; the second went through to the button.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Overlay:click"), 2);
}

TEST_F(EventSystemTest, BackKeyNamesAndSingleTouch) {
  events.KeyDown("B");
  Frame();
  EXPECT_TRUE(events.BackKeyDown());
  // The key counts as down for a single frame, so a further frame without input clears it.
  Frame();
  EXPECT_FALSE(events.BackKeyDown());
  events.KeyDown("Escape");
  Frame();
  EXPECT_TRUE(events.BackKeyDown());
  GameObject* a = Box("A", 300, 300, {100, 100});
  a->AddComponent<Probe>(&log);
  events.PointerDown({300, 300});
  events.PointerDown({300, 300});  // a second finger is ignored
  Frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:down"), 1);
}


// Shows a cover over the screen when pressed, as a popup opened on a press does.
struct OpensCover : Component {
  GameObject* cover = nullptr;
  unsigned PointerHandlers() const override { return kHandlesDown; }
  void OnPointerDown(PointerEvent&) override { cover->SetActive(true); }
};

TEST_F(EventSystemTest, EventsOfOneFrameSeeWhatEarlierEventsChangedInTheTree) {
  GameObject* button = Box("Button", 400, 300, {200, 200});
  button->AddComponent<Probe>(&log);
  GameObject* cover = Box("Cover", 790, 360, {1580, 720});
  cover->AddComponent<Probe>(&log);
  cover->SetActive(false);
  GameObject* opener = Box("Opener", 1200, 300, {100, 100});
  opener->AddComponent<OpensCover>()->cover = cover;
  // Asked while the cover is hidden, so an answer remembered from here would be wrong once the
  // opener is pressed.
  EXPECT_EQ(events.ObjectUnder({400, 300}), button);
  // Press the opener and tap where the button was, all before one frame.
  events.PointerDown({1200, 300});
  events.PointerUp({1200, 300});
  // The cover became active while the opener's press was handled, so this press must be hit-tested
  // against the changed tree. Testing all the queued events up front would send it to the button.
  events.PointerDown({400, 300});
  events.PointerUp({400, 300});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Cover:down", "Cover:up", "Cover:click"}));
  // Between frames too: the cover drawn nearer the viewer (lower z) than a new sibling, then behind it.
  cover->SetActive(false);
  EXPECT_EQ(events.ObjectUnder({400, 300}), button);
  // At equal depth the last sibling is on top, so the button now wins over the active cover.
  button->SetAsLastSibling();
  cover->SetActive(true);
  EXPECT_EQ(events.ObjectUnder({400, 300}), button);
  // Only z changes: x and y are the button's old place. A larger z is further from the viewer and
  // outweighs being the last sibling.
  button->SetLocalPosition({400 - 790, 360 - 300, 5});
  EXPECT_EQ(events.ObjectUnder({400, 300}), cover);
}

TEST_F(EventSystemTest, AGroupThatStopsBlockingRaycastsLetsHitsThroughAtOnce) {
  GameObject* back = Box("Back", 400, 300, {300, 300});
  GameObject* panel = Box("Panel", 400, 300, {300, 300});
  auto* group = panel->AddComponent<CanvasGroup>();
  EXPECT_EQ(events.ObjectUnder({400, 300}), panel);
  // A plain field write with no setter to announce it, so the next query has to read the flag
  // afresh.
  group->blocksRaycasts = false;
  EXPECT_EQ(events.ObjectUnder({400, 300}), back);
  group->blocksRaycasts = true;
  EXPECT_EQ(events.ObjectUnder({400, 300}), panel);
  // Disabled first, then set to let hits through: the flag of a disabled group has no effect, and
  // the panel is hit as if it had no group.
  group->SetEnabled(false);
  group->blocksRaycasts = false;
  EXPECT_EQ(events.ObjectUnder({400, 300}), panel) << "a disabled group blocks nothing";
}

}  // namespace
}  // namespace lp
