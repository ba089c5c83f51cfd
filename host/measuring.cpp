/*
 * Adds up the busy blocks of every process heap, and makes a late-bound call from name to DISPID
 * to value.
 */
#include "host/measuring.h"

namespace host {

std::size_t heapInUse() {
    // Without a buffer the call only tells the number of heaps; the second one fills the list.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    std::size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

void bareCall(IDispatch& object, const wchar_t* member) {
    DISPID id = 0;
    DISPPARAMS none{};
    Variant result;
    vex::check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&member), 1, american, &id));
    vex::check(object.Invoke(id, IID_NULL, american, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, result.put(),
                             nullptr, nullptr));
}

} // namespace host
