// Translations: trans.key, a sorted index of fixed-size records, and trans.txt, the texts.
//
// trans.key: records of R = W + 8 bytes, W being the signed 16-bit little-endian number in
// the first two bytes. Record 0 is the header; records 1..N-1 (N = file size div R) are
//   0      KeyLength (byte: bytes of Key in use)
//   1      Key (W + 1 bytes): source language high byte, low byte, then the verb
//   W + 2  TargetLanguage (i16 LE)
//   W + 4  TextOffset (i32 LE) into trans.txt
// sorted by key (unsigned bytes, a prefix first); records of one key stand together.
// trans.txt: at each offset a length byte, then that many bytes: translations each ended by "/".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class TTranslationReader {
public:
    // Remembers the directory (ending with a path separator) and whether both files exist.
    explicit TTranslationReader(std::string directory);

    // The translation of `verb` from `source` into `target`, or the empty text. With `all`
    // set, the texts of every record of the key with that target are joined.
    // Throws std::runtime_error when a file exists but cannot be read.
    std::string Lookup(int32_t source, int32_t target, std::string_view verb, uint8_t all);
    // The text at `offset` of trans.txt, cut back to its last "/"; empty outside the file.
    std::string ReadText(int64_t offset);

    std::string Directory;
    bool FilesExist = false;
    std::string TextBuffer; // the last text read, at most 255 characters
};
