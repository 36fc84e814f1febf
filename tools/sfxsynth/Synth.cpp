/*
 * Turns a sound description into interleaved float samples and writes them as a WAV file. Render
 * settles the clip length, sizes one Mixer buffer with room for a tail, and expands layers and
 * notes into voices that are summed into it. Echo and reverb then run over the whole buffer, tail
 * included, before FoldLoop cuts it to the clip length and Render scales the peak. A single Rng,
 * seeded from the description, is passed by reference through all of this, so the order of draws
 * is part of the result: an added or moved draw changes the random values that follow.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kClickFade = 0.003;  // seconds of fade at a one-shot clip's end

// Amplitude ratio, hence 20 and not 10: 0 dB gives 1, -6 dB about 0.501.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
double Semitones(double s) { return std::pow(2.0, s / 12.0); }

// Small deterministic generator: the same description always gives the same
// bytes, whatever the standard library.
class Rng {
 public:
  // A zero state would stay zero through the shifts and xors below; the + 1 turns seed 0 into
  // state 1.
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is not
  // reached.
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Signed() { return Unit() * 2.0 - 1.0; }                                             // [-1, 1)

 private:
  std::uint64_t state_;
};

// Interpolates by ratio, so equal times give equal musical intervals: halfway from 200 to 800 is
// 400, not 500. The ratio needs `from` and `to` to be nonzero and of the same sign.
double GlideAt(const Glide& g, double t, double hold) {
  const double span = g.glide >= 0 ? g.glide : hold;
  // A span of zero is a jump: `from` at t = 0, `to` afterwards. This also keeps the division below
  // away from zero.
  if (g.from == g.to || span <= 0) return t > 0 && span <= 0 ? g.to : g.from;
  const double x = std::clamp(t / span, 0.0, 1.0);
  return g.from * std::pow(g.to / g.from, x);
}

// Attack, then a curved decay to sustain while held; after the gate a curved
// release from wherever the level was.
class Envelope {
 public:
  // Attack and decay always run to the end, however short the gate.
  Envelope(const LayerSpec& l, double hold) : l_(l), hold_(std::max(hold, l.attack + l.decay)) {}
  double Length() const { return hold_ + l_.release; }
  // The release is a squared ramp from the level at the gate's end. As hold_ covers attack and
  // decay, that level is in effect the sustain: with sustain 0.5, halfway through the release
  // gives 0.5 * 0.25 = 0.125.
  double At(double t) const {
    if (t < hold_) return Held(t);
    if (l_.release <= 0) return 0;
    const double x = std::clamp((t - hold_) / l_.release, 0.0, 1.0);
    return Held(hold_) * (1 - x) * (1 - x);
  }

 private:
  double Held(double t) const {
    // An attack of 0 skips this branch for t >= 0, so nothing is divided by zero and the level
    // starts at the decay's top, 1.
    if (t < l_.attack) return t / l_.attack;
    const double d = t - l_.attack;
    if (l_.decay <= 0 || d >= l_.decay) return l_.sustain;
    const double x = 1 - d / l_.decay;
    return l_.sustain + (1 - l_.sustain) * x * x;
  }
  // Held by reference, so the layer must outlive the envelope.
  const LayerSpec& l_;
  double hold_;
};

// Topology-preserving state-variable filter (one of low, high or band pass).
class Svf {
 public:
  explicit Svf(const FilterSpec& spec) : spec_(spec) {}
  // Recomputes the coefficients only and leaves the integrator state alone, so the cutoff can move
  // while a voice sounds. The clamp holds tan below its pole at half the sample rate: at 44100 Hz
  // the highest cutoff is 19845 Hz.
  void SetCutoff(double hz, double rate) {
    const double g = std::tan(kPi * std::clamp(hz, 10.0, rate * 0.45) / rate);
    const double k = 1.0 / spec_.q;
    a1_ = 1.0 / (1.0 + g * (g + k));
    a2_ = g * a1_;
    a3_ = g * a2_;
    k_ = k;
  }
  double Process(double x) {
    // One step yields all three responses: v1 is the band pass, v2 the low pass, and the high pass
    // is what remains of the input. ic1_ and ic2_ carry the state to the next sample, so each
    // channel of audio needs its own Svf.
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (spec_.kind) {
      case FilterKind::Low: return v2;
      case FilterKind::Band: return v1;
      case FilterKind::High: return x - k_ * v1 - v2;
    }
    return v2;
  }
  const FilterSpec& spec() const { return spec_; }

 private:
  const FilterSpec& spec_;
  double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

// Band-limiting correction for the jumps of square and saw waves.
double PolyBlep(double phase, double step) {
  // The first branch covers the sample just after a jump, rising from -1 to 0; the second covers
  // the one just before, rising from 0 to 1. For the saw at phase 0 this gives -1 + 1 = 0, the
  // middle of its jump.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// Next returns the value at the current phase, which runs from 0 to 1, and then advances it. The
// noise waves draw from the shared Rng, so they also affect the random values of later voices.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, bool pitchedNoise, Rng& rng) : wave_(wave), duty_(duty), pitched_(pitchedNoise), rng_(rng) {}
  double Next(double freq, double rate) {
    // With at most half a cycle per sample, the single subtraction after the switch is enough to
    // wrap the phase.
    const double step = std::min(freq / rate, 0.5);
    double out = 0;
    switch (wave_) {
      case Wave::Sine: out = std::sin(2 * kPi * phase_); break;
      case Wave::Triangle: out = 4 * std::abs(phase_ - 0.5) - 1; break;
      case Wave::Saw: out = 2 * phase_ - 1 - PolyBlep(phase_, step); break;
      case Wave::Square: {
        // The pulse rises at phase 0 and falls at duty_, so each edge gets its own correction; the
        // fmod shifts the phase so that duty_ lands on 0. With duty 0.25 the raw pulse averages
        // -0.5, and centring makes it swing between 1.5 and -0.5.
        out = phase_ < duty_ ? 1 : -1;
        out += PolyBlep(phase_, step);
        out -= PolyBlep(std::fmod(phase_ + 1 - duty_, 1.0), step);
        out -= 2 * duty_ - 1;  // a narrow pulse is not centred on zero
        break;
      }
      case Wave::Noise:
        // With a pitch, noise is held per cycle: a coarser, "crunchier" noise.
        if (!pitched_ || phase_ + step >= 1) held_ = rng_.Signed();
        out = held_;
        break;
      case Wave::Pink: {
        const double white = rng_.Signed();
        // Three smoothed copies of the same white noise, from slowest to fastest, add up to a
        // spectrum that falls towards the highs.
        b0_ = 0.99765 * b0_ + white * 0.0990460;
        b1_ = 0.96300 * b1_ + white * 0.2965164;
        b2_ = 0.57000 * b2_ + white * 1.0526913;
        out = (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
        break;
      }
    }
    phase_ += step;
    if (phase_ >= 1) phase_ -= 1;
    return out;
  }
  void SetPhase(double p) { phase_ = p; }

 private:
  Wave wave_;
  double duty_;
  bool pitched_;
  Rng& rng_;
  double phase_ = 0, held_ = 0, b0_ = 0, b1_ = 0, b2_ = 0;
};

// Random pops (each decaying over a few milliseconds) that gate a layer's level.
class Crackle {
 public:
  // The rate becomes a chance per sample: 441 pops per second at 44100 Hz is 0.01. The decay
  // factor brings a pop down to 1/e in 4 ms.
  Crackle(double ratePerSecond, double sampleRate, Rng& rng)
      : chance_(ratePerSecond / sampleRate), decay_(std::exp(-1.0 / (0.004 * sampleRate))), rng_(rng) {}
  double Next() {
    // Without crackle the level passes unchanged and no random number is used up.
    if (chance_ <= 0) return 1;
    if (rng_.Unit() < chance_) level_ = std::min(1.0, level_ + 0.3 + 0.7 * rng_.Unit());
    level_ *= decay_;
    return level_;
  }

 private:
  double chance_, decay_, level_ = 0;
  Rng& rng_;
};

// What differs between copies of one layer. Render fills in the base values, AddLayer shifts
// start, gain and semitones, and the LayerSpec itself stays shared.
struct Voice {
  double start = 0;     // seconds
  double hold = 0;      // gate seconds
  // Matters only to layers with a relative pitch. Top-level layers keep the 440, so "x2" there
  // means 880 Hz.
  double baseFreq = 440;
  double gain = 1;      // linear
  double pan = 0;
  double semitones = 0; // offset from repeats and jitter
};

// Sums voices into one buffer without any limit; samples may exceed 1 until Render scales them.
class Mixer {
 public:
  Mixer(int rate, int channels, double seconds)
      : rate_(rate), channels_(channels), buffer_(static_cast<std::size_t>(seconds * rate + 1) * channels, 0.0f) {}

  void AddVoice(const LayerSpec& l, const Voice& v, Rng& rng) {
    Envelope env(l, std::max(0.0, v.hold));
    Oscillator osc(l.wave, l.duty, l.hasPitch, rng), osc2(l.wave, l.duty, l.hasPitch, rng);
    // A random phase keeps the detuned pair from starting in step. The draw is made even when
    // detune is off.
    osc2.SetPhase(rng.Unit());
    Crackle crackle(l.crackleRate, rate_, rng);
    std::vector<Svf> filters;
    for (const FilterSpec& f : l.filters) filters.emplace_back(f);
    const double level = v.gain * DbToGain(l.gainDb);
    const double pan = std::clamp(v.pan + l.pan, -1.0, 1.0);
    // Equal-power panning, scaled so the centre leaves both sides at 1; hard left gives about
    // 1.414 and 0. Mono output ignores pan.
    const double left = channels_ == 2 ? std::cos((pan + 1) * kPi / 4) * std::sqrt(2.0) : 1.0;
    const double right = channels_ == 2 ? std::sin((pan + 1) * kPi / 4) * std::sqrt(2.0) : 1.0;
    // Relative pitches are multiples of the note, others are already in Hz. "x2" on a 440 Hz note
    // raised 12 semitones gives 2 * 2 * 440 = 1760 Hz.
    const double ratio = Semitones(v.semitones) * (l.pitchRelative ? v.baseFreq : 1.0);
    // In octaves, half to each side: 20 cents puts the oscillators 10 cents below and 10 above.
    const double spread = l.detuneCents / 1200.0 / 2;
    const long first = std::lround(v.start * rate_);
    const long frames = static_cast<long>(std::ceil(env.Length() * rate_));
    const double drive = l.drive > 0 ? l.drive : 0;
    // Dividing by tanh(drive) makes an input of 1 come out as 1 again, however strong the drive.
    const double driveNorm = drive > 0 ? 1.0 / std::tanh(drive) : 1.0;
    for (long i = 0; i < frames; ++i) {
      const long at = first + i;
      // Jitter can move a start before the clip. Those samples are dropped while t still counts
      // from the voice's own start, so the envelope is entered partway.
      if (at < 0) continue;
      if (static_cast<std::size_t>(at) >= Frames()) break;
      const double t = static_cast<double>(i) / rate_;
      if (i % 8 == 0) {
        for (Svf& f : filters) f.SetCutoff(GlideAt(f.spec().cutoff, t, v.hold), rate_);
      }
      double freq = GlideAt(l.pitch, t, v.hold) * ratio;
      if (l.vibratoRate > 0) freq *= Semitones(l.vibratoSemitones * std::sin(2 * kPi * l.vibratoRate * t));
      double x = spread > 0 ? 0.5 * (osc.Next(freq * std::pow(2.0, -spread), rate_) +
                                     osc2.Next(freq * std::pow(2.0, spread), rate_))
                            : osc.Next(freq, rate_);
      for (Svf& f : filters) x = f.Process(x);
      if (drive > 0) x = std::tanh(drive * x) * driveNorm;
      double a = env.At(t) * level * crackle.Next();
      // Tremolo only lowers the level: depth 0.5 swings between 1 and 0.5.
      if (l.tremoloRate > 0) a *= 1 - l.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * l.tremoloRate * t));
      const double y = x * a;
      float* frame = &buffer_[static_cast<std::size_t>(at) * channels_];
      frame[0] += static_cast<float>(y * left);
      if (channels_ == 2) frame[1] += static_cast<float>(y * right);
    }
  }

  std::size_t Frames() const { return buffer_.size() / channels_; }
  std::vector<float>& buffer() { return buffer_; }

 private:
  int rate_, channels_;
  std::vector<float> buffer_;
};

// One layer as its copies: repeats, then scattered copies, each with jitter.
void AddLayer(Mixer& mix, const LayerSpec& l, const Voice& base, double scatterSpan, Rng& rng) {
  std::vector<Voice> copies;
  // Offsets grow with r, so the first copy is unchanged. With every = 0.2 and repeatDb = -6, the
  // third starts 0.4 s later at -12 dB.
  for (int r = 0; r < l.repeat; ++r) {
    Voice v = base;
    v.start += l.at + r * l.every;
    v.semitones += r * l.repeatSemitones;
    v.gain *= DbToGain(r * l.repeatDb);
    copies.push_back(v);
  }
  // Scattered copies come on top of the repeats and start between l.at and scatterSpan; if the
  // span ends before l.at, they all start at l.at.
  for (int s = 0; s < l.scatter; ++s) {
    Voice v = base;
    v.start += l.at + rng.Unit() * std::max(0.0, scatterSpan - l.at);
    copies.push_back(v);
  }
  for (Voice& v : copies) {
    // The three jitter draws happen even at zero jitter, so turning jitter on leaves the later
    // random values in place.
    v.start += l.jitterTime * rng.Signed();
    v.semitones += l.jitterSemitones * rng.Signed();
    v.gain *= DbToGain(l.jitterDb * rng.Signed());
    mix.AddVoice(l, v, rng);
  }
}

// Freeverb-style room: parallel damped combs, then allpasses, per channel.
class Reverb {
 public:
  Reverb(int rate, double room, int channel) {
    static const int combs[4] = {1116, 1188, 1277, 1356};
    static const int allpasses[2] = {556, 441};
    const double scale = rate / 44100.0;
    const int spread = channel * 23;
    // Delay lengths are in samples at 44100 Hz and are scaled to the actual rate; 1116 is about 25
    // ms. The spread gives each channel slightly different lengths, so a mono input comes out
    // wide.
    for (int c : combs) comb_.push_back({std::vector<float>(static_cast<std::size_t>((c + spread) * scale), 0.0f), 0, 0.0f});
    for (int a : allpasses) all_.push_back({std::vector<float>(static_cast<std::size_t>((a + spread) * scale), 0.0f), 0, 0.0f});
    // Stays between 0.7 and 0.98, below 1, so the room dies away; room 0.5 gives 0.84.
    feedback_ = 0.7 + 0.28 * std::clamp(room, 0.0, 1.0);
  }
  float Process(float x) {
    float out = 0;
    for (Line& c : comb_) {
      const float y = c.data[c.pos];
      // Low-passes what goes back into the comb, so highs fade sooner than lows with each round.
      c.state = y * (1 - kDamp) + c.state * kDamp;
      c.data[c.pos] = x + c.state * static_cast<float>(feedback_);
      c.pos = (c.pos + 1) % c.data.size();
      out += y;
    }
    for (Line& a : all_) {
      const float b = a.data[a.pos];
      a.data[a.pos] = out + b * 0.5f;
      out = b - out;
      a.pos = (a.pos + 1) % a.data.size();
    }
    return out * 0.25f;
  }

 private:
  static constexpr float kDamp = 0.35f;
  struct Line {
    std::vector<float> data;
    std::size_t pos;
    float state;
  };
  std::vector<Line> comb_, all_;
  double feedback_;
};

void ApplyEcho(std::vector<float>& buf, int channels, int rate, const SoundSpec& s) {
  if (s.echoDelay <= 0 || s.echoMix <= 0) return;
  // Whole frames times channels, so an echo stays in the channel it came from.
  const std::size_t delay = static_cast<std::size_t>(s.echoDelay * rate) * channels;
  std::vector<float> wet(buf.size(), 0.0f);
  // wet also feeds on itself, which makes the repeats. With feedback 0.5 and mix 0.4, a sound
  // returns at 0.4, 0.2, 0.1 after one, two and three delays.
  for (std::size_t i = delay; i < buf.size(); ++i)
    wet[i] = buf[i - delay] + wet[i - delay] * static_cast<float>(s.echoFeedback);
  for (std::size_t i = 0; i < buf.size(); ++i) buf[i] += wet[i] * static_cast<float>(s.echoMix);
}

void ApplyReverb(std::vector<float>& buf, int channels, int rate, const SoundSpec& s) {
  if (s.reverbMix <= 0) return;
  std::vector<Reverb> rooms;
  for (int c = 0; c < channels; ++c) rooms.emplace_back(rate, s.reverbRoom, c);
  const std::size_t frames = buf.size() / channels;
  for (std::size_t f = 0; f < frames; ++f) {
    // All rooms hear the same average of the channels, taken before this frame is overwritten.
    float mono = 0;
    for (int c = 0; c < channels; ++c) mono += buf[f * channels + c];
    mono /= channels;
    for (int c = 0; c < channels; ++c) buf[f * channels + c] += rooms[c].Process(mono) * static_cast<float>(s.reverbMix);
  }
}

// Folds everything past `frames` back so the clip repeats seamlessly.
std::vector<float> FoldLoop(const std::vector<float>& buf, std::size_t frames, int channels, const SoundSpec& s, int rate) {
  std::vector<float> out(buf.begin(), buf.begin() + static_cast<long>(std::min(buf.size(), frames * channels)));
  out.resize(frames * channels, 0.0f);
  const std::size_t total = buf.size() / channels;
  if (s.loop == LoopMode::Wrap) {
    // The modulo lets a tail longer than the clip wrap more than once: a 4 s tail on a 1 s clip is
    // laid over it four times.
    for (std::size_t f = frames; f < total; ++f)
      for (int c = 0; c < channels; ++c) out[(f % frames) * channels + c] += buf[f * channels + c];
  } else if (s.loop == LoopMode::Crossfade) {
    // The head fades in while the audio that followed the clip's end fades out,
    // so the last sample runs straight on into the first.
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(s.crossfade * rate), frames);
    for (std::size_t f = 0; f < fade && frames + f < total; ++f) {
      const float w = static_cast<float>(f) / static_cast<float>(fade);
      for (int c = 0; c < channels; ++c)
        out[f * channels + c] = buf[f * channels + c] * w + buf[(frames + f) * channels + c] * (1 - w);
    }
  }
  return out;
}

// Uses the latest start jitter allows and the same minimum gate as Envelope. With at 0.5, three
// repeats every 0.2, hold 0.1 and release 0.02, the end is 1.02 s. Scatter, echo and reverb are
// not counted.
double LastVoiceEnd(const SoundSpec& s) {
  double end = 0;
  for (const LayerSpec& l : s.layers) {
    const double hold = std::max({0.0, l.hold, l.attack + l.decay});
    end = std::max(end, l.at + (l.repeat - 1) * l.every + hold + l.release + l.jitterTime);
  }
  for (const Track& t : s.tracks) {
    double release = 0;
    for (const LayerSpec& l : s.instruments.at(t.instrument).layers) release = std::max(release, l.release + l.at);
    end = std::max(end, t.cursor * s.SecondsPerBeat() + release);
  }
  return end;
}

}  // namespace

bool Render(const SoundSpec& s, Rendered& out, std::string& error) {
  if (s.layers.empty() && s.tracks.empty()) {
    error = "nothing to play: no layer and no track";
    return false;
  }
  double length = s.length;
  // An explicit length wins over bars, and bars over the last voice's end. Two bars of 4 beats at
  // tempo 120 last 2 * 4 * 0.5 = 4 s.
  if (length <= 0 && s.bars > 0) length = s.bars * s.beatsPerBar * s.SecondsPerBeat();
  const bool explicitLength = length > 0;
  if (!explicitLength) length = LastVoiceEnd(s);
  if (length <= 0) {
    error = "the sound has no length: give \"length\" or a \"hold\"";
    return false;
  }
  if (length > 120) {
    error = "the sound would last " + std::to_string(length) + " s; at most 120 s";
    return false;
  }
  const double fadeTail = s.loop == LoopMode::Crossfade ? s.crossfade : 0.0;
  // Wrap needs room for voices to ring out plus 3 s for effects: voices ending 5 s past the clip
  // give an 8 s tail. Crossfade needs just the audio it blends.
  const double tail = s.loop == LoopMode::Wrap ? std::clamp(LastVoiceEnd(s) - length + 3.0, 4.0, 120.0) : fadeTail;
  Mixer mix(s.rate, s.channels, length + tail + 0.001);
  Rng rng(s.seed);

  for (const LayerSpec& l : s.layers) {
    Voice v;
    // A crossfaded voice is held through the fade so there is sound to blend past the clip's end.
    // With no length given, the gate is 0 and Envelope stretches it to attack plus decay.
    v.hold = l.hold >= 0 ? l.hold : (explicitLength ? length + fadeTail - l.at : 0.0);
    AddLayer(mix, l, v, length + fadeTail, rng);
  }
  const double beat = s.SecondsPerBeat();
  for (const Track& t : s.tracks) {
    const Instrument& inst = s.instruments.at(t.instrument);
    for (const NoteEvent& n : t.notes) {
      for (double f : n.freqs) {
        for (const LayerSpec& l : inst.layers) {
          Voice v;
          v.start = n.beat * beat;
          // One beat at tempo 120 with gate 0.9 is held 0.45 s. The same hold is passed as the
          // scatter span, so copies scatter over the note, not the clip.
          v.hold = l.hold >= 0 ? l.hold : n.beats * beat * inst.gate;
          v.baseFreq = f;
          v.gain = n.velocity * DbToGain(t.gainDb);
          v.pan = t.pan;
          AddLayer(mix, l, v, v.hold, rng);
        }
      }
    }
  }
  std::vector<float>& buf = mix.buffer();
  // Echo comes first so that the room also answers the echoes, and both precede FoldLoop so that
  // their tails are folded in.
  ApplyEcho(buf, s.channels, s.rate, s);
  ApplyReverb(buf, s.channels, s.rate, s);

  const std::size_t frames = static_cast<std::size_t>(std::lround(length * s.rate));
  out.rate = s.rate;
  out.channels = s.channels;
  out.samples = FoldLoop(buf, frames, s.channels, s, s.rate);
  // Counts back from the end, so the very last frame is multiplied by 0. Loops skip this, as it
  // would leave a dip at the seam.
  if (s.loop == LoopMode::None) {
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(kClickFade * s.rate), frames);
    for (std::size_t f = 0; f < fade; ++f)
      for (int c = 0; c < s.channels; ++c)
        out.samples[(frames - 1 - f) * s.channels + c] *= static_cast<float>(f) / static_cast<float>(fade);
  }
  float peak = 0;
  for (float x : out.samples) peak = std::max(peak, std::abs(x));
  if (peak <= 1e-9f) {
    error = "the sound is silent";
    return false;
  }
  // Comes after folding and fading because both can change the peak. Quiet clips are raised too,
  // so gains in the description only set the balance between voices; peakDb -1 gives a peak of
  // about 0.891.
  const float scale = static_cast<float>(DbToGain(s.peakDb)) / peak;
  for (float& x : out.samples) x *= scale;
  return true;
}

bool WriteWav(const std::string& path, const Rendered& sound, std::string& error) {
  std::ofstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  // Writes the low byte first by shifting, so the file is little-endian on any host.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto u16 = [&](std::uint16_t v) { f.put(static_cast<char>(v & 0xFF)); f.put(static_cast<char>(v >> 8)); };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<std::uint16_t>(sound.channels));
  u32(static_cast<std::uint32_t>(sound.rate));
  u32(static_cast<std::uint32_t>(sound.rate * sound.channels * 2));
  u16(static_cast<std::uint16_t>(sound.channels * 2));
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (float x : sound.samples) {
    // The clamp keeps the value within 16 bits when peakDb is above 0. Scaling by 32767 maps -1 to
    // -32767, symmetrical with 1.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace sfx
