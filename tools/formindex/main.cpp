// formindex -o OUT.idx VERB.db: builds the morphology analyzer's form index of a lexicon.
#include <cstring>
#include <exception>
#include <iostream>

#include "tools/formindex/lib/form_index.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], "-o") != 0) {
        std::cerr << "usage: formindex -o OUT.idx VERB.db\n";
        return 2;
    }
    try {
        std::string error;
        if (!FormIndex::BuildFile(argv[3], argv[2], error)) {
            std::cerr << "formindex: " << error << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "formindex: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
