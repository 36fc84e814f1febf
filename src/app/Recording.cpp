/*
 * Writes a run to a text file with one JSON object per line, and reads the first line back. That
 * line holds the run's settings and saved values; after it come pointer events, keys and HTTP
 * answers, each with its frame number, and last an end line. InputRecorder gets these through taps
 * that Open installs and Finish or the destructor removes. RunSetupLine and RunSetupFromJson must
 * agree on the fields, and StoreSnapshot and RestoreStore on the kinds of saved value.
 */
#include "app/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "engine/input/EventSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"

namespace lp::app {
namespace {

// Goes by how the number was written: 1 and -1 pass, while 1.0 and true do not.
bool IsWhole(const nlohmann::json& j) { return j.is_number_integer() || j.is_number_unsigned(); }

// The shortest text that reads back as the same float; the exact double when
// the short form would not (reading goes through a double first).
std::string Coordinate(float v) {
  // For 0.1f this gives "0.1", where the exact double would be 0.10000000149011612.
  std::string shortest = fmt::format("{}", v);
  if (static_cast<float>(std::strtod(shortest.c_str(), nullptr)) == v) return shortest;
  return nlohmann::json(static_cast<double>(v)).dump();
}

// Indexed by the event kind, 0 to 2; kind 3 is a key, which Write handles separately.
const char* kKinds[] = {"down", "move", "up"};

}  // namespace

std::string RunSetupLine(const RunSetup& s) {
  // In this order, so a reader meets "recording" first.
  nlohmann::ordered_json j = {{"recording", 1},         {"seed", s.seed},   {"line", s.line},
                              {"language", s.language}, {"clock", s.clock}, {"clockOffset", s.clockOffset},
                              {"zone", s.zone}};
  // The two JSON types differ in how they store keys, so the value is converted through its text.
  // Keys inside "host" and "store" therefore come out sorted, unlike the outer ones.
  j["host"] = nlohmann::ordered_json::parse(s.host.dump());
  j["store"] = nlohmann::ordered_json::parse(s.store.dump());
  return j.dump();
}

// Stops at the first problem and describes it in why. Fields read before that point are already
// set in s, so use s only after a true result.
bool RunSetupFromJson(const nlohmann::json& j, RunSetup& s, std::string& why) {
  auto bad = [&](const std::string& text) {
    why = "the recording's first line: " + text;
    return false;
  };
  if (!j.is_object()) return bad("not a JSON object");
  if (!j.contains("recording") || !IsWhole(j["recording"]) || j["recording"].get<int64_t>() != 1)
    return bad("\"recording\" needs 1 (the only version there is)");
  // "host" and "store" may be left out and then count as empty, so without this check a misspelled
  // "store" would pass as a run with no saved progress.
  for (auto& [key, value] : j.items()) {
    static const char* known[] = {"recording", "seed", "line", "language", "clock", "clockOffset", "zone", "host", "store"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) return bad("unknown field \"" + key + "\"");
  }
  // Parsed text gives an unsigned number for every whole number from 0 up, so -1 fails here and
  // the full 64-bit range is kept.
  if (!j.contains("seed") || !j["seed"].is_number_unsigned()) return bad("\"seed\" needs a whole number >= 0");
  s.seed = j["seed"].get<uint64_t>();
  if (!j.contains("line") || !j["line"].is_string() || (j["line"] != "google" && j["line"] != "chinese"))
    return bad("\"line\" needs \"google\" or \"chinese\"");
  s.line = j["line"].get<std::string>();
  // A missing language becomes null, which equals none of the three names and so gives the same
  // message as a wrong one.
  const auto& lang = j.value("language", nlohmann::json());
  if (lang != "English" && lang != "ChineseSimplified" && lang != "ChineseTraditional")
    return bad("\"language\" needs \"English\", \"ChineseSimplified\" or \"ChineseTraditional\"");
  s.language = lang.get<std::string>();
  if (!j.contains("clock") || !IsWhole(j["clock"]) || j["clock"].get<int64_t>() < 0)
    return bad("\"clock\" needs whole seconds since 1970");
  s.clock = j["clock"].get<int64_t>();
  if (!j.contains("clockOffset") || !IsWhole(j["clockOffset"])) return bad("\"clockOffset\" needs whole seconds");
  s.clockOffset = j["clockOffset"].get<int64_t>();
  if (!j.contains("zone") || !j["zone"].is_string()) return bad("\"zone\" needs a time zone text (as TZ takes it)");
  s.zone = j["zone"].get<std::string>();
  s.host = j.value("host", nlohmann::json::object());
  if (!s.host.is_object()) return bad("\"host\" needs an object (the host's settings)");
  s.store = j.value("store", nlohmann::json::object());
  if (!s.store.is_object()) return bad("\"store\" needs an object of saved values");
  for (auto& [key, value] : s.store.items())
    if (!IsWhole(value) && !value.is_string()) return bad("the saved value \"" + key + "\" needs a whole number or a text");
  return true;
}

// A TZ setting that is not empty is taken as it is. Otherwise the text holds just the offset in
// force now, without any daylight saving rule.
std::string CurrentTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return "UTC0";
  const long east = local.tm_gmtoff, whole = std::labs(east);
  // Worked out from the absolute value, so the sign is added separately. For UTC+5:30, 19800
  // seconds give 5 and 30, and the text is "<+0530>-5:30"; for UTC-3:30 it is "<-0330>3:30".
  const long hours = whole / 3600, minutes = whole % 3600 / 60;
  // POSIX counts the offset westward: UTC+8 is "<+0800>-8".
  return fmt::format("<{}{:02}{:02}>{}{}:{:02}", east < 0 ? '-' : '+', hours, minutes, east < 0 ? "" : "-", hours,
                     minutes);
}

nlohmann::json StoreSnapshot(const Prefs& prefs) {
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : prefs.values()) {
    // Whole numbers and texts are the two kinds RunSetupFromJson accepts; a value of another kind
    // would be left out.
    if (auto* n = std::get_if<std::int64_t>(&value)) store[key] = *n;
    else if (auto* text = std::get_if<std::string>(&value)) store[key] = *text;
  }
  return store;
}

bool RestoreStore(const nlohmann::json& store, Prefs& prefs, std::string& why) {
  // Comes before the test for an empty store, because a recording that began with no progress also
  // needs empty prefs to replay the same way.
  if (!prefs.values().empty()) {
    why = "a replay plays from the recording's own saved progress, but " + prefs.path() +
          " holds progress already; replay it with --data-dir and a new folder";
    return false;
  }
  if (store.empty()) return true;
  for (auto& [key, value] : store.items()) {
    // Whatever is not text is read as a whole number, which relies on the check in
    // RunSetupFromJson.
    if (value.is_string()) prefs.SetString(key, value.get<std::string>());
    else prefs.SetInt(key, value.get<std::int64_t>());
  }
  if (!prefs.Save()) {
    why = "cannot write the recording's saved progress into " + prefs.path();
    return false;
  }
  return true;
}

// The taps hold a pointer to this recorder, so they must go before it does. After Finish both
// pointers are null and nothing is left to do; without Finish the file gets no end line.
InputRecorder::~InputRecorder() {
  if (events_) events_->SetInputTap(nullptr);
  if (http_) http_->SetAnswerTap(nullptr);
}

bool InputRecorder::Open(const std::string& path, const RunSetup& setup, EventSystem& events, HttpClient& http,
                         std::string& error) {
  // An existing file is replaced. The first line is flushed before the stream is tested, so a
  // failed open or write shows up before any tap is installed.
  out_.open(path, std::ios::out | std::ios::trunc);
  out_ << RunSetupLine(setup) << "\n";
  out_.flush();
  if (!out_) {
    error = "cannot write the recording " + path;
    return false;
  }
  path_ = path;
  events_ = &events;
  events.SetInputTap([this](int kind, Vec2 pos, const std::string& key) { Write(kind, pos, key); });
  http_ = &http;
  http.SetAnswerTap([this](int request, const HttpResult& answer) { WriteAnswer(request, answer); });
  return true;
}

void InputRecorder::WriteAnswer(int request, const HttpResult& answer) {
  nlohmann::ordered_json a = {{"request", request},
                              {"ok", answer.ok},
                              {"status", answer.httpStatus},
                              {"body", answer.body},
                              {"error", answer.error}};
  // The body may hold bytes that are not valid UTF-8, on which dump would throw by default. They
  // are replaced instead, so such a body is not recorded byte for byte.
  out_ << fmt::format("{{\"frame\":{},\"answer\":{}}}\n", frame_, a.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  out_.flush();
}

// A press in frame 12 becomes {"frame":12,"down":[50.5,20.25]}. For a key the position is ignored.
void InputRecorder::Write(int kind, Vec2 pos, const std::string& key) {
  if (kind == 3) out_ << fmt::format("{{\"frame\":{},\"key\":{}}}\n", frame_, nlohmann::json(key).dump());
  else out_ << fmt::format("{{\"frame\":{},\"{}\":[{},{}]}}\n", frame_, kKinds[kind], Coordinate(pos.x), Coordinate(pos.y));
  // A run that ends badly still leaves every finished gesture on disk.
  if (kind != 1) out_.flush();
}

// Returns true at once when nothing is being recorded: before Open, after a failed Open or on a
// second call. The taps are removed first so that no event can follow the end line.
bool InputRecorder::Finish(long long frames) {
  if (!events_) return true;
  events_->SetInputTap(nullptr);
  events_ = nullptr;
  http_->SetAnswerTap(nullptr);
  http_ = nullptr;
  out_ << fmt::format("{{\"frame\":{},\"end\":true}}\n", frames);
  // Closing writes out what is still buffered. Stream errors stay set, so the result also covers
  // writes that failed earlier in the run.
  out_.close();
  return !out_.fail();
}

}  // namespace lp::app
