// verbdb -o OUT.db LEXICON_FOLDER: compiles the lexicon sources into verb.db.
#include <cstring>
#include <exception>
#include <iostream>

#include "tools/verbdb/lib/verbdb.h"

// Returns 2 for wrong usage, 1 for a failure and 0 for success, even with warnings.
int main(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], "-o") != 0) {
        std::cerr << "usage: verbdb -o OUT.db LEXICON_FOLDER\n";
        return 2;
    }
    try {
        std::vector<std::string> warnings;
        // Warnings are printed only after a complete load; if it throws, those gathered so far are
        // lost.
        const auto languages = VerbDb::ReadSources(argv[3], &warnings);
        for (const std::string& w : warnings) std::cerr << w << " (warning)\n";
        // The image is built in memory first, so bad input fails before WriteFile is called.
        const std::string image = VerbDb::Build(languages);
        std::string error;
        if (!VerbDb::WriteFile(argv[2], image, error)) {
            std::cerr << "verbdb: " << error << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "verbdb: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
