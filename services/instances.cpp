#include "services/instances.h"

#include "runtime/handle.h"
#include "services/project.h"

#include <algorithm>
#include <vector>

namespace zelvano {
namespace {

// Kept here and not in the runtime library: an open form outlasts a TearDown, which unloads that.
vex::Immortal<std::vector<std::shared_ptr<InstanceBlock>>> records;

std::shared_ptr<InstanceBlock> pairedWith(IDispatch* object) {
    if (!object)
        throw vex::Error{E_POINTER};
    auto found = std::ranges::find(*records, object, &InstanceBlock::object);
    if (found == records->end())
        found = std::ranges::find(*records, vex::Object{object}.identity(), &InstanceBlock::identity);
    return found == records->end() ? nullptr : *found;
}

} // namespace

void pairRecord(std::shared_ptr<InstanceBlock> record, IDispatch* object, const void* kind) {
    if (const auto former = pairedWith(object))
        endRecord(*former);
    *record = {object, vex::Object{object}.identity(), kind};
    records->push_back(std::move(record));
}

std::shared_ptr<InstanceBlock> findRecord(IDispatch* object, const void* kind) {
    auto record = pairedWith(object);
    if (!record || record->kind != kind)
        throw vex::Error{E_POINTER};
    return record;
}

void endRecord(InstanceBlock& record) {
    record.object = nullptr;
    if (project().DefaultInstance.get() == &record)
        project().DefaultInstance = nullptr;
    std::erase_if(*records, [&](const auto& paired) { return paired.get() == &record; });
}

void endAllRecords() {
    while (!records->empty()) {
        const auto last = records->back();
        endRecord(*last);
    }
}

} // namespace zelvano
