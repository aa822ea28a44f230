// The automation object: the member frame of every Iverb member, in portable C++.
// The COM server and the command-line client both call these members.
//
// Every member, and the construction and destruction of an object, runs under one engine-wide
// mutex, so objects used from several threads give the results of the same calls made one after
// another. Nothing may call a member from inside the engine (the mutex is not recursive).
// A language id outside 0..255 gives the empty result in every member: the empty text, a count,
// class or footnote of 0, false.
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

    // The batch path of a UTF-8 client: `verb` is engine text (EngineText), the forms are
    // appended to `out` as UTF-8 in one step; `out` keeps what it held on an error.
    TMemberStatus AppendInflectionUtf8(std::string_view verb, int32_t langid, int32_t tenseid,
                                       int32_t personid, std::string& out);

    // The engine lock held for a run of batch requests, for a client that answers the requests
    // in hand before it reads (or waits for) more: the lock is taken once for the run rather
    // than once a request. While it lives, no member may be called (the lock is not recursive).
    class TBatch {
    public:
        explicit TBatch(Tverb& object); // takes the engine lock for the object's requests
        ~TBatch();                      // lets it go, unless Release has
        void Release();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;
        // What AppendInflectionUtf8 does, under the held lock: false on an error, with its
        // description in `error`; `out` keeps what it held.
        bool AppendInflectionUtf8(std::string_view verb, int32_t langid, int32_t tenseid,
                                  int32_t personid, std::string& out, std::string& error);

    private:
        bool Held = false;
    };
    // A client's word as engine text, as every member reads it. Needs no lock.
    static std::string EngineText(int32_t langid, std::u16string_view text);

    // The lexicon file that the first live object opens; empty: the module directory's
    // "verb.db". Takes effect when no object is alive (the CLI's --db, tests).
    static void SetDatabaseFile(const std::string& path);

private:
    // The work of the members, called with the engine lock held. Language ids are checked
    // by the members: 0..255 only.
    std::u16string InflectToWide(const std::string& verb, int32_t language, int32_t person,
                                 int32_t tense);
    std::u16string PronounsToWide(const std::string& verb, int32_t language, int32_t person,
                                  int32_t tense);
    std::string InflectToText(const std::string& verb, int32_t language, int32_t person,
                              int32_t tense, uint8_t pronouns = 0);
    // The same into `forms`, whose buffer the caller may keep from request to request.
    static void InflectInto(std::string_view verb, int32_t language, int32_t person, int32_t tense,
                            uint8_t pronouns, std::string& forms);
    // The forms of a request appended to `out` as UTF-8 (the lock held, the id checked).
    static void AppendInflectionUtf8Locked(std::string_view verb, int32_t langid, int32_t tenseid,
                                           int32_t personid, std::string& out);
    std::string VerbsOfSameType(int32_t language, int32_t verbClass, int32_t count);
    std::string Infinitives(const std::string& word, int32_t language);

    std::string DatabasePath;
    int32_t DatabaseState = -1;
    bool MorphologyReady = false;
    bool Counted = false; // this object is in the live-instance count
};
