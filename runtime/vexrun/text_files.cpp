/*
 * Looks for files and reads, writes, copies, moves and deletes them. Text passes through
 * vex::encode and vex::decode, while copyFile hands on raw bytes whatever their encoding. Both
 * writers go through vex::writeNewFile.
 */
#include "runtime/com.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/vexrun/entries.h"

namespace vexrun {

BOOL exists(const wchar_t* path, BOOL orFolder) {
    const std::wstring_view name{path};
    // A trailing slash is refused even where the folder exists.
    if (name.empty() || name.ends_with(L'\\') || name.ends_with(L'/') || name.find_first_of(L"*?") != name.npos)
        return FALSE;
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    // Must come before the mask below, which would reject the root.
    if (name.ends_with(L':')) // Windows marks the root of a drive as hidden
        return orFolder;
    // A plain folder passes only with orFolder, which takes the directory bit out of the mask.
    return !(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | (orFolder ? 0 : FILE_ATTRIBUTE_DIRECTORY)));
}

HRESULT readTextFile(const wchar_t* path, BSTR* result) {
    return vex::resultOf([&] {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        std::string bytes = vex::readFile(path);
        // Left in, the mark would become a U+FEFF at the start of the text.
        if (bytes.starts_with(byteOrderMark))
            bytes.erase(0, byteOrderMark.size());
        auto text = vex::decode(bytes, CP_UTF8);
        // A lone byte 0xFC is not valid UTF-8, so such a file is read in the system's ANSI code
        // page.
        if (!text)
            text = vex::decode(bytes, CP_ACP);
        *result = vex::Bstr{text.value()}.detach();
    });
}

HRESULT writeTextFile(const wchar_t* path, BSTR text) {
    return vex::resultOf([&] { vex::writeNewFile(path, vex::encode(vex::view(text), CP_UTF8)); });
}

HRESULT copyFile(const wchar_t* from, const wchar_t* to) {
    return vex::resultOf([&] { vex::writeNewFile(to, vex::readFile(from)); });
}

HRESULT moveFile(const wchar_t* from, const wchar_t* to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, where a copy would no longer
    // be one step.
    return vex::resultOf(
        [&] { vex::checkWin32(MoveFileExW(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)); });
}

HRESULT deleteFile(const wchar_t* path) {
    return vex::resultOf([&] { vex::checkWin32(DeleteFileW(path)); });
}

} // namespace vexrun
