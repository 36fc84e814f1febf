/*
 * Turns the text of a sound description into a SoundSpec, one line at a time. ParseSound splits
 * each line into words and hands it to Parser::Statement, which picks a handler by the first word.
 * The parser remembers which instrument, pattern, track and layer are open, so what a line applies
 * to depends on the lines before it. Patterns are copied into a track when played and must be
 * defined first, while the instruments that tracks name are checked only at the end. The first
 * error stops parsing and may leave the result partly filled.
 */
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Sound.h"

namespace sfx {
namespace {

// `number` counts from 1 for messages. `words` holds at least the keyword by the time Statement
// reads words[0], because ParseSound skips blank lines.
struct Line {
  int number = 0;
  std::vector<std::string> words;
};

// The whole word must be a number, so "3s" fails, as do infinities, NaN and values that overflow.
// `out` may be overwritten even when the result is false.
bool ToNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end == word.c_str() + word.size() && std::isfinite(out);
}

// Writes straight into the caller's SoundSpec and keeps pointers to the parts being filled, so
// that object must stay in place while the parser is in use.
class Parser {
 public:
  explicit Parser(SoundSpec& out) : s_(out) {}

  bool Statement(const Line& line, std::string& error) {
    line_ = &line;
    error_ = &error;
    const std::string& key = line.words[0];
    // Words that open or fill a section come first, then the global settings, which are accepted
    // whatever is open. All that remains is taken as a property of the open layer.
    if (key == "layer") return OpenLayer();
    if (key == "instrument") return OpenInstrument();
    if (key == "pattern") return OpenPattern();
    if (key == "track") return OpenTrack();
    if (key == "notes") return Notes();
    if (key == "play") return Play();
    if (key == "gate") return InstrumentGate();
    if (IsGlobal(key)) return Global(key);
    if (!layer_) return Fail("\"" + key + "\" needs a layer (write \"layer\" first)");
    return LayerProperty(key);
  }

 private:
  // A word listed here also needs a branch in Global; without one it would take a single number,
  // drop it and report success.
  static bool IsGlobal(const std::string& k) {
    return k == "rate" || k == "channels" || k == "length" || k == "tempo" || k == "bars" ||
           k == "beats_per_bar" || k == "loop" || k == "peak" || k == "seed" || k == "reverb" || k == "echo";
  }

  // Always returns false, so a handler can report and stop with `return Fail(...)`.
  bool Fail(const std::string& message) {
    *error_ = "line " + std::to_string(line_->number) + ": " + message;
    return false;
  }

  // Reads argument `i` (1-based) as a number; `optional` keeps `out` when absent.
  bool Arg(std::size_t i, double& out, bool optional = false) {
    // words[0] is the keyword, so the 1-based argument number is also the word index. `optional`
    // only excuses a missing word; one that is present must still be a number.
    if (i >= line_->words.size()) return optional ? true : Fail("\"" + line_->words[0] + "\" needs more values");
    if (!ToNumber(line_->words[i], out)) return Fail("\"" + line_->words[i] + "\" is not a number");
    return true;
  }
  // Both limits are inclusive and the keyword is not counted. Handlers call this before they read
  // words[1] directly.
  bool ArgCount(std::size_t min, std::size_t max) {
    const std::size_t n = line_->words.size() - 1;
    if (n < min || n > max)
      return Fail("\"" + line_->words[0] + "\" takes " + std::to_string(min) +
                  (max > min ? " to " + std::to_string(max) : "") + " values");
    return true;
  }

  bool OpenLayer() {
    if (!ArgCount(0, 0)) return false;
    // Opening a pattern or track clears instrument_, so a layer that follows one goes to the
    // sound's own list.
    std::vector<LayerSpec>& list = instrument_ ? instrument_->layers : s_.layers;
    list.emplace_back();
    // Taken anew after each append, since growing the vector may move the earlier layers.
    layer_ = &list.back();
    return true;
  }

  bool OpenInstrument() {
    if (!ArgCount(1, 1)) return false;
    // Looked up before operator[] below, which would create the entry and make every name look
    // taken.
    if (s_.instruments.count(line_->words[1])) return Fail("instrument \"" + line_->words[1] + "\" defined twice");
    instrument_ = &s_.instruments[line_->words[1]];
    // With no layer open, a property line right after the instrument is refused instead of
    // changing a layer of the previous section.
    layer_ = nullptr;
    pattern_ = nullptr;
    track_ = nullptr;
    return true;
  }

  bool OpenPattern() {
    if (!ArgCount(1, 1)) return false;
    if (s_.patterns.count(line_->words[1])) return Fail("pattern \"" + line_->words[1] + "\" defined twice");
    // Starts a new section in the same way as OpenInstrument. A pattern cannot be reopened, so it
    // is complete once another section begins.
    pattern_ = &s_.patterns[line_->words[1]];
    instrument_ = nullptr;
    layer_ = nullptr;
    track_ = nullptr;
    return true;
  }

  bool OpenTrack() {
    if (!ArgCount(1, 3)) return false;
    // Filled as a local and appended only after its numbers are read. The line number is kept for
    // ParseSound, which reports an unknown instrument after the whole text is read.
    Track t;
    t.instrument = line_->words[1];
    t.line = line_->number;
    if (!Arg(2, t.gainDb, true) || !Arg(3, t.pan, true)) return false;
    s_.tracks.push_back(std::move(t));
    track_ = &s_.tracks.back();
    instrument_ = nullptr;
    layer_ = nullptr;
    pattern_ = nullptr;
    return true;
  }

  bool InstrumentGate() {
    // Opening a layer does not close the instrument, so "gate" may stand before or after its
    // layers.
    if (!instrument_) return Fail("\"gate\" belongs to an instrument");
    if (!ArgCount(1, 1) || !Arg(1, instrument_->gate)) return false;
    if (instrument_->gate <= 0) return Fail("gate must be above 0");
    return true;
  }

  // "C4:1", "C4+E4+G4:2!0.8", "r:0.5" (rest), "x:1" (a hit at 440 Hz).
  bool Note(const std::string& token, double beat, NoteEvent& note, bool& rest) {
    std::string body = token;
    // Resets every field, so a token without a length or velocity gets the defaults of NoteEvent.
    note = {};
    note.beat = beat;
    // The velocity is cut off before the length. "C4+E4:2!0.8" gives velocity 0.8 and leaves
    // "C4+E4:2", then length 2 and "C4+E4"; the other way round, "2!0.8" would be read as the
    // length and fail.
    if (const auto bang = body.find('!'); bang != std::string::npos) {
      if (!ToNumber(body.substr(bang + 1), note.velocity)) return Fail("bad velocity in \"" + token + "\"");
      body.resize(bang);
    }
    if (const auto colon = body.find(':'); colon != std::string::npos) {
      if (!ToNumber(body.substr(colon + 1), note.beats) || note.beats <= 0)
        return Fail("bad length in \"" + token + "\"");
      body.resize(colon);
    }
    // Tested after the length is read, because a rest still moves the position on.
    rest = body == "r";
    if (rest) return true;
    std::stringstream tones(body);
    std::string tone;
    // Each tone of a chord adds one frequency to the same note. An empty tone, as in "C4++E4", is
    // refused because NoteFrequency returns -1 for it.
    while (std::getline(tones, tone, '+')) {
      const double f = tone == "x" ? 440.0 : NoteFrequency(tone);
      if (f <= 0) return Fail("\"" + tone + "\" is not a note (like C4, F#3, Bb5, r or x)");
      note.freqs.push_back(f);
    }
    return true;
  }

  bool Notes() {
    // pattern_ and track_ are never both set. The cursor is the pattern's length or the track's
    // position in beats, so a further "notes" line carries on where the last one ended.
    std::vector<NoteEvent>* list = pattern_ ? &pattern_->notes : track_ ? &track_->notes : nullptr;
    double* cursor = pattern_ ? &pattern_->length : track_ ? &track_->cursor : nullptr;
    if (!list) return Fail("\"notes\" belongs to a pattern or a track");
    for (std::size_t i = 1; i < line_->words.size(); ++i) {
      NoteEvent note;
      bool rest = false;
      if (!Note(line_->words[i], *cursor, note, rest)) return false;
      // Rests are not stored. From beat 0, "C4:1 r:0.5 E4:1" puts C4 at 0 and E4 at 1.5 and leaves
      // the cursor at 2.5.
      if (!rest) list->push_back(note);
      *cursor += note.beats;
    }
    return true;
  }

  // "play A B*2": appends patterns to the current track.
  bool Play() {
    if (!track_) return Fail("\"play\" belongs to a track");
    for (std::size_t i = 1; i < line_->words.size(); ++i) {
      std::string name = line_->words[i];
      double times = 1;
      if (const auto star = name.find('*'); star != std::string::npos) {
        if (!ToNumber(name.substr(star + 1), times) || times < 1) return Fail("bad repeat in \"" + name + "\"");
        name.resize(star);
      }
      const auto it = s_.patterns.find(name);
      if (it == s_.patterns.end()) return Fail("unknown pattern \"" + name + "\" (define patterns before tracks)");
      // The count is cut to a whole number, so "A*2.5" plays twice.
      for (int k = 0; k < static_cast<int>(times); ++k) {
        // Copies each note, so the pattern keeps its own beats and can be played again. With the
        // cursor at 4 and a pattern 2 beats long, "A*2" starts copies at 4 and 6 and leaves the
        // cursor at 8.
        for (NoteEvent n : it->second.notes) {
          n.beat += track_->cursor;
          track_->notes.push_back(n);
        }
        track_->cursor += it->second.length;
      }
    }
    return true;
  }

  // "loop", "reverb" and "echo" check their own arguments; every other word takes exactly one
  // number, read into `v`. A repeated setting overwrites the earlier one.
  bool Global(const std::string& k) {
    double v = 0;
    if (k == "loop") {
      if (!ArgCount(1, 2)) return false;
      if (line_->words[1] == "wrap") s_.loop = LoopMode::Wrap;
      else if (line_->words[1] == "crossfade") {
        s_.loop = LoopMode::Crossfade;
        // Set before the optional value is read, so a bare "crossfade" means 0.05 seconds even
        // after an earlier line gave another time.
        s_.crossfade = 0.05;
        if (!Arg(2, s_.crossfade, true)) return false;
      } else return Fail("loop is \"wrap\" or \"crossfade [seconds]\"");
      return true;
    }
    if (k == "reverb") return ArgCount(1, 2) && Arg(1, s_.reverbMix) && Arg(2, s_.reverbRoom, true);
    if (k == "echo") return ArgCount(3, 3) && Arg(1, s_.echoDelay) && Arg(2, s_.echoFeedback) && Arg(3, s_.echoMix);
    if (!ArgCount(1, 1) || !Arg(1, v)) return false;
    if (k == "rate") {
      if (v != 44100 && v != 22050) return Fail("rate is 44100 or 22050");
      s_.rate = static_cast<int>(v);
    } else if (k == "channels") {
      if (v != 1 && v != 2) return Fail("channels is 1 or 2");
      s_.channels = static_cast<int>(v);
    } else if (k == "length") {
      if (v <= 0 || v > 120) return Fail("length is 0 to 120 seconds");
      s_.length = v;
    } else if (k == "tempo") {
      if (v < 20 || v > 1000) return Fail("tempo is 20 to 1000 beats per minute");
      s_.tempo = v;
    } else if (k == "bars") {
      if (v <= 0) return Fail("bars must be above 0");
      s_.bars = v;
    } else if (k == "beats_per_bar") {
      s_.beatsPerBar = static_cast<int>(v);
    } else if (k == "peak") {
      s_.peakDb = v;
    } else if (k == "seed") {
      s_.seed = static_cast<unsigned>(v);
    }
    return true;
  }

  bool ParseWave(const std::string& w) {
    // Built on the first call and shared by all later ones.
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine}, {"square", Wave::Square},
        {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}, {"pink", Wave::Pink}};
    const auto it = waves.find(w);
    if (it == waves.end()) return Fail("wave is sine, square, triangle, saw, noise or pink");
    layer_->wave = it->second;
    return true;
  }

  // "440", "x2" (relative to the note).
  bool PitchValue(std::size_t i, double& out, bool& relative) {
    std::string w = line_->words[i];
    // "x2" sets `relative` and gives 2, while "440" gives 440 Hz. A lone "x" leaves an empty word,
    // which ToNumber rejects.
    relative = !w.empty() && w[0] == 'x';
    if (relative) w = w.substr(1);
    if (!ToNumber(w, out) || out <= 0) return Fail("\"" + line_->words[i] + "\" is not a pitch (Hz, or x<ratio>)");
    return true;
  }

  bool Pitch() {
    if (!ArgCount(1, 3)) return false;
    LayerSpec& l = *layer_;
    bool rel = false, rel2 = false;
    if (!PitchValue(1, l.pitch.from, rel)) return false;
    // One value gives a steady pitch; "pitch 880 440 0.2" starts at 880, ends at 440 and has a
    // glide of 0.2.
    l.pitch.to = l.pitch.from;
    if (line_->words.size() > 2 && !PitchValue(2, l.pitch.to, rel2)) return false;
    // Compared only when a second pitch is given, since rel2 otherwise stays false and would clash
    // with a single ratio.
    if (line_->words.size() > 2 && rel != rel2) return Fail("both pitches are Hz or both ratios");
    // Clears the glide of an earlier "pitch" line in the same layer; -1 stays when no third value
    // is given.
    l.pitch.glide = -1;
    if (!Arg(3, l.pitch.glide, true)) return false;
    l.hasPitch = true;
    l.pitchRelative = rel;
    return true;
  }

  bool Filter(FilterKind kind) {
    if (!ArgCount(1, 4)) return false;
    // Built as a local, so a bad line adds no half-filled filter. Filters add up in the order
    // written, unlike most layer settings, where a second line replaces the first.
    FilterSpec f;
    f.kind = kind;
    if (!Arg(1, f.cutoff.from)) return false;
    // With only one cutoff the end equals the start, so the filter does not sweep.
    f.cutoff.to = f.cutoff.from;
    if (!Arg(2, f.cutoff.to, true) || !Arg(3, f.q, true) || !Arg(4, f.cutoff.glide, true)) return false;
    if (f.cutoff.from <= 0 || f.cutoff.to <= 0 || f.q <= 0) return Fail("cutoffs and q must be above 0");
    layer_->filters.push_back(f);
    return true;
  }

  bool LayerProperty(const std::string& k) {
    // Statement has already refused the line if no layer is open, so layer_ is not null here or in
    // the helpers called below.
    LayerSpec& l = *layer_;
    if (k == "wave") return ArgCount(1, 1) && ParseWave(line_->words[1]);
    if (k == "pitch") return Pitch();
    if (k == "lowpass") return Filter(FilterKind::Low);
    if (k == "highpass") return Filter(FilterKind::High);
    if (k == "bandpass") return Filter(FilterKind::Band);
    if (k == "at") return ArgCount(1, 1) && Arg(1, l.at);
    if (k == "hold") return ArgCount(1, 1) && Arg(1, l.hold);
    if (k == "adsr") {
      if (!ArgCount(4, 4) || !Arg(1, l.attack) || !Arg(2, l.decay) || !Arg(3, l.sustain) || !Arg(4, l.release))
        return false;
      // The times have no upper limit; sustain is a level and must lie between 0 and 1.
      if (l.attack < 0 || l.decay < 0 || l.release < 0 || l.sustain < 0 || l.sustain > 1)
        return Fail("adsr times are >= 0 and sustain is 0 to 1");
      return true;
    }
    if (k == "vibrato") return ArgCount(2, 2) && Arg(1, l.vibratoRate) && Arg(2, l.vibratoSemitones);
    if (k == "tremolo") return ArgCount(2, 2) && Arg(1, l.tremoloRate) && Arg(2, l.tremoloDepth);
    if (k == "crackle") return ArgCount(1, 1) && Arg(1, l.crackleRate);
    if (k == "duty") return ArgCount(1, 1) && Arg(1, l.duty);
    if (k == "drive") return ArgCount(1, 1) && Arg(1, l.drive);
    if (k == "gain") return ArgCount(1, 1) && Arg(1, l.gainDb);
    if (k == "pan") return ArgCount(1, 1) && Arg(1, l.pan);
    if (k == "detune") return ArgCount(1, 1) && Arg(1, l.detuneCents);
    if (k == "jitter")
      return ArgCount(1, 3) && Arg(1, l.jitterTime) && Arg(2, l.jitterSemitones, true) && Arg(3, l.jitterDb, true);
    if (k == "repeat") {
      double n = 1;
      if (!ArgCount(2, 4) || !Arg(1, n) || !Arg(2, l.every) || !Arg(3, l.repeatSemitones, true) ||
          !Arg(4, l.repeatDb, true))
        return false;
      // Checked while still a double, so the conversion below cannot overflow; a fraction is
      // dropped and 2.9 becomes 2.
      if (n < 1 || n > 1000) return Fail("repeat count is 1 to 1000");
      l.repeat = static_cast<int>(n);
      return true;
    }
    if (k == "scatter") {
      double n = 0;
      if (!ArgCount(1, 1) || !Arg(1, n)) return false;
      if (n < 0 || n > 5000) return Fail("scatter count is 0 to 5000");
      l.scatter = static_cast<int>(n);
      return true;
    }
    // Reached only with a layer open; without one, Statement asks for a layer instead.
    return Fail("unknown word \"" + k + "\"");
  }

  SoundSpec& s_;
  // line_ and error_ point at the caller's objects and are set anew by every Statement call.
  const Line* line_ = nullptr;
  std::string* error_ = nullptr;
  // These four point into s_. At most one of instrument_, pattern_ and track_ is set, because
  // opening one clears the other two; layer_ may be set along with any of them.
  LayerSpec* layer_ = nullptr;
  Instrument* instrument_ = nullptr;
  Pattern* pattern_ = nullptr;
  Track* track_ = nullptr;
};

}  // namespace

// Returns the equal-tempered frequency in Hz with A4 at 440, or -1 for a name it cannot read. The
// letter may be in either case.
double NoteFrequency(const std::string& name) {
  // Counted from C because octave numbers change at C, so A4 lies above C4.
  static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2) return -1;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int n = semitone[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++n, ++i;
  else if (name[i] == 'b') --n, ++i;
  if (i >= name.size()) return -1;
  char* end = nullptr;
  const long octave = std::strtol(name.c_str() + i, &end, 10);
  // The octave must use up the rest of the name and be 0 to 9.
  if (end != name.c_str() + name.size() || octave < 0 || octave > 9) return -1;
  // A4 gives (4 + 1) * 12 + 9 = 69 and so exactly 440 Hz; Bb5 gives 72 + 11 - 1 = 82, about 932
  // Hz.
  const int midi = static_cast<int>((octave + 1) * 12 + n);
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool ParseSound(const std::string& text, SoundSpec& out, std::string& error) {
  out = {};
  // Instruments, patterns and tracks are held by pointer while parsing, so the
  // track list must not reallocate.
  out.tracks.reserve(256);
  Parser parser(out);
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (const auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    Line line{number, {}};
    std::istringstream words(raw);
    std::string w;
    while (words >> w) line.words.push_back(w);
    if (line.words.empty()) continue;
    // Tested before the statement runs, so OpenTrack never appends beyond the space reserved
    // above.
    if (line.words[0] == "track" && out.tracks.size() >= 256) {
      error = "line " + std::to_string(number) + ": at most 256 tracks";
      return false;
    }
    if (!parser.Statement(line, error)) return false;
  }
  // Done after the last line so that a track may name an instrument defined further down.
  for (const Track& t : out.tracks) {
    if (!out.instruments.count(t.instrument)) {
      error = "line " + std::to_string(t.line) + ": unknown instrument \"" + t.instrument + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace sfx
