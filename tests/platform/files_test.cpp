#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test that is also the data root; both are put back afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int serial = 0;
        dir_ = fs::temp_directory_path() / ("kit-files-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        savedRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(dir_.string());
    }
    void TearDown() override {
        kit::DataPath::SetRoot(savedRoot_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string Put(const std::string& rel, const std::string& bytes = "x") {
        fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
    std::string savedRoot_;
};

struct ResolveCase {
    std::vector<std::string> onDisk;
    std::string gamePath;
    std::string expected;     // relative to the root
    bool prefixRoot = false;  // the code built the path from the root itself
};

TEST_F(FilesTest, ResolvesGamePathsIgnoringCaseOneFolderAtATime) {
    const std::vector<ResolveCase> cases = {
        {{"baze/Takt.txt"}, "\\BAZE\\TAKT.TXT", "baze/Takt.txt"},
        {{"Baze/zem/f520_ost.txt"}, "/BAZE/ZEM/F520_OST.TXT", "Baze/zem/f520_ost.txt"},
        {{"BAZE/SCEN/Scenario2.fls"}, "BAZE\\SCEN\\SCENARIO2.FLS", "BAZE/SCEN/Scenario2.fls"},
        {{"bmp/meni2/TIRP.JPG"}, "\\BMP\\MENI2\\tirp.jpg", "bmp/meni2/TIRP.JPG"},
        {{"baze/Takt.txt"}, "\\BAZE/TAKT.TXT", "baze/Takt.txt"},
        {{"baze/Takt.txt"}, "\\BAZE\\TAKT.TXT", "baze/Takt.txt", true},
        // Missing parts keep the code's spelling, below an existing folder found by case.
        {{"baze/Takt.txt"}, "\\BAZE\\Score.TXT", "baze/Score.TXT"},
        {{"baze/Takt.txt"}, "\\BAZE\\New\\SAVE1.SAV", "baze/New/SAVE1.SAV"},
        // Names that differ only in case: the exact one, else the first in sorted order.
        {{"d/File.txt", "d/file.TXT"}, "\\D\\file.TXT", "d/file.TXT"},
        {{"d/file.txt", "d/File.txt"}, "\\D\\FILE.txt", "d/File.txt"},
    };
    int n = 0;
    for (const ResolveCase& c : cases) {
        fs::path root = dir_ / ("case" + std::to_string(++n));
        for (const std::string& f : c.onDisk) Put(fs::path(root.filename() / f).string());
        kit::DataPath::SetRoot(root.string());
        std::string game = c.prefixRoot ? root.string() + c.gamePath : c.gamePath;
        EXPECT_EQ(kit::DataPath::Resolve(game), (root / c.expected).string()) << c.gamePath;
    }
}

TEST_F(FilesTest, ParentFolderIsRefused) {
    Put("baze/Takt.txt");
    for (const char* game : {"\\BAZE\\..\\..\\etc\\passwd", "..\\outside.txt", "/baze/../Takt.txt"}) {
        EXPECT_THROW(kit::DataPath::Resolve(game), kit::FileError) << game;
        EXPECT_THROW(kit::DataPath::ResolveForWrite(game), kit::FileError) << game;
        EXPECT_FALSE(kit::DataPath::Exists(game)) << game;
    }
}

TEST_F(FilesTest, ExistsAndResolveForWriteCreateMissingFoldersAsSpelled) {
    Put("baze/Takt.txt");
    EXPECT_TRUE(kit::DataPath::Exists("\\BAZE\\TAKT.TXT"));
    EXPECT_FALSE(kit::DataPath::Exists("\\BAZE\\NONE.TXT"));

    std::string path = kit::DataPath::ResolveForWrite("\\BAZE\\Save\\Game1.SAV");
    EXPECT_EQ(path, (dir_ / "baze/Save/Game1.SAV").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "baze/Save"));
    EXPECT_FALSE(fs::exists(path));  // only the folders are made
    kit::WriteTextLines(path, {"1"});
    EXPECT_TRUE(kit::DataPath::Exists("/baze/save/game1.sav"));
}

TEST_F(FilesTest, TextLinesSplitOnEveryLineEndAndKeepBytes) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\r\r\n", {"", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"Caf\xE9 \x80\r\n", {"Caf\xE9 \x80"}},
    };
    for (const auto& [bytes, lines] : cases) {
        std::string path = Put("t.txt", bytes);
        EXPECT_EQ(kit::ReadTextLines(path), lines) << ::testing::PrintToString(bytes);
    }
    std::string path = Put("e.txt", "\xE9\n");
    std::vector<std::string> lines = kit::ReadTextLines(path);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(lines[0][0]), 0xE9);
}

TEST_F(FilesTest, TextLinesAreWrittenWithCrLf) {
    std::string path = (dir_ / "out.txt").string();
    kit::WriteTextLines(path, {"one", "", "caf\xE9"});
    EXPECT_EQ(Slurp(path), "one\r\n\r\ncaf\xE9\r\n");
    EXPECT_EQ(kit::ReadTextLines(path), (std::vector<std::string>{"one", "", "caf\xE9"}));
}

TEST_F(FilesTest, MissingOrUnreadableFileNamesTheFile) {
    const std::string missing = (dir_ / "BAZE" / "TAKT.TXT").string();
    auto expectNamed = [&](const std::string& path, auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error for " << path;
        } catch (const kit::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_EQ(e.path, path);
        }
    };
    expectNamed(missing, [&] { kit::ReadTextLines(missing); });
    expectNamed(missing, [&] { kit::ReadFileBytes(missing); });
    expectNamed(missing, [&] { kit::ReadRecords(missing, 4); });
    expectNamed(missing, [&] { kit::ReadRecord(missing, 4, 0); });
    expectNamed(missing, [&] { kit::RecordCount(missing, 4); });
    const std::string folder = dir_.string();
    expectNamed(folder, [&] { kit::ReadFileBytes(folder); });
}

// A FIFO opened for reading waits for a writer for ever; every reader refuses it, as it does a
// folder, by name and at once.
TEST_F(FilesTest, AFifoOrFolderIsRefusedByNameWithoutWaitingForAWriter) {
    const std::string fifo = (dir_ / "SK1.OBJ").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (dir_ / "BAZE").string();
    fs::create_directories(folder);
    for (const std::string& path : {fifo, folder}) {
        const std::function<void()> readers[] = {
            [&] { kit::ReadFileBytes(path); },   [&] { kit::ReadTextLines(path); },
            [&] { kit::ReadRecords(path, 54); }, [&] { kit::ReadRecord(path, 54, 0); },
            [&] { kit::RecordCount(path, 54); },
        };
        for (const auto& read : readers) {
            try {
                read();
                ADD_FAILURE() << "read " << path;
            } catch (const kit::FileError& e) {
                EXPECT_EQ(e.path, path);
                EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
            }
        }
    }
}

// The size decides before any reading: a sparse file of 5 GiB is refused at once (a size cut to
// 32 bits would look small); a file of exactly the limit is read; a head is cut to its limit.
TEST_F(FilesTest, AFileLargerThanItsReadersLimitIsRefusedFromItsSizeAlone) {
    const std::string huge = (dir_ / "huge.sav").string();
    { std::ofstream(huge, std::ios::binary) << "ABCD"; }
    fs::resize_file(huge, std::uintmax_t(5) << 30);
    const std::function<void()> readers[] = {
        [&] { kit::ReadFileBytes(huge, 1 << 20); },
        [&] { kit::ReadTextLines(huge, 1 << 20); },
        [&] { kit::ReadRecords(huge, 4, 1 << 20); },
        [&] { kit::ReadFileBytes(huge); },
    };
    for (const auto& read : readers) {
        try {
            read();
            ADD_FAILURE() << "a file of 5 GiB was read";
        } catch (const kit::FileError& e) {
            EXPECT_EQ(e.path, huge);
            EXPECT_NE(std::string(e.what()).find("5368709120 bytes, larger than"), std::string::npos) << e.what();
        }
    }
    const kit::FileHead head = kit::ReadFileHead(huge, 6);
    EXPECT_EQ(head.size, std::uint64_t(5) << 30);
    EXPECT_EQ(head.bytes, (std::vector<std::uint8_t>{'A', 'B', 'C', 'D', 0, 0}));

    const std::string ten = Put("ten.dat", "0123456789");
    EXPECT_EQ(kit::ReadFileBytes(ten, 10).size(), 10u);
    EXPECT_THROW(kit::ReadFileBytes(ten, 9), kit::FileError);
    EXPECT_EQ(kit::ReadFileHead(ten, 810).bytes.size(), 10u);
}

TEST_F(FilesTest, RecordsAreWholeOrRefused) {
    std::string good = Put("good.dat", std::string("AAAABBBBCCCC"));
    EXPECT_EQ(kit::RecordCount(good, 4), 3u);
    auto all = kit::ReadRecords(good, 4);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1], (std::vector<std::uint8_t>{'B', 'B', 'B', 'B'}));
    EXPECT_EQ(kit::ReadRecord(good, 4, 2), (std::vector<std::uint8_t>{'C', 'C', 'C', 'C'}));
    EXPECT_THROW(kit::ReadRecord(good, 4, 3), kit::FileError);

    std::string empty = Put("empty.dat", "");
    EXPECT_EQ(kit::RecordCount(empty, 4), 0u);
    EXPECT_TRUE(kit::ReadRecords(empty, 4).empty());

    std::string cut = Put("cut.dat", std::string("AAAABBBBCC"));
    try {
        kit::ReadRecords(cut, 4);
        ADD_FAILURE() << "truncated file accepted";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find(cut), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("truncated record"), std::string::npos);
    }
    EXPECT_THROW(kit::RecordCount(cut, 4), kit::FileError);
    EXPECT_THROW(kit::ReadRecord(cut, 4, 0), kit::FileError);
}

TEST_F(FilesTest, WriteRecordsRoundTripsAndRefusesMixedSizes) {
    std::string path = (dir_ / "units.dat").string();
    std::vector<std::vector<std::uint8_t>> records = {{1, 2, 3}, {0, 0xFF, 7}};
    kit::WriteRecords(path, records);
    EXPECT_EQ(kit::ReadRecords(path, 3), records);

    EXPECT_THROW(kit::WriteRecords(path, {{1, 2, 3}, {4, 5}}), kit::FileError);
    EXPECT_EQ(kit::ReadRecords(path, 3), records);
}

TEST_F(FilesTest, FailedWriteLeavesOldFileWholeAndNoTemporary) {
    std::string path = Put("SCORE.TXT", "old content\r\n");
    kit::testing::FailNextAtomicWrite();
    try {
        kit::WriteTextLines(path, {"new content that is longer than the old one"});
        ADD_FAILURE() << "failed write reported success";
    } catch (const kit::FileError& e) {
        EXPECT_EQ(e.path, path);
    }
    EXPECT_EQ(Slurp(path), "old content\r\n");
    EXPECT_EQ(Listing(), std::vector<std::string>{"SCORE.TXT"});

    // The failure was for one write only.
    kit::WriteTextLines(path, {"new"});
    EXPECT_EQ(Slurp(path), "new\r\n");
    EXPECT_EQ(Listing(), std::vector<std::string>{"SCORE.TXT"});
}

// A write killed before its rename leaves its temporary beside the target; the next write of the
// same target takes it away, and leaves other targets' temporaries and look-alike names alone.
TEST_F(FilesTest, AWriteTakesAwayTheTemporariesAKilledWriteOfItsTargetLeft) {
    const std::string path = Put("save1.sav", "old");
    Put("save1.sav.tmp-a1B2c3", "half");
    Put("save1.sav.tmp-Zz9Yy8", "half");
    Put("save2.sav.tmp-a1B2c3", "another save's");
    Put("save1.sav.tmp-notes.txt", "the player's");
    fs::create_directories(dir_ / "save1.sav.tmp-q1w2e3");  // not a file: not ours
    kit::WriteFileAtomic(path, std::vector<std::uint8_t>{'n', 'e', 'w'});
    EXPECT_EQ(Slurp(path), "new");
    std::vector<std::string> left = Listing();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"save1.sav", "save1.sav.tmp-notes.txt", "save1.sav.tmp-q1w2e3",
                                              "save2.sav.tmp-a1B2c3"}));
}

TEST_F(FilesTest, WriteIntoMissingFolderFailsNamingTarget) {
    std::string path = (dir_ / "nowhere" / "SAVE1.SAV").string();
    try {
        kit::WriteFileAtomic(path, std::vector<std::uint8_t>{1, 2});
        ADD_FAILURE() << "write into a missing folder reported success";
    } catch (const kit::FileError& e) {
        EXPECT_EQ(e.path, path);
    }
    EXPECT_TRUE(Listing().empty());
}

TEST_F(FilesTest, ReplacedFileKeepsItsPermissions) {
    std::string path = Put("SAVE1.SAV", "old");
    fs::permissions(path, fs::perms(0640));
    kit::WriteFileAtomic(path, std::vector<std::uint8_t>{'n', 'e', 'w'});
    EXPECT_EQ(Slurp(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));
}

}  // namespace
