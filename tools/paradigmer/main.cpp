// paradigmer: the command-line client over the automation object.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "automation/tverb.h"
#include "platform/platform.h"
#include "tools/paradigmer/utf8.h"

namespace {

constexpr std::string_view kUsage =
    "usage: paradigmer [--db FILE] [--opt NAME=VALUE]... COMMAND\n"
    "\n"
    "commands (LANG is a language id; output is UTF-8):\n"
    "  inflect VERB LANG TENSE [PERSON]  the forms of a tense, or of one person\n"
    "  pronoun VERB LANG TENSE [PERSON]  the pronouns that go with those forms\n"
    "  exists VERB LANG                  whether the lexicon lists the verb\n"
    "  type VERB LANG                    the verb's class\n"
    "  footnote VERB LANG                the verb's footnote number\n"
    "  verbs LANG TYPE [COUNT]           the verbs of a class (all when COUNT is 0)\n"
    "  count LANG                        the number of verbs of the language\n"
    "  verb LANG ID                      verb ID of the language, from 1\n"
    "  language LANG                     the language's name\n"
    "  translate LANG LANG2 VERB         the verb's translation into LANG2\n"
    "  tenses LANG                       the language's tense tree\n"
    "  infinitive FORM LANG              the candidate infinitives of an inflected form\n"
    "  table VERB LANG                   the whole paradigm by the language's tense tree\n"
    "  batch                             reads VERB<TAB>LANG<TAB>TENSE<TAB>PERSON lines from\n"
    "                                    standard input, writes each inflection on one line\n"
    "\n"
    "options:\n"
    "  --db FILE          the lexicon (default: verb.db beside the executable); translations\n"
    "                     are read from the same folder, the form index from the same\n"
    "                     name with the extension .idx\n"
    "  --opt NAME=VALUE   sets an option member, as optLEsp_pronoun=1\n"
    "  --help             this text\n";

struct UsageError {
    std::string Message;
};

[[noreturn, gnu::noinline, gnu::cold]] void NotANumber(std::string_view text, std::string_view what) {
    throw UsageError{std::string(what) + " must be a number: '" + std::string(text) + "'"};
}

// An optional "-" and decimal digits that fit 32 bits, nothing else. Read by hand, the error
// out of line: a batch line has three of them.
inline int32_t ParseNumber(std::string_view text, std::string_view what) {
    // One to nine digits cannot leave the range: the usual field needs no range check.
    if (text.size() - 1 < 9 && text[0] != '-') {
        uint32_t value = 0;
        for (const char c : text) {
            const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
            if (digit > 9) NotANumber(text, what);
            value = value * 10 + digit;
        }
        return static_cast<int32_t>(value);
    }
    const bool negative = !text.empty() && text[0] == '-';
    constexpr int64_t kMost = int64_t{1} << 31; // -2^31 is the lowest
    const int64_t most = negative ? kMost : kMost - 1;
    int64_t value = 0;
    bool ok = text.size() > (negative ? 1u : 0u);
    for (std::size_t i = negative ? 1 : 0; ok && i < text.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        value = value * 10 + digit;
        ok = digit <= 9 && value <= most;
    }
    if (!ok) NotANumber(text, what);
    return static_cast<int32_t>(negative ? -value : value);
}

void Check(const TMemberStatus& status) {
    if (!status.Ok) throw std::runtime_error(status.Message);
}

// Every write goes through here: output that cannot be written is an error, not a success.
void Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
}

void PrintLine(std::u16string_view text) {
    std::string out = Utf8::FromWide(text);
    out += '\n';
    Write(out);
}

// The "/"-ended items of a form list; a tail without "/" counts as an item too.
std::vector<std::u16string_view> Items(std::u16string_view list) {
    std::vector<std::u16string_view> items;
    while (!list.empty()) {
        const auto slash = list.find(u'/');
        items.push_back(list.substr(0, slash));
        if (slash == std::u16string_view::npos) break;
        list.remove_prefix(slash + 1);
    }
    return items;
}

// The ";" alternatives of an item.
std::vector<std::u16string_view> Alternatives(std::u16string_view item) {
    std::vector<std::u16string_view> parts;
    for (;;) {
        const auto semi = item.find(u';');
        parts.push_back(item.substr(0, semi));
        if (semi == std::u16string_view::npos) return parts;
        item.remove_prefix(semi + 1);
    }
}

// A pronoun before its form; an elided pronoun ("j'", "m-") joins it, and the mark of a form
// not in use marks the word they make ("_m-am"), not the letters after the hyphen.
void AppendWithPronoun(std::u16string_view pronoun, std::u16string_view form, std::string& out) {
    if (pronoun.empty()) {
        Utf8::AppendFromWide(form, out);
        return;
    }
    const char16_t last = pronoun.back();
    const bool joined = last == u'\'' || last == u'-';
    if (joined && form.starts_with(u'_')) {
        out += '_';
        form.remove_prefix(1);
    }
    Utf8::AppendFromWide(pronoun, out);
    if (!joined) out += ' ';
    Utf8::AppendFromWide(form, out);
}

// A pronoun with alternatives ("eo;deo") goes before a single form once for each ("eo
// canto;deo canto"); before a form with alternatives of its own it stands as it is.
void AppendPersonItem(std::u16string_view pronoun, std::u16string_view form, std::string& out) {
    const auto pronouns = Alternatives(pronoun);
    if (pronouns.size() < 2 || form.find(u';') != std::u16string_view::npos) {
        AppendWithPronoun(pronoun, form, out);
        return;
    }
    for (std::size_t i = 0; i < pronouns.size(); ++i) {
        if (i > 0) out += ';';
        AppendWithPronoun(pronouns[i], form, out);
    }
}

// One node of a tense tree: its depth, caption and tense ids (empty positions dropped).
struct TreeNode {
    int Level = 0;
    std::u16string_view Caption;
    std::vector<int32_t> Ids;
};

std::vector<TreeNode> ParseTree(std::u16string_view tree) {
    std::vector<TreeNode> nodes;
    int level = 0;
    for (std::u16string_view node : Items(tree)) {
        while (!node.empty() && (node.front() == u'+' || node.front() == u'-')) {
            level += node.front() == u'+' ? 1 : -1;
            node.remove_prefix(1);
        }
        if (level < 0) level = 0;
        TreeNode n;
        n.Level = level;
        const auto open = node.find(u'(');
        n.Caption = node.substr(0, open);
        while (!n.Caption.empty() && n.Caption.back() == u' ') n.Caption.remove_suffix(1);
        if (open != std::u16string_view::npos) {
            std::u16string_view ids = node.substr(open + 1);
            if (const auto close = ids.find(u')'); close != std::u16string_view::npos)
                ids = ids.substr(0, close);
            // Decimal ids separated by "|"; an empty position names no form.
            int32_t id = 0;
            int digits = 0;
            for (std::size_t k = 0; k <= ids.size(); ++k) {
                if (k == ids.size() || ids[k] == u'|') {
                    if (digits > 0) n.Ids.push_back(id);
                    id = 0;
                    digits = 0;
                } else if (ids[k] >= u'0' && ids[k] <= u'9' && digits < 9) {
                    id = id * 10 + (ids[k] - u'0');
                    ++digits;
                }
            }
        }
        nodes.push_back(n);
    }
    return nodes;
}

void PrintTable(Tverb& verb, const std::u16string& infinitive, int32_t language) {
    std::u16string name, tree;
    Check(verb.GetLanguageName(language, name));
    Check(verb.GetTenseNames(language, tree));
    std::string out = Utf8::FromWide(infinitive);
    if (!name.empty()) out += " (" + Utf8::FromWide(name) + ")";
    out += '\n';

    std::u16string forms, pronouns;
    for (const TreeNode& node : ParseTree(tree)) {
        const std::string indent(static_cast<std::size_t>(node.Level) * 2, ' ');
        out += indent;
        Utf8::AppendFromWide(node.Caption, out);
        out += '\n';
        for (int32_t id : node.Ids) {
            Check(verb.GetInflectionW(infinitive, language, id, 0, forms));
            Check(verb.GetPronoun(infinitive, language, id, 0, pronouns));
            const auto formItems = Items(forms);
            const auto pronounItems = Items(pronouns);
            const std::string label = std::to_string(id) + ":";
            const std::string pad = indent + "  " + std::string(label.size() + 1, ' ');
            out += indent + "  " + label + " ";
            if (formItems.empty()) out += "-\n";
            for (std::size_t p = 0; p < formItems.size(); ++p) {
                if (p > 0) out += pad;
                // A person without a form shows no pronoun.
                if (formItems[p].empty()) {
                    out += "-\n";
                    continue;
                }
                AppendPersonItem(p < pronounItems.size() ? pronounItems[p] : std::u16string_view(),
                                 formItems[p], out);
                out += '\n';
            }
        }
    }
    Write(out);
}

// Writes the answers so far and pushes them out of the stdio buffer.
void Flush(std::string& out) {
    Write(out);
    out.clear();
    if (std::fflush(stdout) != 0)
        throw std::runtime_error(std::string("cannot write the output: ") + std::strerror(errno));
}

// Standard input in blocks. The caller takes the lines in hand, then, with none left, reads
// again; before a read, which may block on a pipe or terminal, it sends its answers out: a
// client that waits for each answer gets it, and a file is still read and written in large
// blocks.
class LineReader {
public:
    // The bytes in hand after the lines taken; a caller that reads a line there itself takes
    // it with Skip.
    std::string_view Rest() const { return {buffer_.get() + start_, size_ - start_}; }
    void Skip(std::size_t size) { start_ += size; }

    // The next line in hand without its "\n"; false when no whole line is left (and, at the
    // end of the input, no unended last line).
    bool Next(std::string_view& line) {
        if (start_ == size_) return false;
        const char* const from = buffer_.get() + start_;
        if (const void* newline = std::memchr(from, '\n', size_ - start_)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - from);
            line = std::string_view(from, length);
            start_ += length + 1;
            return true;
        }
        if (!end_) return false;
        line = std::string_view(from, size_ - start_);
        start_ = size_;
        return true;
    }

    // The next block after the lines in hand; false at the end of the input.
    bool Fill() {
        if (end_) return false;
        // The unended line moves to the front; a block and that line fit without a copy of
        // the buffer, which is not cleared first: read() fills what is used.
        const std::size_t kept = size_ - start_;
        if (kept > 0) std::memmove(buffer_.get(), buffer_.get() + start_, kept);
        start_ = 0;
        size_ = kept;
        if (capacity_ - kept < kBlock) {
            const std::size_t capacity = std::max(2 * kBlock, kept + kBlock);
            std::unique_ptr<char[]> larger(new char[capacity]);
            if (kept > 0) std::memcpy(larger.get(), buffer_.get(), kept);
            buffer_ = std::move(larger);
            capacity_ = capacity;
        }
        ssize_t n;
        do n = ::read(STDIN_FILENO, buffer_.get() + kept, kBlock);
        while (n < 0 && errno == EINTR);
        if (n < 0)
            throw std::runtime_error(std::string("cannot read the standard input: ") +
                                     std::strerror(errno));
        size_ = kept + static_cast<std::size_t>(n);
        end_ = n == 0;
        return true;
    }

private:
    static constexpr std::size_t kBlock = 1u << 16;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0, size_ = 0, start_ = 0;
    bool end_ = false;
};

static_assert(std::endian::native == std::endian::little,
              "the request reader takes the first byte of a word as its lowest");

// The usual request line at the start of `text` (the bytes in hand), read in one pass with
// the search for its end: a verb without tabs, then three fields of one to nine digits, one
// tab before each, and "\n". Gives the size of the line with its "\n", or 0 for any other
// line (a sign, a long number, a missing or extra field, "\r", a line not yet ended), which
// goes the general way: that gives the same answer or says what is wrong. `ascii` tells
// whether the verb is ASCII.
std::size_t ReadUsualRequest(std::string_view text, std::string_view& verb, int32_t (&numbers)[3],
                             bool& ascii) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // The verb eight bytes at a time, up to the word that holds the tab or the line's end;
    // the bytes read past the verb are in hand too.
    constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = kOnes * 0x80;
    uint64_t high = 0;
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        const uint64_t tab = word ^ kOnes * '\t', newline = word ^ kOnes * '\n';
        // The lowest marked byte is the first tab or newline (a borrow only marks bytes above
        // a byte its own test marks).
        if (const uint64_t stops = (((tab - kOnes) & ~tab) | ((newline - kOnes) & ~newline)) & kHighs) {
            const int before = std::countr_zero(stops) / 8;
            high |= word & ((uint64_t{1} << (8 * before)) - 1);
            p += before;
            break;
        }
        high |= word;
    }
    while (p != end && *p != '\t' && *p != '\n') high |= static_cast<unsigned char>(*p++);
    if (p == end || *p != '\t') return 0;
    verb = std::string_view(text.data(), static_cast<std::size_t>(p - text.data()));
    ascii = (high & kHighs) == 0;
    // Three numbers of one to nine digits, each after its tab, the last ended by the line.
    const auto number = [&](int32_t& value, char stop) {
        const char* const digits = ++p;
        uint32_t v = 0;
        for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p)
            v = v * 10 + digit;
        value = static_cast<int32_t>(v);
        return static_cast<std::size_t>(p - digits) - 1 < 9 && p != end && *p == stop;
    };
    if (!number(numbers[0], '\t') || !number(numbers[1], '\t') || !number(numbers[2], '\n')) return 0;
    return static_cast<std::size_t>(p + 1 - text.data());
}

bool IsAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The four fields of a line that is not the usual request, each number checked.
void ReadRequest(std::string_view line, std::string_view& verb, int32_t (&numbers)[3],
                 bool& ascii) {
    // Exactly four fields: a tab after the fourth starts a fifth, even an empty one.
    std::string_view fields[4];
    std::string_view rest = line;
    int n = 0;
    bool fifth = false;
    for (; n < 4; ++n) {
        const auto tab = rest.find('\t');
        fields[n] = rest.substr(0, tab);
        if (tab == std::string_view::npos) { ++n; break; }
        rest.remove_prefix(tab + 1);
        fifth = n == 3;
    }
    if (n != 4 || fifth) throw UsageError{"expected VERB<TAB>LANG<TAB>TENSE<TAB>PERSON"};
    numbers[0] = ParseNumber(fields[1], "LANG");
    numbers[1] = ParseNumber(fields[2], "TENSE");
    numbers[2] = ParseNumber(fields[3], "PERSON");
    verb = fields[0];
    ascii = IsAscii(verb);
}

// A message on standard error, in one write.
void Warn(std::string_view message) {
    std::string text = "paradigmer: ";
    text += message;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Report(uint64_t line, std::string_view message, int& status) {
    Warn("line " + std::to_string(line) + ": " + std::string(message));
    status = 1;
}

constexpr std::size_t kOutputBlock = 1u << 16; // answers are written in blocks of this size

// Each request line gives one output line, so that answers stay aligned with their requests;
// a malformed line gives an empty line and a message on standard error. A blank line is no
// request. The engine lock is held for the lines in hand and let go before a read.
int RunBatch(Tverb& verb) {
    LineReader input;
    std::string out, error;
    // Room for a block of answers and the line that ends it, taken once: a buffer that grew
    // by doubling would copy the answers and touch twice the pages.
    out.reserve(kOutputBlock * 2);
    std::string verbText;      // engine text of the last verb that was not ASCII ...
    std::string convertedFrom; // ... its request bytes (empty: none) ...
    int32_t convertedLanguage = -1; // ... and language
    int status = 0;
    uint64_t number = 0;
    for (;;) {
        Tverb::TBatch engine(verb);
        for (;;) {
            std::string_view engineVerb;
            int32_t numbers[3]; // language, tense, person
            bool ascii;
            std::size_t usual = ReadUsualRequest(input.Rest(), engineVerb, numbers, ascii);
            std::string_view line;
            if (usual != 0)
                input.Skip(usual);
            else if (!input.Next(line))
                break;
            ++number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (usual == 0 && line.empty()) continue;
            try {
                if (usual == 0) ReadRequest(line, engineVerb, numbers, ascii);
                const auto [language, tense, person] = numbers;
                // An ASCII verb is already engine text; only other letters take the wide road,
                // once for a run of requests that name the same verb.
                if (!ascii) {
                    if (language != convertedLanguage || engineVerb != convertedFrom) {
                        convertedFrom.clear();
                        verbText = Tverb::EngineText(language, Utf8::ToWide(engineVerb));
                        convertedFrom.assign(engineVerb);
                        convertedLanguage = language;
                    }
                    engineVerb = verbText;
                }
                if (!engine.AppendInflectionUtf8(engineVerb, language, tense, person, out, error))
                    Report(number, error, status);
            } catch (const UsageError& e) {
                Report(number, e.Message, status);
            } catch (const std::exception& e) {
                Report(number, e.what(), status);
            }
            out += '\n';
            if (out.size() >= kOutputBlock) {
                Write(out);
                out.clear();
            }
        }
        // Before a read, which may block, the lock is let go and the answers go out.
        engine.Release();
        Flush(out);
        if (!input.Fill()) return status;
    }
}

std::string DirectoryOf(const std::string& file) {
    const auto slash = file.rfind('/');
    return slash == std::string::npos ? "./" : file.substr(0, slash + 1);
}

int Run(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::size_t i = 0;
    std::optional<std::string> database;
    std::vector<std::pair<std::string, int32_t>> options;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string_view flag = args[i];
        if (flag == "--help") {
            Write(kUsage);
            return 0;
        }
        if (flag != "--db" && flag != "--opt") throw UsageError{"unknown option " + std::string(flag)};
        if (i + 1 >= args.size()) throw UsageError{std::string(flag) + " needs a value"};
        const std::string_view value = args[++i];
        if (flag == "--db") {
            database = std::string(value);
            continue;
        }
        const auto eq = value.find('=');
        if (eq == std::string_view::npos || eq == 0) throw UsageError{"--opt needs NAME=VALUE"};
        options.emplace_back(std::string(value.substr(0, eq)),
                             ParseNumber(value.substr(eq + 1), "an option value"));
    }
    if (i >= args.size()) throw UsageError{"no command"};
    const std::string_view command = args[i++];
    const std::vector<std::string_view> rest(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    auto arity = [&](std::size_t least, std::size_t most) {
        if (rest.size() < least || rest.size() > most)
            throw UsageError{"wrong number of arguments for " + std::string(command)};
    };
    auto text = [&](std::size_t k) { return Utf8::ToWide(rest[k]); };
    auto number = [&](std::size_t k, std::string_view what) { return ParseNumber(rest[k], what); };

    static constexpr std::string_view kCommands[] = {
        "inflect", "pronoun", "exists", "type",      "footnote", "verbs",  "count",
        "verb",    "language", "translate", "tenses", "infinitive", "table", "batch"};
    bool known = false;
    for (std::string_view c : kCommands) known = known || c == command;
    if (!known) throw UsageError{"unknown command " + std::string(command)};
    // Check the arguments before anything is opened.
    if (command == "inflect" || command == "pronoun") {
        arity(3, 4);
        number(1, "LANG"), number(2, "TENSE");
        if (rest.size() == 4) number(3, "PERSON");
    } else if (command == "exists" || command == "type" || command == "footnote" ||
               command == "table") {
        arity(2, 2), number(1, "LANG");
    } else if (command == "verbs") {
        arity(2, 3), number(0, "LANG"), number(1, "TYPE");
        if (rest.size() == 3) number(2, "COUNT");
    } else if (command == "count" || command == "language" || command == "tenses") {
        arity(1, 1), number(0, "LANG");
    } else if (command == "verb") {
        arity(2, 2), number(0, "LANG"), number(1, "ID");
    } else if (command == "translate") {
        arity(3, 3), number(0, "LANG"), number(1, "LANG2");
    } else if (command == "infinitive") {
        arity(2, 2), number(1, "LANG");
    } else {
        arity(0, 0);
    }

    if (database) {
        Tverb::SetDatabaseFile(*database);
        Platform::SetModuleDirectory(DirectoryOf(*database));
    }
    Tverb verb;
    bool open = false;
    Check(verb.DataBaseisopen(open));
    if (!open)
        Warn("cannot open the lexicon " +
             (database ? *database : Platform::ModuleDirectory() + "verb.db"));
    for (const auto& [name, value] : options) {
        if (!verb.SetOption(name, value).Ok) throw UsageError{"unknown option member " + name};
    }

    std::u16string out;
    bool flag = false;
    int32_t integer = 0;
    if (command == "inflect" || command == "pronoun") {
        const int32_t person = rest.size() == 4 ? number(3, "PERSON") : 0;
        auto member = command == "inflect" ? &Tverb::GetInflectionW : &Tverb::GetPronoun;
        Check((verb.*member)(text(0), number(1, "LANG"), number(2, "TENSE"), person, out));
        PrintLine(out);
    } else if (command == "exists") {
        Check(verb.VerbExists(text(0), number(1, "LANG"), flag));
        PrintLine(flag ? u"true" : u"false");
    } else if (command == "type" || command == "footnote") {
        auto member = command == "type" ? &Tverb::GetVerbType : &Tverb::GetFootnote;
        Check((verb.*member)(text(0), number(1, "LANG"), integer));
        Write(std::to_string(integer) + "\n");
    } else if (command == "verbs") {
        const int32_t count = rest.size() == 3 ? number(2, "COUNT") : 0;
        Check(verb.GetVerbsofsametype(number(0, "LANG"), number(1, "TYPE"), count, out));
        PrintLine(out);
    } else if (command == "count") {
        Check(verb.GetVerbCount(number(0, "LANG"), integer));
        Write(std::to_string(integer) + "\n");
    } else if (command == "verb") {
        Check(verb.GetVerb(number(0, "LANG"), number(1, "ID"), out));
        PrintLine(out);
    } else if (command == "language") {
        Check(verb.GetLanguageName(number(0, "LANG"), out));
        PrintLine(out);
    } else if (command == "translate") {
        Check(verb.GetTranslation(number(0, "LANG"), number(1, "LANG2"), text(2), out));
        PrintLine(out);
    } else if (command == "tenses") {
        Check(verb.GetTenseNames(number(0, "LANG"), out));
        PrintLine(out);
    } else if (command == "infinitive") {
        Check(verb.GetInfinitive(text(0), number(1, "LANG"), out));
        // One candidate per line.
        std::u16string lines;
        for (char16_t c : out)
            if (c != u'\r') lines += c;
        Write(Utf8::FromWide(lines));
    } else if (command == "table") {
        PrintTable(verb, text(0), number(1, "LANG"));
    } else {
        return RunBatch(verb);
    }
    return 0;
}

} // namespace

// Output is buffered: only a flush shows whether it all reached its file.
int Finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "paradigmer: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}

int main(int argc, char** argv) {
    try {
        return Finish(Run(argc, argv));
    } catch (const UsageError& e) {
        std::fprintf(stderr, "paradigmer: %s\n\n%s", e.Message.c_str(), kUsage.data());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "paradigmer: %s\n", e.what());
        return 1;
    }
}
