// Platform services on Windows: the DLL's directory and the system code page conversions.
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"

#include <climits>
#include <mutex>
#include <stdexcept>

namespace {

HINSTANCE ModuleHandle = nullptr;
std::mutex DirectoryMutex;
std::string DirectoryOverride;

int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("text too long to convert");
    return static_cast<int>(size);
}

const wchar_t* Wide(std::u16string_view text)
{
    return reinterpret_cast<const wchar_t*>(text.data());
}

std::u16string ToWide(UINT codePage, std::string_view text)
{
    if (text.empty())
        return {};
    const int length = CheckedLength(text.size());
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    if (needed <= 0)
        throw std::runtime_error("code page conversion failed");
    std::u16string result(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length,
                        reinterpret_cast<wchar_t*>(result.data()), needed);
    return result;
}

// ANSI text of a wide text; usedDefault tells whether a character had no ANSI equivalent.
std::string ToAnsi(const wchar_t* text, std::size_t size, BOOL* usedDefault)
{
    if (size == 0)
        return {};
    const int length = CheckedLength(size);
    const int needed = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        throw std::runtime_error("code page conversion failed");
    std::string result(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, length, result.data(), needed, nullptr, usedDefault);
    return result;
}

std::wstring DirectoryOf(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

} // namespace

namespace Platform::Win32 {

void SetModuleInstance(HINSTANCE instance)
{
    ModuleHandle = instance;
}

std::wstring ModuleFileName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(ModuleHandle, path.data(),
                                                static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace Platform::Win32

namespace Platform {

std::string ModuleDirectory()
{
    {
        std::lock_guard lock(DirectoryMutex);
        if (!DirectoryOverride.empty())
            return DirectoryOverride;
    }
    std::wstring directory = DirectoryOf(Win32::ModuleFileName());
    BOOL lossy = FALSE;
    std::string result = ToAnsi(directory.data(), directory.size(), &lossy);
    if (lossy) {
        // The engine opens files by ANSI path; the short form of a directory whose name
        // the ANSI code page cannot spell is plain ASCII.
        const DWORD needed = GetShortPathNameW(directory.c_str(), nullptr, 0);
        if (needed > 0) {
            std::wstring shortPath(needed, L'\0');
            const DWORD length = GetShortPathNameW(directory.c_str(), shortPath.data(), needed);
            if (length > 0 && length < needed) {
                shortPath.resize(length);
                result = ToAnsi(shortPath.data(), shortPath.size(), nullptr);
            }
        }
    }
    return result;
}

void SetModuleDirectory(const std::string& directory)
{
    std::lock_guard lock(DirectoryMutex);
    DirectoryOverride = directory;
    if (!DirectoryOverride.empty() && DirectoryOverride.back() != '\\' &&
        DirectoryOverride.back() != '/')
        DirectoryOverride += '\\';
}

uint32_t AnsiCodePage()
{
    return GetACP();
}

std::string AnsiFromWide(std::u16string_view text)
{
    return ToAnsi(Wide(text), text.size(), nullptr);
}

std::u16string WideFromAnsi(std::string_view text)
{
    return ToWide(CP_ACP, text);
}

std::u16string WideFromCodePage(uint32_t codePage, std::string_view text)
{
    return ToWide(codePage, text);
}

} // namespace Platform
