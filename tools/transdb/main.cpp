// transdb -o OUTDIR TRANSLATIONS_FOLDER: compiles the translation sources into
// OUTDIR/trans.key and OUTDIR/trans.txt.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/transdb/lib/transdb.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "-o") {
        std::fprintf(stderr, "usage: transdb -o OUTDIR TRANSLATIONS_FOLDER\n");
        return 2;
    }
    try {
        const TransDb::Files files = TransDb::Build(TransDb::ReadSources(argv[3]));
        std::string error;
        if (!TransDb::WriteFiles(argv[2], files, error)) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "transdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
