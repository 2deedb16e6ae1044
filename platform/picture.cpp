#include "platform/picture.h"

#include "platform/files.h"

#include <SDL.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

namespace kit {
namespace {

using Bytes = std::vector<unsigned char>;

// No picture of the game is larger; a header that claims more is forged or damaged, and is
// refused before any pixel memory is taken.
constexpr unsigned long long kMaxSide = 4096;
// The largest picture of any format taken: the largest side at 32 bits a pixel, uncompressed,
// with room for headers, a palette and a compressor's overhead.
constexpr std::uint64_t kMaxPictureFileBytes = kMaxSide * kMaxSide * 4 + (std::uint64_t(1) << 20);

std::string SizeText(unsigned long long w, unsigned long long h) {
    return std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

// The header's size against the ceiling.
void CheckSize(const std::string& path, unsigned long long w, unsigned long long h) {
    if (w == 0 || h == 0) throw FileError(path, "picture has no pixels");
    if (w > kMaxSide || h > kMaxSide)
        throw FileError(path, "picture of " + SizeText(w, h) + " is larger than " + std::to_string(kMaxSide) + " x " +
                                  std::to_string(kMaxSide));
}

// The header's size against the bytes the file has for it: `needed` is the least that a
// picture of that size takes.
void CheckLength(const std::string& path, std::size_t fileSize, unsigned long long have, unsigned long long needed,
                 unsigned long long w, unsigned long long h) {
    if (have < needed)
        throw FileError(
            path, "file of " + std::to_string(fileSize) + " bytes is too short for a picture of " + SizeText(w, h));
}

[[noreturn]] void NoPixels(const std::string& path) { throw FileError(path, "picture holds no pixel data"); }

void WriteFile(const std::string& path, const unsigned char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError(path, std::string("cannot create: ") + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    out.close();
    if (!out) throw FileError(path, "write error");
}

void CheckSaveable(const Bitmap& bmp, const std::string& path) {
    if (bmp.Empty()) throw FileError(path, "cannot save an empty picture");
}

// ---- BMP through SDL ---------------------------------------------------------------------

std::uint32_t Le16(const Bytes& d, std::size_t at) { return d[at] | (std::uint32_t(d[at + 1]) << 8); }
std::uint32_t Le32(const Bytes& d, std::size_t at) { return Le16(d, at) | (Le16(d, at + 2) << 16); }

// Whether a run-length stream (8 or 4 bits a pixel) paints any pixel before its end mark or
// its end. Runs that the stream cannot hold are left to the decoder to refuse.
bool RunLengthPaints(const Bytes& d, std::size_t at) {
    while (at + 1 < d.size()) {
        const std::uint8_t count = d[at], code = d[at + 1];
        at += 2;
        if (count != 0) return true;  // a run of count pixels
        if (code == 1) return false;  // end of the picture
        if (code == 0) continue;      // end of a line
        if (code == 2) {              // a move right and up
            at += 2;
            continue;
        }
        return true;  // code pixels given one by one
    }
    return false;
}

// Checks a BMP header before the decoder sees it. Files too short for a header are left to the
// decoder, which refuses them.
void CheckBmpHeader(const Bytes& d, const std::string& path) {
    // The file header and the info header it announces must be there before the decoder reads
    // a size from them; only the old core header (12 bytes) and the Windows ones (40 and more)
    // are BMPs the game can have.
    if (d.size() < 14 + 4) throw FileError(path, "BMP: the file is cut short");
    const std::uint32_t offset = Le32(d, 10), headerSize = Le32(d, 14);
    if (headerSize != 12 && headerSize < 40) throw FileError(path, "BMP: unknown header");
    if (d.size() < 14ull + headerSize) throw FileError(path, "BMP: the file is cut short");
    long long w, h;
    std::uint32_t bits, compression = 0;
    if (headerSize == 12) {  // the old core header
        w = Le16(d, 18);
        h = Le16(d, 20);
        bits = Le16(d, 24);
    } else {
        w = static_cast<std::int32_t>(Le32(d, 18));
        h = static_cast<std::int32_t>(Le32(d, 22));
        bits = Le16(d, 28);
        compression = Le32(d, 30);
    }
    if (w <= 0 || h == 0) throw FileError(path, "picture has no pixels");
    if (h < 0) h = -h;
    CheckSize(path, static_cast<unsigned long long>(w), static_cast<unsigned long long>(h));
    const unsigned long long have = offset < d.size() ? d.size() - offset : 0;
    constexpr std::uint32_t kRle8 = 1, kRle4 = 2;
    if (compression == kRle8 || compression == kRle4) {
        if (!RunLengthPaints(d, offset)) NoPixels(path);
        return;
    }
    if (compression != 0 && compression != 3 && compression != 6) return;  // the decoder judges others
    // Rows are padded to four bytes; the decoder does without the last row's padding.
    const unsigned long long rowBytes = (static_cast<unsigned long long>(w) * bits + 7) / 8;
    const unsigned long long stride = (static_cast<unsigned long long>(w) * bits + 31) / 32 * 4;
    CheckLength(path, d.size(), have, stride * (static_cast<unsigned long long>(h) - 1) + rowBytes,
                static_cast<unsigned long long>(w), static_cast<unsigned long long>(h));
}

Bitmap DecodeBmp(const Bytes& data, const std::string& path) {
    CheckBmpHeader(data, path);
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (!rw) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(loaded, SDL_FreeSurface);
    CheckSize(path, unsigned(std::max(raw->w, 0)), unsigned(std::max(raw->h, 0)));
    // Converted by SDL's blitter straight into the bitmap's pixels: a plain copy, with no
    // blending and no transparent colour, as a conversion of the surface would do it.
    Bitmap out(raw->w, raw->h);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(out.Data(), out.Width(), out.Height(), 32,
                                                             out.PitchBytes(), SDL_PIXELFORMAT_XRGB8888);
    if (!target) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> into(target, SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(raw.get(), SDL_BLENDMODE_NONE);
    SDL_SetColorKey(raw.get(), SDL_FALSE, 0);
    if (SDL_BlitSurface(raw.get(), nullptr, into.get(), nullptr) != 0)
        throw FileError(path, std::string("BMP: ") + SDL_GetError());
    // The blitter may leave the unused top byte set.
    for (int y = 0; y < out.Height(); ++y) {
        std::uint32_t* row = out.Row(y);
        for (int x = 0; x < out.Width(); ++x) row[x] &= 0x00FFFFFFu;
    }
    return out;
}

// ---- JPEG through libjpeg ----------------------------------------------------------------
//
// libjpeg reports errors through error_exit, which must not return. It longjmps back to the
// setjmp of the phase function that called into the library. Those phase functions hold no
// objects with destructors; everything that owns memory lives in their callers, which a jump
// never leaves.

// The library's pixel layout whose bytes in memory are those of an XRGB8888 pixel.
constexpr J_COLOR_SPACE kJpegPixelOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct JpegError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegError*>(c->err);
    (*c->err->format_message)(c, e->message);
    std::longjmp(e->jump, 1);
}

void JpegOutputMessage(j_common_ptr) {}

// Warnings that mean the picture is cut short or its data damaged end the decode like errors;
// the others (stray bytes between markers and the like) leave a good picture and are ignored.
void JpegEmitMessage(j_common_ptr c, int level) {
    if (level >= 0) return;  // trace messages
    c->err->num_warnings++;
    const int code = c->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE) JpegErrorExit(c);
}

void JpegInitError(JpegError& e) {
    jpeg_std_error(&e.pub);
    e.pub.error_exit = JpegErrorExit;
    e.pub.output_message = JpegOutputMessage;
    e.pub.emit_message = JpegEmitMessage;
    e.message[0] = '\0';
}

// A file of many scans makes the decoder pass over the whole picture once per scan; a forged
// one of thousands of tiny scans would keep it busy for minutes. Encoders write a dozen or so.
constexpr int kMaxScans = 100;

void JpegProgress(j_common_ptr c) {
    if (!c->is_decompressor) return;
    const int scan = reinterpret_cast<j_decompress_ptr>(c)->input_scan_number;
    if (scan <= kMaxScans) return;
    auto* e = reinterpret_cast<JpegError*>(c->err);
    std::snprintf(e->message, sizeof e->message, "more than %d scans", kMaxScans);
    std::longjmp(e->jump, 1);
}

struct JpegDecoder {
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    jpeg_progress_mgr progress{};
    bool cmyk = false;
    bool adobe = false;
    ~JpegDecoder() { jpeg_destroy_decompress(&cinfo); }  // safe on a never-created struct
};

// Reads the header, up to the first scan's coded data.
bool JpegHeader(JpegDecoder* d, const unsigned char* data, std::size_t size) {
    JpegInitError(d->err);
    d->cinfo.err = &d->err.pub;
    if (setjmp(d->err.jump)) return false;
    jpeg_create_decompress(&d->cinfo);
    d->progress.progress_monitor = JpegProgress;
    d->cinfo.progress = &d->progress;
    jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

// Sets up the decoder; for a file of several scans this reads them all into memory.
bool JpegStart(JpegDecoder* d) {
    if (setjmp(d->err.jump)) return false;
    if (d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK) {
        d->cinfo.out_color_space = JCS_CMYK;
        d->cmyk = true;
        d->adobe = d->cinfo.saw_Adobe_marker;
    } else {
        // Straight into the bitmap's rows: the bytes of 0x00RRGGBB as they lie in memory.
        d->cinfo.out_color_space = kJpegPixelOrder;
    }
    jpeg_start_decompress(&d->cinfo);
    return true;
}

// The header's size against the ceiling and against the coded data that follows it. With
// Huffman coding every block of the first scan spends at least one bit (its first coefficient
// always has a code), and there is at least one block per unit of the largest sampling
// factors, so the file must hold an eighth of a byte per unit after the header. Arithmetic
// coding can spend less, but never nothing: the decoder fills in data that is missing, so a
// scan without any would come out blank.
void CheckJpegHeader(const jpeg_decompress_struct& c, std::size_t fileSize, const std::string& path) {
    CheckSize(path, c.image_width, c.image_height);
    const std::size_t left = c.src->bytes_in_buffer;
    const unsigned char* next = c.src->next_input_byte;
    const bool marker = left >= 2 && next[0] == 0xFF && next[1] != 0 && (next[1] < 0xD0 || next[1] > 0xD7);
    if (left < 2 || marker) NoPixels(path);
    if (c.arith_code) return;
    const unsigned long long hmax = std::max(1, c.max_h_samp_factor), vmax = std::max(1, c.max_v_samp_factor);
    const unsigned long long units =
        ((c.image_width + 8 * hmax - 1) / (8 * hmax)) * ((c.image_height + 8 * vmax - 1) / (8 * vmax));
    CheckLength(path, fileSize, left, units / 8, c.image_width, c.image_height);
}

// Decodes every row into the bitmap. Colour pictures are converted by the library straight into
// the bitmap's row, whose unused top byte (the library writes 0xFF there) is then cleared while
// the row is still in the cache; ink pictures go through one row of inks.
bool JpegRows(JpegDecoder* d, Bitmap* out) {
    if (setjmp(d->err.jump)) return false;
    const unsigned w = d->cinfo.output_width;
    if (!d->cmyk) {
        while (d->cinfo.output_scanline < d->cinfo.output_height) {
            std::uint32_t* row = out->Row(int(d->cinfo.output_scanline));
            JSAMPROW into = reinterpret_cast<JSAMPROW>(row);
            jpeg_read_scanlines(&d->cinfo, &into, 1);
            for (unsigned x = 0; x < w; ++x) row[x] &= 0x00FFFFFFu;
        }
        jpeg_finish_decompress(&d->cinfo);
        return true;
    }
    const int comps = d->cinfo.output_components;
    JSAMPARRAY buf =
        (*d->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d->cinfo), JPOOL_IMAGE, w * unsigned(comps), 1);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        const int y = int(d->cinfo.output_scanline);
        jpeg_read_scanlines(&d->cinfo, buf, 1);
        const JSAMPLE* in = buf[0];
        std::uint32_t* row = out->Row(y);
        // Adobe's files store the inks inverted.
        for (unsigned x = 0; x < w; ++x, in += 4) {
            unsigned c = in[0], m = in[1], yl = in[2], k = in[3];
            if (!d->adobe) c = 255 - c, m = 255 - m, yl = 255 - yl, k = 255 - k;
            row[x] = ((c * k + 127) / 255 << 16) | ((m * k + 127) / 255 << 8) | ((yl * k + 127) / 255);
        }
    }
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

Bitmap DecodeJpeg(const Bytes& data, const std::string& path) {
    JpegDecoder d;
    if (!JpegHeader(&d, data.data(), data.size())) throw FileError(path, std::string("JPEG: ") + d.err.message);
    CheckJpegHeader(d.cinfo, data.size(), path);
    if (!JpegStart(&d)) throw FileError(path, std::string("JPEG: ") + d.err.message);
    CheckSize(path, d.cinfo.output_width, d.cinfo.output_height);
    Bitmap out(int(d.cinfo.output_width), int(d.cinfo.output_height));
    if (!JpegRows(&d, &out)) throw FileError(path, std::string("JPEG: ") + d.err.message);
    return out;
}

struct JpegEncoder {
    jpeg_compress_struct cinfo{};
    JpegError err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~JpegEncoder() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool JpegEncode(JpegEncoder* e, const Bitmap* bmp, int quality) {
    JpegInitError(e->err);
    e->cinfo.err = &e->err.pub;
    if (setjmp(e->err.jump)) return false;
    jpeg_create_compress(&e->cinfo);
    jpeg_mem_dest(&e->cinfo, &e->buffer, &e->size);
    e->cinfo.image_width = JDIMENSION(bmp->Width());
    e->cinfo.image_height = JDIMENSION(bmp->Height());
    e->cinfo.input_components = 3;
    e->cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e->cinfo);
    jpeg_set_quality(&e->cinfo, quality, TRUE);
    jpeg_start_compress(&e->cinfo, TRUE);
    JSAMPARRAY buf = (*e->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&e->cinfo), JPOOL_IMAGE,
                                                   JDIMENSION(bmp->Width()) * 3, 1);
    while (e->cinfo.next_scanline < e->cinfo.image_height) {
        const std::uint32_t* row = bmp->Row(int(e->cinfo.next_scanline));
        JSAMPLE* out = buf[0];
        for (int x = 0; x < bmp->Width(); ++x, out += 3) {
            out[0] = JSAMPLE(row[x] >> 16);
            out[1] = JSAMPLE(row[x] >> 8);
            out[2] = JSAMPLE(row[x]);
        }
        jpeg_write_scanlines(&e->cinfo, buf, 1);
    }
    jpeg_finish_compress(&e->cinfo);
    return true;
}

// ---- PNG through libpng ------------------------------------------------------------------
// The same discipline as for JPEG: libpng longjmps to the phase function's setjmp.

struct PngContext {
    char message[256] = "";
    const unsigned char* in = nullptr;  // reading
    std::size_t inSize = 0, inPos = 0;
    Bytes* out = nullptr;  // writing
};

void PngError(png_structp png, png_const_charp msg) {
    auto* ctx = static_cast<PngContext*>(png_get_error_ptr(png));
    std::snprintf(ctx->message, sizeof ctx->message, "%s", msg ? msg : "error");
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep data, std::size_t n) {
    auto* ctx = static_cast<PngContext*>(png_get_io_ptr(png));
    if (ctx->inSize - ctx->inPos < n) png_error(png, "file is truncated");
    std::memcpy(data, ctx->in + ctx->inPos, n);
    ctx->inPos += n;
}

bool Append(Bytes* out, const unsigned char* data, std::size_t n) noexcept {
    try {
        out->insert(out->end(), data, data + n);
        return true;
    } catch (...) {
        return false;
    }
}

void PngWrite(png_structp png, png_bytep data, std::size_t n) {
    if (!Append(static_cast<PngContext*>(png_get_io_ptr(png))->out, data, n)) png_error(png, "out of memory");
}

void PngFlush(png_structp) {}

struct PngReader {
    PngContext ctx;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0;
    std::size_t fileRowBytes = 0;  // of a row as stored, before any conversion
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// Reads the header and the chunks before the picture data.
bool PngBegin(PngReader* r) {
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r->ctx, PngError, PngWarning);
    if (!r->png) return std::snprintf(r->ctx.message, sizeof r->ctx.message, "out of memory"), false;
    r->info = png_create_info_struct(r->png);
    if (!r->info) return std::snprintf(r->ctx.message, sizeof r->ctx.message, "out of memory"), false;
    if (setjmp(png_jmpbuf(r->png))) return false;
    png_set_read_fn(r->png, &r->ctx, PngRead);
    png_set_user_limits(r->png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(r->png, r->info);
    png_get_IHDR(r->png, r->info, &r->w, &r->h, &r->depth, &r->type, nullptr, nullptr, nullptr);
    r->fileRowBytes = png_get_rowbytes(r->png, r->info);
    return true;
}

// Sets up the conversion to 8-bit RGB rows.
bool PngStart(PngReader* r) {
    if (setjmp(png_jmpbuf(r->png))) return false;
    const int type = r->type;
    png_set_strip_16(r->png);
    png_set_strip_alpha(r->png);
    png_set_packing(r->png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r->png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(r->png);
        png_set_gray_to_rgb(r->png);
    }
    // Rows of XRGB8888 pixels as they lie in memory, so the library writes the bitmap's rows.
    if (std::endian::native == std::endian::little) {
        png_set_bgr(r->png);
        png_set_filler(r->png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(r->png, 0, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    return true;
}

bool PngRows(PngReader* r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r->png))) return false;
    png_read_image(r->png, rows);
    png_read_end(r->png, nullptr);
    return true;
}

Bitmap DecodePng(const Bytes& data, const std::string& path) {
    PngReader r;
    r.ctx.in = data.data();
    r.ctx.inSize = data.size();
    if (!PngBegin(&r)) throw FileError(path, std::string("PNG: ") + r.ctx.message);
    // Each stored row starts with a filter byte; deflate packs at most 1032 bytes into one.
    CheckSize(path, r.w, r.h);
    constexpr unsigned long long kMostDeflated = 1032;
    CheckLength(path, data.size(), data.size() - r.ctx.inPos, (r.h * (1ull + r.fileRowBytes)) / kMostDeflated, r.w,
                r.h);
    if (!PngStart(&r)) throw FileError(path, std::string("PNG: ") + r.ctx.message);
    const std::size_t rowBytes = png_get_rowbytes(r.png, r.info);
    if (rowBytes != std::size_t(r.w) * 4) throw FileError(path, "PNG: unsupported pixel layout");
    // The library decodes into the bitmap's own rows.
    Bitmap out(int(r.w), int(r.h));
    std::vector<png_bytep> rows(r.h);
    for (png_uint_32 y = 0; y < r.h; ++y) rows[y] = reinterpret_cast<png_bytep>(out.Row(int(y)));
    if (!PngRows(&r, rows.data())) throw FileError(path, std::string("PNG: ") + r.ctx.message);
    return out;
}

struct PngWriter {
    PngContext ctx;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

bool PngEncode(PngWriter* w, const Bitmap* bmp, unsigned char* rowBuf) {
    w->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w->ctx, PngError, PngWarning);
    if (!w->png) return std::snprintf(w->ctx.message, sizeof w->ctx.message, "out of memory"), false;
    w->info = png_create_info_struct(w->png);
    if (!w->info) return std::snprintf(w->ctx.message, sizeof w->ctx.message, "out of memory"), false;
    if (setjmp(png_jmpbuf(w->png))) return false;
    png_set_write_fn(w->png, &w->ctx, PngWrite, PngFlush);
    png_set_IHDR(w->png, w->info, png_uint_32(bmp->Width()), png_uint_32(bmp->Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(w->png, w->info);
    for (int y = 0; y < bmp->Height(); ++y) {
        const std::uint32_t* row = bmp->Row(y);
        unsigned char* out = rowBuf;
        for (int x = 0; x < bmp->Width(); ++x, out += 3) {
            out[0] = static_cast<unsigned char>(row[x] >> 16);
            out[1] = static_cast<unsigned char>(row[x] >> 8);
            out[2] = static_cast<unsigned char>(row[x]);
        }
        png_write_row(w->png, rowBuf);
    }
    png_write_end(w->png, w->info);
    return true;
}

// ---- choosing the decoder ----------------------------------------------------------------

enum class Format { Unknown, Bmp, Jpeg, Png };

Format Sniff(const Bytes& d) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return Format::Bmp;
    if (d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Format::Jpeg;
    if (d.size() >= 8 && std::memcmp(d.data(), png, 8) == 0) return Format::Png;
    return Format::Unknown;
}

Format ByExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".bmp") return Format::Bmp;
    if (ext == ".jpg" || ext == ".jpeg") return Format::Jpeg;
    if (ext == ".png") return Format::Png;
    return Format::Unknown;
}

// The whole file; an empty one is refused as such, whatever its name promises.
Bytes ReadPictureFile(const std::string& path) {
    Bytes data = ReadFileBytes(path, kMaxPictureFileBytes);
    if (data.empty()) throw FileError(path, "file is empty");
    return data;
}

}  // namespace

Bitmap LoadBmp(const std::string& path) { return DecodeBmp(ReadPictureFile(path), path); }

void SaveBmp(const Bitmap& bmp, const std::string& path) {
    CheckSaveable(bmp, path);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bmp.Data()), bmp.Width(),
                                                        bmp.Height(), 32, bmp.PitchBytes(), SDL_PIXELFORMAT_XRGB8888);
    if (!s) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    const int rc = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw FileError(path, std::string("BMP: ") + SDL_GetError());
}

Bitmap LoadJpeg(const std::string& path) { return DecodeJpeg(ReadPictureFile(path), path); }

void SaveJpeg(const Bitmap& bmp, const std::string& path, int quality) {
    CheckSaveable(bmp, path);
    JpegEncoder e;
    if (!JpegEncode(&e, &bmp, std::clamp(quality, 1, 100)))
        throw FileError(path, std::string("JPEG: ") + e.err.message);
    WriteFile(path, e.buffer, e.size);
}

Bitmap LoadPng(const std::string& path) { return DecodePng(ReadPictureFile(path), path); }

void SavePng(const Bitmap& bmp, const std::string& path) {
    CheckSaveable(bmp, path);
    Bytes data;
    PngWriter w;
    w.ctx.out = &data;
    std::vector<unsigned char> row(std::size_t(bmp.Width()) * 3);
    if (!PngEncode(&w, &bmp, row.data())) throw FileError(path, std::string("PNG: ") + w.ctx.message);
    WriteFile(path, data.data(), data.size());
}

Bitmap LoadPicture(const std::string& path) {
    const Bytes data = ReadPictureFile(path);
    Format f = Sniff(data);
    if (f == Format::Unknown) f = ByExtension(path);
    switch (f) {
        case Format::Bmp: return DecodeBmp(data, path);
        case Format::Jpeg: return DecodeJpeg(data, path);
        case Format::Png: return DecodePng(data, path);
        case Format::Unknown: break;
    }
    throw FileError(path, "not a BMP, JPEG or PNG picture");
}

Color BottomLeftPixel(const Bitmap& bmp) {
    if (bmp.Empty()) return colors::White;
    return bmp.GetPixel(0, bmp.Height() - 1);
}

}  // namespace kit
