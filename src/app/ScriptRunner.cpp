/*
 * Turns script text into two sorted queues and plays them into the event system frame by frame.
 * Loading puts a line with a frame number in the recorded queue and other events in the timed one,
 * and stops at the first bad line. The timed queue is fed by simulated time and can hold one
 * gesture open across frames; the recorded one is fed by frame number and passes touches, keys and
 * web answers straight on. Each has its own cursor into a sorted list, so loading has to come
 * before feeding.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/EventSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace lp::app {
namespace {

bool IsPoint(const nlohmann::json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }
bool IsTarget(const nlohmann::json& j) { return IsPoint(j) || j.is_string(); }

// A finite number >= 0 ("true" is not a number here, although JSON libraries
// are happy to convert it).
bool IsTime(const nlohmann::json& j) {
  return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= 0;
}

// A point must lie on the 1580x720 screen: a tap beyond it would reach nothing
// a player could touch.
bool OnScreen(const nlohmann::json& target) {
  // An object path passes here, since its place is known only when the event is fed. The edges
  // count as inside, so [1580,720] is accepted.
  if (!IsPoint(target)) return true;
  const double x = target[0].get<double>(), y = target[1].get<double>();
  return x >= 0 && x <= kDesignWidth && y >= 0 && y <= kDesignHeight;
}

// Searches depth first, so the first match in child order wins. An inactive object rules out its
// whole subtree, even if a child bears the name.
GameObject* FindLiveView(const GameObject* o, const std::string& name) {
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name() == name || o->name() == name + "(Clone)") return const_cast<GameObject*>(o);
  for (auto& ch : o->children())
    if (auto* f = FindLiveView(ch.get(), name)) return f;
  return nullptr;
}

}  // namespace

bool ScriptRunner::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read script " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return LoadText(ss.str(), error);
}

bool ScriptRunner::LoadText(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string lineText;
  int line = 0;
  while (std::getline(in, lineText)) {
    ++line;
    if (lineText.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(line) + ": " + why;
      return false;
    };
    nlohmann::json j = nlohmann::json::parse(lineText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    if (j.contains("recording") || j.contains("frame")) {
      if (std::string why = ReadRecordedLine(j, line); !why.empty()) return fail(why);
      continue;
    }
    if (!j.contains("t") || !IsTime(j["t"])) return fail("needs a time \"t\" >= 0");
    if (j.contains("dur") && !IsTime(j["dur"])) return fail("\"dur\" needs a number of seconds >= 0");
    ScriptEvent e;
    e.line = line;
    e.t = j["t"].get<double>();
    e.duration = j.contains("dur") ? j["dur"].get<double>() : 0.3;
    if (j.contains("tap")) {
      if (!IsTarget(j["tap"])) return fail("\"tap\" needs [x,y] or an object path");
      e.kind = ScriptEvent::Kind::Tap;
      // A tap is a gesture with both ends the same, which lets the screen check below and Feed
      // treat it like a drag.
      e.from = e.to = j["tap"];
    } else if (j.contains("drag") || j.contains("swipe")) {
      const auto& d = j.contains("drag") ? j["drag"] : j["swipe"];
      if (!d.is_array() || d.size() != 2 || !IsTarget(d[0]) || !IsTarget(d[1]))
        return fail("a drag or swipe needs [from, to], each [x,y] or an object path");
      e.kind = ScriptEvent::Kind::Drag;
      e.from = d[0];
      e.to = d[1];
    } else if (j.contains("key")) {
      if (!j["key"].is_string()) return fail("\"key\" needs a key name");
      e.kind = ScriptEvent::Kind::Key;
      e.text = j["key"].get<std::string>();
    } else if (j.contains("shot")) {
      if (!j["shot"].is_string()) return fail("\"shot\" needs a file name");
      e.kind = ScriptEvent::Kind::Shot;
      e.text = j["shot"].get<std::string>();
    } else {
      return fail("unknown event (expected tap, drag, swipe, key or shot)");
    }
    for (const nlohmann::json* point : {&e.from, &e.to})
      if (!OnScreen(*point)) return fail("the point " + point->dump() + " lies outside the 1580x720 screen");
    events_.push_back(std::move(e));
  }
  // Lines may stand in any order of time. The stable sort keeps equal times in file order, so a
  // key written before a tap at the same t still goes first.
  std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.t < b.t; });
  std::stable_sort(recorded_.begin(), recorded_.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  // After the sort the last entry has the highest frame, so checking it covers them all: with the
  // end at 400, an event at 399 passes and one at 400 is refused.
  if (endFrame_ && !recorded_.empty() && recorded_.back().frame >= *endFrame_) {
    error = "script line " + std::to_string(recorded_.back().line) + ": an event at or after the end of the recording (frame " +
            std::to_string(*endFrame_) + ")";
    return false;
  }
  return true;
}

std::string ScriptRunner::ReadRecordedLine(const nlohmann::json& j, int line) {
  if (j.contains("recording")) {
    if (setup_ || !events_.empty() || !recorded_.empty()) return "the recording's set-up must be its first line";
    RunSetup setup;
    std::string why;
    if (!RunSetupFromJson(j, setup, why)) return why;
    setup_ = std::move(setup);
    return "";
  }
  const auto& frame = j["frame"];
  if (!(frame.is_number_integer() || frame.is_number_unsigned()) || frame.get<long long>() < 0)
    return "\"frame\" needs a whole frame number >= 0";
  // Exactly two members, so a line carrying both "down" and "up" is refused rather than half read.
  if (j.size() != 2) return "a recorded event has a frame and one of down, move, up, key, answer or end";
  if (endFrame_) return "the recording ended already";
  RecordedEvent e;
  e.frame = frame.get<long long>();
  e.line = line;
  if (j.contains("end")) {
    if (j["end"] != true) return "\"end\" needs true";
    endFrame_ = e.frame;
    return "";
  }
  if (j.contains("key")) {
    if (!j["key"].is_string()) return "\"key\" needs a key name";
    e.kind = 3;
    e.key = j["key"].get<std::string>();
  } else if (j.contains("answer")) {
    e.kind = 4;
    if (std::string why = ReadAnswer(j["answer"], e.request, e.answer); !why.empty()) return why;
  } else {
    static const char* kinds[] = {"down", "move", "up"};
    // The index of the matching name becomes the stored kind. Running off the end leaves 3, which
    // here can only mean no match, as a real key event was taken by the branch above.
    for (e.kind = 0; e.kind < 3 && !j.contains(kinds[e.kind]); ++e.kind) {
    }
    if (e.kind == 3) return "unknown recorded event (expected down, move, up, key, answer or end)";
    const auto& p = j[kinds[e.kind]];
    if (!IsPoint(p) || !std::isfinite(p[0].get<double>()) || !std::isfinite(p[1].get<double>()))
      return std::string("\"") + kinds[e.kind] + "\" needs a point [x,y]";
    e.pos = {p[0].get<float>(), p[1].get<float>()};
  }
  recorded_.push_back(std::move(e));
  return "";
}

std::string ScriptRunner::ReadAnswer(const nlohmann::json& a, int& request, HttpResult& out) {
  const char* shape = "\"answer\" needs {\"request\":id,\"ok\":true|false,\"status\":code,\"body\":text,\"error\":text}";
  if (!a.is_object() || a.size() != 5 || !a.contains("request") || !a["request"].is_number_unsigned() ||
      !a.contains("ok") || !a["ok"].is_boolean() || !a.contains("status") || !a["status"].is_number_integer() ||
      !a.contains("body") || !a["body"].is_string() || !a.contains("error") || !a["error"].is_string())
    return shape;
  request = a["request"].get<int>();
  out.ok = a["ok"].get<bool>();
  out.httpStatus = a["status"].get<long>();
  out.body = a["body"].get<std::string>();
  out.error = a["error"].get<std::string>();
  return "";
}

void ScriptRunner::FeedRecorded(long long frame, EventSystem& events, HttpClient& http) {
  // The cursor moves past what it delivers, so an event goes out once. Taking earlier frames too
  // means that a skipped frame number delays events instead of losing them.
  for (; nextRecorded_ < recorded_.size() && recorded_[nextRecorded_].frame <= frame; ++nextRecorded_) {
    const RecordedEvent& e = recorded_[nextRecorded_];
    switch (e.kind) {
      case 0: events.PointerDown(e.pos); break;
      case 1: events.PointerMove(e.pos); break;
      case 2: events.PointerUp(e.pos); break;
      case 3: events.KeyDown(e.key); break;
      default: http.Answer(e.request, e.answer); break;
    }
  }
}

double ScriptRunner::EndTime() const {
  double end = 0;
  // A drag lasts beyond its t: one at 3 with "dur" 0.4 ends at 3.4. Time spent waiting behind
  // another gesture is not counted.
  for (auto& e : events_) end = std::max(end, e.t + (e.kind == ScriptEvent::Kind::Drag ? e.duration : 0));
  return end;
}

std::optional<Vec2> ScriptRunner::ResolvePath(Scene& scene, const std::string& path) {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  GameObject* view = nullptr;
  for (auto& r : scene.roots())
    if ((view = FindLiveView(r.get(), head))) break;
  if (!view) return std::nullopt;
  GameObject* target = slash == std::string::npos ? view : view->Find(path.substr(slash + 1));
  if (!target || !target->activeInHierarchy()) return std::nullopt;
  Vec2 c[4];
  target->WorldCorners(c);
  Vec2 centre = (c[0] + c[2]) * 0.5f;
  return Renderer::WorldToDesign(centre);
}

bool ScriptRunner::Resolve(Scene& scene, const nlohmann::json& spec, int line, Vec2& out, std::string& error) {
  if (IsPoint(spec)) {
    out = {spec[0].get<float>(), spec[1].get<float>()};
    return true;
  }
  auto p = ResolvePath(scene, spec.get<std::string>());
  if (!p) {
    error = "script line " + std::to_string(line) + ": no live object at " + spec.get<std::string>();
    return false;
  }
  out = *p;
  return true;
}

bool ScriptRunner::Feed(double time, Scene& scene, EventSystem& events, std::string& error) {
  // An open gesture is carried on before anything new starts. A tap is released here, one call
  // after its press, so down and up fall in different frames.
  if (active_) {
    Active& a = *active_;
    if (a.event.kind == ScriptEvent::Kind::Tap) {
      events.PointerUp(a.to);
      active_.reset();
    } else {
      // A zero duration finishes at once instead of dividing by zero. A drag from [100,200] to
      // [300,200] over 0.4 s that started at 3.0 has k = 0.25 at 3.1, which puts the pointer at
      // [150,200].
      double k = a.event.duration > 0 ? std::min(1.0, (time - a.start) / a.event.duration) : 1.0;
      Vec2 p = Vec2::Lerp(a.from, a.to, static_cast<float>(k));
      events.PointerMove(p);
      if (k >= 1.0) {
        events.PointerUp(a.to);
        active_.reset();
      }
    }
    // While a drag is under way later events wait, even when they are due. Once it has ended, the
    // loop below may start the next one in the same call.
    if (active_) return true;
  }
  // The small margin absorbs rounding in the caller's clock. Several keys and shots can go out in
  // one call, but starting a gesture ends the loop.
  while (next_ < events_.size() && events_[next_].t <= time + 1e-9 && !active_) {
    const ScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case ScriptEvent::Kind::Key: events.KeyDown(e.text); break;
      case ScriptEvent::Kind::Shot:
        if (onShot && !onShot(e.text))
          failedShots_.push_back("script line " + std::to_string(e.line) + ": cannot write the screenshot " + e.text);
        break;
      case ScriptEvent::Kind::Tap:
      case ScriptEvent::Kind::Drag: {
        Vec2 from, to;
        // Both ends are fixed before the press, so a target that moves during the drag is not
        // followed, and nothing is pressed when either end is not found.
        if (!Resolve(scene, e.from, e.line, from, error) || !Resolve(scene, e.to, e.line, to, error)) return false;
        events.PointerDown(from);
        // The gesture is timed from the frame that pressed, not from the event's own t, so a drag
        // held up by an earlier one still runs its full duration.
        active_ = Active{e, from, to, time, false};
        break;
      }
    }
  }
  return true;
}

}  // namespace lp::app
