#pragma once
// Scripted input from a JSON Lines file, one event per line at simulated time t:
//   {"t":1.5,"tap":[x,y]}            {"t":2,"tap":"UIHome_Panel/AnimationBg/Btn_Enter"}
//   {"t":3,"drag":[from,to],"dur":0.4}   (from/to: a point or an object path)
//   {"t":4,"swipe":[[x,y],[x,y]],"dur":0.3}
//   {"t":5,"key":"Escape"}           {"t":6,"shot":"file.png"}
// Points are design pixels, origin top left. An object path is a live view's
// object name without "(Clone)" followed by child names; the event goes to the
// object's centre at that moment. Moves are sent every frame.
//
// A recording (--record, see Recording.h) is a script too: its first line sets
// the run up, then each line is one event at the fixed-step frame that took
// it up ({"frame":312,"down":[x,y]}, "move", "up", "key") and the last line
// ends the run ({"frame":54000,"end":true}).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Recording.h"
#include "engine/core/Math.h"
#include "engine/net/HttpResult.h"

namespace lp {
class EventSystem;
class HttpClient;
class Scene;
}

namespace lp::app {

struct ScriptEvent {
  int line = 0;
  double t = 0;
  enum class Kind { Tap, Drag, Key, Shot } kind = Kind::Tap;
  nlohmann::json from, to;  // a point [x,y] or a path string
  double duration = 0;
  std::string text;         // key name or screenshot file
};

class ScriptRunner {
 public:
  // Parses the file; false with `error` naming the line on a bad event.
  bool Load(const std::string& path, std::string& error);
  bool LoadText(const std::string& text, std::string& error);
  // Feeds the events due at `time` (call once per frame before the step).
  // Returns false with `error` when a path matches nothing.
  bool Feed(double time, Scene& scene, EventSystem& events, std::string& error);
  // Queues the recorded events and web answers of `frame` (call once per frame before the step).
  void FeedRecorded(long long frame, EventSystem& events, HttpClient& http);
  bool Finished() const { return next_ >= events_.size() && !active_ && nextRecorded_ >= recorded_.size(); }
  // A recording's set-up line, when the script has one.
  const std::optional<RunSetup>& setup() const { return setup_; }
  // The frame count at which a recording ends the run.
  const std::optional<long long>& endFrame() const { return endFrame_; }
  double EndTime() const;
  // Called for "shot" events; false when the file could not be written.
  std::function<bool(const std::string&)> onShot;
  // One line per "shot" event whose file could not be written, naming the line.
  const std::vector<std::string>& failedShots() const { return failedShots_; }

  // The design-space centre of an object path, or nothing when it matches nothing.
  static std::optional<Vec2> ResolvePath(Scene& scene, const std::string& path);

 private:
  bool Resolve(Scene& scene, const nlohmann::json& spec, int line, Vec2& out, std::string& error);
  // One line of a recording (a set-up, an event at a frame or the end); "" or why it is wrong.
  std::string ReadRecordedLine(const nlohmann::json& j, int line);
  static std::string ReadAnswer(const nlohmann::json& j, int& request, HttpResult& out);
  struct RecordedEvent {
    int line = 0;
    long long frame = 0;
    int kind = 0;  // 0 down, 1 move, 2 up, 3 key, 4 web answer
    Vec2 pos;
    std::string key;
    int request = 0;
    HttpResult answer;
  };
  std::vector<RecordedEvent> recorded_;
  size_t nextRecorded_ = 0;
  std::optional<RunSetup> setup_;
  std::optional<long long> endFrame_;
  std::vector<ScriptEvent> events_;
  std::vector<std::string> failedShots_;
  size_t next_ = 0;
  // A gesture in progress (tap release or drag moves).
  struct Active {
    ScriptEvent event;
    Vec2 from, to;
    double start = 0;
    bool releaseNext = false;
  };
  std::optional<Active> active_;
};

}  // namespace lp::app
