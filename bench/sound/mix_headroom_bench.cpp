// How the busy mix sounds, section by section: the hero walks right with
// fire held for P passes while the headless runner records what the mixer
// plays (--audio). Each section is run once with the whole Data folder and
// once more for every voice file, with that one file silenced (its samples
// zeroed, so it keeps its length and its channel stays busy as long): the
// difference of the two recordings is that file's lines, the second
// recording the rest of the mix; the four screams are also silenced together
// (enemies killed at once cry together). Sound never steers play, and the
// final states must agree. Prints per section:
//   hot      share of 50 ms windows whose peak reaches -1 dBFS (the output
//            limiter's ceiling lies just above)
//   flat     longest run of one sample value at or above half scale, on
//            either side (a squashed or clipped peak)
//   speech, cry, warning, roar, scream, screams
//            how loud the quietest phrase of each kind is against the rest of
//            the mix where it sounds, in dB (the data's loudness meter, over
//            the phrase's loudest 400 ms; see dg::HearPart): the hero's
//            spoken lines and his cry, the machine's warning and its roar,
//            one enemy scream file, the screams together; then how many of
//            each were heard
//   loudness the whole mix, and its loudest 3 s, in the data's loudness
//            scale (dB of the power on both speakers, ear-weighted)
//
//   mix_headroom_bench [--passes P] [--data DIR] [--out DIR] [--jobs N] [--lines] [section...]
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "loudness.h"
#include "media_internal.h"
#include "tool_options.h"

namespace {

namespace fs = std::filesystem;

const char* const Usage =
    "usage: mix_headroom_bench [--passes P] [--data DIR] [--out DIR] [--jobs N] [--lines] [section...]\n"
    "  --passes P   passes of each run (default 3000)\n"
    "  --data DIR   the Data folder to measure (default: this build's)\n"
    "  --jobs N     runs at a time (default 4)\n"
    "  --lines      also print every voice line: which, where, how long, how loud\n"
    "  --out DIR    where the Data variants, recordings and runner output go\n"
    "               (default: mix_headroom in the working directory)\n"
    "  section      1..11, 16, 21 (default: all thirteen)\n";

constexpr int32_t Rate = 44100;
constexpr int32_t HalfScale = 16384;
const int32_t HotLevel = static_cast<int32_t>(std::ceil(32768.0 * std::pow(10.0, -1.0 / 20.0)));  // -1 dBFS

// The kinds of line, in the order they are printed.
enum Kind { Speech, Cry, Warning, Roar, Scream, Screams, KindCount };
const char* const KindNames[KindCount] = {"speech", "cry", "warning", "roar", "scream", "screams"};

// Every voice file a section can play, each measured on its own; and the
// enemies' screams once more all together (two enemies killed at once cry
// together: the player hears a cry, whichever file it is).
const struct {
    const char* file;  // under Audio/Voice, without ".wav"
    Kind kind;
} Voices[] = {
    {"BeTrouble", Speech},    {"ComeWithMe", Speech},   {"DeadAlive", Speech},    {"DropIt", Speech},
    {"Thankyou", Speech},     {"StoneHarbor", Speech},  {"YourMove", Speech},     {"RemainSilent", Speech},
    {"KestArgh", Cry},        {"KR20sec", Warning},     {"KRroar", Roar},         {"Enemyscream1", Scream},
    {"Enemyscream2", Scream}, {"Enemyscream3", Scream}, {"Enemyscream4", Scream}, {"Enemyscream1-4", Screams},
};
constexpr int VoiceCount = static_cast<int>(sizeof(Voices) / sizeof(Voices[0]));

// Whether the Data folder's file `rel` is one that voice v silences.
bool Silences(int v, const std::string& rel) {
    const std::string file = Voices[v].file, dir = "Audio/Voice/";
    if (Voices[v].kind != Screams) return rel == dir + file + ".wav";
    const std::string family = dir + "Enemyscream";  // Enemyscream1.wav to Enemyscream4.wav
    return rel.size() == family.size() + 5 && rel.starts_with(family) && rel.ends_with(".wav");
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The WAV file with every sample of its data chunk set to zero: the same
// length, so every channel stays busy exactly as long.
std::string Silenced(std::string wav) {
    size_t at = 12;
    while (at + 8 <= wav.size()) {
        const auto* b = reinterpret_cast<const unsigned char*>(wav.data() + at + 4);
        const size_t size = b[0] | b[1] << 8 | b[2] << 16 | static_cast<size_t>(b[3]) << 24;
        if (wav.compare(at, 4, "data") == 0) {
            std::fill(wav.begin() + static_cast<std::ptrdiff_t>(at + 8),
                      wav.begin() + static_cast<std::ptrdiff_t>(std::min(wav.size(), at + 8 + size)), '\0');
            break;
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

// A copy of the Data folder (links to its files) in which voice v is silenced.
bool MakeVariant(const fs::path& data, const fs::path& to, int v) {
    std::error_code ec;
    fs::remove_all(to, ec);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(data)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = e.path().lexically_relative(data).generic_string();
        const fs::path target = to / rel;
        fs::create_directories(target.parent_path());
        if (Silences(v, rel)) {
            std::ofstream(target, std::ios::binary) << Silenced(ReadBytes(e.path()));
        } else {
            fs::create_symlink(fs::absolute(e.path()), target, ec);
            if (ec && !fs::copy_file(e.path(), target, ec)) return false;
        }
    }
    return true;
}

struct Recording {
    std::vector<int16_t> mix;  // interleaved L, R
    std::string finalState;    // the runner's last line
    bool ok = false;
};

// Runs one section and reads back its recording (kept on disk where `keep`).
Recording Record(const fs::path& data, int32_t stage, int64_t passes, const fs::path& input, const fs::path& base,
                 bool keep) {
    Recording out;
    const fs::path wav = base.string() + ".wav", json = base.string() + ".json";
    const std::string cmd = std::string("\"") + RUNNER_EXE + "\" --data \"" + data.string() + "\" --stage " +
                            std::to_string(stage) + " --passes " + std::to_string(passes) + " --input \"" +
                            input.string() + "\" --audio \"" + wav.string() + "\" > \"" + json.string() + "\"";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "mix_headroom_bench: the runner failed: %s\n", cmd.c_str());
        return out;
    }
    media::Sound s;
    if (!media::DecodeWav(wav.string(), s, nullptr) || s.channels != 2) return out;
    out.mix = std::move(s.samples);
    std::istringstream lines(ReadBytes(json));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.finalState = line;
    if (!keep) {
        std::error_code ec;
        fs::remove(wav, ec);
        fs::remove(json, ec);
    }
    out.ok = true;
    return out;
}

std::vector<float> ToFloat(const std::vector<int16_t>& v) {
    std::vector<float> f(v.size());
    std::transform(v.begin(), v.end(), f.begin(), [](int16_t s) { return s / 32768.0f; });
    return f;
}

// The mix's loudness on the data's scale: the meter takes a stereo file's
// sides at half power each (as the mixer pans a stereo sound to the centre),
// while the recording is what the two speakers play.
double SpeakerLoudness(const std::vector<float>& stereo, size_t firstFrame, size_t frames) {
    const std::vector<float> part(stereo.begin() + static_cast<std::ptrdiff_t>(2 * firstFrame),
                                  stereo.begin() + static_cast<std::ptrdiff_t>(2 * (firstFrame + frames)));
    return dg::LongLoudness(part, 2, 1.0) + 10.0 * std::log10(2.0);
}

struct Figures {
    double hotShare = 0;
    int32_t flat = 0;
    double quietest[KindCount];  // the quietest line of each kind against the rest, dB
    int32_t heard[KindCount] = {};
    double loudness = 0, loudest3s = -1e9;
    Figures() { std::fill(std::begin(quietest), std::end(quietest), 1e9); }
};

bool gLines = false;  // --lines: every line's figures

Figures Measure(const Recording& whole, const Recording* silenced) {
    Figures f;
    const std::vector<float> m = ToFloat(whole.mix);
    const size_t frames = m.size() / 2, window = Rate / 20;
    int32_t hot = 0, windows = 0;
    for (size_t w = 0; w + window <= frames; w += window, ++windows) {
        float peak = 0;
        for (size_t i = 2 * w; i < 2 * (w + window); ++i) peak = std::max(peak, std::fabs(m[i]));
        hot += peak * 32768.0f >= static_cast<float>(HotLevel);
    }
    f.hotShare = windows ? static_cast<double>(hot) / windows : 0.0;
    for (int side = 0; side < 2; ++side) {
        int32_t run = 1;
        for (size_t i = 1; i < frames; ++i) {
            const float v = m[2 * i + side];
            run = (v == m[2 * (i - 1) + side] && std::fabs(v) * 32768.0f >= HalfScale) ? run + 1 : 1;
            f.flat = std::max(f.flat, run);
        }
    }
    f.loudness = SpeakerLoudness(m, 0, frames);
    for (size_t w = 0; w + 3 * Rate <= frames; w += Rate / 2)
        f.loudest3s = std::max(f.loudest3s, SpeakerLoudness(m, w, 3 * Rate));

    for (int v = 0; v < VoiceCount; ++v) {
        const std::vector<int16_t>& without = silenced[v].mix;
        const size_t n = std::min(whole.mix.size(), without.size());
        std::vector<float> part(n), rest = ToFloat(without);
        for (size_t i = 0; i < n; ++i) part[i] = (whole.mix[i] - without[i]) / 32768.0f;
        for (const dg::PartHeard& h : dg::HearPart(part, rest)) {
            const Kind k = Voices[v].kind;
            f.quietest[k] = std::min(f.quietest[k], h.Against());
            ++f.heard[k];
            if (gLines)
                std::printf("         %-12s at %6.2f s, %4.2f s long: line %6.1f, the rest %6.1f, %+5.1f\n",
                            Voices[v].file, static_cast<double>(h.first) / Rate,
                            static_cast<double>(h.frames) / Rate, h.part, h.rest, h.Against());
        }
    }
    return f;
}

std::string Db(double v, int32_t count) {
    if (count == 0) return "    -";
    char text[32];
    std::snprintf(text, sizeof text, "%+5.1f", v);
    return text;
}

void PrintRow(const char* label, const Figures& f, const char* play) {
    std::printf("%7s  %5.1f  %4d", label, 100.0 * f.hotShare, f.flat);
    for (int k = 0; k < KindCount; ++k) std::printf("  %*s", static_cast<int>(std::string(KindNames[k]).size()),
                                                    Db(f.quietest[k], f.heard[k]).c_str());
    std::printf("  ");
    for (int k = 0; k < KindCount; ++k) std::printf("%s%d", k ? "+" : "", f.heard[k]);
    std::printf("  %8.1f  %11.1f  %s\n", f.loudness, f.loudest3s, play);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int64_t passes = 3000, jobs = 4;
    fs::path out = "mix_headroom";
    fs::path data = MIX_BENCH_DATA_DIR;
    std::vector<int32_t> stages;
    ArgReader args(argc, argv, "mix_headroom_bench", Usage);
    while (args.Next()) {
        if (args.Arg() == "--passes") passes = args.Number(1, 1000000);
        else if (args.Arg() == "--jobs") jobs = args.Number(1, 64);
        else if (args.Arg() == "--lines") gLines = true;
        else if (args.Arg() == "--data") data = args.Value();
        else if (args.Arg() == "--out") out = args.Value();
        else if (args.Positional()) stages.push_back(SectionIn(args, args.Arg()));
        else args.Unknown();
    }
    if (stages.empty()) stages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 21};

    out = fs::absolute(out);
    data = fs::absolute(data);
    std::error_code ec;
    fs::create_directories(out, ec);
    // Run 0 plays the whole Data folder, run v + 1 the one with voice v silenced.
    std::vector<fs::path> folders = {data};
    for (int v = 0; v < VoiceCount; ++v) {
        folders.push_back(out / Voices[v].file / "Data");
        if (!MakeVariant(data, folders.back(), v)) {
            std::fprintf(stderr, "mix_headroom_bench: cannot make %s\n", folders.back().string().c_str());
            return 1;
        }
    }
    const fs::path input = out / "walk_fire.txt";
    std::ofstream(input) << "1 key down 39\n1 key down 90\n";

    std::printf("the hero walks right with fire held, %lld passes; dB on the data's loudness scale\n",
                static_cast<long long>(passes));
    std::printf("section  hot %%  flat");
    for (const char* k : KindNames) std::printf("  %s", k);
    std::printf("  heard      loudness  loudest 3 s  play\n");
    Figures worst;
    worst.loudness = worst.loudest3s = 1e9;
    for (int32_t stage : stages) {
        // A section's runs, `jobs` at a time.
        std::vector<Recording> runs(folders.size());
        std::atomic<size_t> next{0};
        std::vector<std::thread> workers;
        for (int64_t j = 0; j < std::min<int64_t>(jobs, static_cast<int64_t>(runs.size())); ++j)
            workers.emplace_back([&] {
                for (size_t k; (k = next++) < runs.size();) {
                    const std::string name = k == 0 ? "whole" : Voices[k - 1].file;
                    runs[k] = Record(folders[k], stage, passes, input,
                                     out / ("section" + std::to_string(stage) + "_" + name), k == 0);
                }
            });
        for (std::thread& w : workers) w.join();
        bool ok = true, samePlay = true;
        for (const Recording& r : runs) {
            ok = ok && r.ok;
            samePlay = samePlay && r.finalState == runs[0].finalState;
        }
        if (!ok) return 1;
        const Figures f = Measure(runs[0], runs.data() + 1);
        PrintRow(std::to_string(stage).c_str(), f, samePlay ? "same" : "DIFFERS");
        worst.hotShare = std::max(worst.hotShare, f.hotShare);
        worst.flat = std::max(worst.flat, f.flat);
        for (int k = 0; k < KindCount; ++k) {
            worst.quietest[k] = std::min(worst.quietest[k], f.quietest[k]);
            worst.heard[k] += f.heard[k];
        }
        worst.loudness = std::min(worst.loudness, f.loudness);
        worst.loudest3s = std::min(worst.loudest3s, f.loudest3s);
    }
    PrintRow("worst", worst, "");
    return 0;
}
