#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/text_encoding.h"
#include "tests/support/shots.h"

namespace kit {
namespace {

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

TEST(Fonts, FamiliesMapToMetricCompatibleFaces) {
    struct Case {
        const char* family;
        std::uint8_t style;
        const char* file;
    } cases[] = {
        {"Arial", fsNone, "LiberationSans-Regular.ttf"},
        {"ARIEL", fsNone, "LiberationSans-Regular.ttf"},
        {"ms sans serif", fsNone, "LiberationSans-Regular.ttf"},
        {"Tahoma", fsBold, "LiberationSans-Bold.ttf"},
        {"Verdana", fsItalic | fsUnderline, "LiberationSans-Italic.ttf"},
        {"Arial", fsBold | fsItalic, "LiberationSans-BoldItalic.ttf"},
        {"CURIER NEW", fsNone, "LiberationMono-Regular.ttf"},
        {"Courier New", fsBold, "LiberationMono-Bold.ttf"},
        {"Courier", fsNone, "LiberationMono-Regular.ttf"},
        {"Times New Roman", fsNone, "LiberationSerif-Regular.ttf"},
        {"TIMES", fsItalic, "LiberationSerif-Italic.ttf"},
        {"Wingdings of Nowhere", fsNone, "DejaVuSans.ttf"},
        {"", fsBold, "DejaVuSans-Bold.ttf"},
    };
    for (const Case& k : cases) EXPECT_EQ(FileName(fonts::FontFile(k.family, k.style)), k.file) << k.family;
}

TEST(Fonts, SizesArePointsAt96DpiOrNegativePixels) {
    EXPECT_EQ(fonts::PixelSize(8), 11);  // 10.67
    EXPECT_EQ(fonts::PixelSize(9), 12);
    EXPECT_EQ(fonts::PixelSize(10), 13);  // 13.33
    EXPECT_EQ(fonts::PixelSize(12), 16);
    EXPECT_EQ(fonts::PixelSize(-13), 13);
}

std::set<std::uint32_t> Colours(const Bitmap& b) {
    std::set<std::uint32_t> s;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) s.insert(b.Raw(x, y));
    return s;
}

TEST(Text, PlainTextHasOnlyPenAndBackgroundWhileSmoothTextHasShades) {
    for (const char* family : {"Arial", "Courier New", "Times New Roman", "Unknown Family"}) {
        Bitmap plain(200, 40);
        Canvas& c = plain.GetCanvas();
        c.font.name = family;
        c.font.size = 12;
        c.font.color = colors::Green;
        c.font.antialiased = false;
        c.brush.style = BrushStyle::Clear;
        c.TextOut(3, 3, "Wavy gravel, 42 ships");
        EXPECT_EQ(Colours(plain), (std::set<std::uint32_t>{colors::White.Pixel(), colors::Green.Pixel()})) << family;

        Bitmap smooth(200, 40);
        Canvas& s = smooth.GetCanvas();
        s.font = c.font;
        s.font.antialiased = true;
        s.brush.style = BrushStyle::Clear;
        s.TextOut(3, 3, "Wavy gravel, 42 ships");
        EXPECT_GT(Colours(smooth).size(), 3u) << family;
    }
}

TEST(Text, WidthsFollowTheTextAndHeightIsTheCell) {
    Bitmap b(10, 10);
    Canvas& c = b.GetCanvas();
    c.font.name = "Arial";
    c.font.size = 10;
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth("W"), c.TextWidth("i"));
    EXPECT_GT(c.TextWidth("Fleet"), c.TextWidth("Flee"));
    const int h = c.TextHeight("x");
    EXPECT_EQ(c.TextHeight("Wg"), h);
    EXPECT_GE(h, fonts::PixelSize(10));
    EXPECT_LE(h, 2 * fonts::PixelSize(10));
    const int regular = c.TextWidth("Convoy");
    c.font.style = fsBold;
    EXPECT_GT(c.TextWidth("Convoy"), regular);
    // Windows-1252 bytes are converted, not dropped as broken UTF-8.
    EXPECT_GT(c.TextWidth("\xE9\xE8\x80"), 0);
}

int Ink(const Bitmap& b, Color bg) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) != bg;
    return n;
}

TEST(Text, SolidBrushFillsTheCellExactlyAndClearBrushKeepsTheBackground) {
    Bitmap b(120, 40);
    Canvas& c = b.GetCanvas();
    c.font.antialiased = false;
    c.brush.color = colors::Yellow;
    const std::string text = "Ahoy";
    const int w = c.TextWidth(text), h = c.TextHeight(text);
    c.TextOut(10, 5, text);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const Color p = b.GetPixel(x, y);
            if (x < 10 || x >= 10 + w || y < 5 || y >= 5 + h) {
                ASSERT_EQ(p, colors::White) << x << "," << y;
            } else {
                ASSERT_TRUE(p == colors::Yellow || p == colors::Black) << x << "," << y;
            }
        }
    EXPECT_GT(Ink(b, colors::White), w * h / 2);

    Bitmap clear(120, 40, colors::Aqua);
    Canvas& k = clear.GetCanvas();
    k.brush.style = BrushStyle::Clear;
    k.font.antialiased = false;
    k.TextOut(10, 5, text);
    EXPECT_GT(Ink(clear, colors::Aqua), 0);
    EXPECT_LT(Ink(clear, colors::Aqua), w * h / 2);

    Bitmap empty(50, 20);
    empty.GetCanvas().brush.color = colors::Red;
    empty.GetCanvas().TextOut(0, 0, "");
    EXPECT_EQ(Ink(empty, colors::White), 0);
}

TEST(Text, DrawsThroughOriginAndClip) {
    Bitmap b(200, 60);
    Canvas c(b, {50, 20}, {50, 20, 70, 40});
    c.brush.color = colors::Red;
    c.font.size = 14;
    c.TextOut(-5, -3, "MMMMMMMM");
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (x < 50 || x >= 70 || y < 20 || y >= 40) {
                ASSERT_EQ(b.GetPixel(x, y), colors::White) << x << "," << y;
            }
    EXPECT_EQ(b.GetPixel(50, 20), colors::Red);  // the cell starts above and left of the clip
    int black = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 50; x < 70; ++x) black += b.GetPixel(x, y) != colors::Red;
    EXPECT_GT(black, 0);
}

// The lowest row holding ink, -1 for none.
int InkBottom(const Bitmap& b, Color bg) {
    for (int y = b.Height() - 1; y >= 0; --y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != bg) return y;
    return -1;
}

// Words set side by side at one y line up: a tall accented capital does not push its text down.
// Each pair has the same flat-bottomed letter with and without its accent (Windows-1252).
TEST(Text, AccentedCapitalsKeepTheBaselineOfTheirFont) {
    struct Case {
        const char* plain;
        const char* accented;
    } pairs[] = {{"A", "\xC4"},
                 {"A", "\xC5"},
                 {"A", "\xC2"},
                 {"E", "\xC9"},
                 {"I", "\xCD"},
                 {"Ubersee",
                  "\xDC"
                  "bersee"}};
    for (const char* family : {"Arial", "Times New Roman", "Courier New"})
        for (std::uint8_t style : {std::uint8_t(fsNone), std::uint8_t(fsBold)})
            for (int size : {8, 9, 10, 12, 16})
                for (bool smooth : {true, false})
                    for (const Case& k : pairs) {
                        int bottom[2];
                        for (int i = 0; i < 2; ++i) {
                            Bitmap b(120, 50);
                            Canvas& c = b.GetCanvas();
                            c.brush.style = BrushStyle::Clear;
                            c.font = Font{family, size, style, colors::Black, smooth};
                            c.TextOut(4, 10, i == 0 ? k.plain : k.accented);
                            bottom[i] = InkBottom(b, colors::White);
                        }
                        ASSERT_GT(bottom[0], 10);
                        EXPECT_EQ(bottom[1], bottom[0]) << family << " " << size << "pt" << (style ? " bold " : " ")
                                                        << (smooth ? "smooth " : "plain ") << k.plain;
                    }

    // For the eye: both rows of words at one y, large.
    Bitmap shot(260, 60);
    Canvas& c = shot.GetCanvas();
    c.brush.style = BrushStyle::Clear;
    int x = 4;
    for (const char* word : {"A", "\xC4", "\xC5", "E", "\xC9",
                             "\xDC"
                             "bersee",
                             "Ubersee"}) {
        c.font = Font{"Arial", 10, fsNone, colors::Black, true};
        c.TextOut(x, 4, word);
        c.font.antialiased = false;
        c.TextOut(x, 30, word);
        x += c.TextWidth(word) + 6;
    }
    SaveShot(shot, "text_accented_baseline.png", 4);
}

TEST(Text, FileSystemTextBecomesTheGamesEightBitText) {
    struct Case {
        const char* name;
        std::string from, want;
    } cases[] = {
        {"plain ASCII", "/home/sea/BAZE/TAKT.TXT", "/home/sea/BAZE/TAKT.TXT"},
        {"a Latin capital",
         "/data/\xC3\x9C"
         "bersee",
         "/data/\xDC"
         "bersee"},
        {"the euro sign of the code page's upper block", "Flotte \xE2\x82\xAC", "Flotte \x80"},
        {"characters the code page lacks", "\xE6\xB5\xB7/x", "?/x"},
        {"a four-byte character", "\xF0\x9F\x9A\xA2.bmp", "?.bmp"},
        // Bytes that are not UTF-8 are 8-bit text already: a game string passes unchanged.
        {"8-bit text",
         "\xDC"
         "bersee \xE9t\xE9",
         "\xDC"
         "bersee \xE9t\xE9"},
        {"a sequence cut short", "ab\xC3", "ab\xC3"},
        {"an overlong slash",
         "a\xC0\xAF"
         "b",
         "a\xC0\xAF"
         "b"},
    };
    for (const Case& k : cases) EXPECT_EQ(FileSystemText(k.from), k.want) << k.name;
    EXPECT_EQ(Utf8ToCp1252("ab\xC3"), "ab?");  // the strict conversion still marks what it cannot read
}

// A data folder named "Übersee": the error for a file in it names the folder as it is on disk,
// both in the message box and on screen, and its path still opens the file system's entry.
TEST(Text, AFolderWithAnAccentedNameShowsAsItIsInAnErrorMessage) {
    namespace fs = std::filesystem;
    const std::string folder =
        "\xC3\x9C"
        "bersee-" +
        std::to_string(::getpid());  // UTF-8, as on disk
    const fs::path root = fs::temp_directory_path() / folder;
    fs::create_directories(root / "BAZE");
    const std::string missing = (root / "BAZE" / "TAKT.TXT").string();
    try {
        ReadFileBytes(missing);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path, missing);
        EXPECT_EQ(Cp1252ToUtf8(e.what()).rfind(missing + ": ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("\xDC"
                                             "bersee-"),
                  std::string::npos)
            << "8-bit text";
    }

    Headless::Start(520, 200);
    struct Loader : Form {
        explicit Loader(std::string file) : Form("Loader"), file_(std::move(file)) {
            Width = 520;
            Height = 200;
            bt.Setup(this, "bt", 10, 10, 80, 24, "Load");
            bt.OnClick = [this] { ReadFileBytes(file_); };
        }
        std::string file_;
        Button bt;
    } form(missing);
    App::CreateForm(form);
    form.Show();
    const std::string shot = std::string(ENGINE_SHOTS_DIR) + "/text_error_in_accented_folder.png";
    fs::create_directories(ENGINE_SHOTS_DIR);
    Driver::OnModal("MessageBox", [&] {
        Driver::SaveScreen(shot);
        Driver::Click("MessageBox", "btOK");
    });
    Driver::Click("Loader", "bt");
    const auto boxes = Headless::RecordsOf("messagebox");
    Headless::Stop();
    fs::remove_all(root);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(Cp1252ToUtf8(boxes[0]).find(missing), std::string::npos) << boxes[0];
    EXPECT_EQ(Cp1252ToUtf8(boxes[0]).find("\xC3\x83"), std::string::npos) << "shown twice converted: " << boxes[0];
}

TEST(Text, UnderlineAddsInk) {
    Bitmap a(150, 30), u(150, 30);
    for (Bitmap* b : {&a, &u}) {
        Canvas& c = b->GetCanvas();
        c.brush.style = BrushStyle::Clear;
        c.font.antialiased = false;
        if (b == &u) c.font.style = fsUnderline;
        c.TextOut(2, 2, "sea lane");
    }
    EXPECT_GT(Ink(u, colors::White), Ink(a, colors::White) + 30);
}

}  // namespace
}  // namespace kit
