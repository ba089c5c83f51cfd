// Stands in for a program that the library starts: writes its own path and its arguments,
// one to a line, into the file that ZELVANO_PROBE names.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int count, wchar_t** arguments) {
    const std::wstring report = _wgetenv(L"ZELVANO_PROBE"), unfinished = report + L".tmp";
    std::FILE* const file = _wfopen(unfinished.c_str(), L"wb");
    for (int i = 0; i < count; ++i)
        std::fprintf(file, "%ls\n", arguments[i]);
    std::fclose(file);
    return MoveFileW(unfinished.c_str(), report.c_str()) ? 0 : 1;
}
