#pragma once
// A recording of a run: a --script file whose first line holds what makes the
// run what it was besides its input, followed by every input event at the
// fixed-step frame that took it up, and an end line:
//   {"recording":1,"seed":7,"line":"google","language":"English","clock":1766600000,
//    "clockOffset":0,"zone":"UTC0","host":{...},"store":{"UserCurrency":120,...}}
//   {"frame":312,"down":[640.5,300]}   {"frame":313,"move":[650,300]}
//   {"frame":330,"up":[650,300]}       {"frame":400,"key":"Escape"}
//   {"frame":420,"answer":{"request":1,"ok":true,"status":200,"body":"...","error":""}}
//   {"frame":54000,"end":true}
// An "answer" is what a web request (the network time) got back, in the frame
// it came; a replay asks the network nothing and hands these over instead.
// Replaying it with --script sets the run up the same way and ends at the same frame.
#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace lp {
class EventSystem;
class HttpClient;
class Prefs;
struct HttpResult;
}

namespace lp::app {

struct RunSetup {
  uint64_t seed = 0;                   // the root of every random source
  std::string line = "google";         // google | chinese
  std::string language = "English";    // the device language the game saw
  int64_t clock = 0;                   // the device clock at the start, Unix seconds before the offset
  int64_t clockOffset = 0;             // --clock-offset
  std::string zone;                    // the time zone, as TZ names it
  nlohmann::json host = nlohmann::json::object();   // the desktop host's settings object
  nlohmann::json store = nlohmann::json::object();  // the saved progress at the start: key -> integer or text
};

// The recording's first line.
std::string RunSetupLine(const RunSetup& setup);
// False with `why` naming the field that is missing or of the wrong type.
bool RunSetupFromJson(const nlohmann::json& j, RunSetup& out, std::string& why);

// The local time zone as a TZ value: TZ itself when set, else the zone's
// offset from UTC at this moment.
std::string CurrentTimeZone();
// The store's values as a setup's "store" object.
nlohmann::json StoreSnapshot(const Prefs& prefs);
// Writes a setup's "store" into an empty store and saves it; false with `why`
// when the store already holds values (a replay never plays on, or writes
// over, the player's own progress).
bool RestoreStore(const nlohmann::json& store, Prefs& prefs, std::string& why);

// Writes the run's input as the event system takes it up, one line per event.
class InputRecorder {
 public:
  ~InputRecorder();
  // Creates the file with the setup line and starts listening to the input
  // and the web answers; false with `error`.
  bool Open(const std::string& path, const RunSetup& setup, EventSystem& events, HttpClient& http, std::string& error);
  // The frame being stepped (events taken up now belong to it).
  void SetFrame(long long frame) { frame_ = frame; }
  // Writes the end line after `frames` frames and closes; false when the file could not be written.
  bool Finish(long long frames);
  const std::string& path() const { return path_; }

 private:
  void Write(int kind, Vec2 pos, const std::string& key);
  void WriteAnswer(int request, const HttpResult& answer);
  std::ofstream out_;
  std::string path_;
  EventSystem* events_ = nullptr;
  HttpClient* http_ = nullptr;
  long long frame_ = 0;
};

}  // namespace lp::app
