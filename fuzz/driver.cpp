// Bounded driver for the libFuzzer-style targets fuzz/fuzz_*.cpp (each defines
// LLVMFuzzerTestOneInput). CTest runs every target with --runs=20000 --seed=1.
//
//   fuzz_x [--runs=N] [--seed=S] [--max-len=L] [--timeout=SEC] [FILE...]
//       Runs each FILE once, then N inputs: random bytes and mutations of the corpus
//       (the built-in seeds, a target's own seeds, the FILEs). Same seed, same inputs.
//   fuzz_x -
//       Runs the input read from standard input once (for AFL++ and for replaying a crash).
//
// A crash (the sanitizers abort), a failed check or an input that runs longer than the
// timeout ends the program with a non-zero status and writes the input to ./crash-input
// (not when it came from standard input).
// The last line is a one-line summary.
//
// Long runs with AFL++: see fuzz/README.md (afl-g++, since the packaged afl-g++-fast does not
// match the packaged g++).
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional hooks: the libFuzzer initializer, and a target's own seed inputs.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) void ParadigmerFuzzSeeds(void (*add)(const uint8_t*, size_t));
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*)(void));


namespace {

using Bytes = std::vector<uint8_t>;

// Seeds and tokens in the engine's own formats (rule strings, form lists, marks).
constexpr std::string_view kSeeds[] = {
    "",
    "1p12/3q4",
    "1p3/2b{s>fui}/",
    "1s{hav>*hai;*vai/*has/*ha/havein;*vein/haveis;*veis/*han/}",
    "[4a]/1p2/1q5/7a{>end}/4a{>iu}",
    "v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/",
    "y05/z01{>110110}/Y03/U/I/F12",
    "suis/es/est/sommes/êtes/sont/",
    "dito;½dicho/",
    "\\\\a;b/_c/*d+e/",
    "a;½b/½c/",
};
constexpr std::string_view kTokens[] = {
    "/", ";", "{", "}", ">", "{>", "½", "\\\\", "_", "*", "+", "y05", "z05{", "Y", "U", "I", "v{",
    "F", "1p", "36", "x", "sein", "haben", " ", "00000", "9999999999",
};

Bytes g_current;          // the input being run, written out on a crash
const char* g_name = "fuzz";

bool g_save = true; // not for standard input: that input is a file already

void SaveCurrent() {
    if (!g_save) return;
    int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const uint8_t* p = g_current.data();
    size_t left = g_current.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
    const char msg[] = "\nfuzz: the failing input is in ./crash-input\n";
    (void)!::write(2, msg, sizeof msg - 1);
}

void OnFatalSignal(int sig) {
    SaveCurrent();
    if (sig == SIGALRM) {
        const char msg[] = "fuzz: timeout: an input ran too long\n";
        (void)!::write(2, msg, sizeof msg - 1);
        _exit(70);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void InstallHandlers() {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrent);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGALRM}) signal(sig, OnFatalSignal);
}

// splitmix64: small, fast and the same on every platform.
struct Rng {
    uint64_t s;
    uint64_t Next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

uint8_t RandomByte(Rng& r) {
    using namespace std::string_view_literals;
    static constexpr std::string_view kAlphabet = "/;{}>_*+\\ 0123456789abcdeisuvxyzFIUY½ä\0"sv;
    if (r.Below(4) == 0) return static_cast<uint8_t>(r.Next());
    return static_cast<uint8_t>(kAlphabet[r.Below(kAlphabet.size())]);
}

Bytes RandomInput(Rng& r, size_t maxLen) {
    Bytes b(r.Below(maxLen + 1));
    for (auto& c : b) c = RandomByte(r);
    return b;
}

void Mutate(Bytes& b, const std::vector<Bytes>& corpus, Rng& r, size_t maxLen) {
    const int steps = 1 + static_cast<int>(r.Below(4));
    for (int s = 0; s < steps; ++s) {
        switch (r.Below(7)) {
        case 0: // flip a bit
            if (!b.empty()) b[r.Below(b.size())] ^= static_cast<uint8_t>(1u << r.Below(8));
            break;
        case 1: // set a byte
            if (!b.empty()) b[r.Below(b.size())] = RandomByte(r);
            break;
        case 2: // insert a byte
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.Below(b.size() + 1)), RandomByte(r));
            break;
        case 3: { // erase a range
            if (b.empty()) break;
            size_t at = r.Below(b.size());
            size_t n = 1 + r.Below(std::min<size_t>(8, b.size() - at));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        case 4: { // insert a token
            std::string_view t = kTokens[r.Below(std::size(kTokens))];
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.Below(b.size() + 1)), t.begin(),
                     t.end());
            break;
        }
        case 5: { // splice a piece of another input
            const Bytes& o = corpus[r.Below(corpus.size())];
            if (o.empty()) break;
            size_t from = r.Below(o.size());
            size_t n = 1 + r.Below(o.size() - from);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.Below(b.size() + 1)),
                     o.begin() + static_cast<std::ptrdiff_t>(from),
                     o.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        default: { // duplicate a range
            if (b.empty()) break;
            size_t at = r.Below(b.size());
            size_t n = 1 + r.Below(std::min<size_t>(16, b.size() - at));
            Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(at),
                        b.begin() + static_cast<std::ptrdiff_t>(at + n));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.Below(b.size() + 1)), piece.begin(),
                     piece.end());
            break;
        }
        }
    }
    if (b.size() > maxLen) b.resize(maxLen);
}

unsigned g_timeout = 10;

// Runs one input from an exactly sized heap copy, so that a read past its end is seen.
void RunOne(const Bytes& input) {
    g_current = input;
    std::unique_ptr<uint8_t[]> copy(new uint8_t[input.size() ? input.size() : 1]);
    if (!input.empty()) std::memcpy(copy.get(), input.data(), input.size());
    alarm(g_timeout);
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    alarm(0);
}

bool ReadFile(const char* path, Bytes& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

bool Flag(std::string_view arg, std::string_view name, unsigned long long& value) {
    if (arg.substr(0, name.size()) != name) return false;
    value = std::strtoull(std::string(arg.substr(name.size())).c_str(), nullptr, 10);
    return true;
}

int RunStdin() {
    Bytes in((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    RunOne(in);
    std::printf("%s: 1 input from standard input, ok\n", g_name);
    return 0;
}

std::vector<Bytes>* g_seedSink = nullptr;
void AddSeed(const uint8_t* data, size_t size) { g_seedSink->emplace_back(data, data + size); }

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    g_name = argc > 0 ? argv[0] : "fuzz";
    if (const char* slash = std::strrchr(g_name, '/')) g_name = slash + 1;
    InstallHandlers();

    unsigned long long runs = 10000, seed = 1, maxLen = 512, timeout = 10;
    std::vector<Bytes> corpus;
    std::vector<const char*> files;
    bool fromStdin = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "-") {
            fromStdin = true;
        } else if (Flag(a, "--runs=", runs) || Flag(a, "--seed=", seed) ||
                   Flag(a, "--max-len=", maxLen) || Flag(a, "--timeout=", timeout)) {
        } else if (a.substr(0, 2) == "--") {
            std::fprintf(stderr, "%s: unknown option %s\n", g_name, argv[i]);
            return 2;
        } else {
            files.push_back(argv[i]);
        }
    }
    g_timeout = static_cast<unsigned>(timeout);
    if (fromStdin) {
        g_save = false;
        return RunStdin();
    }

    const auto start = std::chrono::steady_clock::now();
    for (std::string_view s : kSeeds) corpus.emplace_back(s.begin(), s.end());
    g_seedSink = &corpus;
    if (ParadigmerFuzzSeeds) ParadigmerFuzzSeeds(AddSeed);
    for (const char* path : files) {
        Bytes b;
        if (!ReadFile(path, b)) {
            std::fprintf(stderr, "%s: cannot read %s\n", g_name, path);
            return 2;
        }
        corpus.push_back(std::move(b));
    }
    for (const Bytes& b : corpus) RunOne(b);

    Rng rng{seed};
    Bytes input;
    for (unsigned long long i = 0; i < runs; ++i) {
        const size_t pick = rng.Below(8);
        if (pick == 0) {
            input = RandomInput(rng, maxLen);
        } else if (pick == 1 && !input.empty()) {
            Mutate(input, corpus, rng, maxLen); // keep mutating the last input
        } else {
            input = corpus[rng.Below(corpus.size())];
            Mutate(input, corpus, rng, maxLen);
        }
        RunOne(input);
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %llu runs + %zu corpus inputs, seed %llu, max length %llu, %.2f s, ok\n",
                g_name, runs, corpus.size(), seed, maxLen, secs);
    return 0;
}
