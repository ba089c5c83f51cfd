/*
 * Changes the size of the form and keeps the arrow labels in step with it. Two values link the
 * functions: `g_KompaktModus` is the width to return to when the panel closes, with 0 for none,
 * and `m_BreiteFest` says that a width was chosen and closing must leave it alone. The arrow
 * captions also serve as state, so a function that changes the height sets the panel arrow too,
 * except `HoeheUmschalten`.
 */
#include "calendar/layout.h"

#include "services/project.h"

namespace zelvano {
namespace {

// What counts as which size, since the host rounds sizes to its pixels.
constexpr int compactBelow = 230;
// Lies between 225, closed, and 525, open.
constexpr int closedBelow = 300;
// Lies between the normal width of 440 and the wide one of 660.
constexpr int wideFrom = 600;

Control panelArrow(const KalenderForm& form) {
    return form.member(L"lbl_Register_onoff");
}

void openPanel(const KalenderForm& form, Page page) {
    const Window window = form.window();
    // Only a closed form grows. If the panel is already open on another page, just the page
    // changes.
    if (window.height() < compactBelow) {
        project().g_KompaktModus = extent::compact;
        if (window.width() < compactBelow)
            window.setWidth(extent::normalWidth);
        window.setHeight(extent::withPanel);
        panelArrow(form).setCaption(form.m_PfeilOben);
    }
    form.sidePanel().show(page);
}

void closePanel(const KalenderForm& form) {
    const Window window = form.window();
    window.setHeight(extent::compact);
    // A width set through `fixWidth` survives the closing. The stored width is used here before it
    // is reset to 0 below.
    if (!form.m_BreiteFest && project().g_KompaktModus != 0)
        window.setWidth(project().g_KompaktModus);
    project().g_KompaktModus = 0;
    panelArrow(form).setCaption(form.m_PfeilUnten);
}

void fixWidth(KalenderForm& form, int width, std::wstring_view arrow) {
    form.window().setWidth(width);
    form.member(L"cmdListe").setCaption(arrow);
    // From now on `closePanel` keeps this width.
    form.m_BreiteFest = VARIANT_TRUE;
}

} // namespace

void ZeigeSeite(const KalenderForm& form, Page iSeite) {
    if (form.window().height() == extent::withPanel && form.sidePanel().shows(iSeite))
        closePanel(form);
    else
        openPanel(form, iSeite);
}

void lbl_Register_onoff_Click(const KalenderForm& form) {
    const Control arrow = panelArrow(form);
    // The caption tells the state: anything but the up arrow counts as closed.
    const bool opens = arrow.caption() != form.m_PfeilOben;
    arrow.setCaption(opens ? form.m_PfeilOben : form.m_PfeilUnten);
    form.window().setHeight(opens ? extent::withPanel : extent::compact);
}

void HoeheUmschalten(const KalenderForm& form) {
    const Window window = form.window();
    window.setHeight(window.height() < closedBelow ? extent::withPanel : extent::compact);
}

void cmdListe_Click(KalenderForm& form) {
    // Lives to the end of the function, so both the resizing and the move of the focus happen
    // under it.
    const ScreenUpdatingOff frozen{application()};
    // A form of 440 becomes 660 and one of 660 becomes 440. A compact one of 225 also goes
    // straight to 660.
    if (form.window().width() < wideFrom)
        fixWidth(form, extent::wideWidth, form.m_PfeilLinks);
    else
        fixWidth(form, extent::normalWidth, form.m_PfeilRechts);
    FokusParken(form);
}

void BreiteUmschalten(KalenderForm& form) {
    const Window window = form.window();
    if (window.width() == extent::compact) {
        fixWidth(form, extent::normalWidth, form.m_PfeilRechts);
    } else {
        window.setWidth(extent::compact);
        // The compact width is not a fixed one, so `closePanel` may set the width again.
        form.m_BreiteFest = VARIANT_FALSE;
    }
    window.setHeight(extent::compact);
    panelArrow(form).setCaption(form.m_PfeilUnten);
}

void FormZentrieren() {
    const double usableWidth = vex::toLong(application().get(L"UsableWidth"));
    const double usableHeight = vex::toLong(application().get(L"UsableHeight"));
    const Window window = GetDefaultInstance()->window();
    window.setWidth(extent::compact);
    window.setHeight(extent::compact);
    // Uses the intended size, not one read back from the window. A usable width of 1425 gives
    // (1425 - 225) / 2 = 600.
    window.put(L"Left", vex::toInteger((usableWidth - extent::compact) / 2));
    window.put(L"Top", vex::toInteger((usableHeight - extent::compact) / 2));
}

void lblRichtung_Click(const KalenderForm& form) {
    const Control arrow = form.member(L"lblRichtung");
    // Any caption but the down arrow turns to down, so the first click after the start-up turns it
    // to the right.
    const bool down = arrow.caption() != form.m_PfeilUnten;
    arrow.setCaption(down ? form.m_PfeilUnten : form.m_PfeilRechts);
    arrow.setTextColour(down ? colour::stepDown : colour::stepRight);
}

void FokusParken(const KalenderForm& form) {
    form.member(L"cmd_parken").setFocus();
}

} // namespace zelvano
