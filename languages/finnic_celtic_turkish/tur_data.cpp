// Turkish data: the class rule table, the harmony placeholders and the ending list.
#include "languages/finnic_celtic_turkish/tur.h"

namespace C_tur {

namespace {
// "0v" holds the harmony vowels: 1 the two-way vowel (a/e), 2 the aorist vowel, 3 the
// four-way vowel after the stem. The tag before it only names the stem type.
constexpr std::array<std::string_view, 34> kClassRules = {
    "",                          // 0: unknown verb
    "0a{v:t>*d}/0v{>eei}",       // 1 gitmek
    "0a{v:t>*d}/0v{>eei}",       // 2 etmek
    "", "", "", "", "", "", "",  // 3 to 9
    "\"a\"/0v{>aaI}",            // 10 yapmak
    "\"I\"/0v{>aII}",            // 11 almak
    "\"o\"/0v{>aoo}",            // 12
    "\"u\"/0v{>auu}",            // 13 bulmak
    "",                          // 14
    "\"e\"/0v{>eei}",            // 15 içmek
    "\"i\"/0v{>eii}",            // 16 gelmek
    "\"ö\"/0v{>eöö}",            // 17
    "\"ü\"/0v{>eüü}",            // 18 görmek
    "",                          // 19
    "\"amak\"/0v{>aaI}",         // 20 aramak
    "\"Imak\"/0v{>aII}",         // 21 kazImak
    "\"omak\"/0v{>aoo}",         // 22
    "\"umak\"/0v{>auu}",         // 23 okumak
    "",                          // 24
    "\"emek\"/0v{>eei}",         // 25 beklemek
    "\"imek\"/0v{>eii}",         // 26 dinlemek is 25; istemek
    "\"ömek\"/0v{>eöö}",         // 27
    "\"ümek\"/0v{>eüü}",         // 28 yürümek
    "",                          // 29
    "\"a,u\"/0v{>aau}",          // 30 tutmak
    "\"e,ü\"/0v{>eeü}",          // 31 dönmek
    "\"amak,u\"/0v{>aau}",       // 32 oynamak
    "\"emek,ü\"/0v{>eeü}",       // 33 söylemek
};
} // namespace

std::string_view RuleOfClass(int16_t verbClass) {
    if (verbClass < 0 || verbClass >= static_cast<int16_t>(kClassRules.size())) return {};
    return kClassRules[static_cast<std::size_t>(verbClass)];
}

} // namespace C_tur

namespace Taiv_tur {

const std::array<THarmonyPlaceholder, 4> HarmonyPlaceholders = {{
    {"{a}", "a", "e"},
    {"{i}", "I", "i"},
    {"{o}", "o", "ö"},
    {"{u}", "u", "ü"},
}};

} // namespace Taiv_tur

namespace Suf {

namespace {

using Block = std::array<std::string_view, 6>;

// Block t - 30 holds tense id t. Digits: 1, 2, 3 the class's harmony vowels; 4 the high
// vowel after the aorist vowel (ı after a, i after e, else the aorist vowel itself), which
// the aorist's person endings and question particle take. Each row is affirmative,
// interrogative, negative, negative interrogative. A question particle follows the vowel
// before it: m{i} after a/e or ı/i syllables, m3 after the stem's own vowel, mu after "yor".
constexpr std::array<Block, 116> kBlocks = {{
    // Row 1: aorist (gelirim)
    {"{v-}2r4m", "2rs4n", "2r", "2r4z", "2rs4n4z", "2rl1r"},
    {"{v-}2r m4y4m?", "2r m4s4n?", "2r m4?", "2r m4y4z?", "2r m4s4n4z?", "2rl1r m{i}?"},
    {"m1m", "m1zs{i}n", "m1z", "m1y{i}z", "m1zs{i}n{i}z", "m1zl1r"},
    {"m1z m{i}y{i}m?", "m1z m{i}s{i}n?", "m1z m{i}?", "m1z m{i}y{i}z?", "m1z m{i}s{i}n{i}z?",
     "m1zl1r m{i}?"},
    // Row 2: present continuous (geliyorum)
    {"{v-}3yorum", "3yorsun", "3yor", "3yoruz", "3yorsunuz", "3yorlar"},
    {"{v-}3yor muyum?", "3yor musun?", "3yor mu?", "3yor muyuz?", "3yor musunuz?",
     "3yorlar mI?"},
    {"m3yorum", "m3yorsun", "m3yor", "m3yoruz", "m3yorsunuz", "m3yorlar"},
    {"m3yor muyum?", "m3yor musun?", "m3yor mu?", "m3yor muyuz?", "m3yor musunuz?",
     "m3yorlar mI?"},
    // Row 3: past definite (geldim)
    {"{d}3m", "{d}3n", "{d}3", "{d}3k", "{d}3n3z", "{d}3l1r"},
    {"{d}3m m3?", "{d}3n m3?", "{d}3 m3?", "{d}3k m3?", "{d}3n3z m3?", "{d}3l1r m{i}?"},
    {"m1d{i}m", "m1d{i}n", "m1d{i}", "m1d{i}k", "m1d{i}n{i}z", "m1d{i}l1r"},
    {"m1d{i}m m{i}?", "m1d{i}n m{i}?", "m1d{i} m{i}?", "m1d{i}k m{i}?", "m1d{i}n{i}z m{i}?",
     "m1d{i}l1r m{i}?"},
    // Row 4: future (geleceğim)
    {"{vy}1c1G{i}m", "1c1ks{i}n", "1c1k", "1c1G{i}z", "1c1ks{i}n{i}z", "1c1kl1r"},
    {"{vy}1c1k m{i}y{i}m?", "1c1k m{i}s{i}n?", "1c1k m{i}?", "1c1k m{i}y{i}z?",
     "1c1k m{i}s{i}n{i}z?", "1c1kl1r m{i}?"},
    {"m1y1c1G{i}m", "m1y1c1ks{i}n", "m1y1c1k", "m1y1c1G{i}z", "m1y1c1ks{i}n{i}z",
     "m1y1c1kl1r"},
    {"m1y1c1k m{i}y{i}m?", "m1y1c1k m{i}s{i}n?", "m1y1c1k m{i}?", "m1y1c1k m{i}y{i}z?",
     "m1y1c1k m{i}s{i}n{i}z?", "m1y1c1kl1r m{i}?"},
    // Row 5: conditional (gelsem)
    {"s1m", "s1n", "s1", "s1k", "s1n{i}z", "s1l1r"},
    {"s1m m{i}?", "s1n m{i}?", "s1 m{i}?", "s1k m{i}?", "s1n{i}z m{i}?", "s1l1r m{i}?"},
    {"m1s1m", "m1s1n", "m1s1", "m1s1k", "m1s1n{i}z", "m1s1l1r"},
    {"m1s1m m{i}?", "m1s1n m{i}?", "m1s1 m{i}?", "m1s1k m{i}?", "m1s1n{i}z m{i}?",
     "m1s1l1r m{i}?"},
    // Row 6: imperative (gel, gelsin); the engine empties the first persons. The second
    // plural carries its own buffer marker: aray+ın, gi*din.
    {"", "", "s3n", "", "{vy}3n(3z)", "s3nl1r"},
    {"", "", "s3n m3?", "", "", "s3nl1r m{i}?"},
    {"", "m1(y{i}n)", "m1s{i}n", "", "m1y{i}n({i}z)", "m1s{i}nl1r"},
    {"", "", "m1s{i}n m{i}?", "", "", "m1s{i}nl1r m{i}?"},
    // Row 7: evidential past (gelmişim)
    {"m3S3m", "m3Ss3n", "m3S", "m3S3z", "m3Ss3n3z", "m3Sl1r"},
    {"m3S m3y3m?", "m3S m3s3n?", "m3S m3?", "m3S m3y3z?", "m3S m3s3n3z?", "m3Sl1r m{i}?"},
    {"m1m{i}S{i}m", "m1m{i}Ss{i}n", "m1m{i}S", "m1m{i}S{i}z", "m1m{i}Ss{i}n{i}z",
     "m1m{i}Sl1r"},
    {"m1m{i}S m{i}y{i}m?", "m1m{i}S m{i}s{i}n?", "m1m{i}S m{i}?", "m1m{i}S m{i}y{i}z?",
     "m1m{i}S m{i}s{i}n{i}z?", "m1m{i}Sl1r m{i}?"},
    // Row 8: necessitative (gelmeliyim)
    {"m1l{i}y{i}m", "m1l{i}s{i}n", "m1l{i}(d{i}r)", "m1l{i}y{i}z", "m1l{i}s{i}n{i}z",
     "m1l{i}(d{i}r)l1r"},
    {"m1l{i} m{i}y{i}m?", "m1l{i} m{i}s{i}n?", "m1l{i} m{i}?", "m1l{i} m{i}y{i}z?",
     "m1l{i} m{i}s{i}n{i}z?", "m1l{i}l1r m{i}?"},
    {"m1m1l{i}y{i}m", "m1m1l{i}s{i}n", "m1m1l{i}(d{i}r)", "m1m1l{i}y{i}z",
     "m1m1l{i}s{i}n{i}z", "m1m1l{i}(d{i}r)l1r"},
    {"m1m1l{i} m{i}y{i}m?", "m1m1l{i} m{i}s{i}n?", "m1m1l{i} m{i}?", "m1m1l{i} m{i}y{i}z?",
     "m1m1l{i} m{i}s{i}n{i}z?", "m1m1l{i}l1r m{i}?"},
    // Row 9: optative (geleyim)
    {"{vy}1y{i}m", "1s{i}n", "1", "1l{i}m", "1s{i}n{i}z", "1l1r"},
    {"{vy}1y{i}m m{i}?", "1s{i}n m{i}?", "1 m{i}?", "1l{i}m m{i}?", "1s{i}n{i}z m{i}?",
     "1l1r m{i}?"},
    {"m1y1y{i}m", "m1y1s{i}n", "m1y1", "m1y1l{i}m", "m1y1s{i}n{i}z", "m1y1l1r"},
    {"m1y1y{i}m m{i}?", "m1y1s{i}n m{i}?", "m1y1 m{i}?", "m1y1l{i}m m{i}?",
     "m1y1s{i}n{i}z m{i}?", "m1y1l1r m{i}?"},
    // Row 10: progressive, dubitative (geliyormuşum)
    {"{v-}3yormuSum", "3yormuSsun", "3yormuS", "3yormuSuz", "3yormuSsunuz",
     "3yor(muSlar;-larmIS)"},
    {"{v-}3yormuS muyum?", "3yormuS musun?", "3yormuS mu?", "3yormuS muyuz?",
     "3yormuS musunuz?", "3yor(muSlar;-larmIS) mI?"},
    {"m3yormuSum", "m3yormuSsun", "m3yormuS", "m3yormuSuz", "m3yormuSsunuz", "m3yormuSlar"},
    {"m3yormuS muyum?", "m3yormuS musun?", "m3yormuS mu?", "m3yormuS muyuz?",
     "m3yormuS musunuz?", "m3yor(muSlar;-larmIS) mI?"},
    // Row 11: conditional of the present continuous (geliyorsam)
    {"{v-}3yorsam", "3yorsan", "3yorsa", "3yorsak", "3yorsanIz", "3yorlarsa"},
    {"{v-}3yorsam mI?", "3yorsan mI?", "3yorsa mI?", "3yorsak mI?", "3yorsanIz mI?",
     "3yorlarsa mI?"},
    {"m3yorsam", "m3yorsan", "m3yorsa", "m3yorsak", "m3yorsanIz", "m3yorlarsa"},
    {"m3yorsam mI?", "m3yorsan mI?", "m3yorsa mI?", "m3yorsak mI?", "m3yorsanIz mI?",
     "m3yorlarsa mI?"},
    // Row 12: evidential aorist (gelirmişim)
    {"{v-}2rm4S4m", "2rm4Ss4n", "2rm4S", "2rm4S4z", "2rm4Ss4n4z", "2r(m4Sl1r;-l1rm{i}S)"},
    {"{v-}2rm4S m4y4m?", "2rm4S m4s4n?", "2rm4S m4?", "2rm4S m4y4z?", "2rm4S m4s4n4z?",
     "2r(m4Sl1r;-l1rm{i}S) m{i}?"},
    {"m1zm{i}S{i}m", "m1zm{i}Ss{i}n", "m1zm{i}S", "m1zm{i}S{i}z", "m1zm{i}Ss{i}n{i}z",
     "m1z(m{i}Sl1r;-l1rm{i}S)"},
    {"m1zm{i}S m{i}y{i}m?", "m1zm{i}S m{i}s{i}n?", "m1zm{i}S m{i}?", "m1zm{i}S m{i}y{i}z?",
     "m1zm{i}S m{i}s{i}n{i}z?", "m1z(m{i}Sl1r;-l1rm{i}S) m{i}?"},
    // Row 13: conditional of the aorist (gelirsem)
    {"{v-}2rs1m", "2rs1n", "2rs1", "2rs1k", "2rs1n{i}z", "2r(s1l1r;-l1rs1)"},
    {"{v-}2rs1m m{i}?", "2rs1n m{i}?", "2rs1 m{i}?", "2rs1k m{i}?", "2rs1n{i}z m{i}?",
     "2r(s1l1r;-l1rs1) m{i}?"},
    {"m1zs1m", "m1zs1n", "m1zs1", "m1zs1k", "m1zs1n{i}z", "m1z(s1l1r;-l1rs1)"},
    {"m1zs1m m{i}?", "m1zs1n m{i}?", "m1zs1 m{i}?", "m1zs1k m{i}?", "m1zs1n{i}z m{i}?",
     "m1z(s1l1r;-l1rs1) m{i}?"},
    // Row 14: past continuous (geliyordum)
    {"{v-}3yordum", "3yordun", "3yordu", "3yorduk", "3yordunuz", "3yor(dular;-lardI)"},
    {"{v-}3yor muydum?", "3yor muydun?", "3yor muydu?", "3yor muyduk?", "3yor muydunuz?",
     "3yorlar mIydI?"},
    {"m3yordum", "m3yordun", "m3yordu", "m3yorduk", "m3yordunuz", "m3yor(dular;-lardI)"},
    {"m3yor muydum?", "m3yor muydun?", "m3yor muydu?", "m3yor muyduk?", "m3yor muydunuz?",
     "m3yorlar mIydI?"},
    // Row 15: conditional of the past (geldiysem)
    {"{d}3ys1m", "{d}3ys1n", "{d}3ys1", "{d}3ys1k", "{d}3ys1n{i}z", "{d}3ys1l1r"},
    {"{d}3ys1m m{i}?", "{d}3ys1n m{i}?", "{d}3ys1 m{i}?", "{d}3ys1k m{i}?",
     "{d}3ys1n{i}z m{i}?", "{d}3ys1l1r m{i}?"},
    {"m1d{i}ys1m", "m1d{i}ys1n", "m1d{i}ys1", "m1d{i}ys1k", "m1d{i}ys1n{i}z", "m1d{i}ys1l1r"},
    {"m1d{i}ys1m m{i}?", "m1d{i}ys1n m{i}?", "m1d{i}ys1 m{i}?", "m1d{i}ys1k m{i}?",
     "m1d{i}ys1n{i}z m{i}?", "m1d{i}ys1l1r m{i}?"},
    // Row 16: pluperfect (gelmiştim)
    {"m3St3m", "m3St3n", "m3St3", "m3St3k", "m3St3n3z", "m3St3l1r"},
    {"m3S m3yd3m?", "m3S m3yd3n?", "m3S m3yd3?", "m3S m3yd3k?", "m3S m3yd3n3z?",
     "m3Sl1r m{i}yd{i}?"},
    {"m1m{i}St{i}m", "m1m{i}St{i}n", "m1m{i}St{i}", "m1m{i}St{i}k", "m1m{i}St{i}n{i}z",
     "m1m{i}St{i}l1r"},
    {"m1m{i}S m{i}yd{i}m?", "m1m{i}S m{i}yd{i}n?", "m1m{i}S m{i}yd{i}?", "m1m{i}S m{i}yd{i}k?",
     "m1m{i}S m{i}yd{i}n{i}z?", "m1m{i}Sl1r m{i}yd{i}?"},
    // Row 17: doubled evidential (gelmişmişim)
    {"m3Sm3S3m", "m3Sm3Ss3n", "m3Sm3S", "m3Sm3S3z", "m3Sm3Ss3n3z", "m3S(m3Sl1r;-l1rm{i}S)"},
    {"m3Sm3S m3y3m?", "m3Sm3S m3s3n?", "m3Sm3S m3?", "m3Sm3S m3y3z?", "m3Sm3S m3s3n3z?",
     "m3S(m3Sl1r;-l1rm{i}S) m{i}?"},
    {"m1m{i}Sm{i}S{i}m", "m1m{i}Sm{i}Ss{i}n", "m1m{i}Sm{i}S", "m1m{i}Sm{i}S{i}z",
     "m1m{i}Sm{i}Ss{i}n{i}z", "m1m{i}S(m{i}Sl1r;-l1rm{i}S)"},
    {"m1m{i}Sm{i}S m{i}y{i}m?", "m1m{i}Sm{i}S m{i}s{i}n?", "m1m{i}Sm{i}S m{i}?",
     "m1m{i}Sm{i}S m{i}y{i}z?", "m1m{i}Sm{i}S m{i}s{i}n{i}z?",
     "m1m{i}S(m{i}Sl1r;-l1rm{i}S) m{i}?"},
    // Row 18: conditional of the evidential (gelmişsem)
    {"m3Ss1m", "m3Ss1n", "m3Ss1", "m3Ss1k", "m3Ss1n{i}z", "m3S(s1l1r;-l1rs1)"},
    {"m3Ss1m m{i}?", "m3Ss1n m{i}?", "m3Ss1 m{i}?", "m3Ss1k m{i}?", "m3Ss1n{i}z m{i}?",
     "m3S(s1l1r;-l1rs1) m{i}?"},
    {"m1m{i}Ss1m", "m1m{i}Ss1n", "m1m{i}Ss1", "m1m{i}Ss1k", "m1m{i}Ss1n{i}z",
     "m1m{i}S(s1l1r;-l1rs1)"},
    {"m1m{i}Ss1m m{i}?", "m1m{i}Ss1n m{i}?", "m1m{i}Ss1 m{i}?", "m1m{i}Ss1k m{i}?",
     "m1m{i}Ss1n{i}z m{i}?", "m1m{i}S(s1l1r;-l1rs1) m{i}?"},
    // Row 19: future perfect with olmak (gelmiş olacağım)
    {"m3S olacaGIm", "m3S olacaksIn", "m3S olacak", "m3S olacaGIz", "m3S olacaksInIz",
     "m3S olacaklar"},
    {"m3S olacak mIyIm?", "m3S olacak mIsIn?", "m3S olacak mI?", "m3S olacak mIyIz?",
     "m3S olacak mIsInIz?", "m3S olacaklar mI?"},
    {"m1m{i}S olacaGIm", "m1m{i}S olacaksIn", "m1m{i}S olacak", "m1m{i}S olacaGIz",
     "m1m{i}S olacaksInIz", "m1m{i}S olacaklar"},
    {"m1m{i}S olacak mIyIm?", "m1m{i}S olacak mIsIn?", "m1m{i}S olacak mI?",
     "m1m{i}S olacak mIyIz?", "m1m{i}S olacak mIsInIz?", "m1m{i}S olacaklar mI?"},
    // Row 20: future in the past (gelecektim)
    {"{vy}1c1kt{i}m", "1c1kt{i}n", "1c1kt{i}", "1c1kt{i}k", "1c1kt{i}n{i}z", "1c1kt{i}l1r"},
    {"{vy}1c1k m{i}yd{i}m?", "1c1k m{i}yd{i}n?", "1c1k m{i}yd{i}?", "1c1k m{i}yd{i}k?",
     "1c1k m{i}yd{i}n{i}z?", "1c1kl1r m{i}yd{i}?"},
    {"m1y1c1kt{i}m", "m1y1c1kt{i}n", "m1y1c1kt{i}", "m1y1c1kt{i}k", "m1y1c1kt{i}n{i}z",
     "m1y1c1kt{i}l1r"},
    {"m1y1c1k m{i}yd{i}m?", "m1y1c1k m{i}yd{i}n?", "m1y1c1k m{i}yd{i}?",
     "m1y1c1k m{i}yd{i}k?", "m1y1c1k m{i}yd{i}n{i}z?", "m1y1c1kl1r m{i}yd{i}?"},
    // Row 21: evidential future (gelecekmişim)
    {"{vy}1c1km{i}S{i}m", "1c1km{i}Ss{i}n", "1c1km{i}S", "1c1km{i}S{i}z", "1c1km{i}Ss{i}n{i}z",
     "1c1k(m{i}Sl1r;-l1rm{i}S)"},
    {"{vy}1c1km{i}S m{i}y{i}m?", "1c1km{i}S m{i}s{i}n?", "1c1km{i}S m{i}?",
     "1c1km{i}S m{i}y{i}z?", "1c1km{i}S m{i}s{i}n{i}z?", "1c1k(m{i}Sl1r;-l1rm{i}S) m{i}?"},
    {"m1y1c1km{i}S{i}m", "m1y1c1km{i}Ss{i}n", "m1y1c1km{i}S", "m1y1c1km{i}S{i}z",
     "m1y1c1km{i}Ss{i}n{i}z", "m1y1c1k(m{i}Sl1r;-l1rm{i}S)"},
    {"m1y1c1km{i}S m{i}y{i}m?", "m1y1c1km{i}S m{i}s{i}n?", "m1y1c1km{i}S m{i}?",
     "m1y1c1km{i}S m{i}y{i}z?", "m1y1c1km{i}S m{i}s{i}n{i}z?",
     "m1y1c1k(m{i}Sl1r;-l1rm{i}S) m{i}?"},
    // Row 22: conditional of the future (geleceksem)
    {"{vy}1c1ks1m", "1c1ks1n", "1c1ks1", "1c1ks1k", "1c1ks1n{i}z", "1c1k(s1l1r;-l1rs1)"},
    {"{vy}1c1ks1m m{i}?", "1c1ks1n m{i}?", "1c1ks1 m{i}?", "1c1ks1k m{i}?",
     "1c1ks1n{i}z m{i}?", "1c1k(s1l1r;-l1rs1) m{i}?"},
    {"m1y1c1ks1m", "m1y1c1ks1n", "m1y1c1ks1", "m1y1c1ks1k", "m1y1c1ks1n{i}z",
     "m1y1c1k(s1l1r;-l1rs1)"},
    {"m1y1c1ks1m m{i}?", "m1y1c1ks1n m{i}?", "m1y1c1ks1 m{i}?", "m1y1c1ks1k m{i}?",
     "m1y1c1ks1n{i}z m{i}?", "m1y1c1k(s1l1r;-l1rs1) m{i}?"},
    // Row 23: past of the necessitative (gelmeliydim)
    {"m1l{i}yd{i}m", "m1l{i}yd{i}n", "m1l{i}yd{i}", "m1l{i}yd{i}k", "m1l{i}yd{i}n{i}z",
     "m1l{i}yd{i}l1r"},
    {"m1l{i} m{i}yd{i}m?", "m1l{i} m{i}yd{i}n?", "m1l{i} m{i}yd{i}?", "m1l{i} m{i}yd{i}k?",
     "m1l{i} m{i}yd{i}n{i}z?", "m1l{i}l1r m{i}yd{i}?"},
    {"m1m1l{i}yd{i}m", "m1m1l{i}yd{i}n", "m1m1l{i}yd{i}", "m1m1l{i}yd{i}k",
     "m1m1l{i}yd{i}n{i}z", "m1m1l{i}yd{i}l1r"},
    {"m1m1l{i} m{i}yd{i}m?", "m1m1l{i} m{i}yd{i}n?", "m1m1l{i} m{i}yd{i}?",
     "m1m1l{i} m{i}yd{i}k?", "m1m1l{i} m{i}yd{i}n{i}z?", "m1m1l{i}l1r m{i}yd{i}?"},
    // Row 24: evidential of the necessitative (gelmeliymişim)
    {"m1l{i}ym{i}S{i}m", "m1l{i}ym{i}Ss{i}n", "m1l{i}ym{i}S", "m1l{i}ym{i}S{i}z",
     "m1l{i}ym{i}Ss{i}n{i}z", "m1l{i}ym{i}Sl1r"},
    {"m1l{i} m{i}ym{i}S{i}m?", "m1l{i} m{i}ym{i}Ss{i}n?", "m1l{i} m{i}ym{i}S?",
     "m1l{i} m{i}ym{i}S{i}z?", "m1l{i} m{i}ym{i}Ss{i}n{i}z?", "m1l{i}l1r m{i}ym{i}S?"},
    {"m1m1l{i}ym{i}S{i}m", "m1m1l{i}ym{i}Ss{i}n", "m1m1l{i}ym{i}S", "m1m1l{i}ym{i}S{i}z",
     "m1m1l{i}ym{i}Ss{i}n{i}z", "m1m1l{i}ym{i}Sl1r"},
    {"m1m1l{i} m{i}ym{i}S{i}m?", "m1m1l{i} m{i}ym{i}Ss{i}n?", "m1m1l{i} m{i}ym{i}S?",
     "m1m1l{i} m{i}ym{i}S{i}z?", "m1m1l{i} m{i}ym{i}Ss{i}n{i}z?",
     "m1m1l{i}l1r m{i}ym{i}S?"},
    // Row 25: necessity with gerek (gelmem gerek)
    {"m1m gerek", "m1n gerek", "m1s{i} gerek", "m1m{i}z gerek", "m1n{i}z gerek",
     "m1l1r{i} gerek"},
    {"m1m gerek mi?", "m1n gerek mi?", "m1s{i} gerek mi?", "m1m{i}z gerek mi?",
     "m1n{i}z gerek mi?", "m1l1r{i} gerek mi?"},
    {"m1m gerekmez", "m1n gerekmez", "m1s{i} gerekmez", "m1m{i}z gerekmez", "m1n{i}z gerekmez",
     "m1l1r{i} gerekmez"},
    {"m1m gerekmez mi?", "m1n gerekmez mi?", "m1s{i} gerekmez mi?", "m1m{i}z gerekmez mi?",
     "m1n{i}z gerekmez mi?", "m1l1r{i} gerekmez mi?"},
    // Row 26: past of the conditional (gelseydim)
    {"s1yd{i}m", "s1yd{i}n", "s1yd{i}", "s1yd{i}k", "s1yd{i}n{i}z", "s1yd{i}l1r"},
    {"s1 m{i}yd{i}m?", "s1 m{i}yd{i}n?", "s1 m{i}yd{i}?", "s1 m{i}yd{i}k?",
     "s1 m{i}yd{i}n{i}z?", "s1l1r m{i}yd{i}?"},
    {"m1s1yd{i}m", "m1s1yd{i}n", "m1s1yd{i}", "m1s1yd{i}k", "m1s1yd{i}n{i}z", "m1s1yd{i}l1r"},
    {"m1s1 m{i}yd{i}m?", "m1s1 m{i}yd{i}n?", "m1s1 m{i}yd{i}?", "m1s1 m{i}yd{i}k?",
     "m1s1 m{i}yd{i}n{i}z?", "m1s1l1r m{i}yd{i}?"},
    // Row 27: evidential of the conditional (gelseymişim)
    {"s1ym{i}S{i}m", "s1ym{i}Ss{i}n", "s1ym{i}S", "s1ym{i}S{i}z", "s1ym{i}Ss{i}n{i}z",
     "s1ym{i}Sl1r"},
    {"s1 m{i}ym{i}S{i}m?", "s1 m{i}ym{i}Ss{i}n?", "s1 m{i}ym{i}S?", "s1 m{i}ym{i}S{i}z?",
     "s1 m{i}ym{i}Ss{i}n{i}z?", "s1l1r m{i}ym{i}S?"},
    {"m1s1ym{i}S{i}m", "m1s1ym{i}Ss{i}n", "m1s1ym{i}S", "m1s1ym{i}S{i}z",
     "m1s1ym{i}Ss{i}n{i}z", "m1s1ym{i}Sl1r"},
    {"m1s1 m{i}ym{i}S{i}m?", "m1s1 m{i}ym{i}Ss{i}n?", "m1s1 m{i}ym{i}S?",
     "m1s1 m{i}ym{i}S{i}z?", "m1s1 m{i}ym{i}Ss{i}n{i}z?", "m1s1l1r m{i}ym{i}S?"},
    // Row 28: past of the optative (geleydim)
    {"{vy}1yd{i}m", "1yd{i}n", "1yd{i}", "1yd{i}k", "1yd{i}n{i}z", "1yd{i}l1r"},
    {"{vy}1 m{i}yd{i}m?", "1 m{i}yd{i}n?", "1 m{i}yd{i}?", "1 m{i}yd{i}k?",
     "1 m{i}yd{i}n{i}z?", "1l1r m{i}yd{i}?"},
    {"m1y1yd{i}m", "m1y1yd{i}n", "m1y1yd{i}", "m1y1yd{i}k", "m1y1yd{i}n{i}z", "m1y1yd{i}l1r"},
    {"m1y1 m{i}yd{i}m?", "m1y1 m{i}yd{i}n?", "m1y1 m{i}yd{i}?", "m1y1 m{i}yd{i}k?",
     "m1y1 m{i}yd{i}n{i}z?", "m1y1l1r m{i}yd{i}?"},
    // Row 29: evidential of the optative (geleymişim)
    {"{vy}1ym{i}S{i}m", "1ym{i}Ss{i}n", "1ym{i}S", "1ym{i}S{i}z", "1ym{i}Ss{i}n{i}z",
     "1ym{i}Sl1r"},
    {"{vy}1 m{i}ym{i}S{i}m?", "1 m{i}ym{i}Ss{i}n?", "1 m{i}ym{i}S?", "1 m{i}ym{i}S{i}z?",
     "1 m{i}ym{i}Ss{i}n{i}z?", "1l1r m{i}ym{i}S?"},
    {"m1y1ym{i}S{i}m", "m1y1ym{i}Ss{i}n", "m1y1ym{i}S", "m1y1ym{i}S{i}z",
     "m1y1ym{i}Ss{i}n{i}z", "m1y1ym{i}Sl1r"},
    {"m1y1 m{i}ym{i}S{i}m?", "m1y1 m{i}ym{i}Ss{i}n?", "m1y1 m{i}ym{i}S?",
     "m1y1 m{i}ym{i}S{i}z?", "m1y1 m{i}ym{i}Ss{i}n{i}z?", "m1y1l1r m{i}ym{i}S?"},
}};

constexpr std::array<std::string_view, 6> kPronouns = {"ben", "sen", "o", "biz", "siz", "onlar"};

// Entries 1 to 6 and 19 to 180 stay empty.
constexpr std::array<std::string_view, 876> MakeList() {
    std::array<std::string_view, 876> list{};
    for (std::size_t p = 0; p < 6; ++p) {
        list[6 + p] = kPronouns[p];
        list[12 + p] = kPronouns[p];
    }
    for (std::size_t b = 0; b < kBlocks.size(); ++b)
        for (std::size_t p = 0; p < 6; ++p) list[(b + 30) * 6 + p] = kBlocks[b][p];
    return list;
}

} // namespace

const std::array<std::string_view, 876> EndingsTur = MakeList();

} // namespace Suf
