// Family engines: several languages of one design (the creoles with their particles, the
// constructed languages, Bokmål and Danish ...) share one engine, written once, and each member
// language is one row of data: its facts (id, class table, ending list, particle) and whatever
// else the family varies (particles, the steps a member takes or skips).
//
// The pattern, in languages/<folder>/<family>.h (see tests/unit/family_engine_test.cpp for a
// compiled example):
//
//   namespace Family_crl {
//   struct TRow {
//       ModuleSkeleton::TFacts Facts;   // first: the member's id, tables and particle
//       std::string_view PastParticle;  // what the members differ in
//       bool HasFuture;
//   };
//   inline constexpr TRow Rows[] = {
//       {{LanguageId::Haitian, &C_hai::RuleOfClass, Suf::EndingsHai, {}}, "te", true},
//       {{LanguageId::SaintLucian, &C_stl::RuleOfClass, Suf::EndingsStl, {}}, "té", false},
//   };
//   // The engine: one preparation and one generator per role, each finding its member's row
//   // from the record's language (FamilyEngine::RowOf).
//   void PrepareVerb(uint8_t language, const std::string& verb, TVerbRecord& rec);
//   void Present(TVerbRecord rec, std::string& forms);
//   }
//
// and per member, the names its Part gives, by a `using` each, plus the accessors of its row:
//
//   namespace Conj_hai {
//   using Module = ModuleSkeleton::TModule<Family_crl::Rows[0].Facts>;
//   inline constexpr auto& ClassRule = Module::ClassRule;
//   }
//   namespace Taiv_hai {
//   using Family_crl::PrepareVerb;
//   using Family_crl::Present;
//   void Register(TLanguageModule& m);  // FamilyEngine::Register with its row
//   }
//
// Each member keeps its own line in languages/modules.def.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/languages.h"
#include "core/module_skeleton.h"
#include "core/verb_record.h"

namespace FamilyEngine {

// The row of a language among the family's rows, or nullptr when it is no member.
template <class TRow>
constexpr const TRow* RowOf(std::span<const TRow> rows, int language) {
    for (const TRow& r : rows)
        if (r.Facts.Language == language) return &r;
    return nullptr;
}
template <class TRow, std::size_t N>
constexpr const TRow* RowOf(const TRow (&rows)[N], int language) {
    return RowOf(std::span<const TRow>(rows), language);
}

// A member's registration: the family's preparation and the generators of the roles the
// member's row takes, with the row's facts.
template <class TRow>
void Register(TLanguageModule& m, const TRow& row, PrepareFn prepare,
              std::initializer_list<ModuleSkeleton::TRole> roles) {
    ModuleSkeleton::Register(m, row.Facts, prepare, roles);
}

} // namespace FamilyEngine
