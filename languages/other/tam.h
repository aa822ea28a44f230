// Tamil (language 50): romanized roots, a tense engine of present, past, future and
// imperative with the person endings, and the second-script row behind its mark.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/module_skeleton.h"
#include "languages/other/second_script.h"

namespace C_tam {
// Rule string of a class; empty for a class the table does not hold.
std::string_view RuleOfClass(int16_t verbClass);
}

namespace Suf {
// The Tamil ending list: entry n is EndingsTam[n - 1]; pronouns 7 to 18, person endings
// 19 to 24.
extern const std::array<std::string_view, 24> EndingsTam;
}

namespace Conj_tam {
inline constexpr ModuleSkeleton::TFacts Facts{
    LanguageId::Tamil, &C_tam::RuleOfClass, Suf::EndingsTam, {}};
using Module = ModuleSkeleton::TModule<Facts>;
inline constexpr auto& ClassRule = Module::ClassRule;
inline constexpr auto& Ending = Module::Ending;
inline constexpr auto& LookupVerb = Module::LookupVerb;
} // namespace Conj_tam

namespace Suf {
inline constexpr auto& Endings_tam = Conj_tam::Module::Chunk;
}

namespace Taiv_tam {

void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
// The root (tense 21; 31 with the mark).
void Root(TVerbRecord rec, std::string& forms);
void Infinitive(TVerbRecord rec, std::string& forms);
// Sub-tense n: the tense id less 40, or less 140 for the second-script row.
void TenseEngine(TVerbRecord rec, int32_t n, std::string& forms);
// The stem without its final "u"s, then the ending.
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
inline constexpr auto& NativeScript = SecondScript::Marked;

void Register(TLanguageModule& m);

} // namespace Taiv_tam
