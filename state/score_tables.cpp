#include "state/score_tables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/files.h"
#include "space/rank_titles.h"
#include "state/campaign_state.h"
#include "state/field_codec.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/rounding.h"
#include "state/rule_messages.h"
#include "state/scenario_records.h"

namespace {

std::size_t EntrySize(bool space) { return space ? SpaceScoreEntrySize : ScoreEntrySize; }

// The five flag officers who head each navy's ranks, best first (invented names), and the
// titles of ranks 6..28 for the navies with lists of their own.
const char* const TopNames[8][5] = {
    {"Harlan T. Voss", "Orrin B. Caldwell", "Jasper K. Whitlow", "Emmett R. Sayer", "Silas D. Pruett"},
    {"Konrad Ebersbach", "Ludwig Harteneck", "Friedrich Vossberg", "Anselm Kreutzfeld", "Gottfried Brannau"},
    {"Sir Aldous Penhallow", "Sir Cedric Ashbourne", "Sir Rupert Langmere", "Sir Edmund Thornvale", "Sir Miles Carrow"},
    {"Tadashi Kurogane", "Renzo Ishimaki", "Hideo Sakuramori", "Masaru Tobikawa", "Kenji Umenaka"},
    {"Alistair MacBrae", "Gordon Tillbury", "Duncan Ferrisgate", "Hector Langevoort", "Malcolm Ridgeway"},
    {"Lachlan Barrowclough", "Angus Treloar", "Bruce Kinsellart", "Hamish Wattlebury", "Callum Dunmore"},
    {"Lachlan Barrowclough", "Angus Treloar", "Bruce Kinsellart", "Hamish Wattlebury", "Callum Dunmore"},
    {"Vittorio Sanfelice", "Aurelio Montecorvo", "Ettore Baldassin", "Cesare Monteliano", "Ottavio Brunerio"},
};

const char* const UsTitles[23] = {"Fleet Admiral",
                                  "Admiral",
                                  "Vice Admiral",
                                  "Rear Admiral",
                                  "Commodore",
                                  "Captain",
                                  "Captain (Junior)",
                                  "Commander",
                                  "Lieutenant Commander",
                                  "Lieutenant (Senior)",
                                  "Lieutenant (Junior)",
                                  "Ensign",
                                  "Midshipman",
                                  "Chief Warrant Officer",
                                  "1.st Warrant Officer",
                                  "2.nd Warrant Officer",
                                  "3.rd Warrant Officer",
                                  "Chief Petty Officer",
                                  "Petty Officer 1. Class",
                                  "Petty Officer 2. Class",
                                  "Seaman",
                                  "Seaman Apprentice",
                                  "Recruit"};
const char* const GermanTitles[23] = {"Grossadmiral",
                                      "Admiral",
                                      "Vizeadmiral",
                                      "Konteradmiral",
                                      "Kommodore",
                                      "Kapitan zur See",
                                      "Fregattenkapitan",
                                      "Korvettenkapitan",
                                      "Kapitanleutnant",
                                      "Oberleutnant zur See",
                                      "Leutnant zur See",
                                      "Oberfahnrich zur See",
                                      "Fahnrich zur See",
                                      "Stabsoberbootsmann",
                                      "Oberbootsmann",
                                      "Stabsbootsmann",
                                      "Bootsmann",
                                      "Oberbootsmannsmaat",
                                      "Bootsmannsmaat",
                                      "Matrosensobergefreiter",
                                      "Matrosenhauptgefreiter",
                                      "Matrosengefreiter",
                                      "Matrose"};
const char* const BritishTitles[23] = {"Admiral of the Fleet",
                                       "Admiral",
                                       "Vice-Admiral",
                                       "Rear-Admiral",
                                       "Commodore",
                                       "Captain",
                                       "Captain (Junior)",
                                       "Commander",
                                       "Lieutenant Commander",
                                       "Lieutenant (Senior)",
                                       "Lieutenant (Junior)",
                                       "Sub-Lieutenant",
                                       "Cadet",
                                       "Chief Warrant Officer",
                                       "1.st Warrant Officer",
                                       "2.nd Warrant Officer",
                                       "3.rd Warrant Officer",
                                       "Chief Petty Officer",
                                       "Petty Officer",
                                       "Junior Petty Officer",
                                       "Seaman",
                                       "Ordinary Seaman",
                                       "Junior Seaman"};
const char* const JapaneseTitles[23] = {
    "Joto-Thai (FADM",         "Thai-sho (ADM)",        "Chu-sho (V.ADM)",       "Sho-sho  (R.ADM)",
    "Joto-Thai-sa (Comodore)", "Thai-sa (Cpt)",         "Nitto-Thai-sa (J.Cpt)", "Chu-sa (Cmd)",
    "Sho-sa (Lt.Cmd)",         "Thai-i (S.Ltn)",        "Chu-i (J.Ltn)",         "Sho-i (Sub Ltn)",
    "Heisocho (MidSh)",        "Joto-Suiheicho (C.WO)", "Itto-Suiheicho (1.WO)", "Nitto-Suiheicho (2.WO)",
    "Suiheicho (3.WO)",        "Joto-Heiso (CPO)",      "Itto-Heiso (1.PO)",     "Nitto-Heiso (2.PO)",
    "Joto-Suihei (SM)",        "Itto-Suihei (1.SM)",    "Nitto-Suihei (2.SM)"};
const char* const ItalianTitles[23] = {
    "Grand Ammiraglio",      "Ammiraglio di Armata",    "Ammiraglio di Squadra", "Ammiraglio di Divisione",
    "Contrammiraglio",       "Capitano di Vascello",    "Capitano di Fregata",   "Capitano di Corvetta",
    "Tenente di Vascello",   "Sottotenente di Vascell", "Guadiamarina",          "Capo di 1a classe",
    "Capo di 2a classe",     "Capo di 3a classe",       "Secondo Capo",          "Sergente di 1a classe",
    "Sergente di 2a classe", "Sergente di 3a classe",   "Sottocapo 1a classe",   "Sottocapo 2a classe",
    "Sottocapo 3a classe",   "Comune di 1a classe",     "Comune di 2a classe"};

void EmptyTable() {
    for (int i = 1; i <= ScoreEntryCount; ++i) ScoreEntries[i] = ScoreEntry{};
}

std::vector<std::uint8_t> TableBytes() {
    std::vector<std::uint8_t> out;
    for (int i = 1; i <= ScoreEntryCount; ++i) {
        const std::vector<std::uint8_t> b = EncodeScoreEntry(ScoreEntries[i], SpaceMode != 0);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

}  // namespace

namespace {

// One field list for both directions; the space layout holds the scenario code in one byte at 17
// and every later field two bytes lower.
template <typename Codec, typename Entry>
void Walk(Codec& c, Entry& e, bool space) {
    c.str(0, e.PlayerName);
    c.u8(16, e.Nation);
    std::size_t d = 0;
    if (space) {
        c.u16as8(17, e.EntryScenarioId);
        d = 2;
    } else {
        c.u16(18, e.EntryScenarioId);
    }
    c.str(20 - d, e.EntryTitle);
    c.u8(46 - d, e.EntryGameType);
    c.u16(48 - d, e.EntryScore);
    c.u8(50 - d, e.MajorVictories);
    c.u8(51 - d, e.Victories);
    c.u8(52 - d, e.MinorVictories);
    c.u8(53 - d, e.Rank);
}

}  // namespace

std::vector<std::uint8_t> EncodeScoreEntry(const ScoreEntry& e, bool space) {
    FieldEncoder c{FieldWriter(EntrySize(space))};
    Walk(c, e, space);
    return c.w.Take();
}

ScoreEntry DecodeScoreEntry(const std::uint8_t* data, std::size_t size, bool space) {
    ScoreEntry e;
    FieldDecoder c{FieldReader(data, size)};
    Walk(c, e, space);
    return e;
}

std::string ScoreTableFileName(int n) {
    const std::string name = "SK" + std::to_string(n) + ".OBJ";
    if (SpaceMode) return AppFolder + "/BAZE/" + name;
    return GlobalConfig.ScoreFolder + name;
}

namespace {

// What became of the last reading of a table: whole, mended from a damaged file, or unreadable
// (its file is left as it is, and nothing is written over it).
enum class TableRead { Whole, Mended, Unreadable };

std::size_t TableBytesSize() { return EntrySize(SpaceMode != 0) * ScoreEntryCount; }

// Fills ScoreEntries from the whole entries at the start of bytes; how many there were.
std::size_t DecodeEntries(const std::vector<std::uint8_t>& bytes) {
    const std::size_t size = EntrySize(SpaceMode != 0);
    const std::size_t whole = std::min<std::size_t>(bytes.size() / size, ScoreEntryCount);
    for (std::size_t i = 0; i < whole; ++i) {
        ScoreEntry e = DecodeScoreEntry(bytes.data() + size * i, size, SpaceMode != 0);
        if (e.Nation > NationCount()) e.Nation = 0;
        if (e.Rank > LowestRank) e.Rank = 0;
        if (e.EntryGameType > 3) e.EntryGameType = 0;
        ScoreEntries[static_cast<int>(i) + 1] = e;
    }
    return whole;
}

// The first free name beside the file for its damaged copy: ".bad", then ".bad2" and on.
std::string FreeBadName(const std::string& file) {
    constexpr int MostKept = 99;
    for (int k = 1; k <= MostKept; ++k) {
        const std::string name = file + ".bad" + (k == 1 ? std::string() : std::to_string(k));
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return name;
    }
    return {};
}

// Tells the player, once per file in a run, what is wrong with a table that cannot be read.
void TellOnce(const std::string& file, const std::string& text) {
    static std::set<std::string> told;
    if (told.insert(file).second) ShowRuleMessage(text);
}

TableRead ReadTable(int n, std::string& problem) {
    EmptyTable();
    problem.clear();
    const std::string file = ScoreTableFileName(n);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A table never written yet starts empty, and its file is made for the next time.
        WriteScoreTable(n);
        return TableRead::Whole;
    }
    const std::size_t expected = TableBytesSize();
    std::string wrong;
    std::size_t kept = 0;
    if (status.type() != std::filesystem::file_type::regular) {
        wrong = "is not a regular file";
    } else {
        kit::FileHead head;
        try {
            head = kit::ReadFileHead(file, expected);
        } catch (const kit::FileError& e) {
            problem = e.what();
            TellOnce(file, problem);
            return TableRead::Unreadable;
        }
        kept = DecodeEntries(head.bytes);
        if (head.size == expected) return TableRead::Whole;
        wrong = std::to_string(head.size) + " bytes, " + (head.size > expected ? "larger than" : "not") +
                " a score table of " + std::to_string(ScoreEntryCount) + " entries of " +
                std::to_string(EntrySize(SpaceMode != 0)) + " bytes";
    }
    // The damaged file goes aside under a name of its own before the mended table is written.
    const std::string bad = FreeBadName(file);
    const std::string what = kit::FileSystemText(file) + ": the score table is damaged: " + wrong;
    if (bad.empty() || std::rename(file.c_str(), bad.c_str()) != 0) {
        problem = what + "; it is shown as far as it can be read and left as it is";
        TellOnce(file, problem);
        return TableRead::Unreadable;
    }
    try {
        WriteScoreTable(n);
    } catch (const kit::FileError& e) {
        std::rename(bad.c_str(), file.c_str());
        problem = what + "; it cannot be mended: " + e.what();
        TellOnce(file, problem);
        return TableRead::Unreadable;
    }
    problem = what + ". The " + std::to_string(kept) + " whole entries it held are kept; the damaged file is kept as " +
              kit::FileSystemText(bad);
    ShowRuleMessage(problem);
    return TableRead::Mended;
}

}  // namespace

std::string ReadScoreTable(int n) {
    std::string problem;
    ReadTable(n, problem);
    return problem;
}

void WriteScoreTable(int n) {
    const std::string file = ScoreTableFileName(n);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    kit::WriteFileAtomic(file, TableBytes());
}

void ClearScoreTable(int n) {
    EmptyTable();
    WriteScoreTable(n);
}

std::uint8_t FindScorePlace(std::uint16_t score) {
    std::string problem;
    if (ReadTable(GameType, problem) == TableRead::Unreadable) return 0;
    for (int i = 1; i <= ScoreEntryCount; ++i)
        if (ScoreEntries[i].EntryScore < score) return static_cast<std::uint8_t>(i);
    return 0;
}

std::uint8_t InsertScore(int n, const std::string& playerName, std::uint32_t missionMaxScore) {
    const bool campaign = GameType == 3;
    const std::uint8_t place = FindScorePlace(campaign ? CampaignState.CampaignScore : MissionScore);
    if (place == 0) return 0;
    std::string problem;
    if (ReadTable(n, problem) == TableRead::Unreadable) return 0;
    for (int i = ScoreEntryCount - 1; i >= place; --i) ScoreEntries[i + 1] = ScoreEntries[i];
    ScoreEntry e;
    e.PlayerName = CleanPlayerName(playerName);
    e.Nation = PlayerNation;
    e.EntryGameType = GameType;
    if (campaign) {
        e.EntryScenarioId = CampaignState.CampaignId;
        e.EntryTitle = CampaignState.CampaignName.Str();
        e.EntryScore = CampaignState.CampaignScore;
        for (int k = 1; k <= 16; ++k) {
            const std::uint8_t result = CampaignState.CampaignMissions[k].Result;
            if (result == 3) ++e.MajorVictories;
            if (result == 2) ++e.Victories;
            if (result == 1) ++e.MinorVictories;
        }
        e.Rank = CampaignRank();
    } else {
        e.EntryScenarioId = CurrentMission.ScenarioId;
        e.EntryTitle = CurrentMission.Title.Str();
        e.EntryScore = MissionScore;
        if (MissionResult == 3) e.MajorVictories = 1;
        if (MissionResult == 2) e.Victories = 1;
        if (MissionResult == 1) e.MinorVictories = 1;
        e.Rank = MissionRank(MissionScore, missionMaxScore);
    }
    ScoreEntries[place] = e;
    WriteScoreTable(n);
    return place;
}

std::string CleanPlayerName(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) continue;
        out.push_back(c);
        if (out.size() == 15) break;
    }
    return out;
}

std::uint8_t MissionRank(std::uint16_t score, std::uint32_t maxScore) {
    int k = 13;
    for (int i = 1; i <= 12; ++i)
        if (score < RoundHalfEven(std::int64_t(maxScore) * i, 13)) {
            k = i;
            break;
        }
    return static_cast<std::uint8_t>(29 - k);
}

std::uint8_t CampaignRank() {
    std::uint32_t total = 0;
    for (int m = 1; m <= 16; ++m)
        if (CampaignState.CampaignMissions[m].Result != 0) total += CampaignState.CampaignMissions[m].Maximum;
    int k = 28;
    for (int i = 1; i <= 27; ++i)
        if (CampaignState.CampaignScore < RoundHalfEven(std::int64_t(total) * i, 28)) {
            k = i;
            break;
        }
    return static_cast<std::uint8_t>(29 - k);
}

std::string RankTitle(int navy, int rank) {
    if (SpaceMode) {
        std::string title;
        if (navy >= 0 && navy <= 255 && rank >= 1 && rank <= 255)
            ReadRankTitle(static_cast<std::uint8_t>(navy), static_cast<std::uint8_t>(rank), title);
        return title;
    }
    if (navy < 1 || navy > 8 || rank < 1 || rank > LowestRank) return {};
    if (rank <= 5) return TopNames[navy - 1][rank - 1];
    const char* const* titles = BritishTitles;
    if (navy == 1) titles = UsTitles;
    if (navy == 2) titles = GermanTitles;
    if (navy == 4) titles = JapaneseTitles;
    if (navy == 8) titles = ItalianTitles;
    return titles[rank - 6];
}
