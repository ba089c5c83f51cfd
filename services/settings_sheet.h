// The two sheets of the add-in workbook that hold everything stored.
#pragma once

#include "services/excel.h"

namespace zelvano {

inline constexpr std::wstring_view settingsSheetName = L"Einstellungen";
inline constexpr std::wstring_view notesSheetName = L"tabNotiz";

/// Twelve cells of the settings sheet, one below the other.
struct Block {
    static constexpr int rows = 12;
    std::wstring_view column;
    int firstRow;

    /// The address of the cell `row` rows below the first.
    std::wstring cell(int row) const;
    bool contains(std::wstring_view address) const;
    std::wstring address() const { return cell(0) + L':' + cell(rows - 1); }
};

inline constexpr Block optionBlock{L"C", 4};
/// Values and info texts of the dates, the web addresses and the files.
inline constexpr Block listBlocks[] = {{L"F", 4}, {L"H", 4}, {L"F", 20}, {L"H", 20}, {L"F", 36}, {L"H", 36}};
inline constexpr std::wstring_view infoColumn = L"H";
inline constexpr std::wstring_view noteCells[] = {L"C3", L"C5"};
/// Who saved last, and when.
inline constexpr std::wstring_view stampCells[] = {L"C5", L"C6"};
/// A spare cell, which is not in the file: the fingerprint of notes and entries older than the sheets'.
inline constexpr std::wstring_view outdatedFileCell = L"C17";

/// A named cell and the control, or the property of the form, that it stores.
struct Setting {
    const wchar_t* cell;
    const wchar_t* source;
};

inline constexpr Setting stateSetting{L"rngE_BLand", L"cboLand"};
inline constexpr Setting optionSettings[] = {
    {L"rngE_Formatierung", L"cboFormatierungen"}, {L"rngE_KWAnzeigen", L"chk_KW_Anzeigen"},
    {L"rngE_CopyDown", L"chk_CopyDown"},          {L"rngE_DatAusgabe", L"chkAusgabe"},
    {L"rngE_KalAktDatum", L"Chk_Datumswert"},
};
inline constexpr Setting geometrySettings[] = {
    {L"rngF_FormLeft", L"Left"}, {L"rngF_FormTop", L"Top"}, {L"rngF_Breite", L"Width"}, {L"rngF_Hoehe", L"Height"}};

/// Whether the running workbook is an add-in file.
bool IstAddinDatei();

/// The workbook whose sheets hold the settings, lists and notes.
Workbook dataWorkbook();
inline Worksheet settingsSheet() {
    return dataWorkbook().sheet(settingsSheetName);
}

/// Writes the options and the form's geometry into their cells; answers the workbook, not yet saved.
Workbook writeSettings();
/// Writes them and saves the workbook.
void EinstellungenSpeichern();

/// Empties the three stored lists and both stored notes.
void EintraegeLoeschen();

} // namespace zelvano
