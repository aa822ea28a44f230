#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "core/verb_db_format.h"
#include "tools/verbdb/lib/verbdb.h"

namespace VerbDb {
namespace {

namespace F = VerbDbFormat;
constexpr int64_t kFootnoteLink = F::FootnoteLink;
constexpr int64_t kMaxRuleRecord = kFootnoteLink - 2; // its link, record + 1, stays below 1000000

// "F<n>" alone, with n written without leading zeros, is stored as a footnote link.
bool FootnoteOnly(const std::string& rules, int32_t& link) {
    if (rules.size() < 2 || rules.size() > 11 || rules[0] != 'F') return false;
    if (rules[1] == '0' && rules.size() > 2) return false;
    int64_t n = 0;
    for (std::size_t i = 1; i < rules.size(); ++i) {
        if (rules[i] < '0' || rules[i] > '9') return false;
        n = n * 10 + (rules[i] - '0');
    }
    if (n > INT32_MAX - kFootnoteLink) return false;
    link = static_cast<int32_t>(kFootnoteLink + n);
    return true;
}

class Image {
public:
    explicit Image(int width) : width_(width), size_(width + F::FixedFields) {}

    int64_t Add() {
        bytes_.resize(bytes_.size() + static_cast<std::size_t>(size_), '\0');
        return Count() - 1;
    }
    int64_t Count() const { return static_cast<int64_t>(bytes_.size()) / size_; }

    void SetText(int64_t r, std::string_view text) {
        char* rec = At(r);
        rec[0] = static_cast<char>(text.size());
        std::copy(text.begin(), text.end(), rec + 1);
    }
    void SetInt16(int64_t r, int offset, int value) { Put(At(r) + 1 + width_ + offset, value, 2); }
    void SetInt32(int64_t r, int offset, int64_t value) { Put(At(r) + 1 + width_ + offset, value, 4); }
    void SetByte(std::size_t offset, unsigned char b) { bytes_[offset] = static_cast<char>(b); }
    std::string Take() { return std::move(bytes_); }

private:
    char* At(int64_t r) { return bytes_.data() + r * size_; }
    static void Put(char* p, int64_t value, int width) {
        const auto v = static_cast<uint64_t>(value);
        for (int i = 0; i < width; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }

    int width_;
    int64_t size_;
    std::string bytes_;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

} // namespace

std::string Build(const std::vector<Language>& languages, int width) {
    std::vector<const Language*> order;
    std::size_t widest = 1;
    for (const Language& lang : languages) {
        const std::string where = "language " + std::to_string(lang.Id);
        if (lang.Id < 1 || lang.Id > F::Languages)
            throw std::runtime_error(where + ": id outside 1 to 124");
        for (const Language* other : order)
            if (other->Id == lang.Id) throw std::runtime_error(where + ": listed twice");
        if (lang.Verbs.size() > static_cast<std::size_t>(F::MaxVerbs))
            throw std::runtime_error(where + ": more than 32767 verbs");
        widest = std::max(widest, 1 + lang.Name.size());
        for (const Entry& e : lang.Verbs) {
            if (e.Verb.empty()) throw std::runtime_error(where + ": empty verb");
            if (e.Class < INT16_MIN || e.Class > INT16_MAX)
                throw std::runtime_error(where + ": class of " + Quoted(e.Verb) + " out of range");
            widest = std::max(widest, e.Verb.size());
        }
        order.push_back(&lang);
    }
    if (width == 0) width = static_cast<int>(std::min<std::size_t>(widest, F::MaxWidth));
    if (width < F::MinWidth || width > F::MaxWidth)
        throw std::runtime_error("text width " + std::to_string(width) + " outside 1 to 188");
    for (const Language* lang : order) {
        if (1 + lang->Name.size() > static_cast<std::size_t>(width))
            throw std::runtime_error("language " + std::to_string(lang->Id) +
                                     ": name does not fit the text width");
        for (const Entry& e : lang->Verbs)
            if (e.Verb.size() > static_cast<std::size_t>(width))
                throw std::runtime_error("language " + std::to_string(lang->Id) + ": verb " +
                                         Quoted(e.Verb) + " does not fit the text width");
    }
    std::sort(order.begin(), order.end(),
              [](const Language* a, const Language* b) { return a->Id < b->Id; });

    Image image(width);
    image.Add(); // header: only the width code is read
    image.SetByte(F::WidthCodeOffset, static_cast<unsigned char>(width + F::WidthBias));
    std::vector<int64_t> indexRecord;
    for (const Language* lang : order) {
        const int64_t r = image.Add();
        image.SetText(r, std::string(1, static_cast<char>(lang->Id)) + lang->Name);
        image.SetInt16(r, F::CountOrMore, static_cast<int>(lang->Verbs.size()));
        indexRecord.push_back(r);
    }
    image.Add(); // terminator

    struct Pending {
        int64_t VerbRecord;
        const std::string* Rules;
    };
    std::vector<Pending> rules;
    for (std::size_t l = 0; l < order.size(); ++l) {
        const Language& lang = *order[l];
        std::vector<const Entry*> verbs;
        for (const Entry& e : lang.Verbs) verbs.push_back(&e);
        std::sort(verbs.begin(), verbs.end(),
                  [](const Entry* a, const Entry* b) { return a->Verb < b->Verb; });
        for (std::size_t i = 1; i < verbs.size(); ++i)
            if (verbs[i]->Verb == verbs[i - 1]->Verb)
                throw std::runtime_error("language " + std::to_string(lang.Id) + ": verb " +
                                         Quoted(verbs[i]->Verb) + " listed twice");
        image.SetInt32(indexRecord[l], F::Link, image.Count());
        for (const Entry* e : verbs) {
            const int64_t r = image.Add();
            image.SetText(r, e->Verb);
            image.SetInt16(r, F::ClassNumber, e->Class);
            int32_t footnote = 0;
            if (FootnoteOnly(e->Rules, footnote))
                image.SetInt32(r, F::Link, footnote);
            else if (!e->Rules.empty())
                rules.push_back({r, &e->Rules});
        }
    }
    for (const Pending& p : rules) {
        const std::string& text = *p.Rules;
        const auto w = static_cast<std::size_t>(width);
        for (std::size_t at = 0; at < text.size(); at += w) {
            const int64_t r = image.Add();
            if (at == 0) {
                if (r > kMaxRuleRecord)
                    throw std::runtime_error("too many records: a rule text link needs record " +
                                             std::to_string(r) + " below 999999");
                image.SetInt32(p.VerbRecord, F::Link, r + 1);
            }
            image.SetText(r, std::string_view(text).substr(at, w));
            image.SetInt16(r, F::CountOrMore, at + w < text.size() ? 1 : 0);
        }
    }
    return image.Take();
}

bool WriteFile(const std::string& path, const std::string& image, std::string& error) {
    namespace fs = std::filesystem;
    std::random_device random;
    const fs::path target(path);
    fs::path temp = target;
    temp += ".tmp" + std::to_string(random());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(image.data(), static_cast<std::streamsize>(image.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace VerbDb
