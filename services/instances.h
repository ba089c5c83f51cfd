// The records that hold the variables of the workbook's form and class instances.
#pragma once

#include "runtime/object.h"

#include <memory>

namespace zelvano {

/// The head of every record. A running procedure shares its record, so an instance that terminates
/// meanwhile leaves it a record without an object, never a freed one.
struct InstanceBlock {
    /// Not counted, or Terminate would never come. Null once the record has ended.
    IDispatch* object = nullptr;
    const void* identity = nullptr;
    /// Stands for the record's type.
    const void* kind = nullptr;
};

template <class Record>
inline char kindOf;

/// Pairs `record` with `object`, in place of any record that it had.
void pairRecord(std::shared_ptr<InstanceBlock> record, IDispatch* object, const void* kind);

/// The record of `object`; fails where it has none of that kind.
std::shared_ptr<InstanceBlock> findRecord(IDispatch* object, const void* kind);

/// Unpairs a record that the caller shares, and takes it out of `DefaultInstance`. Its object is not touched.
void endRecord(InstanceBlock& record);
void endAllRecords();

template <class Record>
std::shared_ptr<Record> createRecord(IDispatch* object) {
    auto record = std::make_shared<Record>();
    pairRecord(record, object, &kindOf<Record>);
    return record;
}

template <class Record>
std::shared_ptr<Record> recordOf(IDispatch* object) {
    return std::static_pointer_cast<Record>(findRecord(object, &kindOf<Record>));
}

/// Receives the events of the add-in workbook.
struct clsArbeitsmappe : InstanceBlock {
    vex::Object WB;
};

struct clsLeer : InstanceBlock {};

} // namespace zelvano
