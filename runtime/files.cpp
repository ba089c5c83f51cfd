#include "runtime/files.h"

#include "runtime/error.h"
#include "runtime/handle.h"

#include <objbase.h>

#include <iterator>

namespace vex {
namespace {

KernelHandle open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, disposition, 0, nullptr);
    checkWin32(file != INVALID_HANDLE_VALUE);
    return KernelHandle{file};
}

} // namespace

std::string readFile(const std::wstring& path) {
    const KernelHandle file =
        open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    std::string bytes;
    char block[16384];
    DWORD count = 0;
    do {
        checkWin32(ReadFile(file.get(), block, sizeof block, &count, nullptr));
        bytes.append(block, count);
    } while (count != 0);
    return bytes;
}

void writeNewFile(const std::wstring& path, std::string_view bytes) {
    KernelHandle file = open(path, GENERIC_WRITE, 0, CREATE_NEW);
    DWORD written = 0;
    if (WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && FlushFileBuffers(file.get()))
        return;
    const DWORD reason = GetLastError();
    file.reset();
    DeleteFileW(path.c_str());
    throw Error{HRESULT_FROM_WIN32(reason ? reason : ERROR_DISK_FULL)};
}

std::wstring folderOf(HMODULE module) {
    std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    checkWin32(length != 0);
    return path.substr(0, path.rfind(L'\\', length) + 1);
}

std::wstring randomName() {
    GUID id{};
    check(CoCreateGuid(&id));
    wchar_t braced[39];
    StringFromGUID2(id, braced, std::size(braced));
    return {braced + 1, 36};
}

} // namespace vex
