/*
 * Loads the library and maps each procedure's key to its address, read from exports.tsv by the
 * names for this program's pointer width; typed calls look their key up here.
 */
#include "host/library.h"

#include "runtime/error.h"
#include "runtime/files.h"

#include <sstream>
#include <stdexcept>

namespace host {

Library::Library(const std::wstring& folder) : module_{LoadLibraryW((folder + fileName).c_str())} {
    vex::checkWin32(module_ != nullptr);
    std::istringstream table{vex::readFile(folder + L"exports.tsv")};
    table.ignore(256, '\n');
    // Fields end at white space, and reading stops at the first incomplete row.
    for (Export row; table >> row.module >> row.procedure >> row.kind >> row.x64 >> row.x86;) {
        row.address = vex::exported<void()>(module(), (sizeof(void*) == 8 ? row.x64 : row.x86).c_str());
        const bool isMain =
            row.kind == "entry" || row.kind == "private" || row.kind == "procedure" || row.kind == "function";
        // A `release` row of `clsArbeitsmappe` becomes `clsArbeitsmappe:release`, while an `entry`
        // row keeps the bare name.
        byKey_[isMain ? row.procedure : row.procedure + ':' + row.kind] = row.address;
        exports_.push_back(row);
    }
}

auto Library::find(std::string_view key) const -> void (*)() {
    const auto found = byKey_.find(key);
    if (found == byKey_.end() || !found->second)
        throw std::logic_error{"the library has no export " + std::string{key}};
    return found->second;
}

} // namespace host
