#include "platform/picture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/file_error.h"
#include "tests/support/forged_pictures.h"

namespace fs = std::filesystem;

namespace kit {
namespace {

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        dir_ =
            fs::temp_directory_path() / ("kit-picture-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    std::string Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path dir_;
};

Bitmap Gradient(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, Color(std::uint8_t(x * 255 / (w - 1)), std::uint8_t(y * 255 / (h - 1)), 96));
    return b;
}

// Expects load to raise FileError for path, naming it.
void ExpectFileError(const std::function<Bitmap()>& load, const std::string& path, const std::string& why = "") {
    try {
        load();
        ADD_FAILURE() << "no error for " << path;
    } catch (const FileError& e) {
        EXPECT_EQ(e.path, path);
        const std::string what = e.what();
        EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
        EXPECT_GT(what.size(), path.size() + 2) << "a reason follows the name";
        if (!why.empty()) {
            EXPECT_NE(what.find(why), std::string::npos) << what;
        }
    }
}

TEST_F(PictureTest, JpegOfASmoothGradientReadsBackClose) {
    const Bitmap src = Gradient(64, 48);
    const std::string path = PathOf("grad.JPG");
    SaveJpeg(src, path, 95);
    for (const Bitmap& back : {LoadJpeg(path), LoadPicture(path)}) {
        ASSERT_EQ(back.Width(), 64);
        ASSERT_EQ(back.Height(), 48);
        int worst = 0;
        long total = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const Color a = src.GetPixel(x, y), b = back.GetPixel(x, y);
                for (int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                    worst = std::max(worst, std::abs(d));
                    total += std::abs(d);
                }
            }
        EXPECT_LE(worst, 12);
        EXPECT_LE(double(total) / (64 * 48 * 3), 2.0);
        EXPECT_EQ(back.Raw(5, 5) >> 24, 0u) << "pixels are XRGB with the unused byte zero";
    }
}

TEST_F(PictureTest, BmpAndPngRoundTripExactly) {
    Bitmap src = Gradient(5, 3);  // 15 bytes a row: the BMP rows carry padding
    src.SetPixel(0, 2, Color(1, 2, 3));
    const std::string bmp = PathOf("odd.bmp"), png = PathOf("odd.png");
    SaveBmp(src, bmp);
    SavePng(src, png);
    EXPECT_EQ(LoadBmp(bmp), src);
    EXPECT_EQ(LoadPng(png), src);
    EXPECT_EQ(LoadPicture(png), src);
    EXPECT_EQ(Slurp(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(Slurp(bmp).substr(0, 2), "BM");
    EXPECT_EQ(BottomLeftPixel(LoadPicture(bmp)), Color(1, 2, 3));
    EXPECT_EQ(BottomLeftPixel(Bitmap()), colors::White);

    // The content decides over a misleading name.
    fs::copy_file(bmp, PathOf("really_a_bmp.jpg"));
    EXPECT_EQ(LoadPicture(PathOf("really_a_bmp.jpg")), src);
    Picture pic(bmp);
    EXPECT_EQ(pic.GetBitmap(), src);
    EXPECT_EQ(pic.TransparentColor(), Color(1, 2, 3));
}

TEST_F(PictureTest, BrokenFilesRaiseFileErrorNamingTheFile) {
    // Noise, so that most of the JPEG is scan data and a cut lands inside it.
    Bitmap noisy(128, 128);
    unsigned seed = 1;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            seed = seed * 134775813u + 1u;
            noisy.SetPixel(x, y, Color::FromPixel(seed >> 8));
        }
    SaveJpeg(noisy, PathOf("good.jpg"), 90);
    SaveBmp(Gradient(16, 16), PathOf("good.bmp"));
    SavePng(Gradient(16, 16), PathOf("good.png"));
    const std::string jpg = Slurp(PathOf("good.jpg")), bmp = Slurp(PathOf("good.bmp")), png = Slurp(PathOf("good.png"));

    struct Case {
        std::string name, bytes;
        Bitmap (*load)(const std::string&);
    };
    const Case cases[] = {
        {"half.jpg", jpg.substr(0, jpg.size() / 2), LoadJpeg},
        {"last_bytes_cut.jpg", jpg.substr(0, jpg.size() - 64), LoadJpeg},
        {"header_only.jpg", jpg.substr(0, 200), LoadJpeg},
        {"garbage.jpg", "this is not a picture at all, only words", LoadJpeg},
        {"empty.jpg", "", LoadJpeg},
        {"cut_header.bmp", bmp.substr(0, 30), LoadBmp},
        {"cut_pixels.bmp", bmp.substr(0, bmp.size() - 100), LoadBmp},
        {"garbage.bmp", std::string(300, '\x5a'), LoadBmp},
        {"half.png", png.substr(0, png.size() / 2), LoadPng},
        {"garbage.png", "\x89PNG\r\n\x1a\nnot really", LoadPng},
        {"half_by_name.jpg", jpg.substr(0, jpg.size() / 2), LoadPicture},
        {"unknown.txt", "plain text", LoadPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Put(c.name, c.bytes);
        ExpectFileError([&] { return c.load(path); }, path);
    }
    // After all that the process is still here and good files still load.
    EXPECT_EQ(LoadJpeg(PathOf("good.jpg")).Width(), 128);
}

TEST_F(PictureTest, MissingFilesAndFailedWritesRaiseFileError) {
    const std::string missing = PathOf("nothing_here.bmp");
    for (auto load : {LoadBmp, LoadJpeg, LoadPng, LoadPicture})
        ExpectFileError([&] { return load(missing); }, missing, "No such file");
    ExpectFileError([&] { return LoadPicture(dir_.string()); }, dir_.string());

    const std::string noFolder = PathOf("no/such/folder/shot.png");
    const Bitmap b(4, 4);
    ExpectFileError(
        [&] {
            SavePng(b, noFolder);
            return Bitmap();
        },
        noFolder);
    ExpectFileError(
        [&] {
            SaveJpeg(b, noFolder, 80);
            return Bitmap();
        },
        noFolder);
    ExpectFileError(
        [&] {
            SaveBmp(b, noFolder);
            return Bitmap();
        },
        noFolder);
    ExpectFileError(
        [&] {
            SavePng(Bitmap(), PathOf("empty.png"));
            return Bitmap();
        },
        PathOf("empty.png"));
}

// Headers that claim far more than their files hold are refused, naming the file, before any
// pixel memory is taken; so are pictures whose data decodes to nothing, and empty files.
TEST_F(PictureTest, ForgedHeadersAreRefusedBeforeTheReaderAllocates) {
    using namespace forged;
    // A 4-bit run-length stream: one run of 23 pixels, end of line, end of picture.
    const Bytes rle4 = {23, 0x12, 0, 0, 0, 1};
    // Coded data of an arithmetic-coded scan, to make the file 215 bytes long.
    const Bytes arith(215 - 96, 0x5A);
    const Bytes rows4x4 = StoredZlib(Bytes(1 + 4 * 3, 0));  // one row of four where four are needed
    struct Case {
        std::string name;
        Bytes bytes;
        Bitmap (*load)(const std::string&);
        std::string why;
    };
    const Case cases[] = {
        {"tall.bmp", Bmp(23, 134217745, 1, kRgb, {}), LoadBmp, "23 x 134217745 pixels is larger than 4096 x 4096"},
        {"square.bmp", Bmp(8192, 8193, 1, kRgb, {}), LoadBmp, "8192 x 8193 pixels is larger than 4096 x 4096"},
        {"top_down.bmp", Bmp(100, -9000, 24, kRgb, {}), LoadBmp, "100 x 9000 pixels is larger"},
        {"rle4.bmp", Bmp(23, 1025454353, 4, kRle4, rle4), LoadBmp, "23 x 1025454353 pixels is larger"},
        {"short.bmp", Bmp(4000, 4000, 24, kRgb, Bytes(100, 7)), LoadBmp,
         "file of 154 bytes is too short for a picture of 4000 x 4000 pixels"},
        {"last_row_short.bmp", Bmp(5, 3, 24, kRgb, Bytes(16 + 16 + 14, 7)), LoadBmp, "too short"},
        {"no_runs.bmp", Bmp(64, 64, 8, kRle8, {0, 1}), LoadBmp, "picture holds no pixel data"},
        {"only_line_ends.bmp", Bmp(64, 64, 8, kRle8, {0, 0, 0, 0, 0, 0, 0, 1}), LoadBmp, "no pixel data"},
        {"only_moves.bmp", Bmp(64, 64, 8, kRle8, {0, 2, 10, 10, 0, 2, 5, 5, 0, 1}), LoadBmp, "no pixel data"},
        {"arithmetic.jpg", Jpeg(kArithmetic, 11287, 4864, arith), LoadJpeg,
         "11287 x 4864 pixels is larger than 4096 x 4096"},
        {"baseline.jpg", Jpeg(kBaseline, 4000, 4000, Bytes(100, 0x5A)), LoadJpeg,
         "too short for a picture of 4000 x 4000 pixels"},
        {"progressive.jpg", Jpeg(kProgressive, 4096, 4096, Bytes(60, 0x5A)), LoadJpeg, "too short"},
        {"arithmetic_no_scan.jpg", Jpeg(kArithmetic, 64, 64, {}), LoadJpeg, "picture holds no pixel data"},
        {"arithmetic_progressive_no_scan.jpg", Jpeg(kArithmeticProgressive, 64, 64, {}), LoadJpeg, "no pixel data"},
        {"scan_bomb.jpg", ManyScanJpeg(5000), LoadJpeg, "more than 100 scans"},
        {"huge.png", Png(100000, 100000, StoredZlib({0})), LoadPng,
         "100000 x 100000 pixels is larger than 4096 x 4096"},
        {"short.png", Png(4000, 4000, StoredZlib(Bytes(50, 0))), LoadPng, "too short for a picture of 4000 x 4000"},
        {"missing_rows.png", Png(4, 4, rows4x4), LoadPng, ""},
        {"tall_by_content.xyz", Bmp(23, 134217745, 1, kRgb, {}), LoadPicture, "larger than 4096 x 4096"},
        {"arithmetic_by_content.bin", Jpeg(kArithmetic, 11287, 4864, arith), LoadPicture, "larger than 4096 x 4096"},
        {"huge_by_content.dat", Png(100000, 100000, StoredZlib({0})), LoadPicture, "larger than 4096 x 4096"},
        // A file header with the start of an info header: the decoder would read a size from
        // bytes the file does not hold.
        {"cut_header.bmp",
         [] {
             Bytes b = Bmp(8192, 8193, 24, kRgb, {});
             b.resize(29);
             return b;
         }(),
         LoadBmp, "cut short"},
        {"odd_header.bmp",
         [] {
             Bytes b = Bmp(64, 64, 24, kRgb, Bytes(64 * 64 * 3, 7));
             b[14] = 20;  // no BMP has an info header of 20 bytes
             return b;
         }(),
         LoadBmp, "unknown header"},
        {"empty.bmp", {}, LoadBmp, "file is empty"},
        {"empty.jpg", {}, LoadJpeg, "file is empty"},
        {"empty.png", {}, LoadPng, "file is empty"},
        {"empty.bmp", {}, LoadPicture, "file is empty"},
    };
    EXPECT_EQ(Bmp(23, 134217745, 1, kRgb, {}).size(), 62u);
    EXPECT_EQ(Jpeg(kArithmetic, 11287, 4864, arith).size(), 215u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Put(c.name, AsString(c.bytes));
        ExpectFileError([&] { return c.load(path); }, path, c.why);
    }
}

// The ceiling is a side of 4096 pixels: a picture that long still loads, one pixel more does not.
// A short run-length stream that paints a few pixels is a picture and loads.
TEST_F(PictureTest, PicturesUpToTheCeilingAndHonestRunLengthFilesLoad) {
    const Bitmap longest = Gradient(4096, 2), tallest = Gradient(2, 4096);
    struct Case {
        std::string name;
        void (*save)(const Bitmap&, const std::string&);
        Bitmap (*load)(const std::string&);
    };
    const Case cases[] = {
        {"edge.bmp", SaveBmp, LoadBmp},
        {"edge.png", SavePng, LoadPng},
        {"edge.jpg", [](const Bitmap& b, const std::string& p) { SaveJpeg(b, p, 90); }, LoadJpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Bitmap* b : {&longest, &tallest}) {
            c.save(*b, PathOf(c.name));
            const Bitmap back = c.load(PathOf(c.name));
            EXPECT_EQ(back.Width(), b->Width());
            EXPECT_EQ(back.Height(), b->Height());
        }
        c.save(Gradient(4097, 2), PathOf(c.name));
        ExpectFileError([&] { return c.load(PathOf(c.name)); }, PathOf(c.name),
                        "4097 x 2 pixels is larger than 4096 x 4096");
    }

    using namespace forged;
    // 4 x 2, bottom row first: a run of four of grey 0x10, end of line, then four pixels given
    // one by one, end of picture.
    const std::string path =
        Put("runs.bmp", AsString(Bmp(4, 2, 8, kRle8, {4, 0x10, 0, 0, 0, 4, 0x20, 0x30, 0x40, 0x50, 0, 1})));
    const Bitmap runs = LoadBmp(path);
    ASSERT_EQ(runs.Width(), 4);
    ASSERT_EQ(runs.Height(), 2);
    EXPECT_EQ(runs.GetPixel(0, 1), Color(0x10, 0x10, 0x10));
    EXPECT_EQ(runs.GetPixel(3, 1), Color(0x10, 0x10, 0x10));
    EXPECT_EQ(runs.GetPixel(0, 0), Color(0x20, 0x20, 0x20));
    EXPECT_EQ(runs.GetPixel(3, 0), Color(0x50, 0x50, 0x50));

    // A progressive file of a few scans, as encoders write them, is a picture.
    const Bitmap scans = LoadJpeg(Put("scans.jpg", AsString(ManyScanJpeg(12))));
    EXPECT_EQ(scans.Width(), 8);
    EXPECT_EQ(scans.Height(), 8);
}

}  // namespace
}  // namespace kit
