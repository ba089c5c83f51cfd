// GoogleTest repeats each failure to a debugger. Wine does that by raising an exception, which can bring
// an emulated 32-bit process down and so hide the rest of the results.
extern "C" void __stdcall noDebugOutput(const char*) {}
