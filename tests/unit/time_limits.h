// The time limit of tests that guard against quadratic work over a large lexicon: linear work
// takes a fraction of it (under 0.1 s on an idle machine), quadratic work minutes. The tests share
// the machine with other builds, and the sanitizer build runs several times slower, so both get
// room.
#pragma once
#include <chrono>

namespace Fixture {
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::seconds kLinearWorkLimit{6};
#else
inline constexpr std::chrono::seconds kLinearWorkLimit{3};
#endif
} // namespace Fixture
