// The layout of the form index file (verb.idx beside verb.db), shared by its builder
// (tools/formindex) and the analyzer that reads it. All numbers are little-endian uint32 unless
// named otherwise.
//
// File: Magic, the section count, then one directory entry per section (language, offset,
// size), then the sections. A language without an entry has no forms.
//
// Section of one language: the header below, then the tables in this order, then the string
// pool. Strings are (offset, length) pairs into the pool; forms and endings are sorted by their
// bytes (unsigned), so that a lookup is a binary search.
//   Verbs   (offset, length)
//   Forms   (offset, length, first hit, hit count)
//   Hits    (verb, tense: uint16, person: uint8, 0: uint8)   the analyses of a form
//   Endings (offset, length, first rule, rule count)         form endings seen on several verbs
//   Rules   (offset, length, count, tense: uint16, person: uint8, 0: uint8)
//           the infinitive ending that replaces the form ending, most verbs first
#pragma once
#include <cstddef>
#include <cstdint>

namespace FormIndexFormat {

inline constexpr char Magic[8] = {'P', 'D', 'G', 'F', 'O', 'R', 'M', '1'};
inline constexpr std::size_t DirectoryStart = sizeof Magic + 4;
inline constexpr std::size_t DirectoryEntry = 12;
inline constexpr uint32_t MaxSections = 256;

// Section header fields, in order.
enum SectionField : uint32_t { VerbCount, FormCount, HitCount, EndingCount, RuleCount,
                               LongestEnding, PoolSize, SectionFields };
inline constexpr std::size_t SectionHeader = SectionFields * 4;

inline constexpr std::size_t VerbEntry = 8;
inline constexpr std::size_t FormEntry = 16;
inline constexpr std::size_t HitEntry = 8;
inline constexpr std::size_t EndingEntry = 16;
inline constexpr std::size_t RuleEntry = 16;

} // namespace FormIndexFormat
