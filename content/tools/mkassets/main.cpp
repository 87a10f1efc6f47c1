// Draws the generated game assets (UI sheets, loading pictures, particles, armatures and pictures of
// the shop's objects and characters) into the packaged tree from the built data file:
//   mkassets --out <res> --db <data file> --captions <captions table>
// Every kind in AssetKinds.def runs; any failure exits 1.
#include <cstdio>
#include <cstring>
#include <string>

#include "Assets.h"

namespace {
struct Kind {
    const char* name;
    bool (*make)(const assets::Output&);
};
const Kind kKinds[] = {
#define ASSET_KIND(fn) {#fn, &assets::fn},
#include "AssetKinds.def"
#undef ASSET_KIND
};
}  // namespace

int main(int argc, char** argv) {
    assets::Output out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out.root = argv[++i];
        if (std::strcmp(argv[i], "--db") == 0 && i + 1 < argc) out.db = argv[++i];
        if (std::strcmp(argv[i], "--captions") == 0 && i + 1 < argc) out.captions = argv[++i];
    }
    if (out.root.empty() || out.db.empty() || out.captions.empty()) {
        std::fprintf(stderr, "usage: mkassets --out <resource tree> --db <data file> --captions <table>\n");
        return 2;
    }
    if (out.root.back() != '/') out.root += '/';
    int failed = 0;
    for (const Kind& kind : kKinds) {
        if (!kind.make(out)) {
            std::fprintf(stderr, "mkassets: %s failed\n", kind.name);
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
