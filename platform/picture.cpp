#include "platform/picture.h"

#include "platform/files.h"

#include <SDL.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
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

// Larger pictures are taken as corrupt headers rather than tried (256 MB of pixels).
constexpr unsigned long long kMaxPixels = 1ull << 26;

void CheckSize(const std::string& path, unsigned long long w, unsigned long long h) {
    if (w == 0 || h == 0) throw FileError(path, "picture has no pixels");
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF || w * h > kMaxPixels)
        throw FileError(path, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large");
}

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

Bitmap DecodeBmp(const Bytes& data, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    if (!rw) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> raw(loaded, SDL_FreeSurface);
    CheckSize(path, unsigned(std::max(raw->w, 0)), unsigned(std::max(raw->h, 0)));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_XRGB8888, 0);
    if (!converted) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(converted, SDL_FreeSurface);
    Bitmap out(s->w, s->h);
    if (SDL_LockSurface(s.get()) != 0) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    for (int y = 0; y < s->h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) +
                                                                std::size_t(y) * s->pitch);
        std::uint32_t* row = out.Row(y);
        for (int x = 0; x < s->w; ++x) row[x] = in[x] & 0x00FFFFFF;
    }
    SDL_UnlockSurface(s.get());
    return out;
}

// ---- JPEG through libjpeg ----------------------------------------------------------------
//
// libjpeg reports errors through error_exit, which must not return. It longjmps back to the
// setjmp of the phase function that called into the library. Those phase functions hold no
// objects with destructors; everything that owns memory lives in their callers, which a jump
// never leaves.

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

struct JpegDecoder {
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    bool cmyk = false;
    bool adobe = false;
    ~JpegDecoder() { jpeg_destroy_decompress(&cinfo); }  // safe on a never-created struct
};

bool JpegBegin(JpegDecoder* d, const unsigned char* data, std::size_t size) {
    JpegInitError(d->err);
    d->cinfo.err = &d->err.pub;
    if (setjmp(d->err.jump)) return false;
    jpeg_create_decompress(&d->cinfo);
    jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d->cinfo, TRUE);
    if (d->cinfo.jpeg_color_space == JCS_CMYK || d->cinfo.jpeg_color_space == JCS_YCCK) {
        d->cinfo.out_color_space = JCS_CMYK;
        d->cmyk = true;
        d->adobe = d->cinfo.saw_Adobe_marker;
    } else {
        d->cinfo.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&d->cinfo);
    return true;
}

bool JpegRows(JpegDecoder* d, Bitmap* out) {
    if (setjmp(d->err.jump)) return false;
    const unsigned w = d->cinfo.output_width;
    const int comps = d->cinfo.output_components;
    JSAMPARRAY buf = (*d->cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d->cinfo), JPOOL_IMAGE,
                                                   w * unsigned(comps), 1);
    while (d->cinfo.output_scanline < d->cinfo.output_height) {
        const int y = int(d->cinfo.output_scanline);
        jpeg_read_scanlines(&d->cinfo, buf, 1);
        const JSAMPLE* in = buf[0];
        std::uint32_t* row = out->Row(y);
        if (!d->cmyk) {
            for (unsigned x = 0; x < w; ++x, in += 3)
                row[x] = (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
        } else {
            // Adobe's files store the inks inverted.
            for (unsigned x = 0; x < w; ++x, in += 4) {
                unsigned c = in[0], m = in[1], yl = in[2], k = in[3];
                if (!d->adobe) c = 255 - c, m = 255 - m, yl = 255 - yl, k = 255 - k;
                row[x] = ((c * k + 127) / 255 << 16) | ((m * k + 127) / 255 << 8) | ((yl * k + 127) / 255);
            }
        }
    }
    jpeg_finish_decompress(&d->cinfo);
    return true;
}

Bitmap DecodeJpeg(const Bytes& data, const std::string& path) {
    JpegDecoder d;
    if (!JpegBegin(&d, data.data(), data.size())) throw FileError(path, std::string("JPEG: ") + d.err.message);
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
    ~PngReader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

bool PngBegin(PngReader* r) {
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r->ctx, PngError, PngWarning);
    if (!r->png) return std::snprintf(r->ctx.message, sizeof r->ctx.message, "out of memory"), false;
    r->info = png_create_info_struct(r->png);
    if (!r->info) return std::snprintf(r->ctx.message, sizeof r->ctx.message, "out of memory"), false;
    if (setjmp(png_jmpbuf(r->png))) return false;
    png_set_read_fn(r->png, &r->ctx, PngRead);
    png_set_user_limits(r->png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(r->png, r->info);
    int depth = 0, type = 0;
    png_get_IHDR(r->png, r->info, &r->w, &r->h, &depth, &type, nullptr, nullptr, nullptr);
    png_set_strip_16(r->png);
    png_set_strip_alpha(r->png);
    png_set_packing(r->png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r->png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(r->png);
        png_set_gray_to_rgb(r->png);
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
    CheckSize(path, r.w, r.h);
    const std::size_t rowBytes = png_get_rowbytes(r.png, r.info);
    if (rowBytes != std::size_t(r.w) * 3) throw FileError(path, "PNG: unsupported pixel layout");
    Bytes pixels(rowBytes * r.h);
    std::vector<png_bytep> rows(r.h);
    for (png_uint_32 y = 0; y < r.h; ++y) rows[y] = pixels.data() + rowBytes * y;
    if (!PngRows(&r, rows.data())) throw FileError(path, std::string("PNG: ") + r.ctx.message);
    Bitmap out(int(r.w), int(r.h));
    for (png_uint_32 y = 0; y < r.h; ++y) {
        const unsigned char* in = rows[y];
        std::uint32_t* row = out.Row(int(y));
        for (png_uint_32 x = 0; x < r.w; ++x, in += 3)
            row[x] = (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
    }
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

}  // namespace

Bitmap LoadBmp(const std::string& path) { return DecodeBmp(ReadFileBytes(path), path); }

void SaveBmp(const Bitmap& bmp, const std::string& path) {
    CheckSaveable(bmp, path);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bmp.Data()), bmp.Width(),
                                                        bmp.Height(), 32, bmp.PitchBytes(), SDL_PIXELFORMAT_XRGB8888);
    if (!s) throw FileError(path, std::string("BMP: ") + SDL_GetError());
    const int rc = SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw FileError(path, std::string("BMP: ") + SDL_GetError());
}

Bitmap LoadJpeg(const std::string& path) { return DecodeJpeg(ReadFileBytes(path), path); }

void SaveJpeg(const Bitmap& bmp, const std::string& path, int quality) {
    CheckSaveable(bmp, path);
    JpegEncoder e;
    if (!JpegEncode(&e, &bmp, std::clamp(quality, 1, 100))) throw FileError(path, std::string("JPEG: ") + e.err.message);
    WriteFile(path, e.buffer, e.size);
}

Bitmap LoadPng(const std::string& path) { return DecodePng(ReadFileBytes(path), path); }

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
    const Bytes data = ReadFileBytes(path);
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
