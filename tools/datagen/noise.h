// Smooth value noise for skies and haze: wraps every `period` pixels in x,
// so a layer drawn side by side runs on without a seam.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace dg {

struct WrapNoise {
    std::vector<double> grid;
    int gw, gh, cell;
    WrapNoise(Rng& r, int period, int height, int cellSize) : gw(period / cellSize), gh(height / cellSize + 2), cell(cellSize) {
        grid.resize(static_cast<size_t>(gw) * gh);
        for (auto& v : grid) v = r.Uniform();
    }
    double At(double x, double y) const {
        double fx = x / cell, fy = y / cell;
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        double tx = fx - x0, ty = fy - y0;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto g = [&](int i, int j) {
            i = ((i % gw) + gw) % gw;
            j = std::clamp(j, 0, gh - 1);
            return grid[static_cast<size_t>(j) * gw + i];
        };
        double a = g(x0, y0) + (g(x0 + 1, y0) - g(x0, y0)) * tx;
        double b = g(x0, y0 + 1) + (g(x0 + 1, y0 + 1) - g(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }
};

// Octaves of noise 640 pixels around, one per cell size; Fractal sums them, 0..1.
inline std::vector<WrapNoise> Octaves(Rng& r, int height, std::initializer_list<int> cells) {
    std::vector<WrapNoise> n;
    for (int c : cells) n.emplace_back(r, 640, height, c);
    return n;
}

inline double Fractal(const std::vector<WrapNoise>& n, double x, double y) {
    double v = 0, amp = 0.5, total = 0;
    for (const auto& o : n) {
        v += o.At(x, y) * amp;
        total += amp;
        amp *= 0.5;
    }
    return v / total;
}

// 0 up to `a`, 1 from `b` on, a smooth S between.
inline double SmoothStep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace dg
