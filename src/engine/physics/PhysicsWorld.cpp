#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace lp {
namespace {

// Box2D wants boxes of at least a few linear slops; thinner ones are widened.
constexpr float kMinHalfExtent = 0.005f;  // world units (0.5 design px)
constexpr float kPoseEpsilon = 1e-4f;     // world units
constexpr float kAngleEpsilon = 1e-3f;    // degrees

// Never destroyed: a world held by an object of static lifetime (a benchmark's
// game, say) still finds the list while the program exits.
std::vector<std::pair<const Scene*, PhysicsWorld*>>& Registry() {
  static auto* worlds = new std::vector<std::pair<const Scene*, PhysicsWorld*>>;
  return *worlds;
}

struct Pose {
  Vec2 pos;
  float angleDeg = 0;
};

Pose PoseOf(const GameObject& o) { return {o.position().xy(), o.worldRotationZ()}; }

bool SamePose(const Pose& a, const Pose& b) {
  return Vec2::Distance(a.pos, b.pos) < kPoseEpsilon && std::fabs(WrapDegrees(a.angleDeg - b.angleDeg)) < kAngleEpsilon;
}

bool SameVec(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Two objects' ids in ascending order, and whether a trigger is involved.
struct PairKey {
  uint64_t a = 0, b = 0;
  bool trigger = false;
  auto operator<=>(const PairKey&) const = default;
};

PairKey MakeKey(uint64_t x, uint64_t y, bool trigger) { return x < y ? PairKey{x, y, trigger} : PairKey{y, x, trigger}; }

}  // namespace

struct PhysicsWorld::Impl : public b2ContactListener {
  struct Entry {
    uint64_t id = 0;
    GameObject* object = nullptr;  // valid while the entry exists (components detach before their object dies)
    std::weak_ptr<GameObject> weak;
    Rigidbody2D* rb = nullptr;
    std::vector<BoxCollider2D*> colliders;
    b2Body* body = nullptr;
    bool dirty = true;
    Pose lastPose;        // the object's pose as last written or read by the world
    Vec2 shapeScale{1, 1};  // object world scale when the fixtures were built
    Vec2 rectSize{0, 0};    // object rect size when the fixtures were built
    bool handMoved = false;  // kinematic following its object during this tick
    Pose handTarget;
    Affine world;  // the object's world matrix at the start of this tick
  };
  // A touching pair of objects. `count` is the number of touching fixture
  // pairs; Enter/Exit are reported when it crosses zero between dispatches.
  struct Pair {
    std::shared_ptr<GameObject> a, b;  // kept alive until the Exit is delivered
    int count = 0;
    bool reported = false;
    bool touched = false;  // began touching since the last dispatch
  };

  explicit Impl(Vec2 gravity) : world(ToB2(gravity)) { world.SetContactListener(this); }

  b2World world;
  std::map<uint64_t, std::unique_ptr<Entry>> entries;  // by id: attach order, so runs are reproducible
  std::unordered_map<const GameObject*, uint64_t> idOf;
  std::map<PairKey, Pair> pairs;
  // Nodes of parted pairs, kept for the next pair that touches: bodies that
  // bump into each other all the time (pieces in a pot) cost no allocation.
  std::vector<std::map<PairKey, Pair>::node_type> spareNodes;
  std::set<PairKey> manualOverlaps;  // trigger overlaps between non-dynamic bodies
  uint64_t nextId = 1;

  Entry* Find(const GameObject& o) {
    auto it = idOf.find(&o);
    return it == idOf.end() ? nullptr : entries[it->second].get();
  }
  Entry* FindId(uint64_t id) {
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : it->second.get();
  }
  Entry& GetOrCreate(GameObject& o) {
    if (Entry* e = Find(o)) return *e;
    auto e = std::make_unique<Entry>();
    e->id = nextId++;
    e->object = &o;
    e->weak = o.weak();
    Entry& ref = *e;
    idOf[&o] = ref.id;
    entries[ref.id] = std::move(e);
    return ref;
  }

  // ---- contacts (called inside Box2D; records only)
  void BeginContact(b2Contact* c) override { Touch(c, +1); }
  void EndContact(b2Contact* c) override { Touch(c, -1); }

  void Touch(b2Contact* c, int delta) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    bool trigger = fa->IsSensor() || fb->IsSensor();
    Adjust(fa->GetUserData().pointer, fb->GetUserData().pointer, trigger, delta);
  }

  void Adjust(uint64_t idA, uint64_t idB, bool trigger, int delta) {
    if (idA == 0 || idB == 0 || idA == idB) return;
    PairKey key = MakeKey(idA, idB, trigger);
    auto it = pairs.find(key);
    if (it == pairs.end()) {
      if (delta < 0) return;
      Entry* ea = FindId(key.a);
      Entry* eb = FindId(key.b);
      if (!ea || !eb) return;
      auto pa = ea->weak.lock();
      auto pb = eb->weak.lock();
      if (!pa || !pb) return;
      it = AddPair(key, Pair{std::move(pa), std::move(pb)});
    }
    Pair& p = it->second;
    p.count = std::max(0, p.count + delta);
    if (delta > 0) p.touched = true;
  }

  std::map<PairKey, Pair>::iterator AddPair(PairKey key, Pair pair) {
    if (spareNodes.empty()) return pairs.emplace(key, std::move(pair)).first;
    auto node = std::move(spareNodes.back());
    spareNodes.pop_back();
    node.key() = key;
    node.mapped() = std::move(pair);
    return pairs.insert(std::move(node)).position;
  }

  // Forgets a parted pair (letting go of its objects) and keeps its node.
  std::map<PairKey, Pair>::iterator RemovePair(std::map<PairKey, Pair>::iterator it) {
    auto next = std::next(it);
    auto node = pairs.extract(it);
    node.mapped() = Pair{};
    spareNodes.push_back(std::move(node));
    return next;
  }

  // ---- bodies
  void DestroyBody(Entry& e, bool keepVelocity) {
    if (!e.body) return;
    if (e.rb) {
      if (keepVelocity) {
        b2Vec2 v = e.body->GetLinearVelocity();
        e.rb->pendingVelocity_ = {v.x, v.y};
        e.rb->pendingAngularVelocity_ = e.body->GetAngularVelocity();
      }
      e.rb->body_ = nullptr;
    }
    world.DestroyBody(e.body);  // reports EndContact for touching pairs
    e.body = nullptr;
  }

  void RemoveEntryIfEmpty(Entry& e) {
    if (e.rb || !e.colliders.empty()) return;
    DestroyBody(e, false);
    idOf.erase(e.object);
    entries.erase(e.id);  // e is gone
  }

  void Build(Entry& e) {
    e.dirty = false;
    DestroyBody(e, true);
    GameObject& o = *e.object;
    Pose pose = PoseOf(o);
    b2BodyDef def;
    def.type = e.rb ? ToB2(e.rb->settings_.type) : b2_kinematicBody;
    def.position = ToB2(pose.pos);
    def.angle = pose.angleDeg * kDeg2Rad;
    def.userData.pointer = e.id;
    if (e.rb) {
      const RigidbodySettings& s = e.rb->settings_;
      def.gravityScale = s.gravityScale;
      def.linearDamping = std::max(0.0f, s.linearDamping);
      def.angularDamping = std::max(0.0f, s.angularDamping);
      def.fixedRotation = s.fixedRotation;
      if (def.type != b2_staticBody) {
        def.linearVelocity = ToB2(e.rb->pendingVelocity_);
        def.angularVelocity = e.rb->pendingAngularVelocity_;
      }
    }
    e.body = world.CreateBody(&def);
    e.shapeScale = o.WorldMatrix().AxisScale();
    e.rectSize = o.size();
    for (BoxCollider2D* c : e.colliders) AddFixture(e, *c);
    if (e.rb) {
      ApplyMass(e);
      e.rb->body_ = e.body;
      e.rb->pendingVelocity_ = {};
      e.rb->pendingAngularVelocity_ = 0;
      if (e.rb->pendingImpulse_ != Vec2{}) e.body->ApplyLinearImpulseToCenter(ToB2(e.rb->pendingImpulse_), true);
      e.rb->pendingImpulse_ = {};
    }
    e.lastPose = pose;
  }

  void AddFixture(Entry& e, const BoxCollider2D& c) {
    const BoxColliderSettings& s = c.settings_;
    Vec2 size = c.EffectiveSize();
    float hx = std::max(kMinHalfExtent, std::fabs(size.x * e.shapeScale.x) * 0.5f);
    float hy = std::max(kMinHalfExtent, std::fabs(size.y * e.shapeScale.y) * 0.5f);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(s.offset.x * e.shapeScale.x, s.offset.y * e.shapeScale.y), 0);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = e.rb ? std::max(0.0f, e.rb->settings_.density) : 1.0f;
    fd.friction = std::max(0.0f, s.friction);
    fd.restitution = std::max(0.0f, s.restitution);
    fd.isSensor = s.isTrigger;
    fd.userData.pointer = e.id;
    e.body->CreateFixture(&fd);
  }

  void ApplyMass(Entry& e) {
    float mass = e.rb->settings_.mass;
    if (e.body->GetType() != b2_dynamicBody || mass <= 0) return;
    b2MassData md;
    e.body->GetMassData(&md);
    if (md.mass > 0) {
      md.I *= mass / md.mass;  // same shape, rescaled: inertia grows with mass
    } else {
      md.center = b2Vec2_zero;
      md.I = mass * 0.01f;  // no fixtures: a small disc's worth
    }
    md.mass = mass;
    e.body->SetMassData(&md);
  }

  // Shape inputs that come from the object (scale, rect) changed since the build.
  bool ShapeChanged(const Entry& e) const {
    if (e.colliders.empty()) return false;
    if (!SameVec(e.world.AxisScale(), e.shapeScale)) return true;
    bool autoSized = std::any_of(e.colliders.begin(), e.colliders.end(),
                                 [](const BoxCollider2D* c) { return !c->settings().size; });
    return autoSized && !SameVec(e.object->size(), e.rectSize);
  }

  void BuildChanged() {
    std::vector<Entry*> todo;
    for (auto& [id, e] : entries) {
      // Nothing moves objects between here and the sub-steps: one matrix per
      // object serves the shape check and the pose.
      e->world = e->object->WorldMatrix();
      if (e->dirty || ShapeChanged(*e)) todo.push_back(e.get());
    }
    for (Entry* e : todo) Build(*e);
  }

  // Places bodies where their objects are before the sub-steps of this tick.
  void FollowObjects(float span, float teleportDistance) {
    for (auto& [id, ep] : entries) {
      Entry& e = *ep;
      e.handMoved = false;
      if (!e.body) continue;
      const Pose pose{{e.world.tx, e.world.ty}, e.object->worldRotationZ()};  // PoseOf, from this tick's matrix
      if (SamePose(pose, e.lastPose)) continue;
      e.lastPose = pose;
      b2Body* b = e.body;
      if (b->GetType() != b2_kinematicBody ||
          Vec2::Distance(pose.pos, {b->GetPosition().x, b->GetPosition().y}) > teleportDistance) {
        b->SetTransform(ToB2(pose.pos), pose.angleDeg * kDeg2Rad);
        b->SetAwake(true);
        if (b->GetType() == b2_kinematicBody) {
          b->SetLinearVelocity(b2Vec2_zero);
          b->SetAngularVelocity(0);
        }
        continue;
      }
      // Sweep the kinematic body to the new pose over the tick so contacts push.
      b2Vec2 delta = ToB2(pose.pos) - b->GetPosition();
      float turn = WrapDegrees(pose.angleDeg - b->GetAngle() * kRad2Deg) * kDeg2Rad;
      b->SetLinearVelocity((1.0f / span) * delta);
      b->SetAngularVelocity(turn / span);
      e.handMoved = true;
      e.handTarget = pose;
    }
  }

  // Continuous collision keeps a fast body from passing through a thin one
  // within one step; it costs most of a step where pieces lie against walls.
  // A step in which nothing moves further than kSweepFreeDistance needs none.
  bool AnythingFast(float step) const {
    constexpr float kSweepFreeDistance = 0.05f;  // world units per step (5 design px)
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
      // The farthest a point of the body travels: its centre's path plus the
      // turn of its farthest corner.
      float radius = 0;
      for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB box = f->GetAABB(0);
        const b2Vec2 c = b->GetPosition();
        radius = std::max({radius, (box.upperBound - c).Length(), (box.lowerBound - c).Length()});
      }
      const float reach = (b->GetLinearVelocity().Length() + std::fabs(b->GetAngularVelocity()) * radius) * step;
      if (reach > kSweepFreeDistance) return true;
    }
    return false;
  }

  // True when some body was pushed: its speed after the next step is not known yet.
  bool ApplyPendingForces() {
    bool pushed = false;
    for (auto& [id, e] : entries) {
      if (!e->rb || !e->body) continue;
      if (e->rb->pendingForce_ != Vec2{}) {
        e->body->ApplyForceToCenter(ToB2(e->rb->pendingForce_), true);
        pushed = true;
      }
      e->rb->pendingForce_ = {};
    }
    return pushed;
  }

  void WriteBack() {
    for (auto& [id, ep] : entries) {
      Entry& e = *ep;
      if (!e.body) continue;
      b2Body* b = e.body;
      if (e.handMoved) {
        // Land exactly on the hand-given pose; the hand, not the solver, owns it.
        b->SetTransform(ToB2(e.handTarget.pos), e.handTarget.angleDeg * kDeg2Rad);
        b->SetLinearVelocity(b2Vec2_zero);
        b->SetAngularVelocity(0);
        e.handMoved = false;
        continue;
      }
      bool movesItself = b->GetType() == b2_dynamicBody || (b->GetType() == b2_kinematicBody && e.rb);
      if (!movesItself || !b->IsAwake()) continue;
      GameObject& o = *e.object;
      b2Vec2 p = b->GetPosition();
      o.SetPosition({p.x, p.y, o.position().z});
      if (!b->IsFixedRotation()) o.SetWorldRotationZ(b->GetAngle() * kRad2Deg);
      e.lastPose = PoseOf(o);
    }
  }

  // Box2D makes no contacts between two non-dynamic bodies; a dragged trigger
  // (kinematic) entering a collider-only target still has to report, so such
  // trigger overlaps are found here.
  void UpdateManualOverlaps() {
    std::set<PairKey> now;
    for (auto& [id, e] : entries) {
      b2Body* body = e->body;
      if (!body || body->GetType() == b2_dynamicBody) continue;
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->IsSensor()) QueryOverlaps(*f, now);
    }
    for (const PairKey& k : now)
      if (!manualOverlaps.count(k)) Adjust(k.a, k.b, true, +1);
    for (const PairKey& k : manualOverlaps)
      if (!now.count(k)) Adjust(k.a, k.b, true, -1);
    manualOverlaps = std::move(now);
  }

  void QueryOverlaps(b2Fixture& sensor, std::set<PairKey>& out) {
    struct Query : b2QueryCallback {
      b2Fixture* sensor;
      std::set<PairKey>* out;
      bool ReportFixture(b2Fixture* other) override {
        b2Body* a = sensor->GetBody();
        b2Body* b = other->GetBody();
        if (a == b || b->GetType() == b2_dynamicBody) return true;
        if (a->GetType() == b2_staticBody && b->GetType() == b2_staticBody) return true;
        if (!b2TestOverlap(sensor->GetShape(), 0, other->GetShape(), 0, a->GetTransform(), b->GetTransform()))
          return true;
        out->insert(MakeKey(sensor->GetUserData().pointer, other->GetUserData().pointer, true));
        return true;
      }
    } query;
    query.sensor = &sensor;
    query.out = &out;
    world.QueryAABB(&query, sensor.GetAABB(0));
  }

  // ---- dispatch (after the step; user code may create or destroy anything)
  struct Event {
    std::shared_ptr<GameObject> a, b;
    bool trigger;
    bool enter;
  };

  // The events since the last dispatch, into `events` (emptied first).
  void CollectEvents(std::vector<Event>& events) {
    events.clear();
    for (auto it = pairs.begin(); it != pairs.end();) {
      Pair& p = it->second;
      bool touching = p.count > 0;
      bool trigger = it->first.trigger;
      if (touching && !p.reported) {
        events.push_back({p.a, p.b, trigger, true});
        p.reported = true;
      } else if (!touching && p.reported) {
        events.push_back({p.a, p.b, trigger, false});
        p.reported = false;
      } else if (!touching && p.touched) {  // touched and parted within one tick
        events.push_back({p.a, p.b, trigger, true});
        events.push_back({p.a, p.b, trigger, false});
      }
      p.touched = false;
      it = (!touching && !p.reported) ? RemovePair(it) : std::next(it);
    }
  }

  void Deliver(GameObject& self, GameObject& other, bool trigger, bool enter) {
    if (self.destroyed()) return;
    const std::string tag = other.tag();  // a listener may retag the other object
    // A copy, as a listener may add components; kept between calls for its room.
    std::vector<std::shared_ptr<Component>>& components = deliverScratch;
    components.assign(self.components().begin(), self.components().end());
    for (auto& c : components) {
      if (!c->isActiveAndEnabled()) continue;
      auto* listener = dynamic_cast<ContactListener*>(c.get());
      if (!listener) continue;
      Contact2D contact{&other, tag};
      if (trigger) {
        enter ? listener->OnTriggerEnter2D(contact) : listener->OnTriggerExit2D(contact);
      } else {
        enter ? listener->OnCollisionEnter2D(contact) : listener->OnCollisionExit2D(contact);
      }
    }
    components.clear();
  }

  void Dispatch() {
    CollectEvents(eventScratch);
    for (const Event& ev : eventScratch) {
      Deliver(*ev.a, *ev.b, ev.trigger, ev.enter);
      Deliver(*ev.b, *ev.a, ev.trigger, ev.enter);
    }
    eventScratch.clear();  // lets go of the objects the events kept alive
  }

  // Reused by every dispatch so that a steady stream of contacts allocates nothing.
  std::vector<Event> eventScratch;
  std::vector<std::shared_ptr<Component>> deliverScratch;

  void DetachAll() {
    for (auto& [id, e] : entries) {
      if (e->rb) {
        e->rb->world_ = nullptr;
        e->rb->body_ = nullptr;
      }
      for (BoxCollider2D* c : e->colliders) c->world_ = nullptr;
    }
  }
};

// ------------------------------------------------------------------ world

PhysicsWorld::PhysicsWorld(Scene& scene, const PhysicsSettings& settings)
    : scene_(scene), settings_(settings), impl_(std::make_unique<Impl>(settings.gravity)) {
  if (settings_.fixedStep <= 0) settings_.fixedStep = 1.0f / 60.0f;
  settings_.maxSubSteps = std::max(1, settings_.maxSubSteps);
  auto& reg = Registry();
  for (auto& [s, w] : reg)
    if (s == &scene) {
      log::Warn("physics: the scene already had a PhysicsWorld; the new one replaces it");
      w = this;
      scene.RemoveService(w);
    }
  if (std::none_of(reg.begin(), reg.end(), [&](auto& p) { return p.second == this; })) reg.push_back({&scene, this});
  scene.AddService(this);
}

PhysicsWorld::~PhysicsWorld() {
  impl_->DetachAll();
  auto& reg = Registry();
  reg.erase(std::remove_if(reg.begin(), reg.end(), [this](auto& p) { return p.second == this; }), reg.end());
  scene_.RemoveService(this);
}

PhysicsWorld* PhysicsWorld::Of(const Scene* scene) {
  if (!scene) return nullptr;
  for (auto& [s, w] : Registry())
    if (s == scene) return w;
  return nullptr;
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { impl_->world.SetGravity(ToB2(g)); }

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

int PhysicsWorld::touchingPairCount() const {
  return static_cast<int>(std::count_if(impl_->pairs.begin(), impl_->pairs.end(),
                                        [](auto& kv) { return kv.second.reported; }));
}

void PhysicsWorld::Tick(float dt) {
  Impl& w = *impl_;
  w.BuildChanged();
  const double step = settings_.fixedStep;
  accumulator_ += std::max(0.0f, dt);
  int n = static_cast<int>((accumulator_ + 1e-7) / step);
  if (n > settings_.maxSubSteps) {
    n = settings_.maxSubSteps;
    accumulator_ = 0;  // a long frame: drop the backlog instead of spiralling
  } else {
    accumulator_ = std::max(0.0, accumulator_ - n * step);
  }
  if (n > 0) {
    w.FollowObjects(static_cast<float>(n * step), settings_.teleportDistance);
    const bool pushed = w.ApplyPendingForces();  // forces act on the first sub-step only
    for (int i = 0; i < n; ++i) {
      w.world.SetContinuousPhysics((i == 0 && pushed) || w.AnythingFast(settings_.fixedStep));
      w.world.Step(settings_.fixedStep, settings_.velocityIterations, settings_.positionIterations);
      ++steps_;
    }
    w.WriteBack();
  }
  w.UpdateManualOverlaps();
  w.Dispatch();
}

void PhysicsWorld::Attach(Rigidbody2D& rb) {
  Impl::Entry& e = impl_->GetOrCreate(*rb.gameObject());
  if (e.rb && e.rb != &rb) log::Warn("physics: {} has two Rigidbody2D; the later one is used", rb.gameObject()->name());
  if (e.rb && e.rb != &rb) {
    e.rb->world_ = nullptr;
    e.rb->body_ = nullptr;
  }
  impl_->DestroyBody(e, false);
  e.rb = &rb;
  e.dirty = true;
  rb.world_ = this;
}

void PhysicsWorld::Detach(Rigidbody2D& rb) {
  rb.world_ = nullptr;
  Impl::Entry* e = impl_->Find(*rb.gameObject());
  if (!e || e->rb != &rb) return;
  impl_->DestroyBody(*e, false);
  rb.pendingVelocity_ = {};
  rb.pendingAngularVelocity_ = 0;
  e->rb = nullptr;
  e->dirty = true;  // colliders left behind get a kinematic body of their own
  impl_->RemoveEntryIfEmpty(*e);
}

void PhysicsWorld::Attach(BoxCollider2D& c) {
  Impl::Entry& e = impl_->GetOrCreate(*c.gameObject());
  if (std::find(e.colliders.begin(), e.colliders.end(), &c) == e.colliders.end()) e.colliders.push_back(&c);
  e.dirty = true;
  c.world_ = this;
}

void PhysicsWorld::Detach(BoxCollider2D& c) {
  c.world_ = nullptr;
  Impl::Entry* e = impl_->Find(*c.gameObject());
  if (!e) return;
  auto it = std::find(e->colliders.begin(), e->colliders.end(), &c);
  if (it == e->colliders.end()) return;
  e->colliders.erase(it);
  impl_->DestroyBody(*e, true);  // drop its fixture now; the body is rebuilt next tick
  e->dirty = true;
  impl_->RemoveEntryIfEmpty(*e);
}

void PhysicsWorld::MarkDirty(const GameObject& o) {
  if (Impl::Entry* e = impl_->Find(o)) e->dirty = true;
}

}  // namespace lp
