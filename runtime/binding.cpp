#include "runtime/binding.h"

#include "runtime/error.h"
#include "runtime/files.h"

#include <iterator>

namespace vex {
namespace {

constexpr const wchar_t* fileName = sizeof(void*) == 8 ? L"vexrun_64.dll" : L"vexrun_32.dll";
constexpr const wchar_t* resourceName = L"VEXRUN";

Immortal<std::shared_ptr<const Runtime>> bound;
std::wstring writtenCopy;

bool isThere(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string_view embeddedRuntime(HMODULE self) {
    const HRSRC resource = FindResourceW(self, resourceName, RT_RCDATA);
    checkWin32(resource != nullptr);
    const void* bytes = LockResource(LoadResource(self, resource));
    checkWin32(bytes != nullptr);
    return {static_cast<const char*>(bytes), SizeofResource(self, resource)};
}

std::wstring writeCopy(HMODULE self) {
    wchar_t temporary[MAX_PATH + 1];
    const DWORD length = GetTempPathW(std::size(temporary), temporary);
    checkWin32(length != 0 && length < std::size(temporary));
    const std::wstring folder = temporary + randomName();
    checkWin32(CreateDirectoryW(folder.c_str(), nullptr));
    std::wstring path = folder + L'\\' + fileName;
    writeNewFile(path, embeddedRuntime(self));
    return path;
}

std::wstring locate(HMODULE self) {
    if (isThere(writtenCopy))
        return writtenCopy;
    if (std::wstring beside = folderOf(self) + fileName; isThere(beside))
        return beside;
    return writtenCopy = writeCopy(self);
}

} // namespace

void bind(HMODULE self) {
    if (*bound)
        return;
    Module library{LoadLibraryExW(locate(self).c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
    checkWin32(library != nullptr);
    auto* const entry = exported<VexTableExport>(library.get(), VEXRUN_TABLE_EXPORT);
    const VexTable* const entries = entry ? entry() : nullptr;
    if (!entries || entries->version != VEXRUN_TABLE_VERSION)
        throw Error{HRESULT_FROM_WIN32(ERROR_REVISION_MISMATCH)};
    *bound = std::make_shared<Runtime>(std::move(library), entries);
}

void unbind() noexcept {
    bound->reset();
}

std::shared_ptr<const Runtime> boundRuntime() noexcept {
    return *bound;
}

const VexTable& table() {
    if (!*bound)
        throw Error{E_UNEXPECTED};
    return *(*bound)->table;
}

} // namespace vex
