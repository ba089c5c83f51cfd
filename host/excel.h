// One running Excel with the add-in open: the object model, the library, and the workbook's side of the contract.
#pragma once

#include "host/application.h"
#include "host/form.h"

namespace host {

/// One at a time, since the library's callbacks carry no context.
class Excel {
public:
    /// Loads the library from `folder`, but does not start it. An empty worksheet is active.
    explicit Excel(const std::wstring& folder, const std::wstring& addInPath = LR"(C:\AddIns\Zelvano.xlam)");
    Excel(const Excel&) = delete;
    /// Drops all forms unasked and tears the library down.
    ~Excel();

    /// `SetThisWorkbook` alone; answers what that does.
    int setThisWorkbook();
    void registerCallbacks();
    /// What the stubs do when the add-in opens: both of the above, then `Autostart`. False when it does not start.
    bool start();
    /// What they do when it closes: BeforeClose, then every form is unloaded, then `TearDown`.
    void closeAddIn();

    /// Creates a form and raises Initialize. It lives until it is unloaded.
    Form& loadForm();
    enum class CloseMode : std::int16_t { byUser, byCode };
    /// Raises QueryClose and lets go of the form, which then terminates.
    void unload(Form& form, CloseMode mode = CloseMode::byUser);

    Library library;
    const Ref<Application> application = make<Application>();
    Workbook& addIn;
    Worksheet& worksheet;
    /// The loaded forms, oldest first.
    std::vector<Ref<Form>> forms;
    std::function<void(std::wstring_view text)> onDebugOutput;
};

} // namespace host
