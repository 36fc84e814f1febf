#pragma once
// A parsed sound description (the language is described in tools/README.md).
// Times are in seconds, frequencies in Hz, levels in dB unless noted.
#include <map>
#include <string>
#include <vector>

namespace sfx {

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pink };
enum class FilterKind { Low, High, Band };

// A value that glides exponentially from `from` to `to` over `glide` seconds
// (glide < 0: over the voice's hold time).
struct Glide {
  double from = 0, to = 0, glide = -1;
};

struct FilterSpec {
  FilterKind kind = FilterKind::Low;
  Glide cutoff;
  double q = 0.707;
};

// One oscillator voice with its envelope, filters and modulations. Repeats,
// scatter and jitter make several copies of it.
struct LayerSpec {
  Wave wave = Wave::Sine;
  double at = 0;
  double hold = -1;  // gate time; < 0: the default (rest of the clip, or the note's gate)
  bool hasPitch = false;
  bool pitchRelative = false;  // "x2": multiples of the note's frequency
  Glide pitch{440, 440, -1};
  double attack = 0.002, decay = 0.05, sustain = 1.0, release = 0.02;  // sustain: 0..1
  std::vector<FilterSpec> filters;
  double vibratoRate = 0, vibratoSemitones = 0;
  double tremoloRate = 0, tremoloDepth = 0;  // depth 0..1
  double crackleRate = 0;                    // random pops per second gating the level
  double duty = 0.5;
  double drive = 0;
  double gainDb = 0;
  double pan = 0;  // -1 left .. 1 right
  int repeat = 1;
  double every = 0, repeatSemitones = 0, repeatDb = 0;
  int scatter = 0;  // copies at random times over the clip
  double jitterTime = 0, jitterSemitones = 0, jitterDb = 0;
  double detuneCents = 0;  // two oscillators spread by this much
};

struct Instrument {
  std::vector<LayerSpec> layers;
  double gate = 0.9;  // fraction of a note's length that is held
};

struct NoteEvent {
  double beat = 0, beats = 1;  // start and length in beats
  std::vector<double> freqs;   // one per chord tone
  double velocity = 1;         // linear
};

struct Pattern {
  std::vector<NoteEvent> notes;  // beats from the pattern's start
  double length = 0;             // beats
};

struct Track {
  std::string instrument;
  double gainDb = 0, pan = 0;
  std::vector<NoteEvent> notes;
  double cursor = 0;  // beats written so far
  int line = 0;
};

enum class LoopMode { None, Wrap, Crossfade };

struct SoundSpec {
  int rate = 44100;
  int channels = 1;
  double length = -1;  // seconds; < 0: from bars, or from the last voice's end
  double tempo = 120;
  double bars = -1;
  int beatsPerBar = 4;
  LoopMode loop = LoopMode::None;
  double crossfade = 0;
  double peakDb = -1;
  unsigned seed = 1;
  double reverbMix = 0, reverbRoom = 0.5;
  double echoDelay = 0, echoFeedback = 0, echoMix = 0;
  std::vector<LayerSpec> layers;  // the top-level voices, played once
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::vector<Track> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo; }
};

// Parses a description; on failure returns false with "line N: message".
bool ParseSound(const std::string& text, SoundSpec& out, std::string& error);

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Eb3"; < 0 if not a note.
double NoteFrequency(const std::string& name);

}  // namespace sfx
