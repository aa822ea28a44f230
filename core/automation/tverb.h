// The automation object: the member frame of every Iverb member, in portable C++.
// The COM server and the command-line client both call these members.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct TMemberStatus {
    bool Ok = true;
    std::string Message; // the error description when Ok is false
};

class Tverb {
public:
    Tverb();   // AfterConstruction: opens the lexicon and creates the morphology client
    ~Tverb();  // BeforeDestruction: the last object closes both
    Tverb(const Tverb&) = delete;
    Tverb& operator=(const Tverb&) = delete;

    // Queries, in interface order. Text results are cleared first; integer and boolean
    // results are written only on success.
    TMemberStatus GetInflectionW(std::u16string_view verb, int32_t langid, int32_t tenseid,
                                 int32_t personid, std::u16string& value);
    TMemberStatus GetInfinitive(std::u16string_view inflected, int32_t langid,
                                std::u16string& value);
    TMemberStatus VerbExists(std::u16string_view verb, int32_t langid, bool& value);
    TMemberStatus GetVerbType(std::u16string_view verb, int32_t langid, int32_t& value);
    TMemberStatus GetPronoun(std::u16string_view verb, int32_t langid, int32_t tenseid,
                             int32_t personid, std::u16string& value);
    TMemberStatus GetVerbsofsametype(int32_t langid, int32_t typeid_, int32_t count,
                                     std::u16string& value);
    TMemberStatus GetFootnote(std::u16string_view verb, int32_t langid, int32_t& value);
    // The 29 option members (dispatch ids 9 to 37), by name.
    TMemberStatus SetOption(std::string_view member, int32_t value);
    TMemberStatus GetVerbCount(int32_t langid, int32_t& value);
    TMemberStatus GetVerb(int32_t langid, int32_t id, std::u16string& value);
    TMemberStatus GetLanguageName(int32_t langid, std::u16string& value);
    TMemberStatus GetTranslation(int32_t langid, int32_t langId2, std::u16string_view verb,
                                 std::u16string& value);
    TMemberStatus DataBaseisopen(bool& value);
    TMemberStatus GetTenseNames(int32_t langid, std::u16string& value);
    TMemberStatus MorphologyExists(bool& value);
    TMemberStatus GetInflection(std::u16string_view verb, int32_t langid, int32_t tenseid,
                                int32_t personid, std::u16string& value);

private:
    std::string DatabasePath;
    int32_t DatabaseState = -1;
    bool MorphologyReady = false;
};
