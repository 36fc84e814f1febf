/*
 * Turns one emitter's JSON object into a ParticleConfig that the simulation can use without
 * further checks. ParticleConfigFromJson starts from the struct's defaults and passes a
 * FieldReader to one Read function per group of settings. Each of them overwrites only the fields
 * it finds and then forces values into range. Emission is order-sensitive: the duration must be
 * settled before the bursts, whose times are clamped to it. A last pass over the top-level keys
 * reports names that no reader knows.
 */
#include "engine/particles/ParticleConfig.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace lp {
namespace {

using nlohmann::json;

// Larger requests are cut to this without a log line: 20000 becomes 5000. ParticleSystem reserves
// room for maxParticles up front, so this also bounds that allocation.
constexpr int kMaxParticlesLimit = 5000;

// Reads fields of one emitter object; every problem is one log line and the
// field keeps its default.
class FieldReader {
 public:
  // Keeps references only, so the JSON object and the name must both outlive the reader.
  FieldReader(const json& j, const std::string& where) : j_(j), where_(where) {}

  // Only logs. A caller that has already stored a bad value must put a usable one back itself, as
  // ReadEmission does for the duration.
  void Bad(const char* key, const char* problem) const {
    log::Warn("particles: {}: field '{}' {}; using the default", where_, key, problem);
  }

  // Null means the key is absent, which is not an error. A key holding a JSON null gives a real
  // pointer, so the typed readers log it as a wrong type.
  const json* Get(const char* key) const {
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }

  void Float(const char* key, float& out) const {
    if (const json* v = Get(key)) {
      if (v->is_number()) out = v->get<float>(); else Bad(key, "is not a number");
    }
  }

  void Bool(const char* key, bool& out) const {
    if (const json* v = Get(key)) {
      if (v->is_boolean()) out = v->get<bool>(); else Bad(key, "is not true/false");
    }
  }

  // A single number sets both ends, so the later random draw always gives that number. A pair may
  // come in either order: [3, 1] is stored as 1..3, which lets callers test only min for a lower
  // bound.
  void Range(const char* key, FloatRange& out) const {
    const json* v = Get(key);
    if (!v) return;
    if (v->is_number()) {
      out = FloatRange(v->get<float>());
    } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
      float a = (*v)[0].get<float>(), b = (*v)[1].get<float>();
      out = FloatRange(std::min(a, b), std::max(a, b));
    } else {
      Bad(key, "is not a number or [min, max]");
    }
  }

  // Leaves `out` untouched on failure, so a default already in it survives.
  static bool ToVec2(const json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return true;
  }

  void Vector(const json& parent, const char* key, Vec2& out) const {
    auto it = parent.find(key);
    if (it == parent.end()) return;
    if (!ToVec2(*it, out)) Bad(key, "is not [x, y]");
  }

  // Returns -1 for anything but a hex digit; either case is accepted, so 'b' and 'B' both give 11.
  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with channels 0..1.
  static bool ToColor(const json& v, Color& out) {
    if (v.is_string()) {
      std::string s = v.get<std::string>();
      if (s.size() != 7 && s.size() != 9) return false;
      if (s[0] != '#') return false;
      // Alpha starts at 255 because the seven-character form never reaches the fourth channel.
      // "#ff8000" runs the loop three times and gives 255, 128, 0 with alpha 255.
      int ch[4] = {0, 0, 0, 255};
      for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = hi * 16 + lo;
      }
      out = Color::Rgb255(ch[0], ch[1], ch[2], ch[3]);
      return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      // Collected locally so that a bad channel halfway through leaves `out` as it was. The fourth
      // entry stays 1 when only three channels are given.
      float c[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        c[i] = Clamp01(v[i].get<float>());
      }
      out = {c[0], c[1], c[2], c[3]};
      return true;
    }
    return false;
  }

  const json& j_;
  const std::string& where_;
};

void ReadEmission(const FieldReader& r, ParticleConfig& c) {
  r.Float("duration", c.duration);
  // EmitBursts divides by the duration to find the cycle, so zero must not get through.
  if (c.duration <= 0) {
    r.Bad("duration", "must be above 0");
    c.duration = 1;
  }
  r.Bool("looping", c.looping);
  r.Bool("playOnAwake", c.playOnAwake);
  r.Range("startDelay", c.startDelay);
  // Both ends are raised to 0 and kept in order, without a log line: [-1, 2] becomes 0..2 and [-2,
  // -1] becomes 0..0.
  c.startDelay.min = std::max(0.0f, c.startDelay.min);
  c.startDelay.max = std::max(c.startDelay.min, c.startDelay.max);
  r.Float("rateOverTime", c.rateOverTime);
  if (c.rateOverTime < 0) {
    r.Bad("rateOverTime", "is negative");
    c.rateOverTime = 0;
  }
  const json* bursts = r.Get("bursts");
  if (!bursts) return;
  if (!bursts->is_array()) {
    r.Bad("bursts", "is not a list");
    return;
  }
  // Entries stand alone: a bad one is logged and skipped while the others are kept.
  for (const json& b : *bursts) {
    ParticleBurst burst;
    const json* count = nullptr;
    if (b.is_object())
      if (auto it = b.find("count"); it != b.end()) count = &*it;
    // A missing time counts as 0. The object test must come first, because value() throws on
    // anything that is not an object.
    bool ok = b.is_object() && b.value("time", json(0)).is_number();
    if (ok) burst.time = std::clamp(b.value("time", 0.0f), 0.0f, c.duration);
    if (ok && count && count->is_number()) {
      // A fractional count loses its fraction, so 2.7 gives 2.
      burst.minCount = burst.maxCount = count->get<int>();
    } else if (ok && count && count->is_array() && count->size() == 2 && (*count)[0].is_number() &&
               (*count)[1].is_number()) {
      burst.minCount = std::min((*count)[0].get<int>(), (*count)[1].get<int>());
      burst.maxCount = std::max((*count)[0].get<int>(), (*count)[1].get<int>());
    } else {
      ok = false;
    }
    if (!ok || burst.minCount < 0) {
      r.Bad("bursts", "has an entry without a numeric time and count");
      continue;
    }
    c.bursts.push_back(burst);
  }
  // EmitBursts walks the list in this order, so when maxParticles runs out within a cycle the
  // earlier bursts get the free places.
  std::sort(c.bursts.begin(), c.bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void ReadMotion(const FieldReader& r, ParticleConfig& c) {
  r.Range("lifetime", c.lifetime);
  // Age over lifetime is the t of every curve, so a lifetime of 0 would divide by zero. Testing
  // min is enough because Range has ordered the ends.
  if (c.lifetime.min <= 0) {
    r.Bad("lifetime", "must be above 0");
    c.lifetime = FloatRange(1);
  }
  r.Range("startSpeed", c.startSpeed);
  r.Float("direction", c.direction);
  r.Float("cone", c.cone);
  c.cone = Clamp(c.cone, 0, 360);
  if (const json* g = r.Get("gravity")) {
    Vec2 v;
    if (g->is_number()) {
      // The sign flips because y points up: 300 becomes {0, -300}, a downward pull.
      c.gravity = {0, -g->get<float>()};
    } else if (FieldReader::ToVec2(*g, v)) {
      c.gravity = v;
    } else {
      r.Bad("gravity", "is not a number or [x, y]");
    }
  }
  r.Float("drag", c.drag);
  c.drag = std::max(0.0f, c.drag);
}

// All or nothing: the keys go into a local curve, and one bad key leaves `out` as it was. An empty
// list is accepted and gives the constant 1.
void ReadCurve(const FieldReader& r, const char* key, FloatCurve& out) {
  const json* v = r.Get(key);
  if (!v) return;
  FloatCurve curve;
  bool ok = v->is_array();
  if (ok) {
    for (const json& k : *v) {
      if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
        curve.keys.push_back({Clamp01(k[0].get<float>()), k[1].get<float>()});
      } else {
        ok = false;
      }
    }
  }
  if (!ok) {
    r.Bad(key, "is not a list of [t, value]");
    return;
  }
  // Evaluate scans for the first later key and so needs ascending t. The sort must be stable
  // because two keys at one t form a step: [[0.5, 1], [0.5, 0]] drops from 1 to 0 at 0.5, and
  // swapping them would lose the drop.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](auto& a, auto& b) { return a.t < b.t; });
  out = std::move(curve);
}

// Works like ReadCurve, with one bad key rejecting the whole gradient. Within a key everything is
// optional: t falls back to 0 and the colour to opaque white.
void ReadGradient(const FieldReader& r, const char* key, ColorGradient& out) {
  const json* v = r.Get(key);
  if (!v) return;
  ColorGradient g;
  bool ok = v->is_array();
  for (size_t i = 0; ok && i < v->size(); ++i) {
    const json& k = (*v)[i];
    GradientKey key_;
    ok = k.is_object() && k.value("t", json(0)).is_number();
    if (!ok) break;
    key_.t = Clamp01(k.value("t", 0.0f));
    if (k.contains("color")) ok = FieldReader::ToColor(k.at("color"), key_.color);
    // Read after the colour so that it wins: "#ff000080" with alpha 1 ends up fully opaque.
    if (ok && k.contains("alpha")) {
      ok = k.at("alpha").is_number();
      if (ok) key_.color.a = Clamp01(k.at("alpha").get<float>());
    }
    // A key that has just failed is pushed too, but the loop then ends and the whole local
    // gradient is dropped.
    g.keys.push_back(key_);
  }
  if (!ok) {
    r.Bad(key, "is not a list of {t, color, alpha}");
    return;
  }
  std::stable_sort(g.keys.begin(), g.keys.end(), [](auto& a, auto& b) { return a.t < b.t; });
  out = std::move(g);
}

void ReadLook(const FieldReader& r, ParticleConfig& c) {
  r.Range("startSize", c.startSize);
  r.Float("aspect", c.aspect);
  if (c.aspect <= 0) {
    r.Bad("aspect", "must be above 0");
    c.aspect = 1;
  }
  ReadCurve(r, "sizeOverLife", c.sizeOverLife);
  r.Range("startRotation", c.startRotation);
  r.Range("angularVelocity", c.angularVelocity);
  r.Bool("alignToVelocity", c.alignToVelocity);
  if (const json* v = r.Get("startColor")) {
    Color a, b;
    // A single colour fills both ends, so the random blend in Spawn always returns it. Trying it
    // first cannot swallow a pair, since ToColor accepts arrays of three or four entries only.
    if (FieldReader::ToColor(*v, a)) {
      c.startColorA = c.startColorB = a;
    } else if (v->is_array() && v->size() == 2 && FieldReader::ToColor((*v)[0], a) &&
               FieldReader::ToColor((*v)[1], b)) {
      c.startColorA = a;
      c.startColorB = b;
    } else {
      r.Bad("startColor", "is not a colour or a pair of colours");
    }
  }
  ReadGradient(r, "colorOverLife", c.colorOverLife);
  r.Bool("additive", c.additive);
  const json* one = r.Get("sprite");
  const json* many = r.Get("sprites");
  if (one && one->is_string() && !one->get<std::string>().empty()) {
    c.sprites = {one->get<std::string>()};
  } else if (one) {
    r.Bad("sprite", "is not a sprite name");
  }
  // Handled after "sprite", so a valid list replaces the single name when both are given.
  if (many) {
    std::vector<std::string> names;
    if (many->is_array())
      for (const json& n : *many)
        if (n.is_string() && !n.get<std::string>().empty()) names.push_back(n.get<std::string>());
    // The sizes differ when an entry was left out above, so one bad name rejects the list. An
    // empty list is refused too, because particles need at least one sprite to pick from.
    if (!names.empty() && names.size() == many->size()) {
      c.sprites = std::move(names);
    } else {
      r.Bad("sprites", "is not a list of sprite names");
    }
  }
}

void ReadShape(const FieldReader& r, ParticleConfig& c) {
  const json* s = r.Get("shape");
  if (!s) return;
  if (!s->is_object()) {
    r.Bad("shape", "is not an object");
    return;
  }
  // The type is tested before it is read as a string, since value() throws on a mismatch. A
  // non-string turns into "?", which matches no shape and is logged below; the other shape fields
  // are still read.
  std::string type = s->value("type", json("point")).is_string() ? s->value("type", std::string("point")) : "?";
  if (type == "point") {
    c.shape.type = EmitShape::Point;
  } else if (type == "circle") {
    c.shape.type = EmitShape::Circle;
  } else if (type == "box") {
    c.shape.type = EmitShape::Box;
  } else {
    r.Bad("shape.type", "is not point, circle or box");
  }
  // A second reader over the nested object, logging under the same emitter name. Unknown keys
  // inside the shape are not reported, as WarnUnknownFields looks at the top level only.
  FieldReader inner(*s, r.where_);
  inner.Float("radius", c.shape.radius);
  c.shape.radius = std::max(0.0f, c.shape.radius);
  inner.Vector(*s, "size", c.shape.size);
  inner.Vector(*s, "offset", c.shape.offset);
  inner.Bool("edge", c.shape.edge);
  inner.Bool("radial", c.shape.radial);
}

void ReadSimulation(const FieldReader& r, ParticleConfig& c) {
  if (const json* v = r.Get("space")) {
    std::string s = v->is_string() ? v->get<std::string>() : "";
    if (s == "local") {
      c.space = SimulationSpace::Local;
    } else if (s == "world") {
      c.space = SimulationSpace::World;
    } else {
      r.Bad("space", "is not local or world");
    }
  }
  if (const json* v = r.Get("maxParticles")) {
    if (v->is_number_integer() && v->get<long long>() > 0) {
      // The limit is applied in long long, before narrowing, so a huge number cannot wrap around
      // in the cast to int.
      c.maxParticles = static_cast<int>(std::min<long long>(v->get<long long>(), kMaxParticlesLimit));
    } else {
      r.Bad("maxParticles", "is not a positive whole number");
    }
  }
  if (const json* v = r.Get("seed")) {
    if (v->is_number_integer()) {
      // Keeps the low 32 bits, so -1 is accepted and becomes 4294967295.
      c.seed = static_cast<uint32_t>(v->get<long long>());
    } else {
      r.Bad("seed", "is not a whole number");
    }
  }
}

void WarnUnknownFields(const json& j, const std::string& where) {
  // A field added to one of the readers must be listed here as well, or it is applied and still
  // reported as ignored. "type" and "enabled" are listed although no reader here uses them.
  static const std::set<std::string> known = {
      "type", "enabled", "duration", "looping", "playOnAwake", "startDelay", "rateOverTime", "bursts",
      "lifetime", "startSpeed", "direction", "cone", "gravity", "drag", "startSize", "aspect",
      "sizeOverLife", "startRotation", "angularVelocity", "alignToVelocity", "startColor", "colorOverLife",
      "additive", "sprite", "sprites", "shape", "space", "maxParticles", "seed"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.count(it.key())) log::Warn("particles: {}: unknown field '{}' ignored", where, it.key());
}

}  // namespace

ParticleConfig ParticleConfigFromJson(const json& j, const std::string& where) {
  ParticleConfig c;
  if (!j.is_object()) {
    log::Warn("particles: {}: emitter settings are not an object; using defaults", where);
    return c;
  }
  FieldReader r(j, where);
  ReadEmission(r, c);
  ReadMotion(r, c);
  ReadLook(r, c);
  ReadShape(r, c);
  ReadSimulation(r, c);
  WarnUnknownFields(j, where);
  return c;
}

}  // namespace lp
