#include "services/utilities.h"

#include "runtime/text.h"
#include "services/messages.h"
#include "services/project.h"
#include "services/settings_sheet.h"

#include <shellapi.h>

namespace zelvano {
namespace {

constexpr const wchar_t* addressPattern = LR"(^(https?://)?([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,6}(/.*)?$)";

std::wstring withScheme(const std::wstring& address) {
    const std::wstring lower = vex::lowerCase(address);
    return lower.starts_with(L"http://") || lower.starts_with(L"https://") ? address : L"http://" + address;
}

/// Percent-encodes whatever could end a quoted argument.
std::wstring asOneArgument(std::wstring_view address) {
    constexpr std::wstring_view hex = L"0123456789ABCDEF";
    std::wstring argument;
    for (const wchar_t c : address)
        if (c == L'"' || c == L'\\' || c < L' ')
            argument += {L'%', hex[c / 16u], hex[c % 16u]};
        else
            argument += c;
    return argument;
}

void alignLeft(std::initializer_list<std::wstring_view> stems) {
    constexpr int fmTextAlignLeft = 1;
    const auto form = GetDefaultInstance();
    for (const std::wstring_view stem : stems)
        for (int row = 1; row <= Block::rows; ++row)
            form->control(vex::numbered(stem, row)).put(L"TextAlign", fmTextAlignLeft);
}

std::optional<std::wstring> pickFile() {
    constexpr int msoFileDialogFilePicker = 3;
    const Object dialog = application().child(L"FileDialog", msoFileDialogFilePicker);
    dialog.put(L"Title", L"Bitte wählen Sie eine Datei aus");
    dialog.put(L"AllowMultiSelect", false);
    const Object filters = dialog.child(L"Filters");
    filters.call(L"Clear");
    filters.call(L"Add", L"Alle Dateien", L"*.*");
    if (!vex::isTrue(dialog.call(L"Show")))
        return std::nullopt;
    return vex::toText(dialog.child(L"SelectedItems").call(L"Item", 1));
}

} // namespace

bool IstGueltigeUrl(const std::wstring& address) {
    const Object expression = CreateObjectViaHost(L"VBScript.RegExp").object();
    expression.put(L"Pattern", addressPattern);
    expression.put(L"IgnoreCase", true);
    expression.put(L"Global", false);
    return vex::toBoolean(expression.call(L"Test", address));
}

void LinkOeffnen(const std::wstring& controlName) {
    reportingFailure([&] {
        const Control box = GetDefaultInstance()->control(controlName);
        if (!box)
            return vex::tell(L"Steuerelement mit dem Namen '" + controlName + L"' existiert nicht.",
                             vex::Message::plain);
        const std::wstring typed = vex::trim(box.valueText());
        if (!IstGueltigeUrl(typed))
            return vex::tell(L"Die angegebene URL ist ungültig.", vex::Message::exclamation);
        const std::wstring address = withScheme(typed);
        if (!vex::attempt([&] { application().call(L"FollowHyperlink", address); }))
            vex::attempt([&] { vex::shell(L"explorer.exe", asOneArgument(address).c_str()); });
    });
}

void UrlFelderAusrichten() {
    alignLeft({L"url", L"urlInfo"});
}

void DateiFelderAusrichten() {
    alignLeft({L"file", L"fileInfo"});
}

bool OrdnerVorhanden(const std::wstring& path) {
    const auto separator = path.rfind(L'\\');
    return separator != path.npos && vex::exists(path.substr(0, separator), vex::Find::filesAndFolders);
}

bool DateiVorhanden(const std::wstring& path) {
    return vex::exists(path, vex::Find::files);
}

void DateiOeffnenOderWaehlen(const Control& box) {
    if (const std::wstring path = box.text(); DateiVorhanden(path))
        ShellExecuteA(nullptr, "open", vex::encode(path, CP_ACP).c_str(), "", "", SW_SHOWNORMAL);
    else if (const auto picked = pickFile())
        box.setText(*picked);
}

std::wstring ZeilenumbruecheEntfernen(std::wstring_view text) {
    return vex::trim(vex::withoutTrailingLineBreaks(text));
}

} // namespace zelvano
