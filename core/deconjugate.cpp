#include "core/deconjugate.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/engine_state.h"
#include "core/lexicon.h"
#include "core/taivuta.h"
#include "core/text_rules.h"

std::unique_ptr<Platform::MorphologyClient> deparadigmer_unit::MorphologyClient;

namespace {

// Every item costs an inflection: a server answering with more than this is faulty.
constexpr std::size_t kMaxItems = 4096;
// Longer candidates would be regenerated from their first 30 characters only.
constexpr std::size_t kMaxInfinitive = Capacity::Stem;

// Windows-1252 case folding: ASCII, the Latin-1 capitals and the capitals among 80..9F.
unsigned char FoldCase(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10; // Š Œ Ž
    if (c == 0x9F) return 0xFF;                               // Ÿ
    return c;
}

int CompareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

struct TAnalysisItem {
    std::string_view Infinitive;
    int32_t Tense = 0;
    int32_t Person = 0;
    std::string_view Confidence;
};

[[noreturn]] void Malformed(std::string_view item) {
    constexpr std::size_t kShown = 60;
    std::string message = "malformed morphology analysis item \"";
    message += item.substr(0, kShown);
    if (item.size() > kShown) message += "...";
    message += "\"";
    throw std::runtime_error(message);
}

int32_t DecimalOrThrow(std::string_view text, std::string_view item) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) Malformed(item);
    return value;
}

// "infinitive{tense.person}confidence": the "." after the "{", the "}" after the ".".
TAnalysisItem ParseItem(std::string_view item) {
    const std::size_t open = item.find('{');
    if (open == std::string_view::npos) Malformed(item);
    const std::size_t dot = item.find('.', open + 1);
    if (dot == std::string_view::npos) Malformed(item);
    const std::size_t close = item.find('}', dot + 1);
    if (close == std::string_view::npos) Malformed(item);
    TAnalysisItem parsed;
    parsed.Infinitive = item.substr(0, open);
    parsed.Tense = DecimalOrThrow(item.substr(open + 1, dot - open - 1), item);
    parsed.Person = DecimalOrThrow(item.substr(dot + 1, close - dot - 1), item);
    const std::string_view rest = item.substr(close + 1);
    parsed.Confidence = rest.substr(0, rest.find('}'));
    return parsed;
}

} // namespace

void TCandidateList::Add(const std::string& entry) {
    const auto first = Entries.begin() + (HasFirst ? 1 : 0);
    const auto at = std::lower_bound(first, Entries.end(), entry,
        [](const std::string& a, const std::string& b) { return CompareIgnoringCase(a, b) < 0; });
    if (at != Entries.end() && CompareIgnoringCase(*at, entry) == 0) return;
    Entries.insert(at, entry);
}

void TCandidateList::PutFirst(const std::string& entry) {
    Entries.insert(Entries.begin(), entry);
    HasFirst = true;
}

void TCandidateList::KeepConfidence(std::string_view prefix) {
    const auto dropped = [prefix](const std::string& e) {
        const std::size_t bracket = e.find('[');
        return bracket == std::string::npos || !std::string_view(e).substr(bracket + 1).starts_with(prefix);
    };
    if (HasFirst && dropped(Entries.front())) HasFirst = false;
    std::erase_if(Entries, dropped);
}

std::string TCandidateList::Text() const {
    std::string text;
    for (const std::string& e : Entries) {
        text += e;
        text += "\r\n";
    }
    return text;
}

namespace deparadigmer_unit {

std::string AnalyseWithServer(int32_t language, const std::string& word) {
    if (!MorphologyClient) throw std::runtime_error("no morphology client");
    MorphologyClient->SetLanguage(language);
    MorphologyClient->PutInflectedForm(word);
    return MorphologyClient->Analysis();
}

bool VerifyCandidate(int32_t language, std::string_view word, std::string_view item) {
    const TAnalysisItem parsed = ParseItem(item);
    // An empty text is no form, so it never confirms anything.
    if (word.empty() || parsed.Infinitive.size() > kMaxInfinitive) return false;
    const std::string forms = Taivuta::Inflect(static_cast<uint8_t>(language),
                                               static_cast<uint16_t>(parsed.Tense),
                                               parsed.Infinitive, 0);
    const std::string field = TextRules::StripFormMarks(TextRules::NthField(forms, parsed.Person));
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = field.find(';', start);
        const std::string_view alternative = std::string_view(field).substr(
            start, semi == std::string::npos ? std::string::npos : semi - start);
        if (alternative == word) return true;
        if (semi == std::string::npos) return false;
        start = semi + 1;
    }
}

bool Deconjugate(int32_t language, const std::string& word, TCandidateList& list,
                 bool showCodes, bool exactOnly) {
    const std::string analysis = AnalyseWithServer(language, word);
    // Items ended by "/"; an empty one stands for nothing.
    std::vector<std::string_view> items;
    for (std::size_t start = 0; start < analysis.size();) {
        std::size_t end = analysis.find('/', start);
        if (end == std::string::npos) end = analysis.size();
        if (end > start) {
            if (items.size() == kMaxItems)
                throw std::runtime_error("morphology analysis holds more than " +
                                         std::to_string(kMaxItems) + " items");
            items.push_back(std::string_view(analysis).substr(start, end - start));
        }
        start = end + 1;
    }

    bool certain = false;
    for (std::string_view item : items) {
        if (!VerifyCandidate(language, word, item)) continue;
        const TAnalysisItem parsed = ParseItem(item);
        std::string confidence(parsed.Confidence);
        if (VerbLexicon::VerbExists(language, parsed.Infinitive)) {
            confidence = "100";
            certain = true;
        }
        list.Add(std::string(parsed.Infinitive) + "[" + confidence + "%]");
    }
    if (certain) list.KeepConfidence("100");
    // The word itself is a lexicon verb: a certain candidate as well.
    const bool wordIsVerb = VerbLexicon::VerbExists(language, word);
    if (wordIsVerb) list.Add(word + "[100%]");
    if (!certain && !wordIsVerb && !list.Empty())
        list.PutFirst(VerbLexicon::NearestVerb(language, word) + "[-->100%]");
    if (list.Empty() && !word.empty()) list.Add(VerbLexicon::NearestVerb(language, word) + "[-->100%]");
    return !list.Empty();
}

} // namespace deparadigmer_unit
