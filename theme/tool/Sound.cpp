/*
 * Builds sounds from rows of instruments and options, mixes them into mono samples and encodes
 * these as MP3. Each voice plays one or more notes, and each note is added to a shared buffer that
 * grows as needed. Loudness is limited once, after the last voice, since it depends on the sum.
 * Synthesis shares no changing state between sounds, whereas encoding takes one sound at a time.
 */
#include "theme/tool/Sound.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>

#include <lame/lame.h>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

// One sine wave of an instrument; its frequency is the note's pitch times `ratio`.
struct Partial {
  double ratio;
  double level;
  double damping;  // How much faster than the note it dies away.
};

// An instrument without partials is filtered noise.
const std::vector<Partial>& partialsOf(const std::string& instrument) {
  // Static, because callers keep a reference to the entry.
  static const std::map<std::string, std::vector<Partial>> kInstruments{
      {"noise", {}},
      {"sine", {{1, 1, 0}}},
      {"marimba", {{1, 0.8, 0}, {4, 0.25, 12}, {9.2, 0.06, 30}}},
      {"bell", {{1, 0.65, 0}, {2, 0.25, 2}, {3.01, 0.12, 5}, {5.4, 0.05, 10}}},
      {"pluck", {{1, 0.55, 0}, {2, 0.3, 2}, {3, 0.18, 4}, {4, 0.1, 7}, {5, 0.06, 10}}},
      {"brass", {{1, 0.45, -2}, {2, 0.3, -1}, {3, 0.2, 0}, {4, 0.12, 1}, {5, 0.07, 2}, {6, 0.04, 3}}},
      {"clink", {{1, 0.5, 0}, {1.47, 0.35, 2}, {2.09, 0.25, 4}, {2.76, 0.12, 8}}},
  };
  const auto found = kInstruments.find(instrument);
  if (found == kInstruments.end()) fail("unknown instrument '{}'", instrument);
  return found->second;
}

// Hertz, or a note such as "C5" or "F#4".
double parsePitch(const std::string& pitch) {
  // The position in this string is the number of semitones above C: D is 2, F is 5, A is 9. The
  // gaps are the sharps. An empty pitch finds nothing and fails as a number.
  const auto semitone = std::string_view("C D EF G A B").find(pitch.c_str()[0]);
  if (semitone == std::string_view::npos) return parseNumber(pitch);
  const bool isSharp = pitch.c_str()[1] == '#';
  const double octave = parseNumber(pitch.substr(isSharp ? 2 : 1));
  // Counted from A4, which is 440 Hz. C5 gives an exponent of 1 + (0 - 9) / 12 = 0.25, so about
  // 523.25 Hz.
  return 440 * std::exp2(octave - 4 + (static_cast<double>(semitone) + isSharp - 9) / 12);
}

// Times are in seconds. `slide` is the factor the pitch has reached at the end: 2 climbs an
// octave.
struct Note {
  double start;
  double length;
  double attack;
  double pitch;
  double slide;
  double gain;
};

void play(const Note& note, const std::vector<Partial>& partials, std::vector<float>& samples) {
  const auto first = static_cast<std::size_t>(note.start * kSampleRate);
  const auto count = static_cast<std::size_t>(note.length * kSampleRate);
  // Grows the buffer but never shrinks it, as an earlier note may last longer.
  samples.resize(std::max(samples.size(), first + count));
  // Seeded with the start position, so that noise comes out the same on every run.
  std::mt19937 random(first);
  double phase = 0;
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    const double advance = kTurn * note.pitch * std::pow(note.slide, progress) / kSampleRate;
    // Summing up the steps keeps the wave continuous while the pitch slides.
    phase += advance;
    double value = 0;
    // Damping works on top of the note's own decay below: at -2, exp(2 * progress) leaves exp(-1.5
    // * progress) of it.
    for (const Partial& p : partials) value += p.level * std::sin(phase * p.ratio) * std::exp(-p.damping * progress);
    if (partials.empty()) {
      // A state-variable band-pass filter about the pitch.
      const double tuning = std::min(advance, 1.0);
      low += tuning * band;
      band += tuning * (static_cast<double>(random()) / std::mt19937::max() * 2 - 1 - low - 0.9 * band);
      value = 1.5 * band;
    }
    // progress * length is the time since the start, so the gain reaches 1 after `attack` seconds.
    const double rise = std::min(1.0, progress * note.length / note.attack);
    // The second factor stays at 1 for four fifths of the note, then falls to 0 in a straight
    // line, so the note does not break off with a click.
    const double fall = std::exp(-3.5 * progress) * std::min(1.0, 5 * (1 - progress));
    samples[first + i] += static_cast<float>(note.gain * rise * fall * value);
  }
}

void playVoice(const Row& voice, std::vector<float>& samples) {
  const Options options(std::span(voice.words).subspan(1));
  Note note{.start = options.number("at", 0),
            .length = options.number("length", 0.3),
            .attack = options.number("attack", 0.002),
            .slide = options.number("slide", 1),
            .gain = options.number("gain", 0.5)};
  const double step = options.number("step", 0);
  // A negative start has no place in the buffer, and `length` and `attack` are needed above zero
  // because play divides by the sample count and the attack.
  if (std::min(note.start, step) < 0 || std::min({note.length, note.attack, note.slide}) <= 0) {
    fail("times and the slide must be positive");
  }
  // Pitches start `step` seconds apart: "C5,E5" with a step of 0.1 is a run, with the default of 0
  // a chord.
  for (const std::string& pitch : split(options.text("pitch", "A4"), ',')) {
    note.pitch = parsePitch(pitch);
    play(note, partialsOf(voice.words[0]), samples);
    note.start += step;
  }
  // Last, when every option of a voice has been looked up.
  options.rejectUnread();
}

}  // namespace

// A '+' row adds a voice to the sound above it. No sound ever gets that name, so the check for
// duplicates lets it pass.
std::vector<Sound> parseSounds(const SourceFile& table) {
  std::vector<Sound> sounds;
  for (Row& row : readRows(table)) {
    const std::string name = row.words[0];
    if (row.words.size() < 2 || (name == "+" && sounds.empty())) fail("{}: expected 'name instrument'", row.place);
    if (std::ranges::count(sounds, name, &Sound::name)) fail("{}: '{}' is already defined", row.place, name);
    if (name != "+") sounds.push_back({name});
    // Leaves the instrument as the first word, where playVoice expects it.
    row.words.erase(row.words.begin());
    sounds.back().voices.push_back(std::move(row));
  }
  return sounds;
}

std::vector<float> synthesise(const Sound& sound) {
  std::vector<float> samples;
  for (const Row& voice : sound.voices) blaming(voice.place, [&] { playVoice(voice, samples); });
  // Voices that pile up are rounded off instead of clipped, with room left for the encoder's overshoot.
  for (float& sample : samples) sample = 0.9f * std::tanh(sample);
  return samples;
}

std::string encodeMp3(const std::vector<float>& samples) {
  // The encoder fills tables that all its instances share.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  // The pointer closes the encoder on the failures below as well.
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_brate(lame.get(), 128);
  lame_set_quality(lame.get(), 5);
  // That tag is an extra frame to be completed after encoding, which does not happen here.
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) fail("cannot start the MP3 encoder");

  const int count = static_cast<int>(samples.size());
  // One second is 44100 samples: 55125 + 14400 = 69525 bytes.
  const int room = count * 5 / 4 + 2 * 7200;  // The worst case that the encoder documents, and as much for its flush.
  std::vector<unsigned char> bytes(room);
  const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count, bytes.data(), room);
  // A failed encode leaves a negative count, which must not become an offset; it is passed on as
  // the error.
  const int tail = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
  if (tail < 0) fail("cannot encode a sound");
  return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace cardhall::theme
