/*
 * Turns TMX text into a TileMapInfo, or logs one reason and returns null. parseTileMapFile finds
 * and reads the file, and parseTileMapXml checks the map header, then collects tilesets, then
 * layers. A layer's data goes through parseCsv, or through decodeBase64 and, when compressed,
 * inflateBounded. Sizes are checked before any cell storage is reserved, and the cell count they
 * give bounds what the decoders may produce. A layer is added only when its GID count equals its
 * width times its height, which lets drawing index cells directly.
 */
#include "engine/tilemap/TileMapInfo.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
// An absurd map is refused before anything is allocated, whatever the caller allows.
const int kHardMaxTiles = 4096;

// Only logs. The parse functions ignore the result and return null themselves.
bool fail(const std::string& name, const std::string& why) {
    logLevel(LogLevel::Error, "TileMap: cannot read %s: %s", name.c_str(), why.c_str());
    return false;
}

int base64Value(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Reads exactly count decimal values separated by commas, with blanks and line breaks allowed
// around them. A comma after the last value is accepted, since the loop then meets the end of the
// text. Null text counts as empty. On failure gids may hold a partial list and why says what was
// wrong.
bool parseCsv(const char* text, size_t count, std::vector<uint32_t>& gids, std::string& why) {
    gids.clear();
    gids.reserve(count);
    const char* p = text ? text : "";
    for (;;) {
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
        if (!*p) break;
        // strtoul would itself accept a sign and turn "-1" into a huge value, so the first
        // character must be a digit.
        if (*p < '0' || *p > '9') {
            why = "bad CSV tile value";
            return false;
        }
        errno = 0;
        char* end = nullptr;
        unsigned long v = strtoul(p, &end, 10);
        // unsigned long has 64 bits on some platforms, where errno stays clear for values that
        // still do not fit a GID.
        if (errno || v > 0xFFFFFFFFul) {
            why = "CSV tile value out of range";
            return false;
        }
        // Checked before the push, so an over-long text cannot grow the vector past the layer's
        // size.
        if (gids.size() >= count) {
            why = "more CSV tiles than the layer holds";
            return false;
        }
        gids.push_back(static_cast<uint32_t>(v));
        p = end;
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
        if (*p == ',')
            ++p;
        else if (*p) {
            why = "bad CSV separator";
            return false;
        }
    }
    if (gids.size() != count) {
        why = "CSV holds " + std::to_string(gids.size()) + " tiles, the layer " + std::to_string(count);
        return false;
    }
    return true;
}

// Keeps the slash, so an image name can be appended directly: "maps/a.tmx" gives "maps/", and a
// bare file name gives an empty folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

// The last column has no spacing after it, so one spacing is added back before dividing. With
// margin 1, spacing 2 and 32-pixel tiles, a 136-pixel image gives (136 - 2 + 2) / 34 = 4 columns.
// Returns 0 when a width is unknown or no column fits.
int TileSetInfo::columns() const {
    if (tileSize.width <= 0 || imageSize.width <= 0) return 0;
    // In double, clamped before converting: an image width near INT_MAX rounds past it in float.
    double n = (static_cast<double>(imageSize.width) - 2.0 * margin + spacing) /
               (static_cast<double>(tileSize.width) + spacing);
    if (!(n > 0)) return 0;
    return n >= INT_MAX ? INT_MAX : static_cast<int>(n);
}

Rect TileSetInfo::rectForGid(uint32_t gid) const {
    gid &= kTileGidMask;
    // At least one column, because the count is a divisor below and columns() may return 0.
    int cols = std::max(1, columns());
    // A number below firstGid falls back to the set's first tile instead of wrapping around. With
    // 4 columns, margin 1, spacing 2 and 32-pixel tiles, index 5 is column 1, row 1, at (35, 35).
    uint32_t index = gid >= firstGid ? gid - firstGid : 0;
    int col = static_cast<int>(index % static_cast<uint32_t>(cols));
    int row = static_cast<int>(index / static_cast<uint32_t>(cols));
    return Rect(margin + col * (tileSize.width + spacing), margin + row * (tileSize.height + spacing),
                tileSize.width, tileSize.height);
}

// Collects six bits per character and emits a byte whenever eight are waiting. "AQAAAA==" carries
// 36 bits, which gives the bytes 1, 0, 0, 0 and drops the last 4 bits. Blanks are skipped
// anywhere. The total length is not judged here; the caller compares the byte count with the
// layer's size.
bool decodeBase64(const std::string& text, std::vector<unsigned char>& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    size_t pads = 0;
    for (unsigned char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++pads;
            continue;
        }
        if (pads) return false;  // data after padding
        int v = base64Value(c);
        if (v < 0) return false;
        // Old bits shift out of the top of acc harmlessly, since at most 12 low bits are still
        // needed.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((acc >> bits) & 0xFF));
        }
    }
    return pads <= 2;
}

// Inflates in one call into a buffer of fixed size, so the stream cannot make memory grow beyond
// what the layer needs. On failure the contents of out are not meaningful.
bool inflateBounded(const std::vector<unsigned char>& in, size_t expectedBytes,
                    std::vector<unsigned char>& out) {
    out.assign(expectedBytes + 1, 0);  // one spare byte shows an over-long stream
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;  // zlib or gzip header
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = inflate(&zs, Z_FINISH);
    size_t produced = out.size() - zs.avail_out;
    inflateEnd(&zs);
    // Both tests are needed. A cut stream, or one too long for the buffer, does not reach
    // Z_STREAM_END; one that ends a byte early or fills the spare byte does, but with the wrong
    // count.
    if (rc != Z_STREAM_END || produced != expectedBytes) return false;
    out.resize(produced);
    return true;
}

// Attribute pointers belong to doc and die with it, so names and paths are copied into strings. An
// error at any point discards the whole map, with no partial result.
std::unique_ptr<TileMapInfo> parseTileMapXml(const std::string& xml, const std::string& folder, int maxWidth,
                                             int maxHeight, const std::string& name) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        fail(name, std::string("not XML (") + doc.ErrorStr() + ")");
        return nullptr;
    }
    const tinyxml2::XMLElement* map = doc.FirstChildElement("map");
    if (!map) {
        fail(name, "no <map> element");
        return nullptr;
    }
    const char* orientation = map->Attribute("orientation");
    if (!orientation || std::strcmp(orientation, "isometric") != 0) {
        fail(name, std::string("orientation '") + (orientation ? orientation : "") + "' is not isometric");
        return nullptr;
    }
    int w = map->IntAttribute("width", 0), h = map->IntAttribute("height", 0);
    int tw = map->IntAttribute("tilewidth", 0), th = map->IntAttribute("tileheight", 0);
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0) {
        fail(name, "map or tile size missing or not positive");
        return nullptr;
    }
    // Also keeps later arithmetic small: at 4096x4096 a layer has 16,777,216 cells, or 67,108,864
    // bytes, which fits a 32-bit size_t.
    if (w > maxWidth || h > maxHeight || w > kHardMaxTiles || h > kHardMaxTiles) {
        fail(name, "map of " + std::to_string(w) + "x" + std::to_string(h) + " tiles is larger than the " +
                       std::to_string(maxWidth) + "x" + std::to_string(maxHeight) + " allowed");
        return nullptr;
    }
    auto info = std::make_unique<TileMapInfo>();
    info->mapSize = Size(static_cast<float>(w), static_cast<float>(h));
    info->tileSize = Size(static_cast<float>(tw), static_cast<float>(th));

    for (auto* ts = map->FirstChildElement("tileset"); ts; ts = ts->NextSiblingElement("tileset")) {
        if (ts->Attribute("source")) {
            fail(name, "external tilesets are not supported");
            return nullptr;
        }
        TileSetInfo set;
        set.name = ts->Attribute("name") ? ts->Attribute("name") : "";
        set.firstGid = ts->UnsignedAttribute("firstgid", 1);
        set.tileSize = Size(static_cast<float>(ts->IntAttribute("tilewidth", tw)),
                            static_cast<float>(ts->IntAttribute("tileheight", th)));
        // Negative values become 0, which keeps the divisor in columns() positive.
        set.spacing = std::max(0, ts->IntAttribute("spacing", 0));
        set.margin = std::max(0, ts->IntAttribute("margin", 0));
        if (auto* image = ts->FirstChildElement("image")) {
            const char* src = image->Attribute("source");
            if (src && *src) {
                std::string s = src;
                // A leading slash marks a full path, taken as it stands; other names are relative
                // to the map's folder.
                set.imageSource = (s[0] == '/') ? s : folder + s;
            }
            set.imageSize = Size(static_cast<float>(image->IntAttribute("width", 0)),
                                 static_cast<float>(image->IntAttribute("height", 0)));
        }
        info->tilesets.push_back(set);
    }

    for (auto* layer = map->FirstChildElement("layer"); layer; layer = layer->NextSiblingElement("layer")) {
        TileLayerInfo li;
        li.name = layer->Attribute("name") ? layer->Attribute("name") : "";
        // A layer without a size takes the map's. A smaller one is allowed, a larger one refused.
        int lw = layer->IntAttribute("width", w), lh = layer->IntAttribute("height", h);
        if (lw <= 0 || lh <= 0 || lw > w || lh > h) {
            fail(name, "layer '" + li.name + "' size does not fit the map");
            return nullptr;
        }
        li.layerSize = Size(static_cast<float>(lw), static_cast<float>(lh));
        li.visible = layer->IntAttribute("visible", 1) != 0;
        li.opacity = layer->FloatAttribute("opacity", 1.0f);
        const tinyxml2::XMLElement* data = layer->FirstChildElement("data");
        if (!data) {
            fail(name, "layer '" + li.name + "' has no data");
            return nullptr;
        }
        const size_t count = static_cast<size_t>(lw) * static_cast<size_t>(lh);
        const char* encoding = data->Attribute("encoding");
        const char* compression = data->Attribute("compression");
        std::string why;
        if (encoding && std::strcmp(encoding, "csv") == 0) {
            if (!parseCsv(data->GetText(), count, li.gids, why)) {
                fail(name, "layer '" + li.name + "': " + why);
                return nullptr;
            }
        } else if (encoding && std::strcmp(encoding, "base64") == 0) {
            std::vector<unsigned char> raw, bytes;
            if (!decodeBase64(data->GetText() ? data->GetText() : "", raw)) {
                fail(name, "layer '" + li.name + "': bad base64 data");
                return nullptr;
            }
            // Four bytes per cell, one 32-bit GID.
            const size_t expected = count * 4;
            if (compression &&
                (std::strcmp(compression, "zlib") == 0 || std::strcmp(compression, "gzip") == 0)) {
                if (!inflateBounded(raw, expected, bytes)) {
                    fail(name, "layer '" + li.name + "': compressed data does not inflate to " +
                                   std::to_string(expected) + " bytes");
                    return nullptr;
                }
            } else if (compression && *compression) {
                fail(name,
                     std::string("layer '") + li.name + "': compression '" + compression + "' not supported");
                return nullptr;
            } else {
                // No compression, or an empty attribute: the decoded bytes are already the cells.
                bytes.swap(raw);
            }
            // The inflate path has checked this already; for uncompressed data it is the only
            // length check, and the loop below reads up to bytes[expected - 1].
            if (bytes.size() != expected) {
                fail(name, "layer '" + li.name + "': data holds " + std::to_string(bytes.size()) +
                               " bytes, the layer " + std::to_string(expected));
                return nullptr;
            }
            li.gids.resize(count);
            // GIDs are stored low byte first and built by shifts, so the host's byte order does
            // not matter. Bytes 05 00 00 80 give 0x80000005: tile 5 with a flip bit, which readers
            // mask off.
            for (size_t i = 0; i < count; ++i)
                li.gids[i] = static_cast<uint32_t>(bytes[i * 4]) |
                             static_cast<uint32_t>(bytes[i * 4 + 1]) << 8 |
                             static_cast<uint32_t>(bytes[i * 4 + 2]) << 16 |
                             static_cast<uint32_t>(bytes[i * 4 + 3]) << 24;
        } else {
            fail(name, "layer '" + li.name + "': only CSV and base64 data are supported");
            return nullptr;
        }
        info->layers.push_back(std::move(li));
    }
    return info;
}

std::unique_ptr<TileMapInfo> parseTileMapFile(const std::string& path, int maxWidth, int maxHeight) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) {
        fail(path, "file not found");
        return nullptr;
    }
    std::string xml = fu->getStringFromFile(full);
    if (xml.empty()) {
        fail(path, "file is empty");
        return nullptr;
    }
    // Images are resolved against the folder of the path actually found, while log lines show the
    // path the caller gave.
    return parseTileMapXml(xml, folderOf(full), maxWidth, maxHeight, path);
}

}  // namespace engine
