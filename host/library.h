// A built Zelvano library, known by its exports alone.
#pragma once

#include "runtime/handle.h"

#include <map>
#include <string>
#include <vector>

namespace host {

class Library {
public:
    static constexpr const wchar_t* fileName = sizeof(void*) == 8 ? L"Zelvano_xlam_64.dll" : L"Zelvano_xlam_32.dll";

    /// Loads the library of this program's width, and exports.tsv, from `folder` (with its closing backslash).
    explicit Library(const std::wstring& folder);

    struct Export {
        std::string module, procedure, kind, x64, x86;
        void (*address)();
    };
    const std::vector<Export>& exports() const { return exports_; }
    HMODULE module() const { return module_.get(); }

    /// By its procedure's name, with ":kind" after it for a body, an accessor, a constructor or a release.
    template <class Result, class... Arguments>
    auto function(std::string_view key) const {
        return reinterpret_cast<Result(__stdcall*)(Arguments...)>(find(key));
    }
    template <class Result = void, class... Arguments>
    Result call(std::string_view key, Arguments... arguments) const {
        return function<Result, Arguments...>(key)(arguments...);
    }

private:
    auto find(std::string_view key) const -> void (*)();

    vex::Module module_;
    std::vector<Export> exports_;
    std::map<std::string, void (*)(), std::less<>> byKey_;
};

} // namespace host
