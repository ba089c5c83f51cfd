#include "services/desktop.h"

#include "runtime/handle.h"
#include "runtime/text.h"

#include <cstring>

namespace zelvano {

void TextInZwischenablage(std::wstring_view text) {
    const std::string bytes = vex::encode(text, CP_ACP);
    const std::size_t size = bytes.size() + 1;
    vex::Owned<HGLOBAL, GlobalFree> block{GlobalAlloc(GMEM_MOVEABLE, size)};
    void* const memory = block ? GlobalLock(block.get()) : nullptr;
    if (!memory)
        return;
    std::memcpy(memory, bytes.c_str(), size);
    GlobalUnlock(block.get());

    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block.get()))
        static_cast<void>(block.release()); // the clipboard's from here on
    CloseClipboard();
}

void FormIconSetzen(std::int32_t window, std::wstring_view iconPath) {
    // Never destroyed: the window shows it for as long as it lives.
    const HANDLE icon =
        LoadImageA(nullptr, vex::encode(iconPath, CP_ACP).c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
    if (!icon)
        return;
    for (const WPARAM size : {ICON_SMALL, ICON_BIG})
        SendMessageA(static_cast<HWND>(LongToHandle(window)), WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
}

std::int32_t FormHandleHolen(std::wstring_view caption) {
    return HandleToLong(FindWindowA("ThunderDFrame", vex::encode(caption, CP_ACP).c_str()));
}

} // namespace zelvano
