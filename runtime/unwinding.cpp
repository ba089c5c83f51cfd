// Lets a 32-bit DLL catch its own exceptions, whatever else the process has loaded.
//
// Where another plug-in has brought libgcc_s_dw2-1.dll along, MinGW's start-up code registers our unwind tables
// with that copy alone. The unwinder that is linked into us would find no handler, and abort Excel.
#ifndef _WIN64

extern "C" {
void __register_frame_info(const void* tables, void* record);
void* __deregister_frame_info(const void* tables);
/// The linker's name for the start of this module's section .eh_frame.
extern const char ownUnwindTables[] asm(".startof..eh_frame");
}

namespace {

/// Being registered twice, where no such copy is loaded, does no harm.
class Registration {
public:
    Registration() { __register_frame_info(ownUnwindTables, record_); }
    Registration(const Registration&) = delete;
    ~Registration() { __deregister_frame_info(ownUnwindTables); }

private:
    void* record_[16]{}; // the unwinder's own, which takes six
} registration;

} // namespace

#endif
