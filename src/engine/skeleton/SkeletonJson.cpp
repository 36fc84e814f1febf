// Reads the JSON rig format described in docs/skeleton.md into SkeletonData.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"

namespace lp {

using nlohmann::json;

namespace {

// Ends the parse from any depth. FromJson catches it, logs the text and returns null, so it does
// not leave the loader.
struct RigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `where` names the element at fault and is put in front of the message, as in "bone 'arm':
// defined twice"; problems of the rig as a whole go without it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw RigError(where.empty() ? what : where + ": " + what);
}

// A null pointer means the key is absent. A JSON null still yields a pointer, so the readers below
// test for both. The pointer refers into `obj` and is valid only while the parsed document lives.
const json* Member(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

float Number(const json& obj, const char* key, float fallback, const std::string& where) {
  const json* v = Member(obj, key);
  if (!v || v->is_null()) return fallback;
  if (!v->is_number()) Fail(where, fmt::format("'{}' must be a number", key));
  double d = v->get<double>();
  // The limit is tested on the double, before narrowing: 1e300 would not fit in a float.
  if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail(where, fmt::format("'{}' is out of range", key));
  return static_cast<float>(d);
}

int Integer(const json& obj, const char* key, int fallback, const std::string& where) {
  const json* v = Member(obj, key);
  if (!v || v->is_null()) return fallback;
  // Stricter than Number: 2.0 is stored as a floating-point value and is refused here.
  if (!v->is_number_integer()) Fail(where, fmt::format("'{}' must be an integer", key));
  // Read wide first, so that 3000000000 is reported as out of range instead of wrapping into a
  // wrong int.
  long long n = v->get<long long>();
  if (n < INT32_MIN || n > INT32_MAX) Fail(where, fmt::format("'{}' is out of range", key));
  return static_cast<int>(n);
}

std::string String(const json& obj, const char* key, const std::string& fallback, const std::string& where) {
  const json* v = Member(obj, key);
  if (!v || v->is_null()) return fallback;
  if (!v->is_string()) Fail(where, fmt::format("'{}' must be a string", key));
  return v->get<std::string>();
}

const json& RequireObject(const json& v, const std::string& where) {
  if (!v.is_object()) Fail(where, "must be an object");
  return v;
}

const json& RequireArray(const json& v, const std::string& where) {
  if (!v.is_array()) Fail(where, "must be an array");
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "rrggbb" or "rrggbbaa" (an optional leading '#'), or [r, g, b, a] in 0..1.
Color ParseColor(const json& v, const std::string& where) {
  if (v.is_array()) {
    if (v.size() != 3 && v.size() != 4) Fail(where, "colour array needs 3 or 4 numbers");
    // Alpha starts at 1, so a three-number array is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) Fail(where, "colour array needs numbers");
      c[i] = Clamp01(v[i].get<float>());
    }
    return {c[0], c[1], c[2], c[3]};
  }
  if (!v.is_string()) Fail(where, "colour must be a hex string or an array");
  std::string s = v.get<std::string>();
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  if (s.size() != 6 && s.size() != 8) Fail(where, fmt::format("bad colour '{}'", s));
  int ch[4] = {255, 255, 255, 255};
  // The length check above guarantees whole pairs, so s[i + 1] exists. "ff8000" fills the first
  // three channels with 255, 128 and 0 and leaves alpha at 255.
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) Fail(where, fmt::format("bad colour '{}'", s));
    ch[i / 2] = hi * 16 + lo;
  }
  return Color::Rgb255(ch[0], ch[1], ch[2], ch[3]);
}

Color ColorMember(const json& obj, const char* key, Color fallback, const std::string& where) {
  const json* v = Member(obj, key);
  if (!v || v->is_null()) return fallback;
  return ParseColor(*v, where);
}

Curve ParseCurve(const json& key, const std::string& where) {
  const json* v = Member(key, "curve");
  // A key without a curve gets the same default Curve as one that says "linear".
  if (!v || v->is_null()) return {};
  if (v->is_array()) {
    if (v->size() != 4) Fail(where, "bezier curve needs [x1, y1, x2, y2]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
      if (!(*v)[i].is_number()) Fail(where, "bezier curve needs numbers");
      c[i] = (*v)[i].get<float>();
    }
    // With both x controls in [0, 1] the curve never runs backwards in time, so each moment has
    // one value. The y controls are left free, which allows overshoot.
    if (c[0] < 0 || c[0] > 1 || c[2] < 0 || c[2] > 1) Fail(where, "bezier x controls must lie in [0, 1]");
    return Curve::Bezier(c[0], c[1], c[2], c[3]);
  }
  if (!v->is_string()) Fail(where, "curve must be a name or [x1, y1, x2, y2]");
  std::string name = v->get<std::string>();
  if (name == "linear") return {};
  if (name == "stepped") return Curve::Stepped();
  CurveEase ease;
  if (!CurveEaseFromName(name, ease)) Fail(where, fmt::format("unknown curve '{}'", name));
  return Curve::Eased(ease);
}

// Reads the keys of one timeline: an array of objects with non-decreasing
// "time" >= 0; `readValue` fills the rest of each key.
template <typename Key, typename ReadValue>
std::vector<Key> ParseKeys(const json& arr, const std::string& where, ReadValue readValue) {
  // Shared by all timeline kinds, so the rules on time hold for bones, slots, draw order and
  // events alike. LastKeyTime relies on them: it looks only at the last key.
  RequireArray(arr, where);
  std::vector<Key> keys;
  keys.reserve(arr.size());
  for (size_t i = 0; i < arr.size(); ++i) {
    std::string at = fmt::format("{}[{}]", where, i);
    const json& k = RequireObject(arr[i], at);
    Key key;
    key.time = Number(k, "time", 0, at);
    if (key.time < 0) Fail(at, "'time' must not be negative");
    // Equal times pass, so two keys may share a moment. A key without "time" counts as 0 and is
    // therefore refused after a key at, say, 0.5.
    if (!keys.empty() && key.time < keys.back().time) Fail(at, "keys must be in time order");
    readValue(k, key, at);
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace

// Builds a SkeletonData member by member; throws RigError on the first problem.
class SkeletonJsonReader {
 public:
  explicit SkeletonJsonReader(SkeletonData& out) : d_(out) {}

  // The order matters, because each step looks up names the earlier ones stored: slots need bones,
  // skins need slots, and animations need bones, slots and events. The default skin is added
  // before the tables are built so that it gets one too. The tables come after the animations
  // because attachment keys can still add names to a slot, which widens its row. The final check
  // reads the finished tables.
  void Read(const json& rig) {
    RequireObject(rig, "");
    ReadBones(rig);
    if (const json* s = Member(rig, "slots")) ReadSlots(*s);
    if (const json* s = Member(rig, "skins")) ReadSkins(*s);
    EnsureDefaultSkin();
    if (const json* e = Member(rig, "events")) ReadEventDefinitions(*e);
    if (const json* a = Member(rig, "animations")) ReadAnimations(*a);
    BuildSkinTables();
    WarnAboutMissingAttachments();
  }

 private:
  // An attachment waiting for its place in a skin table, whose row widths are unknown until the
  // animations are read. The three numbers index the skins, the slots and the slot's
  // attachmentNames.
  struct PendingAttachment {
    int skin, slot, name;
    AttachmentData data;
  };

  void ReadBones(const json& rig) {
    const json* bones = Member(rig, "bones");
    if (!bones) Fail("", "missing 'bones'");
    RequireArray(*bones, "bones");
    if (bones->empty()) Fail("bones", "a rig needs at least one bone");
    for (size_t i = 0; i < bones->size(); ++i) {
      std::string at = fmt::format("bones[{}]", i);
      const json& b = RequireObject((*bones)[i], at);
      BoneData bone;
      bone.name = String(b, "name", "", at);
      if (bone.name.empty()) Fail(at, "needs a 'name'");
      // From here on errors name the bone instead of its position, e.g. "bone 'arm'" rather than
      // "bones[2]".
      at = fmt::format("bone '{}'", bone.name);
      if (d_.FindBone(bone.name) >= 0) Fail(at, "defined twice");
      std::string parent = String(b, "parent", "", at);
      if (!parent.empty()) {
        // Only bones already stored can be found, so a parent always has a lower index than its
        // child. That rules out cycles and self-parenting, and lets a single pass in index order
        // meet every parent first.
        bone.parent = d_.FindBone(parent);
        if (bone.parent < 0) Fail(at, fmt::format("parent '{}' must be defined before it", parent));
      }
      bone.x = Number(b, "x", 0, at);
      bone.y = Number(b, "y", 0, at);
      bone.rotation = Number(b, "rotation", 0, at);
      bone.scaleX = Number(b, "scaleX", 1, at);
      bone.scaleY = Number(b, "scaleY", 1, at);
      bone.length = Number(b, "length", 0, at);
      d_.bones_.push_back(std::move(bone));
    }
  }

  void ReadSlots(const json& slots) {
    RequireArray(slots, "slots");
    for (size_t i = 0; i < slots.size(); ++i) {
      std::string at = fmt::format("slots[{}]", i);
      const json& s = RequireObject(slots[i], at);
      SlotData slot;
      slot.name = String(s, "name", "", at);
      if (slot.name.empty()) Fail(at, "needs a 'name'");
      at = fmt::format("slot '{}'", slot.name);
      if (d_.FindSlot(slot.name) >= 0) Fail(at, "defined twice");
      std::string bone = String(s, "bone", "", at);
      slot.bone = d_.FindBone(bone);
      if (slot.bone < 0) Fail(at, fmt::format("unknown bone '{}'", bone));
      slot.color = ColorMember(s, "color", Color::White(), at);
      std::string blend = String(s, "blend", "normal", at);
      if (blend != "normal" && blend != "additive") Fail(at, fmt::format("unknown blend '{}'", blend));
      slot.additive = blend == "additive";
      std::string attachment = String(s, "attachment", "", at);
      // The slot has to be stored before its set-up attachment is resolved, since NameIndex adds
      // the name to the entry in d_.slots_. `slot` is moved from here and must not be read again.
      d_.slots_.push_back(std::move(slot));
      if (!attachment.empty()) d_.slots_.back().attachment = NameIndex(static_cast<int>(d_.slots_.size()) - 1, attachment);
    }
  }

  void ReadSkins(const json& skins) {
    RequireObject(skins, "skins");
    // nlohmann::json keeps object members sorted by key, so skins are numbered in name order, not
    // in file order. The same goes for events and animations below.
    for (auto& [skinName, slots] : skins.items()) {
      std::string at = fmt::format("skin '{}'", skinName);
      RequireObject(slots, at);
      // The index the skin is about to get; it must be taken before the push_back.
      int skin = static_cast<int>(d_.skins_.size());
      d_.skins_.push_back(SkinData{skinName, {}, {}});
      for (auto& [slotName, attachments] : slots.items()) {
        std::string slotAt = fmt::format("{} slot '{}'", at, slotName);
        int slot = d_.FindSlot(slotName);
        if (slot < 0) Fail(at, fmt::format("unknown slot '{}'", slotName));
        RequireObject(attachments, slotAt);
        for (auto& [attName, a] : attachments.items())
          pending_.push_back({skin, slot, NameIndex(slot, attName),
                              ReadAttachment(a, attName, fmt::format("{} attachment '{}'", slotAt, attName))});
      }
    }
  }

  AttachmentData ReadAttachment(const json& a, const std::string& name, const std::string& at) {
    RequireObject(a, at);
    AttachmentData att;
    // Defaults to the attachment's own name: "hat" without a "sprite" draws the sprite "hat".
    att.sprite = String(a, "sprite", name, at);
    if (att.sprite.empty()) Fail(at, "'sprite' must not be empty");
    att.x = Number(a, "x", 0, at);
    att.y = Number(a, "y", 0, at);
    att.rotation = Number(a, "rotation", 0, at);
    att.scaleX = Number(a, "scaleX", 1, at);
    att.scaleY = Number(a, "scaleY", 1, at);
    // Asked for explicitly, because Number would quietly turn an absent size into 0.
    if (!Member(a, "width") || !Member(a, "height")) Fail(at, "needs 'width' and 'height'");
    att.width = Number(a, "width", 0, at);
    att.height = Number(a, "height", 0, at);
    if (att.width < 0 || att.height < 0) Fail(at, "'width' and 'height' must not be negative");
    // The rightmost factor acts first: scale, then turn, then move. With scale 2, rotation 90 and
    // position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    att.local = Affine::Translate({att.x, att.y}) * Affine::Rotate(att.rotation) * Affine::Scale({att.scaleX, att.scaleY});
    return att;
  }

  // Guarantees that defaultSkin() has a valid index to return after a successful read. An added
  // skin goes at the end, so the skin indices already held in pending_ stay right.
  void EnsureDefaultSkin() {
    d_.defaultSkin_ = d_.FindSkin("default");
    if (d_.defaultSkin_ < 0) {
      d_.defaultSkin_ = static_cast<int>(d_.skins_.size());
      d_.skins_.push_back(SkinData{"default", {}, {}});
    }
  }

  void ReadEventDefinitions(const json& events) {
    RequireObject(events, "events");
    for (auto& [name, e] : events.items()) {
      std::string at = fmt::format("event '{}'", name);
      EventData ev;
      ev.name = name;
      // An event may be declared as null when it needs no payload; its values then stay at 0, 0
      // and an empty string.
      if (!e.is_null()) {
        RequireObject(e, at);
        ev.intValue = Integer(e, "int", 0, at);
        ev.floatValue = Number(e, "float", 0, at);
        ev.stringValue = String(e, "string", "", at);
      }
      d_.events_.push_back(std::move(ev));
    }
  }

  void ReadAnimations(const json& animations) {
    RequireObject(animations, "animations");
    for (auto& [name, a] : animations.items()) {
      std::string at = fmt::format("animation '{}'", name);
      RequireObject(a, at);
      Animation anim;
      anim.name = name;
      if (const json* bones = Member(a, "bones")) ReadBoneTimelines(*bones, anim, at);
      if (const json* slots = Member(a, "slots")) ReadSlotTimelines(*slots, anim, at);
      if (const json* order = Member(a, "drawOrder")) anim.drawOrder = ReadDrawOrder(*order, at + " drawOrder");
      if (const json* events = Member(a, "events")) anim.events = ReadEventKeys(*events, at + " events");
      float given = Number(a, "duration", 0, at);
      if (given < 0) Fail(at, "'duration' must not be negative");
      // "duration" can lengthen an animation but not cut off keys: with the last key at 1.2, a
      // given 1 yields 1.2 and a given 2 yields 2.
      anim.duration = std::max(given, LastKeyTime(anim));
      d_.animations_.push_back(std::move(anim));
    }
  }

  void ReadBoneTimelines(const json& bones, Animation& anim, const std::string& animAt) {
    RequireObject(bones, animAt + " bones");
    for (auto& [boneName, timelines] : bones.items()) {
      std::string at = fmt::format("{} bone '{}'", animAt, boneName);
      BoneTimeline tl;
      tl.bone = d_.FindBone(boneName);
      if (tl.bone < 0) Fail(animAt, fmt::format("unknown bone '{}'", boneName));
      RequireObject(timelines, at);
      for (auto& [kind, keys] : timelines.items()) {
        std::string kat = at + " " + kind;
        if (kind == "rotate") {
          tl.rotate = ParseKeys<FloatKey>(keys, kat, [](const json& k, FloatKey& key, const std::string& w) {
            key.value = Number(k, "value", 0, w);
            key.curve = ParseCurve(k, w);
          });
        } else if (kind == "translate" || kind == "scale") {
          // What an omitted axis means. A scale key with only "x": 2 reads as (2, 1), a translate
          // key with only "x": 5 as (5, 0).
          float neutral = kind == "scale" ? 1.0f : 0.0f;
          auto keysRead = ParseKeys<Vec2Key>(keys, kat, [neutral](const json& k, Vec2Key& key, const std::string& w) {
            key.value = {Number(k, "x", neutral, w), Number(k, "y", neutral, w)};
            key.curve = ParseCurve(k, w);
          });
          (kind == "scale" ? tl.scale : tl.translate) = std::move(keysRead);
        } else {
          // A misspelt kind rejects the whole rig instead of silently losing the motion.
          Fail(at, fmt::format("unknown timeline '{}'", kind));
        }
      }
      anim.bones.push_back(std::move(tl));
    }
  }

  void ReadSlotTimelines(const json& slots, Animation& anim, const std::string& animAt) {
    RequireObject(slots, animAt + " slots");
    for (auto& [slotName, timelines] : slots.items()) {
      std::string at = fmt::format("{} slot '{}'", animAt, slotName);
      SlotTimeline tl;
      tl.slot = d_.FindSlot(slotName);
      if (tl.slot < 0) Fail(animAt, fmt::format("unknown slot '{}'", slotName));
      RequireObject(timelines, at);
      int slot = tl.slot;
      for (auto& [kind, keys] : timelines.items()) {
        std::string kat = at + " " + kind;
        if (kind == "attachment") {
          tl.attachment = ParseKeys<AttachmentKey>(keys, kat, [&](const json& k, AttachmentKey& key, const std::string& w) {
            std::string name = String(k, "name", "", w);
            // No name means the slot is hidden from this key on. A name that no skin mentions is
            // still accepted and gets a new index, to be reported by the final check. No curve is
            // read, as an attachment cannot be blended.
            key.attachment = name.empty() ? -1 : NameIndex(slot, name);
          });
        } else if (kind == "color") {
          tl.color = ParseKeys<ColorKey>(keys, kat, [](const json& k, ColorKey& key, const std::string& w) {
            // Without this test a key lacking its colour would turn the slot white, the fallback
            // below.
            if (!Member(k, "color")) Fail(w, "needs 'color'");
            key.value = ColorMember(k, "color", Color::White(), w);
            key.curve = ParseCurve(k, w);
          });
        } else {
          Fail(at, fmt::format("unknown timeline '{}'", kind));
        }
      }
      anim.slots.push_back(std::move(tl));
    }
  }

  std::vector<DrawOrderKey> ReadDrawOrder(const json& keys, const std::string& at) {
    const int slotCount = static_cast<int>(d_.slots_.size());
    return ParseKeys<DrawOrderKey>(keys, at, [&](const json& k, DrawOrderKey& key, const std::string& w) {
      const json* order = Member(k, "order");
      if (!order || order->is_null()) return;  // back to the set-up order
      RequireArray(*order, w + " order");
      // The right length, only known slots and no repeats together make the list a permutation.
      // With slots a, b, c stored in that order, the list c, a, b becomes {2, 0, 1}. An entry that
      // is not a string counts as an unknown slot.
      if (static_cast<int>(order->size()) != slotCount) Fail(w, "'order' must list every slot once");
      std::vector<bool> seen(slotCount, false);
      for (const json& name : *order) {
        int slot = name.is_string() ? d_.FindSlot(name.get<std::string>()) : -1;
        if (slot < 0 || seen[slot]) Fail(w, "'order' must list every slot once");
        seen[slot] = true;
        key.order.push_back(slot);
      }
    });
  }

  std::vector<EventKey> ReadEventKeys(const json& keys, const std::string& at) {
    return ParseKeys<EventKey>(keys, at, [&](const json& k, EventKey& key, const std::string& w) {
      std::string name = String(k, "name", "", w);
      key.event = d_.FindEvent(name);
      if (key.event < 0) Fail(w, fmt::format("event '{}' is not declared in 'events'", name));
      const EventData& def = d_.events_[key.event];
      // Each value the key leaves out comes from the event's declaration: with a declared int of
      // 5, a key without "int" carries 5, while an explicit 0 stays 0.
      key.intValue = Integer(k, "int", def.intValue, w);
      key.floatValue = Number(k, "float", def.floatValue, w);
      key.stringValue = String(k, "string", def.stringValue, w);
    });
  }

  static float LastKeyTime(const Animation& a) {
    float t = 0;
    // A generic lambda, because every timeline has its own key type. Taking the last key is
    // enough, since ParseKeys refuses keys out of time order. An animation without keys yields 0.
    auto last = [&t](const auto& keys) {
      if (!keys.empty()) t = std::max(t, keys.back().time);
    };
    for (auto& tl : a.bones) { last(tl.rotate); last(tl.translate); last(tl.scale); }
    for (auto& tl : a.slots) { last(tl.attachment); last(tl.color); }
    last(a.drawOrder);
    last(a.events);
    return t;
  }

  // Index of `name` among the slot's attachment names, adding it when new.
  int NameIndex(int slot, const std::string& name) {
    // Names are only ever appended, so an index handed out earlier to a key, a set-up attachment
    // or a pending entry stays correct. Skins that use the same name in a slot share one index,
    // which lets a skin change keep the slot's attachment.
    auto& names = d_.slots_[slot].attachmentNames;
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
  }

  // Two passes: first every skin gets a row per slot, as wide as that slot's name list and filled
  // with -1, then the pending attachments are put in place. If a slot knows "open" and "shut" and
  // a skin's only attachment is "shut", that row becomes {-1, 0}.
  void BuildSkinTables() {
    for (SkinData& skin : d_.skins_) {
      skin.table.resize(d_.slots_.size());
      for (size_t s = 0; s < d_.slots_.size(); ++s) skin.table[s].assign(d_.slots_[s].attachmentNames.size(), -1);
    }
    for (PendingAttachment& p : pending_) {
      SkinData& skin = d_.skins_[p.skin];
      // The current size is the index the attachment gets from the push_back below, so the two
      // lines must stay in this order.
      skin.table[p.slot][p.name] = static_cast<int>(skin.attachments.size());
      skin.attachments.push_back(std::move(p.data));
    }
  }

  // A name no skin provides draws nothing; usually a typo worth a line.
  void WarnAboutMissingAttachments() const {
    for (size_t s = 0; s < d_.slots_.size(); ++s) {
      for (size_t n = 0; n < d_.slots_[s].attachmentNames.size(); ++n) {
        // One skin that has the name is enough; skins need not cover the same attachments. A name
        // found nowhere only causes a warning and the rig still loads.
        bool found = std::any_of(d_.skins_.begin(), d_.skins_.end(),
                                 [&](const SkinData& k) { return k.table[s][n] >= 0; });
        if (!found)
          log::Warn("skeleton: {}: slot '{}': no skin has attachment '{}'", d_.name_, d_.slots_[s].name,
                    d_.slots_[s].attachmentNames[n]);
      }
    }
  }

  // Filled in place, so a throw leaves it incomplete; FromJson then drops the whole object.
  SkeletonData& d_;
  std::vector<PendingAttachment> pending_;
};

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const json& rig, std::string_view name) {
  auto data = std::make_shared<SkeletonData>();
  data->name_ = std::string(name);
  // The label is settled before parsing because errors and warnings print it: the caller's name
  // first, then the rig's own "skeleton" name, then "rig".
  if (data->name_.empty() && rig.is_object()) {
    const json* info = Member(rig, "skeleton");
    if (info && info->is_object() && info->contains("name") && (*info)["name"].is_string())
      data->name_ = (*info)["name"].get<std::string>();
  }
  if (data->name_.empty()) data->name_ = "rig";
  // Catching std::exception covers RigError as well as anything the JSON library throws while
  // values are read.
  try {
    SkeletonJsonReader(*data).Read(rig);
  } catch (const std::exception& e) {
    log::Error("skeleton: {}: {}", data->name_, e.what());
    return nullptr;
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Error("skeleton: cannot read rig file '{}'", path);
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off; bad text gives a discarded value instead, tested
  // next.
  json rig = json::parse(text.str(), nullptr, false);
  if (rig.is_discarded()) {
    log::Error("skeleton: {}: not valid JSON", path);
    return nullptr;
  }
  // Passing the path as the name makes later log lines point to the file, and it takes precedence
  // over the name inside the rig.
  return FromJson(rig, path);
}

// Out-of-range indices, including the -1 of a hidden slot, give null, as does a name this skin
// lacks. The result points into `attachments` and stays valid only as long as the skin data is
// alive and unchanged.
const AttachmentData* SkinData::Find(int slot, int attachment) const {
  if (slot < 0 || slot >= static_cast<int>(table.size())) return nullptr;
  const auto& row = table[slot];
  if (attachment < 0 || attachment >= static_cast<int>(row.size())) return nullptr;
  int index = row[attachment];
  return index < 0 ? nullptr : &attachments[index];
}

namespace {
// A linear search that returns the first match or -1. For bones and slots the match is the only
// one, because the reader refuses duplicates.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots_, name); }
int SkeletonData::FindSkin(std::string_view name) const { return IndexByName(skins_, name); }
int SkeletonData::FindEvent(std::string_view name) const { return IndexByName(events_, name); }

// The pointer refers into the rig's own list, so whoever keeps it must keep the SkeletonData
// alive.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  int i = IndexByName(animations_, name);
  return i < 0 ? nullptr : &animations_[i];
}

// Unlike NameIndex it never adds a name, so it suits finished, shared rig data. An invalid slot
// gives -1, just like an unknown name.
int SkeletonData::FindAttachmentName(int slot, std::string_view name) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return -1;
  const auto& names = slots_[slot].attachmentNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace lp
