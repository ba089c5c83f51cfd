// The application, with its add-in list and file dialog.
#pragma once

#include "host/workbook.h"

#include <optional>

namespace host {

class AddIn : public Dispatch {
public:
    explicit AddIn(std::wstring name);
    std::wstring_view label() const override { return name_; }

    bool installed = true;

private:
    std::wstring name_;
};

/// How the file picker was set up when it was shown.
struct FilePicker {
    std::wstring title;
    bool allowsSeveral = true;
    /// Descriptions and patterns.
    std::vector<std::pair<std::wstring, std::wstring>> filters{{L"Excel-Dateien", L"*.xl*"}};
};

class Application : public Dispatch {
public:
    Application();

    Workbook& open(std::wstring fullName);
    /// Gives the application a `FollowHyperlink`, which it may lack and at first does.
    void offerFollowHyperlink(std::function<void(const std::wstring& address)> follow);
    /// Lets go of every workbook. Whoever still holds the application can do nothing with it.
    void quit();

    Ref<Collection> workbooks = make<Collection>(L"Workbooks", 1);
    Ref<Collection> addIns = make<Collection>(L"AddIns", 1);
    Workbook* thisWorkbook = nullptr;
    /// Null while no workbook is open.
    Worksheet* activeSheet = nullptr;
    /// What is selected where that is not cells.
    Ref<Dispatch> selectedShape;
    bool screenUpdating = true;
    double usableWidth = 1000, usableHeight = 700;
    /// Answers the chosen file, or nothing for Cancel.
    std::function<std::optional<std::wstring>(const FilePicker&)> onPickFile;
};

} // namespace host
