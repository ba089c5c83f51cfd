/* The entry table of vexrun, the macro runtime: what has state or touches the outside.
   Plain C. No entry throws; strings and Variants that come back are the caller's to free. */
#pragma once

#include <windows.h>

#include <oleauto.h>
#include <stdint.h>

/* Raise this with every change to the table: a runtime of another version is not bound. */
#define VEXRUN_TABLE_VERSION 3
#define VEXRUN_TABLE_EXPORT "vexrunTable"

/* The macro project was reset, as by an End statement: its objects went without a Terminate event. */
#define VEXRUN_DISPATCH_END 0x454E44

typedef struct VexTable {
    uint32_t version;

    /* Takes on a workbook, or lets go of it when given none. Answers 0 or the reason for refusing.
       `reset` is what VEXRUN_DISPATCH_END runs. */
    int32_t (*start)(IDispatch* workbook, void (*reset)(void));
    /* Hands over the application that `start` found; the runtime keeps no host object after that. */
    IDispatch* (*takeApplication)(void);
    /* Takes a call of the workbook's stubs. Ours knows one code, VEXRUN_DISPATCH_END. */
    void (*dispatch)(void* target, const VARIANT* first, const VARIANT* second, const VARIANT* third, int32_t code);

    /* Notices for a runtime that wants them. Any of them may be null. */
    void (*onIdentifier)(const wchar_t* identifier);
    void (*onModulesStarting)(int32_t stage);
    void (*onStop[2])(void);
    void (*onClose[2])(int16_t* cancel);
    void (*onHostCallDone)(void);

    /* In the user's regional settings. */
    HRESULT (*convert)(const VARIANT* value, VARTYPE type, VARIANT* result);
    HRESULT (*format)(const VARIANT* value, const wchar_t* pattern, BSTR* result);
    HRESULT (*shortDate)(DATE date, BSTR* result);
    HRESULT (*monthName)(int32_t month, BSTR* result);

    /* Local time, in whole seconds. */
    DATE (*now)(void);
    /* Seconds on a clock that never jumps. */
    double (*steadySeconds)(void);

    HRESULT (*environment)(const wchar_t* name, BSTR* result);
    /* Whether a directory search finds exactly this name: a file, or with `orFolder` a folder too. */
    BOOL (*exists)(const wchar_t* path, BOOL orFolder);
    HRESULT (*readTextFile)(const wchar_t* path, BSTR* result);
    /* Writes a file that must not exist yet through to the disk, as UTF-8. */
    HRESULT (*writeTextFile)(const wchar_t* path, BSTR text);
    /* The same with the bytes of another file, but not its attributes. */
    HRESULT (*copyFile)(const wchar_t* from, const wchar_t* to);
    /* Replaces `to` in one step: on failure both files stay. */
    HRESULT (*moveFile)(const wchar_t* from, const wchar_t* to);
    HRESULT (*deleteFile)(const wchar_t* path);

    /* Blocks every other window of the thread. A null title stands for the host's own. */
    int32_t (*messageBox)(const wchar_t* text, uint32_t buttons, const wchar_t* title);
    /* Starts a program from Windows' own folders, with one argument or none (null). */
    HRESULT (*shell)(const wchar_t* program, const wchar_t* argument, int32_t windowStyle);
    void (*doEvents)(void);
} VexTable;

typedef const VexTable* VexTableExport(void);
