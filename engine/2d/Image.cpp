#include "engine/2d/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/2d/PngFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t le32(const unsigned char* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}

// Largest unpacked .ccz accepted.
const uLongf kMaxCczBytes = uLongf(Image::kMaxSide) * Image::kMaxSide * 4 + 64 * 1024;

bool withinSizeLimit(uint32_t w, uint32_t h, std::string& why) {
    if (w > 0 && h > 0 && w <= uint32_t(Image::kMaxSide) && h <= uint32_t(Image::kMaxSide)) return true;
    log("Image: refused a %ux%u picture (at most %dx%d)", w, h, Image::kMaxSide, Image::kMaxSide);
    why = "a " + std::to_string(w) + "x" + std::to_string(h) + " picture";
    return false;
}

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const unsigned char* d, size_t n) {
    return n >= 8 && std::memcmp(d, kPngSignature, 8) == 0;
}

bool isCcz(const unsigned char* d, size_t n) {
    return n >= 4 && std::memcmp(d, "CCZ", 3) == 0;
}

struct Span {
    const unsigned char* data;
    size_t size;
};

// Inflates the zlib stream of a .ccz, which must give the `stated` bytes and end there: into `out`
// when given, which grows with what the stream gives (never ahead of it by more than as much again),
// else through a small scratch window, counted. The length of the stream, or 0 with the reason when
// it gives fewer or more bytes than stated, is damaged or is cut short; nothing past stated + 1
// bytes is inflated.
size_t inflateCcz(const unsigned char* data, size_t size, uint64_t stated, std::vector<unsigned char>* out,
                  std::string& why) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK) {
        why = "no memory for the .ccz stream";
        return 0;
    }
    unsigned char window[16384], spare = 0;
    uint64_t given = 0;
    size_t taken = 0;
    int rc = Z_OK;
    while (rc == Z_OK && given <= stated) {
        if (zs.avail_in == 0) {
            if (taken == size) break;
            const uInt feed = static_cast<uInt>(std::min<size_t>(size - taken, size_t(1) << 30));
            zs.next_in = const_cast<Bytef*>(data + taken);
            zs.avail_in = feed;
            taken += feed;
        }
        unsigned char* to = window;
        uint64_t room = std::min<uint64_t>(sizeof window, stated - given);
        if (given == stated) {
            to = &spare;  // a byte more is already too many
            room = 1;
        } else if (out) {
            if (out->size() == given)
                out->resize(size_t(std::min<uint64_t>(stated, std::max<uint64_t>(2 * given, 65536))));
            to = out->data() + given;
            room = out->size() - given;
        }
        zs.next_out = to;
        zs.avail_out = static_cast<uInt>(std::min<uint64_t>(room, uint64_t(1) << 30));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        given += before - zs.avail_out;
    }
    const size_t length = taken - zs.avail_in;
    inflateEnd(&zs);
    if (rc == Z_STREAM_END && given == stated) return length;
    const std::string of = " the " + std::to_string(stated) + " bytes it states";
    if (given > stated)
        why = "a .ccz whose stream gives more than" + of;
    else if (rc == Z_STREAM_END)
        why = "a .ccz whose stream gives " + std::to_string(given) + " of" + of;
    else
        why = "a .ccz whose stream is damaged or cut short after " + std::to_string(given) + " of" + of;
    return 0;
}

// Whether PNG has this colour type with this bit depth.
bool isPngKind(unsigned depth, unsigned colour) {
    switch (colour) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// A PNG's chunks as walked once, every length checked against the buffer, nothing read past IEND.
struct PngChunks {
    // The chunks that make the pixels, whole: IHDR, PLTE, tRNS, the first run of IDAT (the decoder
    // reads no later one), IEND.
    std::vector<Span> kept;
    size_t length = 0;  // through the end of IEND
    uint32_t width = 0, height = 0;
    unsigned depth = 0, colour = 0;
    bool interlaced = false;
};

// The bytes of a PNG's filtered rows (a filter byte a row, each of the seven passes of an interlaced
// one counted apart): what its IDAT data inflates to.
uint64_t pngRowBytes(const PngChunks& png) {
    static const unsigned channels[] = {1, 0, 3, 1, 2, 0, 4};
    const uint64_t bits = uint64_t(png.depth) * channels[png.colour];
    auto rows = [bits](uint64_t w, uint64_t h) { return w && h ? h * (1 + (w * bits + 7) / 8) : 0; };
    if (!png.interlaced) return rows(png.width, png.height);
    static const unsigned pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t total = 0;
    for (const auto& p : pass) {
        const uint64_t w = png.width > p[0] ? (png.width - p[0] + p[2] - 1) / p[2] : 0;
        const uint64_t h = png.height > p[1] ? (png.height - p[1] + p[3] - 1) / p[3] : 0;
        total += rows(w, h);
    }
    return total;
}

// The most chunks a PNG may have: one for every kRowBytesPerChunk bytes of its rows uncompressed,
// and kChunksOfAnyPicture besides. Writers cut the rows' stream into IDAT chunks of 8 KiB or more
// (libpng's default is 8 KiB, and a compressed stream is rarely longer than its rows) and add a few
// dozen small chunks; more than this is a picture padded with chunks, whose walk ends there.
const uint64_t kRowBytesPerChunk = 256;
const uint64_t kChunksOfAnyPicture = 1024;

bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// False with the reason when the chunks are not a PNG's: a chunk that runs past the end, no IEND,
// an unknown or damaged critical chunk or a second header (which the decoder would refuse too).
bool walkPng(const unsigned char* d, size_t n, PngChunks& png, std::string& why) {
    if (!isPng(d, n)) {
        why = "no PNG signature";
        return false;
    }
    // The first chunk must be IHDR; its size is checked before the decoder allocates anything.
    if (n < 33 || be32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0) {
        why = "no PNG header";
        return false;
    }
    png.width = be32(d + 16);
    png.height = be32(d + 20);
    png.interlaced = d[28] == 1;
    png.depth = d[24];
    png.colour = d[25];
    if (!withinSizeLimit(png.width, png.height, why)) return false;
    if (!isPngKind(d[24], d[25]) || d[26] != 0 || d[27] != 0 || d[28] > 1) {
        why = "a PNG header of no PNG kind";
        return false;
    }
    const uint64_t mostChunks = pngRowBytes(png) / kRowBytesPerChunk + kChunksOfAnyPicture;
    uint64_t chunks = 0;
    enum { BeforeIdat, InIdat, AfterIdat } stage = BeforeIdat;
    size_t pos = 8;
    while (true) {
        if (++chunks > mostChunks) {
            why = "more chunks than its " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                  " pixels need (at most " + std::to_string(mostChunks) + ")";
            return false;
        }
        if (n - pos < 12) {
            why = "cut short before its IEND chunk";
            return false;
        }
        const uint32_t length = be32(d + pos);
        const unsigned char* type = d + pos + 4;
        if (length > 0x7fffffffu || length > n - pos - 12) {
            why = "a chunk that runs past the end";
            return false;
        }
        if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3])) {
            why = "a chunk of no name";
            return false;
        }
        const Span chunk{d + pos, size_t(length) + 12};
        const bool idat = std::memcmp(type, "IDAT", 4) == 0;
        const bool critical = (type[0] & 0x20) == 0;
        // The decoder stops after the last row, before it would check the CRCs of the last IDAT
        // and of IEND: the critical chunks' CRCs are checked here.
        if (critical && crc32(0, type, length + 4) != be32(type + 4 + length)) {
            why = "a damaged " + std::string(reinterpret_cast<const char*>(type), 4) + " chunk";
            return false;
        }
        if (idat && stage != AfterIdat) {
            png.kept.push_back(chunk);
            stage = InIdat;
        } else {
            if (stage == InIdat) stage = AfterIdat;
            if (pos == 8 || std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0 ||
                std::memcmp(type, "IEND", 4) == 0) {
                png.kept.push_back(chunk);
            } else if (critical && !idat) {
                why = std::string("the critical chunk ") +
                      std::string(reinterpret_cast<const char*>(type), 4) +
                      (std::memcmp(type, "IHDR", 4) == 0 ? " again" : "");
                return false;
            }
        }
        pos += chunk.size;
        if (std::memcmp(type, "IEND", 4) == 0) break;
    }
    png.length = pos;
    return true;
}

// The picture a PVR header describes, 8-bit RGBA only: its size and where its pixels start.
bool readPvrHeader(const unsigned char* d, size_t n, uint32_t& w, uint32_t& h, size_t& offset,
                   std::string& why) {
    if (n >= 52 && le32(d) == 0x03525650) {
        uint64_t format = uint64_t(le32(d + 8)) | (uint64_t(le32(d + 12)) << 32);
        // 'r','g','b','a' channel letters with 8 bits each.
        const uint64_t rgba8888 = 0x0808080861626772ULL;
        if (format != rgba8888) {
            why = "a PVR of no 8-bit RGBA";
            return false;
        }
        h = le32(d + 24);
        w = le32(d + 28);
        offset = 52 + size_t(le32(d + 48));  // in size_t: a metadata size near 4 GiB must not wrap
    } else if (n >= 52 && std::memcmp(d + 44, "PVR!", 4) == 0) {
        uint32_t flags = le32(d + 16);
        if ((flags & 0xff) != 0x12 || le32(d + 20) != 32) {  // RGBA8888
            why = "a PVR of no 8-bit RGBA";
            return false;
        }
        h = le32(d + 4);
        w = le32(d + 8);
        offset = le32(d);  // the header's own length
        if (offset < 52) {
            why = "a PVR whose pixels start inside its header";
            return false;
        }
    } else {
        why = "no picture format";
        return false;
    }
    if (!withinSizeLimit(w, h, why)) return false;
    if (offset > n || (n - offset) / 4 / w < h) {
        why = "a PVR cut short";
        return false;
    }
    return true;
}

// The declared unpacked size of a .ccz, checked before anything is allocated for it.
bool readCczHeader(const unsigned char* d, size_t n, uLongf& unpacked, std::string& why) {
    if (n < 16 || !isCcz(d, n)) {
        why = "a .ccz cut short";
        return false;
    }
    uint16_t compression = uint16_t((d[4] << 8) | d[5]);
    if (compression != 0) {  // zlib only
        why = "a .ccz of no zlib";
        return false;
    }
    unpacked = be32(d + 12);
    // A largest picture's raw pixels plus its header (a PNG inside is rarely larger than its pixels).
    if (unpacked == 0 || unpacked > kMaxCczBytes) {
        why = "a .ccz stating " + std::to_string(unpacked) + " bytes";
        return false;
    }
    return true;
}

// libpng reads the PNG through this: the signature, then the kept chunks one after another.
struct ChunkStream {
    const std::vector<Span>& chunks;
    uint32_t height;
    bool interlaced;
    size_t index = 0, pos = 0;
    bool signature = false;
    char error[160] = "";
};

std::atomic<uint64_t> g_pngBytesDecoded{0};

bool serve(ChunkStream& c, unsigned char* out, size_t length) {
    g_pngBytesDecoded += length;
    while (length > 0) {
        Span from{kPngSignature, sizeof kPngSignature};
        if (c.signature) {
            if (c.index == c.chunks.size()) return false;
            from = c.chunks[c.index];
        }
        const size_t n = std::min(length, from.size - c.pos);
        std::memcpy(out, from.data + c.pos, n);
        out += n;
        length -= n;
        c.pos += n;
        if (c.pos == from.size) {
            c.pos = 0;
            if (c.signature) ++c.index;
            c.signature = true;
        }
    }
    return true;
}

const size_t kIdatReadBytes = 1024;

// What the setjmp of readPngRows gets back when the last row was read.
const int kRowsDone = 2;

void pngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* stream = static_cast<ChunkStream*>(png_get_io_ptr(png));
    // Past its last row the decoder would only inflate what the stream holds after the picture and
    // read the ends of its last chunks: the picture is whole, and taken as it is.
    const bool rowsDone = stream->interlaced ? png_get_current_pass_number(png) >= 7
                                             : png_get_current_row_number(png) >= stream->height;
    if (rowsDone) png_longjmp(png, kRowsDone);
    if (!serve(*stream, out, length)) png_error(png, "cut short");
}

void pngError(png_structp png, png_const_charp message) {
    auto* stream = static_cast<ChunkStream*>(png_get_error_ptr(png));
    std::snprintf(stream->error, sizeof stream->error, "%s", message);
    png_longjmp(png, 1);
}

// As cairo's reader: a warning does not stop the picture.
void pngWarning(png_structp, png_const_charp) {}

// cairo's premultiplication of 8-bit RGBA into native ARGB32, so pixels come out as its reader gives
// them.
int multiplyAlpha(int alpha, int color) {
    int temp = alpha * color + 0x80;
    return (temp + (temp >> 8)) >> 8;
}

void premultiply(png_structp, png_row_infop row, png_bytep data) {
    for (png_size_t i = 0; i < row->rowbytes; i += 4) {
        unsigned char* base = data + i;
        const uint8_t alpha = base[3];
        uint32_t p = 0;
        if (alpha != 0) {
            uint8_t red = base[0], green = base[1], blue = base[2];
            if (alpha != 0xff) {
                red = uint8_t(multiplyAlpha(alpha, red));
                green = uint8_t(multiplyAlpha(alpha, green));
                blue = uint8_t(multiplyAlpha(alpha, blue));
            }
            p = (uint32_t(alpha) << 24) | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
        }
        std::memcpy(base, &p, sizeof p);
    }
}

// Decodes the rows of the kept chunks into `surface` (ARGB32 of the header's size) with the
// transforms of cairo's PNG reader, and stops after the last row: what the stream holds past it is
// not inflated, but for what libpng has read ahead (kIdatReadBytes of input). False with libpng's
// reason. No automatic object with a destructor lives between the setjmp and libpng's jumps.
bool readPngRows(const PngChunks& chunks, cairo_surface_t* surface, png_bytep* rows, std::string& why) {
    ChunkStream stream{chunks.kept, chunks.height, chunks.interlaced};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stream, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        why = "no memory for the PNG decoder";
        return false;
    }
    const int jumped = setjmp(png_jmpbuf(png));
    if (jumped != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (jumped == kRowsDone) {
            cairo_surface_mark_dirty(surface);
            return true;
        }
        why = std::string("a damaged PNG (") + stream.error + ")";
        return false;
    }
    png_set_read_fn(png, &stream, pngRead);
    // libpng reads IDAT data this much at a time, so what it inflates past the last row is at
    // most what 1 KiB can hold (about 1 MiB) instead of what its default 8 KiB can.
    png_set_compression_buffer_size(png, kIdatReadBytes);
    // The walk has checked the critical chunks' CRCs, the last ones included, which libpng does not
    // reach; the ancillary tRNS is still dropped by libpng when its CRC is wrong.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_DEFAULT);
    png_read_info(png, info);
    png_uint_32 width, height;
    int depth, colour, interlace;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (depth < 8) png_set_packing(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // RGB keeps its colour type with the filler byte added: four bytes a pixel either way.
    if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA) ||
        width != chunks.width || height != chunks.height || png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "no 8-bit RGBA after the transforms");
    // An opaque picture's filler alpha is 0xff, so premultiplying leaves its colours as they are.
    png_set_read_user_transform_fn(png, premultiply);
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    cairo_surface_mark_dirty(surface);
    return true;
}

}  // namespace

Color4B surfacePixel(cairo_surface_t* surface, int x, int y) {
    if (!surface) return Color4B(0, 0, 0, 0);
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (x < 0 || y < 0 || x >= w || y >= h) return Color4B(0, 0, 0, 0);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t px;
    std::memcpy(&px, row + 4 * x, 4);
    uint8_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto un = [a](uint8_t c) { return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
    return Color4B(un(r), un(g), un(b), a);
}

Image::Image() = default;

Image::~Image() {
    if (_surface) cairo_surface_destroy(_surface);
}

void Image::adopt(cairo_surface_t* surface) {
    if (_surface) cairo_surface_destroy(_surface);
    _surface = surface;
    _width = cairo_image_surface_get_width(surface);
    _height = cairo_image_surface_get_height(surface);
}

cairo_surface_t* Image::takeSurface() {
    cairo_surface_t* s = _surface;
    _surface = nullptr;
    return s;
}

bool Image::decodePng(const unsigned char* data, size_t size, std::string& why) {
    PngChunks png;
    if (!walkPng(data, size, png, why)) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(png.width), int(png.height));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        why = "no memory for the pixels";
        return false;
    }
    unsigned char* pixels = cairo_image_surface_get_data(s);
    const size_t stride = size_t(cairo_image_surface_get_stride(s));
    std::vector<png_bytep> rows(png.height);
    for (uint32_t y = 0; y < png.height; ++y) rows[y] = pixels + y * stride;
    if (!readPngRows(png, s, rows.data(), why)) {
        cairo_surface_destroy(s);
        return false;
    }
    adopt(s);
    return true;
}

// PVR texture headers (version 3 and the older 52-byte one), 8-bit RGBA only.
bool Image::decodePvr(const unsigned char* d, size_t n, std::string& why) {
    uint32_t w = 0, h = 0;
    size_t offset = 0;
    if (!readPvrHeader(d, n, w, h, offset, why)) return false;
    return initWithRawData(d + offset, int(w), int(h));
}

bool Image::decodeCcz(const unsigned char* d, size_t n, std::string& why) {
    uLongf len = 0;
    if (!readCczHeader(d, n, len, why)) return false;
    std::vector<unsigned char> out;
    if (inflateCcz(d + 16, n - 16, len, &out, why) == 0) return false;
    if (isPng(out.data(), out.size())) return decodePng(out.data(), out.size(), why);
    return decodePvr(out.data(), out.size(), why);
}

uint64_t Image::pngBytesDecoded() {
    return g_pngBytesDecoded;
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    bool ok = false;
    std::string why = "no bytes";
    if (data && size > 0) {
        if (isPng(data, size))
            ok = decodePng(data, size, why);
        else if (isCcz(data, size))
            ok = decodeCcz(data, size, why);
        else
            ok = decodePvr(data, size, why);
    }
    if (!ok)
        log("Image: cannot decode %zu bytes%s%s: %s", size, _filePath.empty() ? "" : " of ",
            _filePath.c_str(), why.c_str());
    return ok;
}

bool Image::initWithImageFile(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        log("Image: file not found: %s", path.c_str());
        return false;
    }
    _filePath = full;
    std::string bytes, why;
    if (!FileUtils::readFileAtMost(full, kMaxPictureBytes, bytes, why)) {
        log("Image: cannot read %s: %s", full.c_str(), why.c_str());
        return false;
    }
    return initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + (size_t(y) * width + x) * 4;
            uint32_t a = p[3];
            uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
            uint32_t px = (a << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(dst + y * stride + 4 * x, &px, 4);
        }
    }
    cairo_surface_mark_dirty(s);
    adopt(s);
    return true;
}

size_t pictureLength(const unsigned char* data, size_t size, std::string* why) {
    std::string reason;
    size_t length = 0;
    if (!data || size == 0) {
        reason = "no bytes";
    } else if (isPng(data, size)) {
        // A picture is at most its rows stored uncompressed twice over, and 1 MiB for its other
        // chunks: what is longer is padded inside (a large text or private chunk), not a picture.
        PngChunks png;
        if (walkPng(data, size, png, reason)) {
            const uint64_t most = 2 * pngRowBytes(png) + (uint64_t(1) << 20);
            if (png.length <= most)
                length = png.length;
            else
                reason = "a picture of " + std::to_string(png.length) + " bytes for its " +
                         std::to_string(png.width) + "x" + std::to_string(png.height) + " pixels (at most " +
                         std::to_string(most) + ")";
        }
    } else if (isCcz(data, size)) {
        uLongf unpacked = 0;
        if (readCczHeader(data, size, unpacked, reason)) {
            const size_t stream = inflateCcz(data + 16, size - 16, unpacked, nullptr, reason);
            if (stream > 0) length = 16 + stream;
        }
    } else {
        uint32_t w = 0, h = 0;
        size_t offset = 0;
        if (readPvrHeader(data, size, w, h, offset, reason)) length = offset + size_t(w) * h * 4;
    }
    if (length > Image::kMaxPictureBytes) {
        reason = "a picture of " + std::to_string(length) + " bytes (at most " +
                 std::to_string(Image::kMaxPictureBytes) + ")";
        length = 0;
    }
    if (length == 0 && why) *why = reason;
    return length;
}

Color4B Image::getPixel(int x, int y) const {
    return surfacePixel(_surface, x, y);
}

bool Image::saveToFile(const std::string& path) const {
    return writePngFile(_surface, path);
}

}  // namespace engine
