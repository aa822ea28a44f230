// The analyzer's form index beside a fixture lexicon, built by the same tool library as the
// bundled verb.idx.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "morphology/analyzer/analyzer.h"
#include "tools/formindex/lib/form_index.h"

namespace Fixture {

// Opens the lexicon for the build and closes it again: call it while no lexicon is open.
inline void WriteFormIndex(const std::string& lexiconFile) {
    std::string error;
    ASSERT_TRUE(FormIndex::BuildFile(lexiconFile, Morphology::IndexFileOf(lexiconFile), error)) << error;
}

} // namespace Fixture
