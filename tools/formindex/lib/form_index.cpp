#include "tools/formindex/lib/form_index.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/tense_names.h"
#include "core/text_rules.h"
#include "languages/register_all.h"
#include "morphology/analyzer/form_index.h"
#include "tools/verbdb/lib/verbdb.h"

namespace FormIndex {
namespace {

namespace F = FormIndexFormat;

constexpr uint32_t kMinRuleCount = 2; // an ending seen on one verb alone is no rule
constexpr int kMaxLanguage = 255;

struct Hit {
    uint32_t Verb;
    uint16_t Tense;
    uint8_t Person;
    bool operator==(const Hit&) const = default;
};

// The tense ids a language offers, in tree order, each once.
std::vector<uint16_t> TenseIds(int language) {
    std::vector<uint16_t> ids;
    const std::string_view tree = TTenseNames::TreeOfLanguage(static_cast<uint16_t>(language));
    uint32_t value = 0;
    bool inList = false, inNumber = false;
    for (char c : tree) {
        if (c == '(') {
            inList = true;
        } else if (inList && c >= '0' && c <= '9') {
            value = value * 10 + static_cast<uint32_t>(c - '0');
            inNumber = true;
        } else if (inList && (c == '|' || c == ')')) {
            if (inNumber && std::find(ids.begin(), ids.end(), value) == ids.end())
                ids.push_back(static_cast<uint16_t>(value));
            value = 0;
            inNumber = false;
            inList = c == '|';
        }
    }
    return ids;
}

uint32_t Checked(std::size_t n) {
    if (n > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error("the form index outgrows its 32-bit offsets");
    return static_cast<uint32_t>(n);
}

class Writer {
public:
    void U32(std::size_t v) {
        const uint32_t n = Checked(v);
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    void U16(uint16_t v) { bytes_ += static_cast<char>(v & 0xFF), bytes_ += static_cast<char>(v >> 8); }
    void U8(uint8_t v) { bytes_ += static_cast<char>(v); }
    // A string entry: its place in the pool, which takes it.
    void String(std::string_view text, std::string& pool) {
        U32(pool.size());
        U32(text.size());
        pool += text;
    }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// The index of one language, laid out as its section.
std::string BuildSection(int language, const std::vector<uint16_t>& tenses) {
    std::vector<std::string> verbs;
    std::unordered_set<std::string> seen;
    std::unordered_map<std::string, std::vector<Hit>> forms;
    // Rule counts by key: form ending, NUL, infinitive ending, NUL, tense (2 bytes), person. A hash
    // map keeps the count cheap for large lexicons; the keys are put in order once at the end.
    std::unordered_map<std::string, uint32_t> rules;
    std::string key;
    const int32_t count = VerbLexicon::VerbCount(language);
    forms.reserve(static_cast<std::size_t>(count) * tenses.size() * 4);
    for (int32_t i = 1; i <= count; ++i) {
        std::string verb = VerbLexicon::VerbAt(language, i);
        // A verb listed twice has the same forms: its second entry would only repeat them.
        if (verb.empty() || !seen.insert(verb).second) continue;
        const auto verbIndex = static_cast<uint32_t>(verbs.size());
        for (uint16_t tense : tenses) {
            const std::string text = TextRules::StripFormMarks(
                Taivuta::Inflect(static_cast<uint8_t>(language), tense, verb, 0));
            uint8_t person = 0;
            std::size_t start = 0;
            while (start < text.size() && person < 255) {
                std::size_t end = text.find('/', start);
                if (end == std::string::npos) end = text.size();
                ++person;
                for (std::size_t a = start; a <= end;) {
                    std::size_t b = text.find(';', a);
                    if (b == std::string::npos || b > end) b = end;
                    // An item of marks alone (an empty person of a second-script row) is no form.
                    if (b > a && text.find_first_not_of('\\', a) < b) {
                        std::string form = text.substr(a, b - a);
                        // Only this verb's own hits, at the end of the list, can repeat this one.
                        auto& hits = forms[form];
                        const Hit hit{verbIndex, tense, person};
                        auto own = hits.rbegin();
                        while (own != hits.rend() && own->Verb == verbIndex && !(*own == hit)) ++own;
                        if (own == hits.rend() || own->Verb != verbIndex) hits.push_back(hit);
                        std::size_t common = 0;
                        while (common < form.size() && common < verb.size() && form[common] == verb[common])
                            ++common;
                        if (common > 0 && form.find(' ') == std::string::npos) {
                            key.assign(form, common);
                            key += '\0';
                            key.append(verb, common);
                            key += '\0';
                            key += static_cast<char>(tense & 0xFF);
                            key += static_cast<char>(tense >> 8);
                            key += static_cast<char>(person);
                            ++rules[key];
                        }
                    }
                    a = b + 1;
                }
                start = end + 1;
            }
        }
        verbs.push_back(std::move(verb));
    }

    struct Rule {
        std::string_view InfinitiveEnding;
        uint16_t Tense;
        uint8_t Person;
        uint32_t Count;
    };
    struct KeyedRule {
        std::string_view FormEnding;
        Rule Value;
    };
    std::vector<KeyedRule> kept;
    for (const auto& [packed, n] : rules) {
        if (n < kMinRuleCount) continue;
        const std::string_view k = packed;
        const std::size_t first = k.find('\0');
        const std::size_t second = k.find('\0', first + 1);
        const auto tense = static_cast<uint16_t>(static_cast<uint8_t>(k[second + 1]) |
                                                 static_cast<uint8_t>(k[second + 2]) << 8);
        kept.push_back({k.substr(0, first),
                        {k.substr(first + 1, second - first - 1), tense,
                         static_cast<uint8_t>(k[second + 3]), n}});
    }
    // The order of the rules of one ending and one count: infinitive ending, tense, person.
    std::sort(kept.begin(), kept.end(), [](const KeyedRule& a, const KeyedRule& b) {
        return std::tie(a.FormEnding, a.Value.InfinitiveEnding, a.Value.Tense, a.Value.Person) <
               std::tie(b.FormEnding, b.Value.InfinitiveEnding, b.Value.Tense, b.Value.Person);
    });
    std::map<std::string_view, std::vector<Rule>> endings; // by form ending
    std::size_t longest = 0;
    for (const KeyedRule& r : kept) {
        endings[r.FormEnding].push_back(r.Value);
        longest = std::max(longest, r.FormEnding.size());
    }
    for (auto& [ending, list] : endings)
        std::stable_sort(list.begin(), list.end(), [](const Rule& a, const Rule& b) { return a.Count > b.Count; });

    std::vector<const std::pair<const std::string, std::vector<Hit>>*> sorted;
    sorted.reserve(forms.size());
    std::size_t hitCount = 0, ruleCount = 0;
    for (const auto& entry : forms) {
        sorted.push_back(&entry);
        hitCount += entry.second.size();
    }
    // The first eight bytes of each form, big-endian, decide most comparisons without reading
    // the forms themselves, which are scattered over the heap.
    const auto prefix = [](std::string_view text) {
        uint64_t v = 0;
        for (std::size_t i = 0; i < 8; ++i)
            v = v << 8 | (i < text.size() ? static_cast<uint8_t>(text[i]) : 0u);
        return v;
    };
    std::vector<std::pair<uint64_t, const std::pair<const std::string, std::vector<Hit>>*>> keyed;
    keyed.reserve(sorted.size());
    for (const auto* form : sorted) keyed.emplace_back(prefix(form->first), form);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->first < b.second->first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) sorted[i] = keyed[i].second;
    for (const auto& [ending, list] : endings) ruleCount += list.size();

    Writer out;
    std::string pool;
    for (std::size_t n : {verbs.size(), sorted.size(), hitCount, endings.size(), ruleCount, longest})
        out.U32(n);
    const std::size_t poolSizeAt = out.Bytes().size(); // filled in at the end
    out.U32(0);
    for (const std::string& verb : verbs) out.String(verb, pool);
    std::size_t first = 0;
    for (const auto* form : sorted) {
        out.String(form->first, pool);
        out.U32(first);
        out.U32(form->second.size());
        first += form->second.size();
    }
    for (const auto* form : sorted)
        for (const Hit& hit : form->second) {
            out.U32(hit.Verb);
            out.U16(hit.Tense);
            out.U8(hit.Person);
            out.U8(0);
        }
    first = 0;
    for (const auto& [ending, list] : endings) {
        out.String(ending, pool);
        out.U32(first);
        out.U32(list.size());
        first += list.size();
    }
    for (const auto& [ending, list] : endings)
        for (const Rule& rule : list) {
            out.String(rule.InfinitiveEnding, pool);
            out.U32(rule.Count);
            out.U16(rule.Tense);
            out.U8(rule.Person);
            out.U8(0);
        }
    const uint32_t size = Checked(pool.size());
    for (int i = 0; i < 4; ++i) out.Bytes()[poolSizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    out.Bytes() += pool;
    return std::move(out.Bytes());
}

} // namespace

std::string Build() {
    Languages::RegisterBuiltIn();
    std::vector<std::pair<int, std::string>> sections;
    for (int language = 1; language <= kMaxLanguage; ++language) {
        if (VerbLexicon::VerbCount(language) <= 0) continue;
        const std::vector<uint16_t> tenses = TenseIds(language);
        if (tenses.empty()) continue;
        sections.emplace_back(language, BuildSection(language, tenses));
    }
    Writer out;
    out.Bytes().append(F::Magic, sizeof F::Magic);
    out.U32(sections.size());
    std::size_t offset = F::DirectoryStart + sections.size() * F::DirectoryEntry;
    for (const auto& [language, bytes] : sections) {
        out.U32(static_cast<std::size_t>(language));
        out.U32(offset);
        out.U32(bytes.size());
        offset += bytes.size();
    }
    Checked(offset);
    for (const auto& [language, bytes] : sections) out.Bytes() += bytes;
    return std::move(out.Bytes());
}

bool BuildFile(const std::string& lexiconFile, const std::string& indexFile, std::string& error) {
    if (VerbLexicon::OpenDatabase(lexiconFile) != 0) {
        error = "the lexicon " + lexiconFile + " cannot be opened";
        return false;
    }
    std::string image;
    try {
        image = Build();
    } catch (const std::exception& e) {
        VerbLexicon::CloseDatabase();
        error = e.what();
        return false;
    }
    VerbLexicon::CloseDatabase();
    return VerbDb::WriteFile(indexFile, image, error);
}

} // namespace FormIndex
