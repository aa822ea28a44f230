// Identity of the stand-in morphology server (morphology/com), which the engine reaches by ProgID.
#pragma once
#include <guiddef.h>

namespace MorphologyServer {

inline constexpr wchar_t ProgId[] = L"Paradigmer.Morphology";
inline constexpr wchar_t Description[] = L"Paradigmer morphology server";
// {A0C6B0CC-454F-4B3F-BC59-22DEC7A63041}
inline constexpr GUID ClassId = {0xA0C6B0CC, 0x454F, 0x4B3F,
                                 {0xBC, 0x59, 0x22, 0xDE, 0xC7, 0xA6, 0x30, 0x41}};

// Property names, looked up through IDispatch.
inline constexpr wchar_t LanguageProperty[] = L"language";
inline constexpr wchar_t InflectedFormProperty[] = L"inflectedform";
inline constexpr wchar_t AnalysisProperty[] = L"analysis";

} // namespace MorphologyServer
