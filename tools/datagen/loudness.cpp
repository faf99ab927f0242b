/*
 * Measures how loud each sound is heard and lists the volume and class the game plays every sound
 * file with. Samples pass per channel through an ear-weighting shelf and a low cut, are squared
 * into a weighted power per frame, and are then averaged either over the loudest 400 ms window
 * (events) or over the whole file (long sounds). ToDb turns that power into dB and adds the play
 * volume. HeardLoudness picks the measure from a SoundUse entry's longSound flag. HearPart splits
 * a recorded stem into stretches where it sounds and rates each one against the rest of the mix
 * over the same window.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace dg {
namespace {

// The ear weighting: a +4 dB shelf above about 1.7 kHz and a second-order
// high pass at 38 Hz.
Biquad Shelf() {
    const double gainDb = 3.99984385397, q = 0.7071752369554193, fc = 1681.974450955533;
    // a is 10^(gainDb/40), the square root of the linear gain, as the shelf formulas below need
    // it; w is the corner frequency in radians per sample at kRate.
    const double a = std::pow(10.0, gainDb / 40.0), w = kTau * fc / kRate;
    // sa sets the steepness of the shelf's slope, derived from q.
    const double c = std::cos(w), alpha = std::sin(w) / (2 * q), sa = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + sa;
    // Every coefficient is divided by a0, so the filter's leading denominator term is 1 and does
    // not need to be stored.
    return Biquad{a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                  a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                  ((a + 1) - (a - 1) * c - sa) / a0};
}
Biquad LowCut() {
    // Each call returns a filter starting from rest, so every channel and every measurement begins
    // with clean state.
    Biquad f;
    f.HighPass(38.13547087602444, 0.5003270373238773);
    return f;
}

// The weighted power of every frame, summed over the speakers as the mixer
// plays the sound from the centre at volume 1: a mono sound reaches each
// speaker at half its power, a stereo one sends each channel to its side at
// half its power.
std::vector<double> WeightedPower(const std::vector<float>& samples, int channels) {
    // A non-positive channel count gives no frames and an empty result; a trailing partial frame
    // is dropped by the integer division.
    const size_t frames = channels > 0 ? samples.size() / channels : 0;
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        // New filters for each channel, so one channel's filter memory never leaks into the next
        // one's output.
        Biquad shelf = Shelf(), cut = LowCut();
        // A mono sample reaches both speakers at half power (0.5 + 0.5), so it counts once in
        // full; each stereo channel counts half. Example: mono 1.0 gives 1.0, and a stereo frame
        // of 1.0, 1.0 gives 0.5 + 0.5 = 1.0.
        const double share = channels == 1 ? 1.0 : 0.5;
        for (size_t i = 0; i < frames; ++i) {
            // The shelf runs before the low cut, and the filter state carries from frame to frame
            // within the channel.
            const double y = cut.Run(shelf.Run(samples[i * channels + ch]));
            power[i] += share * y * y;
        }
    }
    return power;
}

double ToDb(double power, double volume) {
    // The floors keep the logs finite: silence at volume 1 reads -0.691 - 200 = -200.691 dB.
    // Volume scales amplitude, so it enters as 20·log10; volume 0.5 lowers the reading by about
    // 6.02 dB.
    return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)) + 20.0 * std::log10(std::max(volume, 1e-10));
}

}  // namespace

double EventLoudness(const std::vector<float>& samples, int channels, double volume) {
    const std::vector<double> power = WeightedPower(samples, channels);
    // 0.4 s is 17640 frames at 44100 Hz, and the 10 ms step is 441 frames.
    const size_t window = static_cast<size_t>(0.4 * kRate);
    // A window sliding in 10 ms steps; a sound shorter than the window counts
    // as if followed by silence.
    const size_t step = static_cast<size_t>(0.01 * kRate);
    // Prefix sums: sums[k] holds power[0..k-1], so the sum over any window is a single
    // subtraction.
    std::vector<double> sums(power.size() + 1, 0.0);
    for (size_t i = 0; i < power.size(); ++i) sums[i + 1] = sums[i] + power[i];
    double best = 0.0;
    // The start == 0 test forces one window even when the sound is shorter than the window, or
    // empty (best then stays 0 and reads as the floor). Later starts advance only while a whole
    // window fits, so once the sound is longer than the window, up to 440 final frames can fall
    // outside every window.
    for (size_t start = 0; start == 0 || start + window <= power.size(); start += step) {
        const size_t end = std::min(power.size(), start + window);
        // The divisor is always the full window, even when end is clamped. A 0.2 s sound of
        // constant power P reads P·8820/17640 = P/2, about 3 dB under P.
        best = std::max(best, (sums[end] - sums[start]) / static_cast<double>(window));
    }
    return ToDb(best, volume);
}

double LongLoudness(const std::vector<float>& samples, int channels, double volume) {
    const std::vector<double> power = WeightedPower(samples, channels);
    double sum = 0.0;
    for (double p : power) sum += p;
    // An empty sound averages to 0 power and reads at the dB floor instead of dividing by zero.
    return ToDb(power.empty() ? 0.0 : sum / static_cast<double>(power.size()), volume);
}

double Offset(const std::vector<float>& samples, int channels) {
    // Works on the raw samples, with no ear weighting. A non-positive channel count or an empty
    // sound leaves worst at 0.
    const size_t frames = channels > 0 ? samples.size() / channels : 0;
    const size_t second = static_cast<size_t>(kRate);
    double worst = 0.0;
    for (int ch = 0; ch < channels; ++ch) {
        // Per-channel prefix sums of the raw samples, so each span's mean is one subtraction.
        std::vector<double> sums(frames + 1, 0.0);
        for (size_t i = 0; i < frames; ++i) sums[i + 1] = sums[i] + samples[i * channels + ch];
        // The absolute value makes a negative offset count the same as a positive one. Both
        // callers pass to > from, because frames > 0 and the one-second span are guarded.
        auto mean = [&](size_t from, size_t to) { return std::fabs(sums[to] - sums[from]) / static_cast<double>(to - from); };
        if (frames > 0) worst = std::max(worst, mean(0, frames));
        // One-second spans start every half second; for 2.5 s of audio the starts are 0, 0.5, 1.0
        // and 1.5 s. A sound shorter than a second is judged only by its whole-sound mean.
        for (size_t start = 0; start + second <= frames; start += second / 2)
            worst = std::max(worst, mean(start, start + second));
    }
    return worst;
}

const char* ClassName(SoundClass c) {
    switch (c) {
        case SoundClass::Music: return "music";
        case SoundClass::Voice: return "voice";
        case SoundClass::Warning: return "warning";
        case SoundClass::Beep: return "beep";
        case SoundClass::HeroGun: return "hero gun";
        case SoundClass::EnemyGun: return "enemy gun";
        case SoundClass::Blast: return "blast";
        case SoundClass::Impact: return "impact";
        case SoundClass::Cry: return "cry";
        case SoundClass::Roar: return "roar";
        case SoundClass::Machine: return "machine";
        case SoundClass::Movement: return "movement";
        case SoundClass::Pickup: return "pickup";
        case SoundClass::Ambience: return "ambience";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

// The volumes are the game's own: where a sound is played at several, the
// one of its most common use. Section 9 and 21's two machines walk side by
// side: their steps, guns and warnings often start twice at once; smoke
// puffs often rise two or three together.
const SoundUse kSoundUses[] = {
    {"Data/Audio/Music/track1_s.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Music/track1_l.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Music/track2_s.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Music/track2_l.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Music/Title.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Music/Credits.ogg", SoundClass::Music, 0.9, true},
    {"Data/Audio/Music/end.ogg", SoundClass::Music, 1.0, true},
    {"Data/Audio/Voice/BeTrouble.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/ComeWithMe.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/DeadAlive.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/DropIt.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/Thankyou.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/StoneHarbor.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/YourMove.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/RemainSilent.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/KestArgh.wav", SoundClass::Voice, 0.9, false},
    {"Data/Audio/Voice/prime.wav", SoundClass::Voice, 1.0, false},
    {"Data/Audio/Voice/KR20sec.wav", SoundClass::Warning, 1.0, false, 2.0},
    {"Data/Audio/Sfx/CompBeep.wav", SoundClass::Beep, 1.0, false},
    {"Data/Audio/Sfx/CompBeepLow.wav", SoundClass::Beep, 1.0, false},
    {"Data/Audio/Sfx/Go.wav", SoundClass::Beep, 1.0, false},
    {"Data/Audio/Sfx/Kestgun.wav", SoundClass::HeroGun, 0.6, false},
    {"Data/Audio/Sfx/Firemagnum.wav", SoundClass::HeroGun, 0.5, false},
    {"Data/Audio/Sfx/Fireberretta.wav", SoundClass::EnemyGun, 0.4, false},
    {"Data/Audio/Sfx/Fireuzi.wav", SoundClass::EnemyGun, 0.4, false},
    {"Data/Audio/Sfx/Fire770uzi.wav", SoundClass::EnemyGun, 0.4, false, 0.8},
    {"Data/Audio/Sfx/Firemissile.wav", SoundClass::EnemyGun, 0.4, false},
    {"Data/Audio/Sfx/Specialexplode.wav", SoundClass::Blast, 0.5, false, 1.0},
    {"Data/Audio/Sfx/Explosion.wav", SoundClass::Blast, 0.4, false},
    {"Data/Audio/Sfx/Smoke.wav", SoundClass::Blast, 0.7, false, 1.2},
    {"Data/Audio/Sfx/Ricochet.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Sfx/Ricochet2.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Sfx/Bloodhit.wav", SoundClass::Impact, 0.3, false},
    {"Data/Audio/Sfx/Bodyland.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Sfx/Breakmetal.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Sfx/Breakwood.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Sfx/Breakglass.wav", SoundClass::Impact, 1.0, false},
    {"Data/Audio/Voice/Enemyscream1.wav", SoundClass::Cry, 1.0, false},
    {"Data/Audio/Voice/Enemyscream2.wav", SoundClass::Cry, 1.0, false},
    {"Data/Audio/Voice/Enemyscream3.wav", SoundClass::Cry, 1.0, false},
    {"Data/Audio/Voice/Enemyscream4.wav", SoundClass::Cry, 1.0, false},
    {"Data/Audio/Voice/KRroar.wav", SoundClass::Roar, 1.0, false},
    {"Data/Audio/Sfx/Motorbike.wav", SoundClass::Machine, 1.0, false},
    {"Data/Audio/Sfx/Chainattack.wav", SoundClass::Machine, 0.8, false},
    {"Data/Audio/Sfx/Chainidle.wav", SoundClass::Machine, 0.8, false},
    {"Data/Audio/Sfx/KR770legs.wav", SoundClass::Machine, 0.5, false, 1.0},
    {"Data/Audio/Sfx/Liftstartend.wav", SoundClass::Machine, 1.0, false},
    {"Data/Audio/Sfx/Liftloop.wav", SoundClass::Machine, 1.0, true},
    {"Data/Audio/Sfx/Keststep.wav", SoundClass::Movement, 0.7, false},
    {"Data/Audio/Sfx/Kestmove.wav", SoundClass::Movement, 0.2, false},
    {"Data/Audio/Sfx/Gunarm.wav", SoundClass::Movement, 1.0, false},
    {"Data/Audio/Sfx/Gunstow.wav", SoundClass::Movement, 1.0, false},
    {"Data/Audio/Sfx/Walkerstepleft.wav", SoundClass::Movement, 0.3, false},
    {"Data/Audio/Sfx/Walkerstepright.wav", SoundClass::Movement, 0.3, false},
    {"Data/Audio/Sfx/Energypickup.wav", SoundClass::Pickup, 1.0, false},
    {"Data/Audio/Sfx/Weaponpickup.wav", SoundClass::Pickup, 1.0, false},
    {"Data/Audio/Sfx/PowerUp.wav", SoundClass::Pickup, 1.0, false},
    {"Data/Audio/Sfx/PowerDown.wav", SoundClass::Pickup, 1.0, false},
    {"Data/Audio/Sfx/Rainatmos.wav", SoundClass::Ambience, 0.6, true},
};
// The count is derived from the array itself, so adding or removing an entry keeps it right.
const int kSoundUseCount = static_cast<int>(sizeof(kSoundUses) / sizeof(kSoundUses[0]));

// Linear search with exact string comparison; the first match wins. The result points into the
// static table, or is nullptr when the path is not listed.
const SoundUse* FindSoundUse(const std::string& path) {
    for (const SoundUse& u : kSoundUses)
        if (path == u.path) return &u;
    return nullptr;
}

double HeardLoudness(const SoundUse& use, const std::vector<float>& samples, int channels) {
    return use.longSound ? LongLoudness(samples, channels, use.volume) : EventLoudness(samples, channels, use.volume);
}

std::vector<PartHeard> HearPart(const std::vector<float>& part, const std::vector<float>& rest) {
    // Both inputs hold interleaved stereo, so frames are half the shorter length; the extra frames
    // of the longer input are ignored.
    const size_t n = std::min(part.size(), rest.size()) / 2;
    // At 44100 Hz, gap is 6615 frames, shortest is 4410, window 17640, step 441 and warmUp 4410.
    const size_t gap = static_cast<size_t>(0.15 * kRate), shortest = static_cast<size_t>(0.1 * kRate);
    const size_t window = static_cast<size_t>(0.4 * kRate), step = static_cast<size_t>(0.01 * kRate);
    const size_t warmUp = static_cast<size_t>(0.1 * kRate);  // the filters settle before the span
    // Under -60 dBFS a part is not heard in any mix (and the rounding and the
    // output limiter leave no more than that of a silenced sound behind).
    const float floor = 0.001f;
    // A frame sounds when either side reaches the floor.
    auto sounds = [&](size_t i) { return std::fabs(part[2 * i]) >= floor || std::fabs(part[2 * i + 1]) >= floor; };
    // The power on the two speakers, weighted, of frames from..to of a
    // recording, summed from `from`: sums[k] holds frames from..from+k-1.
    auto powerSums = [&](const std::vector<float>& mix, size_t from, size_t to) {
        // Filtering starts up to warmUp frames early, so the filters have settled by `from`; a
        // part near the start of the recording gets less warm-up. The early frames are filtered
        // but never summed.
        const size_t start = from > warmUp ? from - warmUp : 0;
        std::vector<double> sums(to - from + 1, 0.0);
        // Fresh filters for each side on every call, so the part and the rest are filtered
        // identically over the same span.
        Biquad shelf[2] = {Shelf(), Shelf()}, cut[2] = {LowCut(), LowCut()};
        for (size_t i = start; i < to; ++i) {
            double p = 0.0;
            for (int side = 0; side < 2; ++side) {
                const double y = cut[side].Run(shelf[side].Run(mix[2 * i + side]));
                // Both sides count in full here, unlike WeightedPower's 0.5 share per stereo
                // channel.
                p += y * y;
            }
            if (i >= from) sums[i - from + 1] = sums[i - from] + p;
        }
        return sums;
    };
    std::vector<PartHeard> heard;
    // i advances through silence one frame at a time until the part sounds.
    for (size_t i = 0; i < n;) {
        if (!sounds(i)) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        // Scans forward until gap consecutive quiet frames are seen; end stays one past the last
        // sounding frame. Example: sounding frames 0–999, quiet 1000–1999 and sounding again from
        // 2000 form one stretch, because the 1000-frame lull is shorter than 6615.
        for (size_t k = i + 1, quiet = 0; k < n && quiet < gap; ++k) {
            quiet = sounds(k) ? 0 : quiet + 1;
            if (quiet == 0) end = k + 1;
        }
        // Stretches under 4410 frames are dropped, but i still jumps past them below.
        if (end - i >= shortest) {
            const std::vector<double> p = powerSums(part, i, end), r = powerSums(rest, i, end);
            // A stretch shorter than the window is measured over its own length, with no silence
            // padding, unlike EventLoudness.
            const size_t length = end - i, span = std::min(window, length);
            size_t best = 0;
            // Only step-aligned starts are tried. The strict comparison keeps the earliest loudest
            // window, and the rest of the mix is read over that same window so the two compare
            // like for like.
            for (size_t at = 0; at + span <= length; at += step)
                if (p[at + span] - p[at] > p[best + span] - p[best]) best = at;
            PartHeard h;
            h.first = i;
            h.frames = length;
            // Volume 1, because the recordings already include the game's play volumes.
            h.part = ToDb((p[best + span] - p[best]) / static_cast<double>(span), 1.0);
            h.rest = ToDb((r[best + span] - r[best]) / static_cast<double>(span), 1.0);
            heard.push_back(h);
        }
        // Resumes after the stretch; the quiet frames that follow are skipped by the test at the
        // top of the loop.
        i = end;
    }
    return heard;
}

}  // namespace dg
