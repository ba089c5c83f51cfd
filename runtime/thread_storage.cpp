// Gives back a DLL's slot of thread storage when it is unloaded.
//
// MinGW's thread library takes one at the DLL's first exception, and never frees it. A process has 1,088 for all its
// plug-ins, and the library aborts Excel when it gets none.
#include "runtime/handle.h"

namespace {

struct Slot {
    DWORD index = TLS_OUT_OF_INDEXES;
    ~Slot() {
        if (index != TLS_OUT_OF_INDEXES)
            TlsFree(index);
    }
};

/// Made first and so destroyed last, since another destructor may still need it.
[[gnu::init_priority(101)]] Slot slot;

DWORD WINAPI takeSlot() {
    return slot.index = vex::exported<decltype(TlsAlloc)>(GetModuleHandleW(L"kernel32.dll"), "TlsAlloc")();
}

} // namespace

// The thread library keeps the slot's number to itself, so this stands in for the DLL's import of TlsAlloc.
#ifdef _WIN64
auto* importedTlsAlloc asm("__imp_TlsAlloc") = takeSlot;
#else
auto* importedTlsAlloc asm("__imp__TlsAlloc@0") = takeSlot;
#endif
