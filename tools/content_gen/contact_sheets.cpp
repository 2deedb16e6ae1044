// Contact sheets of the generated pictures, and a small sample map composed from them the way
// the cell painter composes the game's map, for a person to look at:
//   contact_sheets <marvesh data folder> <output folder>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/coast_scheme.h"

namespace fs = std::filesystem;

namespace {

struct Pic {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    std::uint8_t* at(int x, int y) { return &rgb[(size_t(y) * w + x) * 3]; }
};

Pic ReadBmp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), {});
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw std::runtime_error("not a BMP: " + path.string());
    auto u32 = [&d](int o) { return std::uint32_t(d[o] | d[o + 1] << 8 | d[o + 2] << 16 | d[o + 3] << 24); };
    Pic p;
    p.w = int(u32(18));
    int h = int(std::int32_t(u32(22)));
    p.h = h < 0 ? -h : h;
    if (d[28] != 24) throw std::runtime_error("not 24-bit: " + path.string());
    std::uint32_t off = u32(10);
    int row = (p.w * 3 + 3) & ~3;
    if (d.size() < off + size_t(row) * p.h) throw std::runtime_error("short BMP: " + path.string());
    p.rgb.resize(size_t(p.w) * p.h * 3);
    for (int y = 0; y < p.h; ++y) {
        const unsigned char* src = &d[off + size_t(h < 0 ? y : p.h - 1 - y) * row];
        for (int x = 0; x < p.w; ++x) {
            p.at(x, y)[0] = src[x * 3 + 2];
            p.at(x, y)[1] = src[x * 3 + 1];
            p.at(x, y)[2] = src[x * 3];
        }
    }
    return p;
}

void WritePng(const Pic& p, const fs::path& path) {
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("cannot write " + path.string());
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, p.w, p.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.h; ++y) png_write_row(png, const_cast<png_bytep>(&p.rgb[size_t(y) * p.w * 3]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

Pic Scale(const Pic& p, int k) {
    Pic o;
    o.w = p.w * k;
    o.h = p.h * k;
    o.rgb.resize(size_t(o.w) * o.h * 3);
    for (int y = 0; y < o.h; ++y)
        for (int x = 0; x < o.w; ++x) {
            const std::uint8_t* s = &p.rgb[(size_t(y / k) * p.w + x / k) * 3];
            std::uint8_t* t = o.at(x, y);
            t[0] = s[0], t[1] = s[1], t[2] = s[2];
        }
    return o;
}

bool IsWhite(const std::uint8_t* c) { return c[0] == 255 && c[1] == 255 && c[2] == 255; }
bool IsKey(const std::uint8_t* c) { return c[0] == 0 && c[1] == 128 && c[2] == 0; }

// Draws cell (sx, sy, size) of a sheet at (dx, dy); masked: white stays what was under it.
void Draw(Pic& dst, const Pic& src, int sx, int sy, int w, int h, int dx, int dy, bool masked) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (dx + x < 0 || dy + y < 0 || dx + x >= dst.w || dy + y >= dst.h) continue;
            const std::uint8_t* c = &src.rgb[(size_t(sy + y) * src.w + sx + x) * 3];
            if (masked && IsWhite(c)) continue;
            std::uint8_t* t = dst.at(dx + x, dy + y);
            t[0] = c[0], t[1] = c[1], t[2] = c[2];
        }
}

// A sample of the map: sea waves, islands with coast pieces chosen by the scheme, ground
// texture through the key green, ports, and ships of both sides.
Pic SampleMap(const fs::path& root, const coast::Scheme& scheme, bool light) {
    const int T = 64, C = 14, R = 10;
    const fs::path S = root / "BMP" / "str64";
    Pic sea = ReadBmp(S / (light ? "MR_pozMore_light2.BMP" : "MR_pozMore2.BMP"));
    Pic zem = ReadBmp(S / "MR_ZEM.BMP"), jungle = ReadBmp(S / "jungle3.BMP"), sim = ReadBmp(S / "MR_SIM.BMP");
    Pic obj = ReadBmp(S / "MR_OBJ.BMP"), obj2 = ReadBmp(S / "MR_OBJ2.BMP"), objpc = ReadBmp(S / "MR_OBJpc.BMP");
    Pic obj2pc = ReadBmp(S / "MR_OBJ2pc.BMP"), flags = ReadBmp(root / "BMP" / "MR_MZAS.BMP");
    const char* land[R] = {
        "..............", "..##.....###..", ".####...#####.", ".##.#....##.#.", "..###.........",
        "..............", "...#.....#.#..", "..###P..###...", "..#.#...#####.", "..............",
    };
    auto isLand = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= C || y >= R) return true;
        return land[y][x] == '#' || land[y][x] == 'P';  // a port's quay meets the land beside it
    };
    Pic map;
    map.w = C * T;
    map.h = R * T;
    map.rgb.resize(size_t(map.w) * map.h * 3);
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < C; ++x) {
            int col = (x % 6), row = (y % 6);
            Draw(map, sea, col * T, row * T, T, T, x * T, y * T, false);
            if (land[y][x] == 'P') {
                Draw(map, sim, 0, 0, T, T, x * T, y * T, true);
                Draw(map, flags, 0, 0, 18, 13, x * T + 10, y * T + 10, false);
            }
            if (land[y][x] != '#') continue;
            unsigned pat = 0;
            const int d[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
            for (int k = 0; k < 8; ++k)
                if (isLand(x + d[k][0], y + d[k][1])) pat |= 1u << k;
            int tile = coast::TileOfCode(coast::ObjectCodeFor(scheme, pat));
            Pic cell;
            cell.w = cell.h = T;
            cell.rgb.assign(size_t(T) * T * 3, 0);
            Draw(cell, map, x * T, y * T, T, T, 0, 0, false);
            Draw(cell, zem, (tile % 5) * (T + 1), (tile / 5) * (T + 1), T, T, 0, 0, true);
            for (int py = 0; py < T; ++py)
                for (int px = 0; px < T; ++px)
                    if (IsKey(cell.at(px, py))) {
                        const std::uint8_t* j =
                            &jungle.rgb[(size_t((y % 6) * T + py) * jungle.w + (x % 6) * T + px) * 3];
                        std::uint8_t* t = cell.at(px, py);
                        t[0] = j[0], t[1] = j[1], t[2] = j[2];
                    }
            Draw(map, cell, 0, 0, T, T, x * T, y * T, false);
        }
    // Ships: a destroyer (row 4) and transports of the player; a computer cruiser and a submarine.
    auto unit = [&](const Pic& sheet, int sheetRow, int heading, int x, int y) {
        Draw(map, sheet, heading * (T + 1), sheetRow * (T + 1), T, T, x * T, y * T, true);
    };
    unit(obj, 4, 0, 5, 0);
    unit(obj, 4, 1, 6, 4);
    unit(obj2, 29 - 16, 2, 0, 6);
    unit(obj2pc, 16 - 16, 0, 11, 4);  // cruiser, main half, heading east
    unit(obj2pc, 17 - 16, 0, 10, 4);  // and its companion half
    unit(objpc, 11, 3, 12, 9);
    unit(obj, 7, 7, 4, 5);  // fighter
    return map;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheets <marvesh data folder> <output folder>\n");
        return 2;
    }
    try {
        const fs::path root = argv[1], out = argv[2];
        fs::create_directories(out);
        int n = 0;
        for (const fs::path& dir : {root / "BMP", root / "BMP" / "str64"})
            for (const auto& e : fs::directory_iterator(dir)) {
                if (!e.is_regular_file() || e.path().extension() != ".BMP") continue;
                Pic p = ReadBmp(e.path());
                int k = p.w < 200 ? 4 : (p.w < 500 ? 2 : 1);
                std::string prefix = dir.filename() == "str64" ? "str64_" : "bmp_";
                WritePng(Scale(p, k), out / (prefix + e.path().stem().string() + ".png"));
                ++n;
            }
        const coast::Scheme scheme = coast::DefaultScheme();
        WritePng(SampleMap(root, scheme, false), out / "sample_map.png");
        WritePng(SampleMap(root, scheme, true), out / "sample_map_light.png");
        std::printf("contact sheets: %d sheets and two sample maps in %s\n", n, out.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact_sheets: %s\n", e.what());
        return 1;
    }
}
