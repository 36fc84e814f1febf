/*
 * Queues pointer and key input, then turns it into component events once a frame in Dispatch. Each
 * pointer event is hit-tested against the canvas's draw list and sent to the nearest handling
 * ancestor of what was hit. Between down and up, the weak references to the pressed, dragged and
 * hovered objects carry the gesture, so an object destroyed midway just drops out of it. Raw
 * listeners hear of each pointer event after the components have.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guard.h"

namespace lp {
namespace {
EventSystem* g_current = nullptr;

// Takes exactly one handler bit; a combined mask matches no case and calls nothing.
void Deliver(Component* c, unsigned kind, PointerEvent& e) {
  switch (kind) {
    case kHandlesDown: c->OnPointerDown(e); break;
    case kHandlesUp: c->OnPointerUp(e); break;
    case kHandlesClick: c->OnPointerClick(e); break;
    case kHandlesBeginDrag: c->OnBeginDrag(e); break;
    case kHandlesDrag: c->OnDrag(e); break;
    case kHandlesEndDrag: c->OnEndDrag(e); break;
    case kHandlesEnter: c->OnPointerEnter(e); break;
    case kHandlesExit: c->OnPointerExit(e); break;
  }
}

bool Handles(const GameObject* o, unsigned kind) {
  for (auto& c : o->components())
    if (c->isActiveAndEnabled() && (c->PointerHandlers() & kind)) return true;
  return false;
}
}  // namespace

GameObject* FindPointerHandler(GameObject* target, unsigned kind) {
  for (GameObject* o = target; o; o = o->parent())
    if (Handles(o, kind)) return o;
  return nullptr;
}

GameObject* SendPointerEvent(GameObject* target, unsigned kind, PointerEvent& e) {
  GameObject* handler = FindPointerHandler(target, kind);
  if (!handler) return nullptr;
  // Holds the object while its handlers run, since one of them may destroy it.
  auto keep = handler->shared();
  auto comps = handler->components();  // a handler may add components
  // The state is tested again for each component, because an earlier handler may have disabled a
  // later one.
  for (auto& c : comps)
    if (c->isActiveAndEnabled() && (c->PointerHandlers() & kind)) Guarded("pointer event", [&] { Deliver(c.get(), kind, e); });
  return handler;
}

EventSystem::EventSystem() { g_current = this; }
EventSystem::~EventSystem() {
  // A newer EventSystem may have taken over as current and must stay registered.
  if (g_current == this) g_current = nullptr;
}
EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::PointerDown(Vec2 d) { queue_.push_back({0, d, {}}); }
void EventSystem::PointerMove(Vec2 d) { queue_.push_back({1, d, {}}); }
void EventSystem::PointerUp(Vec2 d) { queue_.push_back({2, d, {}}); }
void EventSystem::KeyDown(const std::string& key) { queue_.push_back({3, {}, key}); }

bool EventSystem::BackKeyDown() const {
  return KeyWentDown("Escape") || KeyWentDown("Backspace") || KeyWentDown("B");
}

int EventSystem::AddRawListener(RawListener fn) {
  listeners_.push_back({nextListener_, std::move(fn)});
  return nextListener_++;
}

void EventSystem::RemoveRawListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                   listeners_.end());
}

GameObject* EventSystem::ObjectUnder(Vec2 design) {
  if (!canvas_) return nullptr;
  // Collected again only when the tree has changed since: while a finger is
  // down every event asks, and nearly all of them find the tree as it was.
  if (!hitListValid_ || hitListCanvas_ != canvas_ || hitListVersion_ != GameObject::HierarchyVersion()) {
    CollectDrawList(canvas_, drawList_);
    hitListCanvas_ = canvas_;
    hitListVersion_ = GameObject::HierarchyVersion();
    hitListValid_ = true;
  }
  return RaycastDrawList(drawList_, Renderer::DesignToWorld(design));
}

PointerEvent EventSystem::MakeEvent(Vec2 p, GameObject* hit) {
  PointerEvent e;
  // Needs the previous position, so callers build the event before they update position_. From
  // (100, 50) to (104, 50) the delta is (4, 0).
  e.delta = p - position_;
  e.position = p;
  e.worldPosition = Renderer::DesignToWorld(p);
  e.pressPosition = pressPosition_;
  e.current = hit;
  e.pointerPress = press_.lock().get();
  e.pointerDrag = drag_.lock().get();
  e.dragging = dragging_;
  return e;
}

void EventSystem::Dispatch() {
  // A key counts as gone down until the next Dispatch, that is for one frame.
  keysThisFrame_.clear();
  // Input queued by a handler during the loop lands in queue_ and waits for the next frame, so
  // processing_ never grows while it is walked.
  processing_.swap(queue_);
  queue_.clear();
  for (auto& q : processing_) {
    if (tap_) tap_(q.kind, q.pos, q.key);
    switch (q.kind) {
      case 0: HandleDown(q.pos); break;
      case 1: HandleMove(q.pos); break;
      case 2: HandleUp(q.pos); break;
      default: keysThisFrame_.insert(q.key); break;
    }
    if (q.kind <= 2) {
      // Works on a copy, as a listener may add or remove listeners; one removed during this event
      // still receives it.
      auto ls = listeners_;
      for (auto& l : ls) l.second(q.kind, q.pos);
    }
  }
  processing_.clear();
}

// Compares the handling objects, not the raw hits: moving between two children of one handler
// sends neither exit nor enter. The old object gets its exit before the new one gets its enter.
void EventSystem::UpdateHover(PointerEvent& e, GameObject* hit) {
  GameObject* old = hover_.lock().get();
  GameObject* now = hit ? FindPointerHandler(hit, kHandlesEnter | kHandlesExit) : nullptr;
  if (old == now) return;
  if (old) SendPointerEvent(old, kHandlesExit, e);
  if (now) SendPointerEvent(now, kHandlesEnter, e);
  hover_ = now ? now->weak() : std::weak_ptr<GameObject>{};
}

void EventSystem::HandleDown(Vec2 p) {
  if (down_) return;  // single touch
  GameObject* hit = ObjectUnder(p);
  down_ = true;
  dragging_ = false;
  pressPosition_ = p;
  PointerEvent e = MakeEvent(p, hit);
  position_ = p;
  UpdateHover(e, hit);
  GameObject* pressed = hit ? SendPointerEvent(hit, kHandlesDown, e) : nullptr;
  // The click goes to whoever handles clicks here, even without a down handler.
  if (!pressed && hit) pressed = FindPointerHandler(hit, kHandlesClick);
  press_ = pressed ? pressed->weak() : std::weak_ptr<GameObject>{};
  eligibleForClick_ = pressed != nullptr;
  // The drag target is chosen at the press and kept for the whole gesture, wherever the pointer
  // goes afterwards.
  GameObject* dragger = hit ? FindPointerHandler(hit, kHandlesBeginDrag | kHandlesDrag) : nullptr;
  drag_ = dragger ? dragger->weak() : std::weak_ptr<GameObject>{};
}

void EventSystem::HandleMove(Vec2 p) {
  // Without a press there is no hit test and no hover, only a new position for the next delta.
  if (!down_) {
    position_ = p;
    return;
  }
  GameObject* hit = ObjectUnder(p);
  PointerEvent e = MakeEvent(p, hit);
  position_ = p;
  UpdateHover(e, hit);
  auto dragger = drag_.lock();
  if (!dragger) return;
  // Measured from the press point, not from the last move, so slow movement adds up. With the
  // default of 10, a press at (100, 100) becomes a drag at (106, 108). That same move sends
  // begin-drag and then the first drag.
  if (!dragging_ && Vec2::Distance(p, pressPosition_) >= dragThreshold) {
    dragging_ = true;
    e.dragging = true;
    auto press = press_.lock();
    if (press && press != dragger) {
      // The press turns into a drag of something else: it gets its up, and no click.
      SendPointerEvent(press.get(), kHandlesUp, e);
      press_.reset();
      eligibleForClick_ = false;
    }
    SendPointerEvent(dragger.get(), kHandlesBeginDrag, e);
  }
  if (dragging_) SendPointerEvent(dragger.get(), kHandlesDrag, e);
}

void EventSystem::HandleUp(Vec2 p) {
  if (!down_) return;
  // A release at a new place is first played as a move, so it can still start a drag or deliver
  // the last step of one. Afterwards position_ equals p and the up event has a zero delta.
  if (p != position_) HandleMove(p);
  GameObject* hit = ObjectUnder(p);
  PointerEvent e = MakeEvent(p, hit);
  position_ = p;
  // Cleared before the handlers run, so pointerDown() is already false inside them.
  down_ = false;
  auto press = press_.lock();
  if (press) {
    SendPointerEvent(press.get(), kHandlesUp, e);
    GameObject* clickHere = hit ? FindPointerHandler(hit, kHandlesClick) : nullptr;
    // A click needs the release to resolve to the pressed object, which must still be active after
    // its own up handler. A drag of that same object does not cancel the click.
    if (eligibleForClick_ && clickHere == press.get() && press->activeInHierarchy())
      SendPointerEvent(press.get(), kHandlesClick, e);
  }
  auto dragger = drag_.lock();
  if (dragger && dragging_) SendPointerEvent(dragger.get(), kHandlesEndDrag, e);
  press_.reset();
  drag_.reset();
  dragging_ = false;
  eligibleForClick_ = false;
}

}  // namespace lp
