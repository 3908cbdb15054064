// soundgen OUT_DIR [NAME...]: synthesises the game's sounds and music into OUT_DIR/sounds/NAME.wav
// and OUT_DIR/music/PLAYLIST/NN_title.wav (44.1 kHz mono 16-bit PCM). Everything is computed from
// fixed seeds, so the same program always writes the same bytes and no sound data is committed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Renders sounds offline by adding layers into one float buffer: tones, filtered noise, bells and
// pads, each placed at a start time in seconds. MakeSound and the playlist makers compose those
// layers, and WriteWav scales the result to a common peak and stores it as 16-bit samples. The
// main function chooses what to render from the names on the command line. Random values come from
// a Noise generator local to one sound or track, so the order of draws is part of the result: one
// extra draw changes everything random after it in that sound.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

enum class EWave { Sine = 0, Triangle = 1, Square = 2 };

using Buffer = std::vector<float>;

// Deterministic noise source (xorshift32); each sound seeds its own.
struct Noise {
    // Must never be zero: the shifts map zero to itself and the noise would stay at -1. That is
    // why a seed of 0 becomes 1.
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the state to 0..2, and subtracting 1 gives -1..1. Both ends can
        // occur, because the largest states round up to 2^32 as floats.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

double Midi(double note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880. Fractions are allowed, and AddPad
    // uses them to detune.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

size_t At(double seconds) {
    // Negative times clamp to 0 because a negative double cannot be converted to size_t. Fractions
    // of a sample are cut off; 0.5 s is sample 22050.
    return static_cast<size_t>(std::max(0.0, seconds) * kRate);
}

void Grow(Buffer& buf, size_t n) {
    // Only ever enlarges, with silence, so a short layer added late cannot cut off a longer one.
    if (buf.size() < n) buf.resize(n, 0.0f);
}

double Osc(EWave wave, double phase) {
    // Phase counts cycles, not radians, and only its fraction matters.
    double p = phase - std::floor(phase);
    switch (wave) {
        case EWave::Triangle:
            // Runs from 1 at p = 0 through 0 at 0.25 to -1 at 0.5 and back.
            return 4.0 * std::abs(p - 0.5) - 1.0;
        case EWave::Square:
            return p < 0.5 ? 0.6 : -0.6;
        default:
            return std::sin(2.0 * kPi * p);
    }
}

// A tone with a soft attack, exponential decay towards `sustain`, and a release at the end, so
// notes never click. `glide` bends the pitch linearly from freq to freq*glide over the note.
struct Tone {
    // The field order matters: the sounds below fill a Tone by position, so moving or inserting a
    // field would silently change them.
    double freq = 440.0, dur = 0.3, amp = 0.3;
    EWave wave = EWave::Sine;
    // A `decay` of 0 turns the decay off and `sustain` is then ignored. `sustain` is a fraction of
    // `amp`, and `glide` a factor on `freq`.
    double attack = 0.01, release = 0.08, decay = 0.0, sustain = 1.0, glide = 1.0;
    double vibrato = 0.0;  // depth in semitones at 5.5 Hz
};

void AddTone(Buffer& buf, double start, const Tone& t) {
    // The release is added after `dur`, so the default tone of 0.3 s takes 0.38 s of buffer.
    size_t s0 = At(start), n = At(t.dur + t.release);
    Grow(buf, s0 + n);
    // Summed sample by sample instead of computed as frequency times time, so glide and vibrato
    // bend the pitch without making the wave jump.
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        // The small floor keeps an attack of 0 from dividing by zero.
        double env = std::min(1.0, time / std::max(t.attack, 1e-4));
        // With decay 0.5 and sustain 0.6, the level after 0.5 s is 0.6 + 0.4 * 0.37, about 0.75.
        if (t.decay > 0.0) env *= t.sustain + (1.0 - t.sustain) * std::exp(-time / t.decay);
        // Fades from whatever level the decay has reached, so there is no step at the end of the
        // note.
        if (time > t.dur) env *= std::max(0.0, 1.0 - (time - t.dur) / t.release);
        // Stops at 1, so the release keeps the final pitch. A 1400 Hz tone with glide 0.6 passes
        // 1120 Hz halfway and ends at 840.
        double k = std::min(1.0, time / std::max(t.dur, 1e-4));
        double f = t.freq * (1.0 + (t.glide - 1.0) * k);
        if (t.vibrato > 0.0) f *= std::pow(2.0, t.vibrato * std::sin(2 * kPi * 5.5 * time) / 12);
        phase += f / kRate;
        buf[s0 + i] += static_cast<float>(t.amp * env * Osc(t.wave, phase));
    }
}

// Noise through a one-pole low-pass whose cutoff moves from `fromHz` to `toHz`; `decay` shapes it.
void AddNoise(Buffer& buf, double start, double dur, double amp, double fromHz, double toHz,
              double attack, double decay, Noise& rng) {
    size_t s0 = At(start), n = At(dur);
    Grow(buf, s0 + n);
    double low = 0.0;
    for (size_t i = 0; i < n; ++i) {
        // A `dur` of 0 yields no samples, so this division is not reached.
        double time = static_cast<double>(i) / kRate, k = time / dur;
        double cutoff = fromHz + (toHz - fromHz) * k;
        // The share of the gap to the new noise value that the filter closes in one sample, about
        // 0.30 at 2500 Hz. It is recomputed each time because the cutoff moves.
        double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        // Takes one draw per sample, so changing a burst's length also shifts the random values of
        // later layers that share `rng`.
        low += a * (rng.Next() - low);
        // `decay` has to be above zero here; unlike in a Tone, 0 does not mean no decay.
        double env = std::min(1.0, time / std::max(attack, 1e-4)) * std::exp(-time / decay);
        // Brings the last 10 ms down to zero, because the exponential alone never gets there. In a
        // burst of 0.015 s this fade starts after 5 ms.
        env *= std::min(1.0, (dur - time) / 0.01);
        buf[s0 + i] += static_cast<float>(amp * env * low);
    }
}

// A bell/xylophone-like note: fundamental plus a quieter octave, fast decay.
void AddBell(Buffer& buf, double start, double note, double amp, double decay = 0.35) {
    // Sustain is 0, so the note dies away by itself: after two decay times about 14% is left for
    // the release to remove.
    AddTone(buf, start, {Midi(note), decay * 2, amp, EWave::Sine, 0.003, 0.1, decay, 0.0});
    AddTone(buf, start,
            {Midi(note + 12), decay, amp * 0.3, EWave::Sine, 0.002, 0.05, decay * 0.5, 0.0});
}

// A soft pad chord: detuned triangles with a slow attack.
void AddPad(Buffer& buf, double start, double dur, std::vector<double> notes, double amp) {
    for (double note : notes) {
        // Two voices 0.12 semitone apart beat slowly against each other, about three times a
        // second at 440 Hz. A three-note chord therefore adds six voices, each at `amp`, which is
        // why callers pass small values.
        for (double detune : {-0.06, 0.06}) {
            // The attack is capped at a third of the length so a short chord still reaches full
            // level. The 0.5 s release overlaps the next chord.
            AddTone(buf, start,
                    {Midi(note + detune), dur, amp, EWave::Triangle, std::min(0.4, dur / 3), 0.5});
        }
    }
}

// One melody line: pairs of (MIDI note or <0 for a rest, beats).
using Melody = std::vector<std::pair<double, double>>;

// Returns when the last beat ends, so callers can fit chords or bells to the tune. The release of
// the last note may ring a little beyond that.
double AddMelody(Buffer& buf, double start, double beat, const Melody& melody, double amp,
                 EWave wave = EWave::Triangle) {
    double t = start;
    for (auto [note, beats] : melody) {
        // A rest adds no sound but still moves the time on.
        if (note >= 0) {
            // Held for 85% of its beats so that repeated notes stay distinct. One beat of 0.42 s
            // is held for 0.357 s and then fades over 0.12 s.
            AddTone(buf, t,
                    {Midi(note), beats * beat * 0.85, amp, wave, 0.015, 0.12, 0.5, 0.6, 1.0, 0.1});
            AddTone(buf, t,
                    {Midi(note + 12), beats * beat * 0.5, amp * 0.15, EWave::Sine, 0.01, 0.1, 0.3,
                     0.2});
        }
        t += beats * beat;
    }
    return t;
}

// Makes a loop seamless: whatever rings past `length` is folded back onto the start.
void FoldLoop(Buffer& buf, double length) {
    size_t n = At(length);
    // For a 10 s loop ringing until 10.4 s, the last 0.4 s is added to the first 0.4 s. The tail
    // must not be longer than the loop, since each sample is moved back only once.
    for (size_t i = n; i < buf.size(); ++i) buf[i - n] += buf[i];
    buf.resize(n, 0.0f);
}

// The well-known birthday melody in G (3/4, pickup included).
const Melody kBirthday = {{62, 0.75}, {62, 0.25}, {64, 1},    {62, 1}, {67, 1}, {66, 2},  //
                          {62, 0.75}, {62, 0.25}, {64, 1},    {62, 1}, {69, 1}, {67, 2},  //
                          {62, 0.75}, {62, 0.25}, {74, 1},    {71, 1}, {67, 1}, {66, 1},  //
                          {64, 1},    {72, 0.75}, {72, 0.25}, {71, 1}, {67, 1}, {69, 1},  //
                          {67, 3}};

// Gentle background music: pad chords, a walking bass and a pentatonic plucked line chosen from
// a seeded generator so each track is different but always the same.
Buffer MakeAmbient(std::vector<std::vector<double>> chords, double bpm, int bars, uint32_t seed,
                   bool waltz) {
    Buffer buf;
    Noise rng(seed);
    double beat = 60.0 / bpm;
    int perBar = waltz ? 3 : 4;
    double barLen = beat * perBar, length = barLen * bars;
    for (int bar = 0; bar < bars; ++bar) {
        // Chords repeat when there are more bars than chords. The list must not be empty, and each
        // chord needs at least three notes for the pick below.
        const auto& chord = chords[bar % chords.size()];
        double t = bar * barLen;
        AddPad(buf, t, barLen, chord, 0.03);
        AddTone(buf, t, {Midi(chord[0] - 12), barLen * 0.5, 0.12, EWave::Sine, 0.02, 0.3});
        if (!waltz) {
            // Only in 4/4: a second bass note on the third beat, seven semitones above the first.
            // A chord on 60 gets 48 and then 55.
            AddTone(buf, t + 2 * beat,
                    {Midi(chord[0] - 5), barLen * 0.4, 0.08, EWave::Sine, 0.02, 0.3});
        }
        // Steps are half beats: eight in a 4/4 bar, six in a waltz bar.
        for (int step = 0; step < perBar * 2; ++step) {
            // Skips about a third of the steps. A rest uses one draw and a note three, so changing
            // this threshold alters the rest of the line as well.
            if (rng.Next() < -0.35) continue;  // rests keep it calm
            // Chooses one of the first three chord notes. A draw of exactly 1 gives 3, which the
            // remainder wraps back to 0.
            int pick = static_cast<int>((rng.Next() + 1.0f) * 1.5f) % 3;
            // One octave above the chord, and for about one note in five, two.
            double note = chord[pick] + 12 + (rng.Next() > 0.6f ? 12 : 0);
            AddBell(buf, t + step * beat / 2, note, 0.09, 0.4);
        }
    }
    // The last bar's pad and bells ring past the end; folding them back keeps them from being cut
    // at the loop point.
    FoldLoop(buf, length);
    return buf;
}

// A name with no branch here gives an empty buffer. Callers are expected to check names against
// kSounds first, so a new sound needs both an entry there and a branch here.
Buffer MakeSound(const std::string& name) {
    Buffer b;
    uint32_t seed = 2166136261u;  // FNV-1a of the name: stable across compilers, unlike std::hash
    // The multiplication is meant to wrap at 32 bits. The cast to an unsigned byte gives the same
    // seed whether char is signed or not.
    for (char c : name) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    Noise rng(seed);
    if (name == "buttonclick") {
        AddTone(b, 0, {1400, 0.03, 0.5, EWave::Sine, 0.001, 0.02, 0.015, 0.0, 0.6});
        AddNoise(b, 0, 0.02, 0.2, 6000, 2000, 0.001, 0.005, rng);
    } else if (name == "objectclick") {
        AddTone(b, 0, {420, 0.07, 0.6, EWave::Sine, 0.002, 0.04, 0.05, 0.0, 2.2});
        AddTone(b, 0.01, {1200, 0.04, 0.15, EWave::Sine, 0.002, 0.03, 0.02, 0.0, 1.3});
    } else if (name == "camera") {
        AddNoise(b, 0, 0.05, 0.9, 9000, 4000, 0.001, 0.015, rng);
        AddTone(b, 0, {180, 0.03, 0.3, EWave::Sine, 0.001, 0.02, 0.01, 0.0, 0.7});
        // The second of two clicks 0.09 s apart, duller and longer than the first.
        AddNoise(b, 0.09, 0.08, 0.7, 7000, 2500, 0.001, 0.025, rng);
        AddTone(b, 0.09, {140, 0.04, 0.25, EWave::Sine, 0.001, 0.02, 0.015, 0.0, 0.7});
    } else if (name == "popup_show" || name == "popup_hide") {
        bool show = name == "popup_show";
        // Opening rises from 500 to 950 Hz and closing falls from 950 to 494, so the two sound
        // like opposites.
        AddTone(b, 0,
                {show ? 500.0 : 950.0, 0.12, 0.35, EWave::Sine, 0.005, 0.06, 0.0, 1.0,
                 show ? 1.9 : 0.52});
        AddBell(b, 0.06, show ? 84 : 76, 0.18, 0.15);
    } else if (name == "fireworks") {
        for (int i = 0; i < 4; ++i) {
            double t = i * 0.55;
            // Each rocket is a whistle from 600 to 1800 Hz followed by a burst just after it ends.
            // Rockets start every 0.55 s, so a burst still sounds under the next whistle.
            AddTone(b, t, {600, 0.35, 0.08, EWave::Sine, 0.05, 0.02, 0.0, 1.0, 3.0});
            AddNoise(b, t + 0.37, 1.2, 0.9, 2500, 300, 0.002, 0.25, rng);
            for (int c = 0; c < 14; ++c) {
                // Spreads the crackles at random between 0.45 and 1.35 s after the rocket's start.
                double ct = t + 0.45 + (rng.Next() + 1.0) * 0.45;
                AddNoise(b, ct, 0.015, 0.5, 8000, 6000, 0.0005, 0.004, rng);
            }
        }
    } else if (name == "slider") {
        AddTone(b, 0, {2200, 0.012, 0.35, EWave::Sine, 0.001, 0.01, 0.006, 0.0});
    } else if (name == "hbbd") {
        // Plays only the first six notes of the tune. The first two make one beat of 0.32 s, which
        // is why the chord enters at 0.32.
        double end = AddMelody(b, 0, 0.32, {kBirthday.begin(), kBirthday.begin() + 6}, 0.35);
        AddPad(b, 0.32, end - 0.32, {55, 59, 62}, 0.03);
    } else if (name == "itsmybirthday") {
        Melody m = {{72, 0.5}, {76, 0.5}, {79, 0.5}, {84, 1}, {-1, 0.25}, {79, 0.25}, {84, 1.5}};
        double end = AddMelody(b, 0, 0.18, m, 0.3, EWave::Square);
        AddPad(b, 0, end, {60, 64, 67}, 0.035);
        for (int i = 0; i < 6; ++i) AddBell(b, end - 0.2 + i * 0.07, 84 + (i % 3) * 4, 0.12, 0.2);
    } else if (name == "lightcandle") {
        AddNoise(b, 0, 0.5, 0.8, 300, 3500, 0.15, 0.5, rng);
        // A low thump rising from 110 to 176 Hz, placed while the opening hiss is still swelling
        // in brightness.
        AddTone(b, 0.35, {110, 0.25, 0.35, EWave::Sine, 0.01, 0.2, 0.12, 0.2, 1.6});
        AddNoise(b, 0.35, 0.5, 0.25, 1500, 600, 0.005, 0.15, rng);
    } else if (name == "celebrate_adult") {
        std::vector<std::vector<double>> chords = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}};
        for (size_t i = 0; i < chords.size(); ++i) {
            for (double n : chords[i]) {
                AddTone(b, i * 0.3, {Midi(n), 0.22, 0.12, EWave::Triangle, 0.01, 0.1, 0.3, 0.6});
            }
        }
        // The final held chord starts at 0.9 s, right after the three chords at 0, 0.3 and 0.6.
        for (double n : {60.0, 64.0, 67.0, 72.0}) {
            AddTone(b, 0.9, {Midi(n), 1.2, 0.13, EWave::Triangle, 0.02, 0.6, 0.8, 0.5, 1, 0.15});
        }
        for (int i = 0; i < 8; ++i) AddBell(b, 0.9 + i * 0.12, 79 + (i % 4) * 5, 0.1, 0.3);
    } else if (name == "celebrate_kid") {
        Melody m = {{72, 0.5}, {74, 0.5}, {76, 0.5}, {79, 0.5}, {76, 0.5}, {79, 0.5}, {84, 2}};
        double t = 0;
        for (auto [note, beats] : m) {
            AddBell(b, t, note, 0.3, 0.3);
            t += beats * 0.15;
        }
        AddTone(b, 0.1, {500, 0.25, 0.12, EWave::Sine, 0.01, 0.05, 0.0, 1.0, 2.5});
        AddTone(b, 0.6, {700, 0.3, 0.12, EWave::Sine, 0.01, 0.05, 0.0, 1.0, 2.2});
        AddPad(b, 0.9, 1.0, {60, 64, 67, 72}, 0.03);
        for (int i = 0; i < 5; ++i) AddBell(b, 1.0 + i * 0.1, 88 + (i % 2) * 3, 0.1, 0.25);
    } else if (name == "background1") {
        // Uses its own seed, 11, so the one derived from the name has no effect on this track.
        b = MakeAmbient({{60, 64, 67}, {57, 60, 64}, {65, 69, 72}, {67, 71, 74}}, 84, 8, 11, false);
    }
    return b;
}

// Playlist tracks by playlist name: file name and how to make it.
std::map<std::string, std::vector<std::pair<std::string, std::function<Buffer()>>>> Playlists() {
    // The key is both the name accepted on the command line and the folder under "music". Tracks
    // are stored as functions so that only the requested ones are rendered.
    return {
        {"bg",
         {{"01_sugar_morning.wav",
           [] {
               return MakeAmbient({{60, 64, 67}, {64, 67, 71}, {65, 69, 72}, {67, 71, 74}}, 88, 10,
                                  3, false);
           }},
          {"02_frosting_waltz.wav",
           [] {
               return MakeAmbient({{65, 69, 72},
                                   {62, 65, 69},
                                   {58, 62, 65},
                                   {60, 64, 67},
                                   {65, 69, 72},
                                   {70, 74, 77},
                                   {60, 64, 67},
                                   {65, 69, 72}},
                                  120, 16, 5, true);
           }}}},
        {"finish",
         {{"01_happy_birthday.wav",
           [] {
               Buffer b;
               double beat = 0.42;
               // Chords under the tune, one per bar after the pickup.
               std::vector<std::vector<double>> bars = {{55, 59, 62}, {50, 54, 57}, {50, 54, 57},
                                                        {55, 59, 62}, {55, 59, 62}, {60, 64, 67},
                                                        {50, 54, 57}, {55, 59, 62}};
               for (int pass = 0; pass < 2; ++pass) {
                   // The tune takes 25 beats, so a spacing of 27 leaves a two-beat pause before
                   // the second pass.
                   double t0 = pass * 27 * beat;
                   AddMelody(b, t0, beat, kBirthday, 0.3);
                   for (size_t i = 0; i < bars.size(); ++i) {
                       // The pickup takes one beat, so bar i starts at beat 1 + 3 * i; the eighth
                       // covers beats 22 to 25, where the tune ends.
                       AddPad(b, t0 + beat * (1 + 3 * i), 3 * beat, bars[i], 0.025);
                       AddTone(b, t0 + beat * (1 + 3 * i),
                               {Midi(bars[i][0] - 12), beat * 2, 0.12, EWave::Sine, 0.02, 0.3});
                   }
               }
               // The second pass ends at beat 52, so these bells begin during its last note.
               for (int i = 0; i < 10; ++i) AddBell(b, 51 * beat + i * 0.09, 79 + (i % 5) * 2, 0.1);
               return b;
           }}}},
    };
}

// Serves both as the default set and as the check on requested names.
const std::vector<std::string> kSounds = {
    "buttonclick",     "objectclick",   "camera",     "popup_show",    "popup_hide",
    "fireworks",       "slider",        "hbbd",       "itsmybirthday", "lightcandle",
    "celebrate_adult", "celebrate_kid", "background1"};

// Writes 16-bit mono PCM; normalises to a fixed peak so every sound has a similar loudness.
// Writes to a temporary name and renames, so a failed run never leaves half a file behind.
bool WriteWav(const std::filesystem::path& path, Buffer buf) {
    // Starts just above zero so that a silent or empty buffer does not divide by zero below.
    float peak = 1e-6f;
    for (float s : buf) peak = std::max(peak, std::abs(s));
    // A sound peaking at 0.4 is doubled. The overall level of a sound therefore has no effect on
    // the file; only the balance between its layers does.
    float gain = 0.8f / peak;
    std::error_code ec;
    // An error here is not checked at once: without the folder the stream cannot open, and the
    // flush below reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(tmp, std::ios::binary);
        // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        auto u16 = [&](uint16_t v) {
            out.put(static_cast<char>(v & 0xff));
            out.put(static_cast<char>(v >> 8));
        };
        uint32_t bytes = static_cast<uint32_t>(buf.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36. For 22050
        // samples that makes 36 + 44100 = 44136.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(kRate);
        // Bytes per second, then bytes per sample frame, then bits per sample; all three must
        // change together with the sample format.
        u32(kRate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        for (float s : buf) {
            float v = std::clamp(s * gain, -1.0f, 1.0f);
            u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
        }
        // A failed open or write leaves the stream in a failed state, so this single check covers
        // everything written above.
        if (!out.flush()) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", tmp.c_str());
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // Printed before the clean-up, because remove reuses `ec` and would overwrite the reason.
        std::fprintf(stderr, "soundgen: cannot rename %s: %s\n", tmp.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR [SOUND|PLAYLIST...]\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    auto playlists = Playlists();
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) {
        names = kSounds;
        for (auto& [name, tracks] : playlists) names.push_back(name);
    }
    bool ok = true;
    for (const auto& name : names) {
        if (std::find(kSounds.begin(), kSounds.end(), name) != kSounds.end()) {
            // The write stands before `&& ok` so that it still runs after an earlier failure; one
            // bad file does not stop the others.
            ok = WriteWav(out / "sounds" / (name + ".wav"), MakeSound(name)) && ok;
        } else if (auto it = playlists.find(name); it != playlists.end()) {
            for (auto& [file, make] : it->second) {
                ok = WriteWav(out / "music" / name / file, make()) && ok;
            }
        } else {
            std::fprintf(stderr, "soundgen: unknown sound or playlist '%s'\n", name.c_str());
            ok = false;
        }
    }
    // 1 means that some name was unknown or some file failed; 2 is kept for wrong usage.
    return ok ? 0 : 1;
}
