// What lies under the heads-up display. The display is added onto the frame
// (light blend), so whatever the pictures put into the top rows of the
// screen shows through its figures: every picture a section can place there
// (its strip, the sky and city layers, the foreground pieces and the window
// panes along the upper floors) must stay dark in those rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data_access.h"

using namespace datatest;

namespace {

// Screen rows 0..41: clock, energy, lives, ammunition, weapon icon, boss bars.
constexpr int kBand = 42;

// A picture and the screen y its row 0 is drawn at (before the shake); a
// picture fixed at screen x `x` (not -1) counts only in the columns under
// the display's figures.
struct Placed {
    const char* path;
    int y;
    int x = -1;
};

// Screen columns of the display: energy, lives and the slow-motion gauge;
// the clock and the boss bars; the special, weapon and ammunition.
bool UnderFigures(int x) { return (x >= 15 && x < 170) || (x >= 280 && x < 360) || x >= 555; }

struct Section {
    int stage;
    const char* strip;
    int skyY;        // band 1 (Skyhigh); band 2 lies 90 px higher, band 3 180
    const char* band3;
    const char* city;
    int cityY;
    std::vector<Placed> front;  // foreground pieces reaching the top rows
    bool windowPanes;           // glass props on the upper floors (y -86..-60)
};

const char* const kSky = "Data/Graphics/Levels/Street/Sky.png";
const char* const kSkyhigh = "Data/Graphics/Levels/Vxc/Skyhigh.png";
const char* const kSkyhigh2 = "Data/Graphics/Levels/Vxc/Skyhigh2.png";
const char* const kCity = "Data/Graphics/Levels/Street/City.png";
const char* const kTrees = "Data/Graphics/Levels/Graveyard/Treesback.png";
const char* const kCitysmall = "Data/Graphics/Levels/Vxc/Citysmall.png";
const char* const kCityjunk = "Data/Graphics/Levels/Junkyard/Cityjunk.png";
const char* const kRoofpipes = "Data/Graphics/Levels/Factory/Roofpipes.png";

const std::vector<Section>& Sections() {
    static const std::vector<Section> s = {
        {1, "Data/Graphics/Levels/Street/GasStation.png", 36, kSky, kCity, 100, {}, true},
        {2, "Data/Graphics/Levels/Street/Warehouse.png", 33, kSky, kCity, 97, {}, true},
        {3, "Data/Graphics/Levels/Street/Alley.png", 9, kSky, kCity, 96, {}, false},
        {4, "Data/Graphics/Levels/Factory/Factory.png", -20, kSky, kCityjunk, 63, {{kRoofpipes, -14}}, false},
        {5, "Data/Graphics/Levels/Graveyard/Graveyard.png", 91, kSky, kTrees, 181, {}, false},
        {6, "Data/Graphics/Levels/Steelmill/Steelmill.png", 52, kSky, kCityjunk, 122,
         {{"Data/Graphics/Levels/Steelmill/Roofhook.png", 0}, {"Data/Graphics/Levels/Steelmill/Frontgirder.png", 0}},
         true},
        {7, "Data/Graphics/Levels/Vxc/Entrance.png", 106, kSky, kCity, 156,
         {{"Data/Graphics/Levels/Vxc/Pillar.png", 0}, {"Data/Graphics/Levels/Vxc/Pillarglass.png", 0}}, false},
        // The lift: the shaft scrolls through every row, and so does the girder.
        {8, "Data/Graphics/Levels/Vxc/Elevator.png", 147, kSkyhigh, kCitysmall, -136,
         {{"Data/Graphics/Levels/Vxc/Liftscroll.png", 0, 105}, {"Data/Graphics/Levels/Factory/Girderlift.png", 0, 0}},
         false},
        {9, "Data/Graphics/Levels/Vxc/Boardroom.png", 41, kSkyhigh, kCitysmall, 155,
         {{"Data/Graphics/Levels/Vxc/Boardpillar.png", 0}}, false},
        {10, "Data/Graphics/Levels/Junkyard/Junkyard.png", 184, kSky, kCityjunk, 134, {}, false},
        {11, "Data/Graphics/Levels/Junkyard/Junkend.png", 184, kSky, kCityjunk, 134, {}, false},
        {16, "Data/Graphics/Levels/Factory/Storage.png", -12, kSkyhigh, kCityjunk, -295, {{kRoofpipes, -14}}, false},
        {21, "Data/Graphics/Levels/Street/AlleyBoard.png", 9, kSky, kCity, 96, {}, false},
    };
    return s;
}

double Luma(const uint8_t* p) { return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]; }

// The luma of rows r0..r1-1 of the given cells, set side by side (a strip's
// cells are the columns of one picture); see-through pixels count as 0, as
// what shows through them is measured as a picture of its own.
struct Patch {
    int w = 0, h = 0;
    std::vector<double> luma;
    std::vector<double> opaque;  // the luma of the opaque pixels alone
};

Patch Band(const media::Image* img, const std::vector<int>& cells, int r0, int r1, int screenX) {
    Patch p;
    r0 = std::max(0, r0);
    r1 = std::min(img->frameHeight, r1);
    p.w = img->frameWidth * static_cast<int>(cells.size());
    p.h = std::max(0, r1 - r0);
    p.luma.assign(static_cast<size_t>(p.w) * p.h, 0.0);
    for (size_t k = 0; k < cells.size(); ++k)
        for (int r = r0; r < r1; ++r)
            for (int x = 0; x < img->frameWidth; ++x) {
                const size_t i = static_cast<size_t>(r) * img->frameWidth + x;
                if (!img->FrameMask(cells[k])[i] || (screenX >= 0 && !UnderFigures(screenX + x))) continue;
                const double l = Luma(img->FrameRgba(cells[k]) + 4 * i);
                p.luma[static_cast<size_t>(r - r0) * p.w + k * img->frameWidth + x] = l;
                p.opaque.push_back(l);
            }
    return p;
}

// Worst place for a figure: the highest mean luma of any `width`-column
// window across the patch.
double WorstWindow(const Patch& p, int width) {
    if (p.h == 0 || p.w < width) return 0;
    std::vector<double> col(p.w, 0.0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) col[x] += p.luma[static_cast<size_t>(y) * p.w + x];
    double run = 0;
    for (int x = 0; x < width; ++x) run += col[x];
    double worst = run;
    for (int x = width; x < p.w; ++x) {
        run += col[x] - col[x - width];
        worst = std::max(worst, run);
    }
    return worst / (width * p.h);
}

// Whether any pixel in the first `rows` rows of the picture is see-through.
bool TopRowsOpen(const media::Image* img, int rows) {
    for (int c = 0; c < img->frameCount; ++c)
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < img->frameWidth; ++x)
                if (!On(img, c, x, y)) return true;
    return false;
}

}  // namespace

// Per section, over every picture it can place in the band: the worst
// 28-column window's mean luma (the clock's two digits are 26 wide) and the
// 99th percentile of the opaque pixels' luma, both 0..255. Before the top
// rows were kept dark these reached 183 and 217.
TEST(UnderTheHud, EverySectionKeepsTheTopRowsDark) {
    for (const Section& s : Sections()) {
        double window = 0;
        std::string worst;
        std::vector<double> lumas;
        // `everyRow`: a picture that moves up and down through the screen.
        auto add = [&](const char* path, int y, bool everyRow = false, std::vector<int> cells = {}, int screenX = -1) {
            const media::Image* img = LoadPicture(path);
            ASSERT_NE(img, nullptr) << path;
            if (cells.empty())
                for (int c = 0; c < img->frameCount; ++c) cells.push_back(c);
            const Patch p = everyRow ? Band(img, cells, 0, img->frameHeight, screenX)
                                     : Band(img, cells, -y, kBand - y, screenX);
            lumas.insert(lumas.end(), p.opaque.begin(), p.opaque.end());
            const double w = WorstWindow(p, 28);
            if (w > window) window = w, worst = path;
        };
        add(s.strip, 0);
        // The layers behind count where the strip leaves the top rows open
        // (on the lift the shaft picture closes the opening).
        if (TopRowsOpen(LoadPicture(s.strip), kBand) && s.stage != 8) {
            add(kSkyhigh, s.skyY);
            add(kSkyhigh2, s.skyY - 90);
            add(s.band3, s.skyY - 180);
            add(s.city, s.cityY);
        }
        for (const Placed& p : s.front) add(p.path, p.y, s.stage == 8, {}, p.x);
        // The panes hang at y -86 to -60, drawn 74 lower: rows 0..53 of the two window cells.
        if (s.windowPanes) add("Data/Graphics/System/Destructables.png", -12, false, {0, 1});
        ASSERT_FALSE(lumas.empty());
        std::sort(lumas.begin(), lumas.end());
        const double p99 = lumas[static_cast<size_t>(0.99 * (lumas.size() - 1))];
        std::printf("section %2d under the display: worst window %.1f (%s), p99 %.1f\n", s.stage, window,
                    worst.c_str(), p99);
        EXPECT_LE(window, 65.0) << "section " << s.stage << ": " << worst;
        EXPECT_LE(p99, 105.0) << "section " << s.stage;
    }
}

// Added onto the frame, a dark pixel of a glyph adds nothing: the digits
// (plain and warning), the "%" sign and the letters of "TIME" are bright in
// every row.
TEST(UnderTheHud, TheDisplaysGlyphsAreBrightInEveryRow) {
    auto dimmest = [](const media::Image* img, int cell) {
        double least = 255;
        for (size_t i = 0; i < img->FramePixels(); ++i)
            if (img->FrameMask(cell)[i]) least = std::min(least, Luma(img->FrameRgba(cell) + 4 * i));
        return least;
    };
    const media::Image* digits = LoadPicture("Data/Graphics/System/Scorefontsilver.png");
    ASSERT_NE(digits, nullptr);
    for (int c = 0; c < 10; ++c) EXPECT_GE(dimmest(digits, c), 170.0) << "digit " << c;
    for (int c = 10; c < 20; ++c) EXPECT_GE(dimmest(digits, c), 120.0) << "warning digit " << c - 10;
    const media::Image* font = LoadPicture("Data/Graphics/System/silverfont.png");
    ASSERT_NE(font, nullptr);
    for (int c : {19, 8, 12, 4, 42}) EXPECT_GE(dimmest(font, c), 170.0) << "glyph " << c;  // T, I, M, E, %
}

// A clear row between a figure of the display and what is drawn below it:
// "TIME" (y 8) over the clock's digits (y 16), the energy figure (y 5) over
// the life icons (y 18), and a line of text over the next line or figure.
TEST(UnderTheHud, TheDisplaysFiguresKeepAClearRowBelowThem) {
    // The first and last inked rows of any of the given cells.
    auto rows = [](const media::Image* img, std::initializer_list<int> cells) {
        int first = img->frameHeight, last = -1;
        for (int c : cells)
            for (int y = 0; y < img->frameHeight; ++y)
                if (AnyOn(img, c, 0, y, img->frameWidth - 1, y)) first = std::min(first, y), last = std::max(last, y);
        return std::pair<int, int>(first, last);
    };
    const media::Image* font = LoadPicture("Data/Graphics/System/silverfont.png");
    const media::Image* digits = LoadPicture("Data/Graphics/System/Scorefontsilver.png");
    const media::Image* helmet = LoadPicture("Data/Graphics/Kestrion/Lifesanim.png");
    const media::Image* face = LoadPicture("Data/Graphics/System/Lifesanimface.png");
    ASSERT_TRUE(font && digits && helmet && face);
    std::initializer_list<int> allDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    // The "%" (cell 42) is drawn only beside the energy figure and reaches
    // down to its cell's last row; it is measured with that figure below.
    int fontLast = -1;
    for (int c = 0; c < 44; ++c)
        if (c != 42) fontLast = std::max(fontLast, rows(font, {c}).second);
    EXPECT_LE(fontLast, 9) << "the font's last row stays clear";
    EXPECT_LT(8 + rows(font, {19, 8, 12, 4}).second + 1, 16 + rows(digits, allDigits).first) << "TIME over the clock";
    const int energyLast = std::max(5 + rows(digits, allDigits).second, 5 + rows(font, {42}).second);
    EXPECT_LT(energyLast + 1, 18 + rows(helmet, {0, 1, 2, 3, 4, 5, 6, 7}).first) << "energy over the helmet icons";
    EXPECT_LT(energyLast + 1, 18 + rows(face, {0, 1, 2, 3, 4, 5, 6, 7}).first) << "energy over the face icons";
}

// What lies under the stage caption on each section's first screen (camera
// and every layer at x 0). The caption is added onto the frame like the
// display, centred at rows 205 and 220: the pictures behind its letters must
// be dark, so that the letters stand out, and calm, so that no stripe or
// edge runs through them.
namespace {

// The caption's lines by section (none for the sections that show none).
std::vector<std::string> CaptionLines(int stage) {
    switch (stage) {
        case 6: return {"STAGE 1", "STEELMILL"};
        case 4: return {"STAGE 2", "FACTORY"};
        case 1: return {"STAGE 3", "GAS STATION ST."};
        case 5: return {"STAGE 4", "GRAVEYARD"};
        case 7: return {"STAGE 5", "VXC"};
        case 2: return {"STAGE 6", "WAREHOUSE ST."};
        case 10: return {"STAGE 7", "JUNKYARD"};
        case 11: return {"FINAL STAGE"};
        default: return {};
    }
}

// Rows 203..232: both lines (ten rows each, from 205 and 220) with a margin.
constexpr int kCapTop = 203, kCapRows = 30;

struct Backdrop {
    int left, cols;
    std::vector<double> luma;
    Backdrop(int l, int c) : left(l), cols(c), luma(static_cast<size_t>(kCapRows) * c, 0.0) {}

    // Draws a picture's cell with its top-left corner at screen (x, y),
    // mixed in at `alpha` (the alpha blend; 1 is the mask blend).
    void Draw(const char* path, int x, int y, double alpha = 1.0, int cell = 0) {
        const media::Image* img = LoadPicture(path);
        ASSERT_NE(img, nullptr) << path;
        for (int r = 0; r < kCapRows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int px = left + c - x, py = kCapTop + r - y;
                if (!On(img, cell, px, py)) continue;
                double& l = luma[static_cast<size_t>(r) * cols + c];
                const size_t i = static_cast<size_t>(py) * img->frameWidth + px;
                l = (1 - alpha) * l + alpha * Luma(img->FrameRgba(cell) + 4 * i);
            }
    }
    void DrawAcross(const char* path, int y) {
        for (int x : {0, 640, -640}) Draw(path, x, y);
    }
};

}  // namespace

// Per titled section: the band's mean luma, its 95th percentile, and how busy
// it is (the mean luma step between neighbouring pixels, across and down),
// under the caption's longest line and 4 columns either side. Before the
// caption's backdrops were designed the glass of section 7 had a mean of 86,
// the hazard stripes of section 4 a 95th percentile of 157, and the stripes
// and furnace of section 6 and the wire and tyres of section 10 steps of 7.2
// and 10.4.
TEST(UnderTheCaption, EveryFirstScreenIsDarkAndCalmBehindTheCaption) {
    for (const Section& s : Sections()) {
        size_t longest = 0;
        for (const std::string& line : CaptionLines(s.stage)) longest = std::max(longest, line.size());
        if (longest == 0) {
            std::printf("section %2d shows no caption\n", s.stage);
            continue;
        }
        const int width = 9 * static_cast<int>(longest);
        Backdrop b((640 - width) / 2 - 4, width + 7);
        b.DrawAcross(kSkyhigh, s.skyY);
        b.DrawAcross(kSkyhigh2, s.skyY - 90);
        b.DrawAcross(s.band3, s.skyY - 180);
        b.Draw(s.city, 0, s.cityY);
        b.Draw(s.city, 640, s.cityY);
        for (int col = 0; col < 16; ++col) b.Draw(s.strip, 40 * col, 0, 1.0, col);
        if (s.stage == 7) {
            b.Draw("Data/Graphics/Levels/Vxc/Pillarglass3.png", 0, 86, 0.3);
            for (int x : {-45, 100}) b.Draw("Data/Graphics/Levels/Vxc/Pillarglass2.png", x, 97, 0.3);
            b.Draw("Data/Graphics/Levels/Vxc/Pillarglass.png", -20, 0);
            for (int x : {242, 538}) b.Draw("Data/Graphics/Levels/Vxc/Pillar.png", x, 0);
        }

        std::vector<double> sorted = b.luma;
        std::sort(sorted.begin(), sorted.end());
        double mean = 0, steps = 0;
        for (double l : sorted) mean += l;
        mean /= static_cast<double>(sorted.size());
        const auto at = [&](int r, int c) { return b.luma[static_cast<size_t>(r) * b.cols + c]; };
        for (int r = 0; r < kCapRows; ++r)
            for (int c = 0; c < b.cols; ++c) {
                if (c + 1 < b.cols) steps += std::fabs(at(r, c + 1) - at(r, c));
                if (r + 1 < kCapRows) steps += std::fabs(at(r + 1, c) - at(r, c));
            }
        steps /= static_cast<double>(2 * kCapRows * b.cols - kCapRows - b.cols);
        const double p95 = sorted[static_cast<size_t>(0.95 * (sorted.size() - 1))];
        std::printf("section %2d under the caption: mean %.1f, p95 %.1f, step %.1f\n", s.stage, mean, p95, steps);
        EXPECT_LE(mean, 50.0) << "section " << s.stage;
        EXPECT_LE(p95, 60.0) << "section " << s.stage;
        EXPECT_LE(steps, 6.5) << "section " << s.stage;
    }
}
