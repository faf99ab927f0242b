// The far layers: three skies and four skylines, 640 px wide and seamless
// left to right. Black is see-through (the night behind).
#include <algorithm>
#include <functional>

#include "generators.h"
#include "noise.h"

namespace dg {
namespace {

// `dimTop`: rows at the top that stay dim (a band that some section shows
// right under the heads-up display).
void Clouds(Sheet& s, Rng& r, double cover, double yFade, Rgb lit, Rgb dark, int dimTop = 0) {
    auto n = Octaves(r, 240, {160, 80, 40, 20, 10});
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x) {
            double v = Fractal(n, x, y * 1.8);
            double fade = std::clamp(1.0 - y / yFade, 0.0, 1.0);
            if (y < dimTop) {
                const double t = static_cast<double>(y) / dimTop;
                fade *= 0.45 + 0.55 * t * t * (3 - 2 * t);
            }
            double d = (v - (1 - cover)) / cover;
            if (d > 0 && fade > 0.05) {
                double k = std::min(1.0, d * 2.5) * fade;
                // Lit from below: the lower part of each cloud is warmer.
                double under = std::clamp(Fractal(n, x, y * 1.8 + 6) - v + 0.5, 0.0, 1.0);
                Rgb c = Mix(dark, lit, under * 0.8);
                c = Scale(c, 0.25 + 0.75 * k);
                if (c.r + c.g + c.b > 6) s.Set(x, y, c);
            }
        }
}

// The highest band: the junkyard sections show its top rows at the top of the screen.
void Sky(Sheet& s, Rng& r) { Clouds(s, r, 0.55, 150, Hex(0xC07858), Hex(0x40305A), kDisplayRows + 8); }
void Skyhigh2(Sheet& s, Rng& r) { Clouds(s, r, 0.4, 240, Hex(0x6A5A7A), Hex(0x262236)); }

// A run of building silhouettes with lit windows, wrapping at 640.
void Skyline(Sheet& s, Rng& r, int minTop, int maxTop, int minW, int maxW, Rgb wall, double lit) {
    int x = 0;
    while (x < 640) {
        int w = r.Int(minW, maxW), top = r.Int(minTop, maxTop);
        if (x + w > 640) w = 640 - x;
        Rgb c = Scale(wall, r.Range(0.8, 1.2));
        for (int i = 0; i < w; ++i)
            for (int y = top; y < 240; ++y) s.Set(x + i, y, c);
        // Antenna now and then.
        if (r.Chance(0.3) && w > 10) {
            int ax = x + w / 2;
            for (int y = top - r.Int(8, 20); y < top; ++y) s.Set(ax, y, Scale(c, 0.9));
            s.Set(ax, top - 21, Hex(0xFF3020));
        }
        for (int wy = top + 4; wy < 236; wy += 5)
            for (int wx = x + 2; wx < x + w - 2; wx += 4)
                if (r.Chance(lit)) {
                    Rgb win = r.Chance(0.7) ? Hex(0xE8C070) : Hex(0xA0C0E0);
                    s.Set(wx, wy, Scale(win, r.Range(0.5, 1.0)));
                    s.Set(wx + 1, wy, Scale(win, r.Range(0.4, 0.9)));
                }
        x += w;
    }
}

void City(Sheet& s, Rng& r) {
    Skyline(s, r, 40, 110, 14, 40, Hex(0x14141E), 0.0);
    Skyline(s, r, 90, 170, 18, 46, Hex(0x1E1C28), 0.25);
}

// The high night sky with the corporation's plant on a dawn horizon. Some
// sections show it as their farthest band, behind the others; the end scene
// shows it twice inside its letterbox (screen rows 120..359): a far copy at
// y 72 and over it a near copy at y 156. Every pixel is opaque (black is the
// mask, so the night is a shade above it), so the near copy hides the far one
// from screen row 156 down: of the far copy only rows 48..83 show, at the top
// of the letterbox, and the near copy shows those rows again 84 rows lower.
// So those rows hold only night and stars, of the shade row 0 has where the
// copies meet; the high cloud lies above them, and the glow, the far skyline,
// the hall and the chimney with its plume below them, each shown by the near
// copy alone. No star shines through the plume.
constexpr int kHorizonTop = 84;

void Skyhigh(Sheet& s, Rng& r) {
    const int chimneyX = 241, chimneyTop = 118;
    // The plume leaves the chimney, rises and trails off to the left on the
    // wind, billowing, widening and thinning; it fades out before the
    // horizon's top row. Its density at a pixel, and how far below its
    // middle the pixel lies (in spreads).
    auto billow = Octaves(r, 240, {40, 20, 10, 5});
    auto plume = [&](int x, int y, double& below) {
        const double u = (chimneyX - x + 640) % 640;  // distance downwind
        if (y < kHorizonTop || u > 300 || (u < 6 && y >= chimneyTop)) return 0.0;
        const double centre = chimneyTop - 1 - 13 * (1 - std::exp(-u / 30)) + u * 0.015;
        below = (y - centre) / (2.5 + u * 0.042);
        double density = std::exp(-below * below) * (1 - SmoothStep(90, 300, u));
        density *= 0.35 + 1.3 * SmoothStep(0.3, 0.7, Fractal(billow, x + u * 0.4, y * 1.3));
        return std::min(0.9, density * SmoothStep(kHorizonTop, kHorizonTop + 10, y));
    };
    // Night, then the glow of the dawn with a little haze in it, and stars
    // that thin out into the glow.
    const Rgb night = Hex(0x010102);
    auto haze = Octaves(r, 240, {80, 40, 20});
    for (int y = 0; y < 240; ++y) {
        const double dusk = SmoothStep(kHorizonTop, 175, y), dawn = SmoothStep(125, 236, y);
        const Rgb row = Mix(Mix(night, Hex(0x1C1830), dusk), Hex(0x583A42), dawn);
        for (int x = 0; x < 640; ++x) {
            const double n = Fractal(haze, x, y * 2.0) - 0.5;
            s.Set(x, y, Scale(row, 1.0 + 0.35 * n * SmoothStep(kHorizonTop, 150, y)));
        }
        const double stars = 0.0024 * (1.0 - dusk) * (1.0 - dusk);
        double below = 0;
        for (int x = 0; x < 640; ++x)
            if (r.Chance(stars) && plume(x, y, below) == 0 && plume((x + 1) % 640, y, below) == 0) {
                const double k = r.Range(0.3, 0.85) * (1.0 - dusk);
                s.Set(x, y, Mix(s.Get(x, y), Hex(0xD8DCF0), k));
                if (r.Chance(0.15)) s.Set((x + 1) % 640, y, Mix(s.Get((x + 1) % 640, y), Hex(0xD8DCF0), k * 0.5));
            }
    }
    // A bank of high cloud catching the first light, over the stars; clear
    // of row 0 and of rows 48 on.
    auto cloud = Octaves(r, 240, {80, 40, 20});
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 640; ++x) {
            const double dx = std::min(std::abs(x - 330), 640 - std::abs(x - 330));
            const double bank = SmoothStep(0, 14, y) * (1 - SmoothStep(36, 47, y)) * (1 - SmoothStep(110, 250, dx));
            const double v = Fractal(cloud, x, y * 2.2);
            const Rgb c = Mix(Hex(0x242234), Hex(0x6A5864), SmoothStep(0.3, 0.8, v) * (0.4 + 0.6 * y / 47.0));
            s.Set(x, y, Mix(s.Get(x, y), c, 0.9 * bank * (0.5 + 0.5 * SmoothStep(0.2, 0.6, v))));
        }
    // The far skyline, low in the glow, a window lit here and there; its
    // last block runs on into its first across the picture's edge.
    int firstTop = 0;
    Rgb firstWall;
    for (int x = 0; x < 640;) {
        const int w = std::min(r.Int(14, 40), 640 - x);
        int t = r.Int(150, 186);
        Rgb c = Scale(Hex(0x1E1A2A), r.Range(0.9, 1.1));
        if (x == 0) firstTop = t, firstWall = c;
        if (x + w == 640) t = firstTop, c = firstWall;
        for (int i = x; i < x + w; ++i)
            for (int y = t; y < 240; ++y) s.Set(i, y, c);
        for (int wy = t + 4; wy < 238; wy += 5)
            for (int wx = x + 2; wx < x + w - 2; wx += 4)
                if (r.Chance(0.05)) s.Set(wx, wy, Scale(Hex(0xC89858), r.Range(0.35, 0.6)));
        x += w;
    }
    // The hall: a long flat roof with a parapet, its windows in strips.
    const Rgb wall = Hex(0x120F1A);
    for (int x = 420; x < 548; ++x)
        for (int y = x < 424 || x >= 544 ? 112 : 114; y < 240; ++y) s.Set(x, y, wall);
    for (int wy = 124; wy < 236; wy += 9)
        for (int wx = 426; wx < 542; wx += 3)
            if (r.Chance(0.3)) s.Set(wx, wy, Scale(Hex(0xD0A060), r.Range(0.3, 0.55)));
    // The chimney, a little wider at the foot, a red lamp on its rim.
    for (int y = chimneyTop; y < 240; ++y) {
        const int half = 4 + (y - chimneyTop) / 40;
        for (int x = chimneyX - half; x <= chimneyX + half; ++x) s.Set(x, y, y < chimneyTop + 3 ? Hex(0x2A2230) : wall);
    }
    s.Set(chimneyX, chimneyTop - 1, Hex(0xE03020));
    for (int y = kHorizonTop; y < 160; ++y)
        for (int x = 0; x < 640; ++x) {
            double below = 0;
            const double density = plume(x, y, below);
            if (density <= 0) continue;
            const Rgb smoke = Mix(Hex(0x3E3846), Hex(0x806A6C), std::clamp(0.45 + below * 0.35, 0.0, 1.0));
            s.Set(x, y, Mix(s.Get(x, y), smoke, density));
        }
}

void Citysmall(Sheet& s, Rng& r) {
    // The city seen from high above: rows of lit blocks to the horizon near the top.
    for (int y = 16; y < 240; ++y)
        for (int x = 0; x < 640; ++x) s.Set(x, y, Mix(Hex(0x181C28), Hex(0x0E1018), (y - 16) / 224.0));
    for (int k = 0; k < 2600; ++k) {
        int y = 16 + static_cast<int>(224 * std::pow(r.Uniform(), 0.8));
        int x = r.Int(0, 639), w = 1 + (y - 16) / 40, h = 1 + (y - 16) / 60;
        Rgb c = r.Chance(0.7) ? Hex(0xE8B060) : Hex(0x90B8E8);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) s.Set((x + i) % 640, y + j, Scale(c, r.Range(0.4, 1.0)));
    }
}

void Treesback(Sheet& s, Rng& r) {
    // Ground band, a church silhouette and bare trees.
    for (int y = 150; y < 240; ++y)
        for (int x = 0; x < 640; ++x) s.Set(x, y, Hex(0x10140E));
    Layer L(640, 240);
    L.Poly({300, 150, 300, 90, 320, 70, 340, 90, 340, 150});
    L.Fill(Hex(0x141418));
    L.Poly({314, 72, 320, 40, 326, 72});
    L.Fill(Hex(0x141418));
    L.Rect(318.5, 28, 3, 14);
    L.Fill(Hex(0x141418));
    L.Rect(313, 34, 14, 3);
    L.Fill(Hex(0x141418));
    L.Rect(316, 110, 8, 10);
    L.Fill(Hex(0x806030));
    std::function<void(double, double, double, double, int)> branch = [&](double x, double y, double a, double len, int depth) {
        double x1 = x + std::sin(a) * len, y1 = y - std::cos(a) * len;
        for (int rep = -1; rep <= 1; ++rep) L.Line(x + rep * 640, y, x1 + rep * 640, y1, Hex(0x181A16), depth * 0.9 + 0.6);
        if (depth <= 0) return;
        branch(x1, y1, a - r.Range(0.2, 0.6), len * 0.72, depth - 1);
        branch(x1, y1, a + r.Range(0.2, 0.6), len * 0.72, depth - 1);
    };
    for (int k = 0; k < 16; ++k) {
        double x = k * 40 + r.Range(0, 30);
        if (std::fabs(x - 320) < 40) continue;
        branch(x, 152, r.Range(-0.1, 0.1), r.Range(22, 36), 5);
    }
    L.StampHard(s, 0, 0);
}

void Cityjunk(Sheet& s, Rng& r) {
    Skyline(s, r, 120, 180, 20, 60, Hex(0x18161A), 0.08);
    Layer L(640, 240);
    const Rgb c = Hex(0x201C1E);
    for (int k = 0; k < 5; ++k) {  // chimneys
        double x = 30 + k * 120 + r.Range(0, 40);
        L.Rect(x, 50 + r.Range(0, 40), 10, 200);
        L.Fill(c);
        L.Ellipse(x + 5, 58, 3, 2);
        L.Fill(Hex(0xFF5020));
    }
    // A crane.
    L.Rect(470, 60, 6, 180);
    L.Fill(c);
    L.Line(440, 64, 600, 64, c, 4);
    L.Line(600, 64, 600, 110, c, 1.2);
    // Junk heaps.
    for (int k = 0; k < 12; ++k) {
        double x = k * 55 + r.Range(0, 20), top = 176 + r.Range(0, 20);
        for (int rep = -1; rep <= 1; ++rep) {
            L.Poly({x - 40 + rep * 640, 240, x + rep * 640, top, x + 40 + rep * 640, 240});
            L.Fill(Hex(0x1A1614));
        }
    }
    L.StampHard(s, 0, 0);
    for (int k = 0; k < 60; ++k) s.Set(r.Int(0, 639), r.Int(120, 239), Hex(0xE0A050));
}

}  // namespace

void AddLayerImages(Generators& g) {
    auto& m = g.images;
    m["Data/Graphics/Levels/Street/Sky.png"] = Sky;
    m["Data/Graphics/Levels/Vxc/Skyhigh2.png"] = Skyhigh2;
    m["Data/Graphics/Levels/Vxc/Skyhigh.png"] = Skyhigh;
    m["Data/Graphics/Levels/Street/City.png"] = City;
    m["Data/Graphics/Levels/Graveyard/Treesback.png"] = Treesback;
    m["Data/Graphics/Levels/Vxc/Citysmall.png"] = Citysmall;
    m["Data/Graphics/Levels/Junkyard/Cityjunk.png"] = Cityjunk;
}

}  // namespace dg
