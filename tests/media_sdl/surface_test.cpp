// The real backend's drawing, checked pixel by pixel in the off-screen
// surface: blend modes, the mask mode's alpha test, colour and alpha, clip,
// tiling, scale and rotation, loaded strips, and grabs after a present.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <thread>
#endif

#include "sdl_support.h"
#include "test_png.h"

namespace {

using sdltest::MakeImage;
using sdltest::Rgb;

// Black is also what the surface reads back wherever nothing was drawn, so a black pixel in these
// checks means "left out". With a masked image and a black mask colour, it is also the colour of
// the transparent pixel.
constexpr Rgb kBlack{0, 0, 0};
// Background that GreyBackground lays down, so that blends have a known colour to mix with.
constexpr Rgb kGrey{100, 100, 100};
// Its channels differ, so each blend gives three telling numbers. For example, alpha at byte 127
// over grey gives about 150, 70 and 90.
constexpr Rgb kSprite{200, 40, 80};

// Each test draws through the global calls, then calls surface.Grab() once and reads single pixels
// with surface.At(x, y).
class Drawing : public sdltest::SurfaceTest {
protected:
    // Fills the surface grey in solid mode and restores the state.
    static void GreyBackground() {
        // Solid, so the fill replaces whatever lies below no matter which mode the test left
        // behind.
        SetBlendMode(BlendSolid);
        SetDrawColour(kGrey.r, kGrey.g, kGrey.b);
        // Covers the whole 640 x 480 surface.
        FillRect(0, 0, 640, 480);
        // Back to white, because later draws are multiplied by the draw colour. The test at x 80
        // shows 128, 255, 0 scaling the sprite's red to about 100.
        SetDrawColour(255, 255, 255);
    }
    // Two pixels: the sprite colour, then black (transparent when masked).
    static int32_t SpriteAndHole() {
        // Pixel x is kSprite and pixel x + 1 is black, which a masked image treats as its hole.
        // Tests check At(x, 10) for the sprite and At(x + 1, 10) for the hole.
        return MakeImage(2, 1, 1, ImageMasked, [](int x, int, int) { return x == 0 ? kSprite : kBlack; });
    }
    // Read only after Grab. Each test owns one, created with the fixture.
    sdltest::Surface surface;
};

// Allows one step per channel around the exact float result.
void ExpectNear(const Rgb& got, double r, double g, double b, const char* what) {
    // Blending rounds to the nearest byte or truncates, depending on the driver.
    EXPECT_NEAR(got.r, r, 1.0) << what;
    EXPECT_NEAR(got.g, g, 1.0) << what;
    EXPECT_NEAR(got.b, b, 1.0) << what;
}

// Each mode draws the same sprite 10 pixels further right, so one grab checks all of them side by
// side.
TEST_F(Drawing, EachBlendModeComputesItsPixels) {
    GreyBackground();
    const int32_t sprite = SpriteAndHole();
    const int32_t white = MakeImage(1, 1, 1, ImageMasked, [](int, int, int) { return Rgb{255, 255, 255}; });
    // Example for the alpha pixel at x 30: 200 * 0.498 + 100 * 0.502 is about 149.8.
    const double a = 127.0 / 255.0;  // alpha 0.5 is the byte 127

    SetBlendMode(BlendMask);
    DrawImageFrame(sprite, 10, 10, 0);
    SetBlendMode(BlendSolid);
    DrawImageFrame(sprite, 20, 10, 0);
    SetBlendMode(BlendAlpha);
    SetDrawAlpha(0.5f);
    DrawImageFrame(sprite, 30, 10, 0);
    // Alpha is still 0.5 here, so light adds half the sprite: 100 + 200 * 0.498 is about 199.6.
    SetBlendMode(BlendLight);
    DrawImageFrame(sprite, 40, 10, 0);
    SetDrawAlpha(1.0f);
    // At full alpha, white added to grey would be 355 and is capped at 255.
    DrawImageFrame(white, 60, 10, 0);
    SetBlendMode(BlendShade);
    // Shade multiplies the grey below by the sprite: 100 * 200 / 255 is about 78.4. Unlike alpha
    // and light, it also darkens under the black hole.
    DrawImageFrame(sprite, 50, 10, 0);
    SetBlendMode(9);  // any other number draws solid
    DrawImageFrame(sprite, 70, 10, 0);
    SetBlendMode(BlendMask);
    // Red 200 * 128 / 255 is about 100.4. Green 255 keeps 40 and blue 0 removes 80.
    SetDrawColour(128, 255, 0);
    DrawImageFrame(sprite, 80, 10, 0);
    // One grab after all draws, so every check below reads the same picture.
    surface.Grab();

    EXPECT_EQ(surface.At(10, 10), kSprite) << "mask draws opaque pixels as they are";
    EXPECT_EQ(surface.At(11, 10), kGrey) << "mask leaves transparent pixels out";
    EXPECT_EQ(surface.At(20, 10), kSprite) << "solid";
    EXPECT_EQ(surface.At(21, 10), kBlack) << "solid draws the transparent pixel's colour too";
    ExpectNear(surface.At(30, 10), 200 * a + 100 * (1 - a), 40 * a + 100 * (1 - a), 80 * a + 100 * (1 - a), "alpha");
    EXPECT_EQ(surface.At(31, 10), kGrey) << "alpha: transparent pixels add nothing";
    ExpectNear(surface.At(40, 10), 100 + 200 * a, 100 + 40 * a, 100 + 80 * a, "light");
    EXPECT_EQ(surface.At(41, 10), kGrey) << "light: transparent pixels add nothing";
    EXPECT_EQ(surface.At(60, 10), (Rgb{255, 255, 255})) << "light saturates";
    ExpectNear(surface.At(50, 10), 200 * 100 / 255.0, 40 * 100 / 255.0, 80 * 100 / 255.0, "shade");
    EXPECT_EQ(surface.At(51, 10), kBlack) << "shade multiplies by the pixel's colour, black here";
    EXPECT_EQ(surface.At(70, 10), kSprite) << "unknown mode draws solid";
    EXPECT_EQ(surface.At(71, 10), kBlack);
    ExpectNear(surface.At(80, 10), 200 * 128 / 255.0, 40, 0, "colour multiplies");
    EXPECT_EQ(surface.At(81, 10), kGrey);
}

// Mask mode turns the draw alpha into all or nothing: too low draws nothing, high enough draws
// unblended. This holds for images and for fills alike.
TEST_F(Drawing, MaskModeDrawsAtFullStrengthOnlyFromHalfAlphaUp) {
    GreyBackground();
    const int32_t sprite = SpriteAndHole();
    SetBlendMode(BlendMask);
    // 0.49 and 0.5 both fall below the threshold and leave the grey untouched.
    SetDrawAlpha(0.49f);
    DrawImageFrame(sprite, 10, 10, 0);
    SetDrawAlpha(0.5f);  // the byte 127 lies just below one half
    DrawImageFrame(sprite, 20, 10, 0);
    SetDrawAlpha(0.51f);
    DrawImageFrame(sprite, 30, 10, 0);
    SetDrawAlpha(0.51f);
    // A fill at 0.51 in mask mode paints full white, not a blend with grey.
    FillRect(40, 10, 1, 1);
    SetDrawAlpha(0.3f);
    FillRect(41, 10, 1, 1);
    // Out-of-range alphas clamp.
    SetBlendMode(BlendAlpha);
    // 1.5 behaves as 1, giving the plain sprite. -0.2 behaves as 0, giving nothing.
    SetDrawAlpha(1.5f);
    DrawImageFrame(sprite, 50, 10, 0);
    SetDrawAlpha(-0.2f);
    DrawImageFrame(sprite, 60, 10, 0);
    surface.Grab();

    EXPECT_EQ(surface.At(10, 10), kGrey);
    EXPECT_EQ(surface.At(20, 10), kGrey);
    EXPECT_EQ(surface.At(30, 10), kSprite) << "no blending in mask mode";
    EXPECT_EQ(surface.At(31, 10), kGrey);
    EXPECT_EQ(surface.At(40, 10), (Rgb{255, 255, 255}));
    EXPECT_EQ(surface.At(41, 10), kGrey);
    EXPECT_EQ(surface.At(50, 10), kSprite) << "alpha 1.5 draws as 1";
    EXPECT_EQ(surface.At(60, 10), kGrey) << "alpha -0.2 draws as 0";
}

// The first clip limits a full-screen white fill to x 100..119 and y 100..109. The second clip
// cuts the 8 x 8 sprite at 198..205 down to 200..203.
TEST_F(Drawing, ClipRectangleBoundsEveryOperation) {
    const int32_t sprite = MakeImage(8, 8, 1, 0, [](int, int, int) { return kSprite; });
    SetClipRect(100, 100, 20, 10);
    SetBlendMode(BlendSolid);
    FillRect(0, 0, 640, 480);
    SetClipRect(200, 200, 4, 4);
    DrawImageFrame(sprite, 198, 198, 0);
    // This point is dropped entirely because it lies outside the 4 x 4 clip.
    PlotPoint(210, 210);  // outside the clip
    // The position is truncated, not rounded: 201.7 lands in x 201 and 202.2 in y 202.
    PlotPoint(201.7f, 202.2f);
    surface.Grab();

    const Rgb white{255, 255, 255};
    EXPECT_EQ(surface.At(100, 100), white);
    EXPECT_EQ(surface.At(119, 109), white);
    EXPECT_EQ(surface.At(99, 100), kBlack);
    EXPECT_EQ(surface.At(120, 100), kBlack);
    EXPECT_EQ(surface.At(100, 99), kBlack);
    EXPECT_EQ(surface.At(100, 110), kBlack);
    EXPECT_EQ(surface.At(200, 200), kSprite);
    EXPECT_EQ(surface.At(203, 203), kSprite);
    EXPECT_EQ(surface.At(199, 200), kBlack);
    EXPECT_EQ(surface.At(204, 203), kBlack);
    EXPECT_EQ(surface.At(210, 210), kBlack);
    EXPECT_EQ(surface.At(201, 202), white) << "a point lands in the pixel it falls in";
}

// Copies of the tile repeat every 3 by 2 pixels in both directions from the given corner. They
// fill the whole clip rectangle, including the part left of and above that corner.
TEST_F(Drawing, TileCoversTheClipRectangleFromTheGivenCorner) {
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    const int32_t tile = MakeImage(3, 2, 1, 0, [&](int x, int y, int) { return x == 0 && y == 0 ? red : green; });
    SetImageOrigin(tile, 1, 1);  // tiling goes by the corner, not the origin
    // Clip x 20..69 and y 30..69. Because the copies also extend leftwards, column 20 belongs to a
    // copy whose corner is at 18, so it is green.
    SetClipRect(20, 30, 50, 40);
    TileImageFrame(tile, 21, 31, 0);
    SetClipRect(300, 300, 10, 10);
    // The corner lies far outside the clip, yet the copies that fall inside still line up with it.
    TileImageFrame(tile, -1000, 5000, 0);
    SetClipRect(400, 400, 6, 4);
    // Only coverage is checked here: every pixel of the 6 x 4 clip must be drawn.
    TileImageFrame(tile, 3.0e12f, -1.0e30f, 0);  // far off: still a few copies
    surface.Grab();

    for (int y = 25; y < 75; ++y) {
        for (int x = 15; x < 75; ++x) {
            const bool inside = x >= 20 && x < 70 && y >= 30 && y < 70;
            // Adding the period before the second % keeps the test right for x or y left of or
            // above the corner, where C++ % gives negative results.
            const bool corner = ((x - 21) % 3 + 3) % 3 == 0 && ((y - 31) % 2 + 2) % 2 == 0;
            const Rgb want = !inside ? kBlack : (corner ? red : green);
            ASSERT_EQ(surface.At(x, y), want) << "at " << x << ", " << y;
        }
    }
    // A copy's corner lies on (-1000, 5000): -1000 + 3k = 302, 5000 - 2k = 300.
    EXPECT_EQ(surface.At(302, 300), red);
    EXPECT_EQ(surface.At(301, 300), green);
    // Outside the clip that starts at x 300.
    EXPECT_EQ(surface.At(299, 300), kBlack);
    for (int y = 400; y < 404; ++y) {
        for (int x = 400; x < 406; ++x) EXPECT_NE(surface.At(x, y), kBlack) << "at " << x << ", " << y;
    }
}

// The origin is the point placed at the draw position, and scale and rotation act about it. With
// the centred origin (1, 1) and scale 3 x 2, the block's left edge is 50 - 1 * 3 = 47.
TEST_F(Drawing, ScaleAndRotationTurnAboutTheOrigin) {
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    const int32_t block = MakeImage(2, 2, 1, 0, [](int, int, int) { return kSprite; });
    CentreImageOrigin(block);
    SetDrawScale(3, 2);
    DrawImageFrame(block, 50, 50, 0);  // covers x 47..52, y 48..51

    const int32_t bar = MakeImage(4, 1, 1, 0, [&](int x, int, int) { return x == 0 ? red : green; });
    SetDrawScale(1, 1);
    // Origin (0, 0), so the bar's first, red pixel stays at (99, 100) and its four pixels run down
    // to y 103.
    SetDrawRotation(90);  // clockwise: the bar now hangs down, left of x 100
    DrawImageFrame(bar, 100, 100, 0);

    SetDrawRotation(0);
    // Mirrored, the red first pixel lands at 149 and the bar runs left to 146.
    SetDrawScale(-1, 1);  // mirrored about the origin
    DrawImageFrame(bar, 150, 100, 0);
    surface.Grab();

    EXPECT_EQ(surface.At(47, 48), kSprite);
    EXPECT_EQ(surface.At(52, 51), kSprite);
    EXPECT_EQ(surface.At(46, 48), kBlack);
    EXPECT_EQ(surface.At(53, 51), kBlack);
    EXPECT_EQ(surface.At(47, 47), kBlack);
    EXPECT_EQ(surface.At(47, 52), kBlack);

    EXPECT_EQ(surface.At(99, 100), red);
    EXPECT_EQ(surface.At(99, 101), green);
    EXPECT_EQ(surface.At(99, 103), green);
    EXPECT_EQ(surface.At(99, 104), kBlack);
    EXPECT_EQ(surface.At(100, 101), kBlack);

    EXPECT_EQ(surface.At(149, 100), red);
    EXPECT_EQ(surface.At(146, 100), green);
    EXPECT_EQ(surface.At(150, 100), kBlack);
    EXPECT_EQ(surface.At(145, 100), kBlack);
}

// Two PNGs built on disk: a small strip checks masking per frame, and a 5400-pixel-wide strip
// checks that far frames land at the right place.
TEST_F(Drawing, FramesOfLoadedStripsLandWhereDrawn) {
    const auto dir = std::filesystem::temp_directory_path() / ("sw_sdl_strips_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Three 4 x 4 cells with a green (masked) corner each.
    testpng::Canvas small(12, 4, 0, 0, 0);
    for (int cell = 0; cell < 3; ++cell) {
        // Cell colours differ in red (50, 100 and 150), so each frame can be told apart.
        small.Fill(cell * 4, 0, 4, 4, static_cast<uint8_t>(50 * (cell + 1)), 0, 200);
        // Pure green in each cell's top-left pixel, which becomes transparent through the mask
        // colour set below.
        small.Set(cell * 4, 0, 0, 255, 0);
    }
    small.Save((dir / "small.png").string());
    // A stage-sized strip: 135 cells of 40 x 480, each its own colour.
    testpng::Canvas big(5400, 480, 0, 0, 0);
    // Red equals the cell index, so frame 134 reads back as red 134.
    for (int cell = 0; cell < 135; ++cell) big.Fill(cell * 40, 0, 40, 480, static_cast<uint8_t>(cell), 7, 9);
    big.Save((dir / "big.png").string());

    // Set before loading, so the green corners load as transparent.
    SetMaskColour(0, 255, 0);
    const int32_t strip = LoadImageStrip((dir / "small.png").string(), 4, 4, 0, 3, 1);
    const int32_t stage = LoadImageStrip((dir / "big.png").string(), 40, 480, 0, 135, 1);
    // The files are removed right after loading; the draws below use only the loaded images.
    std::filesystem::remove_all(dir);
    ASSERT_NE(strip, 0);
    ASSERT_NE(stage, 0);

    // A 40-pixel-wide frame at x 300 covers x 300..339 over the full 480 rows.
    DrawImageFrame(stage, 300, 0, 134);
    DrawImageFrame(stage, 340, 0, 70);
    DrawImageFrame(stage, 380, 0, 0);
    for (int f = 0; f < 3; ++f) DrawImageFrame(strip, 10.0f + 10 * f, 10, f);
    // The strip has frames 0..2. This draw, the handle 0 draw and the draw after release must all
    // leave black.
    DrawImageFrame(strip, 50, 10, 3);  // no such frame
    DrawImageFrame(0, 60, 10, 0);
    const int32_t gone = MakeImage(4, 4, 1, 0, [](int, int, int) { return Rgb{255, 255, 255}; });
    DrawImageFrame(gone, 70, 10, 0);
    ReleaseHandle(gone);
    DrawImageFrame(gone, 80, 10, 0);
    surface.Grab();

    EXPECT_EQ(surface.At(300, 0), (Rgb{134, 7, 9}));
    EXPECT_EQ(surface.At(339, 479), (Rgb{134, 7, 9}));
    EXPECT_EQ(surface.At(340, 240), (Rgb{70, 7, 9}));
    EXPECT_EQ(surface.At(379, 479), (Rgb{70, 7, 9}));
    EXPECT_EQ(surface.At(380, 0), (Rgb{0, 7, 9}));
    for (int f = 0; f < 3; ++f) {
        // Cells drawn at 10 + 10f cover x 10 + 10f .. 13 + 10f, so x 14 + 10f is beyond the cell.
        EXPECT_EQ(surface.At(10 + 10 * f, 10), kBlack) << "masked corner of frame " << f;
        EXPECT_EQ(surface.At(11 + 10 * f, 10), (Rgb{50 * (f + 1), 0, 200})) << "frame " << f;
        EXPECT_EQ(surface.At(13 + 10 * f, 13), (Rgb{50 * (f + 1), 0, 200})) << "frame " << f;
        EXPECT_EQ(surface.At(14 + 10 * f, 13), kBlack) << "frame " << f;
    }
    EXPECT_EQ(surface.At(51, 11), kBlack);
    EXPECT_EQ(surface.At(61, 11), kBlack);
    EXPECT_EQ(surface.At(71, 11), (Rgb{255, 255, 255})) << "drawn before it was released";
    EXPECT_EQ(surface.At(81, 11), kBlack);
}

// Each column image has three 40 x 480 frames with colour {level, frame * 10, 5}. Frame 2 reads
// green 20 and frame 1 reads green 10.
TEST_F(Drawing, ReleasedImagesGiveTheirRoomToLaterOnes) {
    // Section strips come and go; the next one takes the room of the last
    // without disturbing the images that stay.
    auto column = [](int level) {
        return MakeImage(40, 480, 3, 0, [level](int, int, int f) { return Rgb{level, f * 10, 5}; });
    };
    const int32_t first = column(10);
    const int32_t stays = column(20);
    const int32_t third = column(30);
    DrawImageFrame(first, 0, 0, 2);
    DrawImageFrame(stays, 40, 0, 2);
    DrawImageFrame(third, 80, 0, 2);
    ReleaseHandle(first);
    ReleaseHandle(third);
    const int32_t next = column(40);
    // 90 wide at x 160, so it covers 160..249, just up to where `stays` is drawn again.
    const int32_t wider = MakeImage(90, 480, 1, 0, [](int, int, int) { return Rgb{50, 0, 5}; });
    DrawImageFrame(next, 120, 0, 1);
    DrawImageFrame(wider, 160, 0, 0);
    DrawImageFrame(stays, 250, 0, 1);
    surface.Grab();

    EXPECT_EQ(surface.At(0, 0), (Rgb{10, 20, 5})) << "drawn before its release";
    EXPECT_EQ(surface.At(80, 479), (Rgb{30, 20, 5}));
    EXPECT_EQ(surface.At(120, 0), (Rgb{40, 10, 5}));
    EXPECT_EQ(surface.At(159, 479), (Rgb{40, 10, 5}));
    EXPECT_EQ(surface.At(160, 0), (Rgb{50, 0, 5}));
    EXPECT_EQ(surface.At(249, 479), (Rgb{50, 0, 5}));
    // The kept image still draws its own frame after its neighbours were released and replaced.
    EXPECT_EQ(surface.At(250, 0), (Rgb{20, 10, 5}));
    EXPECT_EQ(surface.At(289, 479), (Rgb{20, 10, 5}));
}

TEST_F(Drawing, GrabAfterPresentHoldsThePresentedPicture) {
    GreyBackground();
    SetBlendMode(BlendSolid);
    SetDrawColour(0, 0, 0);
    FillRect(10, 10, 5, 5);
    SetDrawColour(kSprite.r, kSprite.g, kSprite.b);
    FillRect(20, 10, 5, 5);
    SetDrawColour(255, 255, 255);
    // The grabs below read the picture these presents put on screen.
    PresentFrame(0);
    PresentFrame(-1);

    // A masked capture takes the mask colour in force at the grab.
    SetMaskColour(0, 0, 0);
    // The capture covers the whole surface. Since the mask colour is black at the grab, the black
    // square at 10..14 comes out transparent.
    const int32_t capture = CreateBlankImage(640, 480, 1, ImageMasked);
    GrabScreenToImage(capture, 0, 0, 0);
    const media::Image* img = media::FindImage(capture);
    // RGBA bytes, 4 per pixel, with rows of 640 pixels.
    auto pixel = [&](int x, int y) { return img->FrameRgba(0) + (static_cast<size_t>(y) * 640 + x) * 4; };
    EXPECT_EQ(pixel(12, 12)[3], 0) << "black became transparent";
    EXPECT_EQ(pixel(22, 12)[0], kSprite.r);
    EXPECT_EQ(pixel(22, 12)[3], 255);
    EXPECT_EQ(pixel(100, 100)[1], kGrey.g);
    EXPECT_EQ(pixel(100, 100)[3], 255);

    // A part grab: the frame's size from (x, y); what lies off the surface is black.
    const int32_t part = CreateBlankImage(8, 8, 1, 0);
    // Frame pixel (2, 2) comes from screen (20, 10), the top-left of the sprite-coloured square.
    GrabScreenToImage(part, 18, 8, 0);
    EXPECT_EQ(media::FindImage(part)->FrameRgba(0)[(2 * 8 + 2) * 4], kSprite.r);
    // Frame pixel (1, 5) is screen (637, 1), which is grey. Pixel (5, 5) is screen (641, 1) and
    // pixel (1, 1) is screen (637, -3); both are off the surface and read 0.
    GrabScreenToImage(part, 636, -4, 0);
    EXPECT_EQ(media::FindImage(part)->FrameRgba(0)[(5 * 8 + 1) * 4], kGrey.r);
    EXPECT_EQ(media::FindImage(part)->FrameRgba(0)[(5 * 8 + 5) * 4], 0);
    EXPECT_EQ(media::FindImage(part)->FrameRgba(0)[(1 * 8 + 1) * 4], 0);

    // Drawn back in mask mode, the capture shows the new grab (the texture
    // follows the pixels) and its transparent pixels keep what lies below.
    DrawImageFrame(capture, 0, 0, 0);  // uploads the first grab
    ClearScreen();
    SetBlendMode(BlendSolid);
    SetDrawColour(0, 0, 255);
    FillRect(0, 0, 640, 480);
    SetDrawColour(255, 255, 255);
    SetBlendMode(BlendMask);
    DrawImageFrame(capture, 0, 0, 0);
    surface.Grab();
    EXPECT_EQ(surface.At(12, 12), (Rgb{0, 0, 255}));
    EXPECT_EQ(surface.At(22, 12), kSprite);
    EXPECT_EQ(surface.At(100, 100), kGrey);
    // After this grab the hole holds blue, which is not the mask colour, so the pixel is opaque.
    GrabScreenToImage(capture, 0, 0, 0);  // now blue where the hole was
    ClearScreen();
    DrawImageFrame(capture, 0, 0, 0);
    surface.Grab();
    EXPECT_EQ(surface.At(12, 12), (Rgb{0, 0, 255}));
    EXPECT_EQ(surface.At(0, 0), kGrey);
}

#ifdef _WIN32
// On Windows the failure shows in the system's box, which waits for the
// player: a thread of the failing process presses its OK once it shows (a
// minute at most), so the process goes on to its end.
void PressOkOnTheFailureBox() {
    // The thread polls every 100 ms, up to 600 times. It is detached so the failing process need
    // not wait for it.
    std::thread([] {
        for (int tries = 0; tries < 600; ++tries) {
            HWND box = nullptr;
            EnumWindows(
                [](HWND w, LPARAM found) -> BOOL {
                    DWORD process = 0;
                    GetWindowThreadProcessId(w, &process);
                    char kind[16] = {};
                    GetClassNameA(w, kind, sizeof kind);
                    if (process != GetCurrentProcessId() || !IsWindowVisible(w) || std::string(kind) != "#32770") {
                        return TRUE;
                    }
                    *reinterpret_cast<HWND*>(found) = w;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&box));
            if (box) {
                // Posted, so the thread does not block on the dialog's own message loop.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(100);
        }
    }).detach();
}
#endif

TEST(DisplayFailure, NoDisplayGivesOneLineAndStatusOne) {
    // In the threadsafe style the death-test statement runs in a freshly started copy of the test
    // binary, not a fork of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef _WIN32
    // GoogleTest's own simple expressions there, where '.' is anything but a
    // line's end (the line may end in CR LF).
    const char* oneLine = "^cannot open the 640 x 480 display: .+\n$";
#else
    // The whole error output must be exactly this one line.
    const char* oneLine = "^cannot open the 640 x 480 display: [^\n]+\n$";
#endif
    // The display open must fail with an unknown video driver and end the process with status 1.
    EXPECT_EXIT(
        {
#ifdef _WIN32
            PressOkOnTheFailureBox();
#endif
            sdltest::UseVideoDriver("no-such-driver");
            InitRuntime();
            InitDisplay();
            OpenDisplay(640, 480, 0, 100, 2);
        },
        ::testing::ExitedWithCode(1), oneLine);
}

}  // namespace
