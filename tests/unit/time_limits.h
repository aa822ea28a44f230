// The time limit of tests that guard against quadratic work over a large lexicon: linear work
// takes a fraction of it, quadratic work minutes. The sanitizer build runs several times slower
// and shares the machine with other builds, so it gets more room.
#pragma once
#include <chrono>

namespace Fixture {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::seconds kLinearWorkLimit{6};
#else
inline constexpr std::chrono::seconds kLinearWorkLimit{1};
#endif
} // namespace Fixture
