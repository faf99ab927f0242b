/*
 * Sets up Biquad filter coefficients and applies whole-wave edits: mixing, edge fades, gain
 * evening, saturation, linear resampling and loop crossfades. Evened and Overdrive both scale by
 * the wave's peak first, so their results do not depend on the input's level.
 */
#include "synth.h"

#include <algorithm>

namespace dg {

// Divides every coefficient by a0, so Run can apply the difference equation with an implied a0 of
// 1.
static void Norm(Biquad& f, double b0, double b1, double b2, double a0, double a1, double a2) {
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}

void Biquad::LowPass(double freq, double q) {
    // Keeps freq between 10 Hz and 19845 Hz, so w stays below pi and the cosine terms stay well
    // defined.
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTau * freq / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    Norm(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al);
}
void Biquad::HighPass(double freq, double q) {
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTau * freq / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    Norm(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al);
}
void Biquad::BandPass(double freq, double q) {
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTau * freq / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    Norm(*this, al, 0, -al, 1 + al, -2 * c, 1 - al);
}

void Biquad::AllPass(double freq, double q) {
    freq = std::clamp(freq, 10.0, kRate * 0.45);
    double w = kTau * freq / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
    Norm(*this, 1 - al, -2 * c, 1 + al, 1 + al, -2 * c, 1 - al);
}

void MixInto(Wave& dst, const Wave& src, int at, double gain) {
    if (at < 0) at = 0;
    // A negative offset is treated as 0, and dst is grown with zeros to fit: dst 100, src 50, at
    // 80 resizes dst to 130.
    if (dst.size() < src.size() + at) dst.resize(src.size() + at, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void FadeEdges(Wave& w, double inMs, double outMs) {
    int in = std::min<int>(Samples(inMs / 1000.0), static_cast<int>(w.size()));
    int out = std::min<int>(Samples(outMs / 1000.0), static_cast<int>(w.size()));
    // Both ramps are capped at the wave's length; the fade-out multiplies the very last sample by
    // 0.
    for (int i = 0; i < in; ++i) w[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / out;
}

namespace {
double PeakOf(const Wave& w) {
    // The 1e-9 floor keeps callers from dividing by zero on a silent or empty wave.
    double peak = 1e-9;
    for (float v : w) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return peak;
}
}  // namespace

Wave Evened(const Wave& w, double maxDb) {
    // One-pole coefficients with time constants of 3 ms for rising and 60 ms for falling levels.
    const double attack = 1.0 - std::exp(-1.0 / (0.003 * kRate)), release = 1.0 - std::exp(-1.0 / (0.06 * kRate));
    const double most = std::pow(10.0, maxDb / 20.0), peak = PeakOf(w);
    Wave out(w.size());
    double env = 0.0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double x = w[i] / peak, a = std::fabs(x);
        env += (a > env ? attack : release) * (a - env);
        // Gain aims the envelope at 0.5 but is capped: with maxDb 12, most is about 3.98, so
        // envelopes under about 0.126 get only that cap.
        out[i] = static_cast<float>(x * std::min(most, 0.5 / std::max(env, 1e-9)));
    }
    return out;
}

void Overdrive(Wave& w, double drive) {
    const double peak = PeakOf(w);
    // Dividing by SoftClip(drive) maps the peak sample to exactly ±1.
    for (float& v : w) v = static_cast<float>(SoftClip(drive * v / peak) / SoftClip(drive));
}

Wave Resample(const Wave& w, double factor) {
    Wave out(static_cast<size_t>(w.size() * factor));
    for (size_t i = 0; i < out.size(); ++i) {
        // Output sample i reads input position i/factor, so with factor 2, out[3] blends w[1] and
        // w[2] halfway; positions past the end read as 0.
        double p = i / factor;
        size_t k = static_cast<size_t>(p);
        double f = p - k;
        float a = k < w.size() ? w[k] : 0.0f, b = k + 1 < w.size() ? w[k + 1] : 0.0f;
        out[i] = static_cast<float>(a + (b - a) * f);
    }
    return out;
}

void MakeLoop(Wave& w, int overlap) {
    int n = static_cast<int>(w.size()) - overlap;
    for (int i = 0; i < overlap; ++i) {
        double t = static_cast<double>(i) / overlap;
        // Quarter-wave sine and cosine gains keep the crossfade's power constant, since sin² +
        // cos² = 1.
        double fadeIn = std::sin(t * kTau / 4), fadeOut = std::cos(t * kTau / 4);
        w[i] = static_cast<float>(w[i] * fadeIn + w[n + i] * fadeOut);
    }
    w.resize(n);
}

}  // namespace dg
