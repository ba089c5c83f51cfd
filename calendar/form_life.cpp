/*
 * Brings a new form into its first state and stores its contents when it closes. The start-up is
 * one fixed sequence: arrows and month, the import of the settings, the lists, the stored options,
 * the pages, the grid, and last the size and the notes. Later steps read what earlier ones left in
 * the form's members, its controls or the settings sheet, so the order matters. On closing, the
 * settings are written both before and after the notes.
 */
#include "calendar/form_life.h"

#include "calendar/combo_lists.h"
#include "calendar/grid.h"
#include "calendar/holiday_list.h"
#include "calendar/layout.h"
#include "calendar/navigation.h"
#include "calendar/week_numbers.h"
#include "entries/address_page.h"
#include "entries/dates_page.h"
#include "entries/file_page.h"
#include "runtime/text.h"
#include "services/notes.h"
#include "services/project.h"
#include "services/settings_file.h"
#include "services/settings_sheet.h"
#include "services/utilities.h"
#include "services/workbook_events.h"

namespace zelvano {
namespace {

// Lies between the normal width of 440 and the wide one of 660, so a small deviation in the
// restored width does not change the answer.
constexpr int startsWideAbove = 530;

/// Their Change events run in here, and build the caption and the holiday list.
void fillComboBoxes(const KalenderForm& form) {
    FuelleLaender(ListControl{form.member(L"cboLand")});
    FuelleMonate(form, ListControl{form.member(L"cboMonat")});
    FuelleJahre(ListControl{form.member(L"cboJahr")});
    FuelleFormate(form);
}

void watchActiveSheet(KalenderForm& form) {
    form.CurrentWorksheet = application().activeSheet();
    // The host's form object gets the same sheet as the instance, so the two must be changed
    // together.
    form.window().putObject(L"CurrentWorksheet", form.CurrentWorksheet);
}

void setFirstCaptions(const KalenderForm& form) {
    form.member(L"lblRichtung").setCaption(form.m_PfeilUnten);
    form.member(L"lbl_Register_onoff").setCaption(form.m_PfeilUnten);
    form.member(L"btnDatum").setCaption(L"D");
    form.member(L"btnAktuelleZeit").setCaption(L"Z");
    // Only a first caption: the start-up replaces it with an arrow once the width is known.
    form.member(L"cmdListe").setCaption(L">");
}

void saveAndExport() {
    const Workbook workbook = writeSettings();
    // The settings have been written to the sheet by now in either case. Only the separate save
    // and the export are left out.
    if (isSavedWithWorkbook(*GetDefaultInstance()))
        return;
    // A read-only add-in, as in a second Excel, must not cost the user the notes: the text file keeps them.
    vex::attempt([&] { workbook.save(); });
    EinstellungenExportieren();
}

} // namespace

void UserForm_Initialize(const std::shared_ptr<KalenderForm>& instance) {
    // The first form becomes the default one, and a later form leaves it in place. This has to
    // come first, because `LadeEinstellungen` reaches its window through the default instance.
    if (!project().DefaultInstance)
        project().DefaultInstance = instance;
    KalenderForm& form = *instance;
    // The arrows are also compared with captions to tell the state of the panel, so they must be
    // set before any caption is.
    form.m_PfeilOben = L"\u25B2";
    form.m_PfeilRechts = L"\u25B6";
    form.m_PfeilLinks = L"\u25C0";
    form.m_PfeilUnten = L"\u25BC";
    form.member(L"lblRichtung").setTextColour(colour::stepDown);
    // `FuelleMonate` selects the month set here, so this comes before the lists.
    turnToThisMonth(form);
    BeschriftungAktualisieren(form);

    EinstellungenImportieren();
    fillComboBoxes(form);
    TagTippsLoeschen(form);
    LadeEinstellungen(form);
    UrlFelderAusrichten();
    // Reads the check box only after the stored options are back on the form.
    KWAnzeigen(form, vex::toBoolean(form.member(L"chk_KW_Anzeigen").value()));
    watchActiveSheet(form);

    FaerbeSpalteSieben(form);
    LadeDaten(form);
    LadeUrls(form);
    LadeDateien(form);
    setFirstCaptions(form);
    KalenderAufbauen(form);
    FaerbeSonntage(form);

    // The form opens with the panel closed, whatever height was stored. The restored width stays,
    // and decides which way the arrow points.
    form.window().setHeight(extent::compact);
    const bool isWide = form.window().width() > startsWideAbove;
    form.member(L"cmdListe").setCaption(isWide ? form.m_PfeilLinks : form.m_PfeilRechts);
    LadeNotizen();
    CopyrightSetzen(form);
}

void UserForm_QueryClose() {
    // Once before the notes too, so that an error with them leaves the options stored.
    saveAndExport();
    storeNotes();
    saveAndExport();
}

void CopyrightSetzen(const KalenderForm& form) {
    form.member(L"lbl_Copyright")
        .setCaption(vex::numbered(L"© ", vex::now().year()) + L" Zelvano\r\n"
                                                              L"Kalender für Excel\r\n"
                                                              L"Wir helfen gern weiter");
}

} // namespace zelvano
