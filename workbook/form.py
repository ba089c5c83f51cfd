"""The design of the calendar form: every control, its place in points, and the export of each event."""

from dataclasses import dataclass, field

CAPTION = "ZVN Kalender"
FONT = ("Tahoma", 8)
# The form as designed, frame included. A control that stretches grows and shrinks with its width.
WIDTH, HEIGHT = 440, 225
# The form's own events beside Initialize, QueryClose and Terminate.
EVENTS = {"Click": "FokusParken", "Activate": "LeeresEreignis1"}

LONGEST_CELL_TEXT = 32767
DARK_RED, LINK_BLUE, GREY, BUTTON_FACE = 0x00008B, 0xCC6600, 0x6D6D6D, 0x8000000F
CENTRED, RIGHT, DROP_DOWN_LIST, NO_TABS, VERTICAL, FLAT = 2, 3, 2, 2, 2, 0
# Places are whole pixels at 96 to the inch, so that equal gaps come out equal.
PIXEL = 0.75


@dataclass(frozen=True)
class Control:
    kind: str  # its type name, such as "CommandButton"
    name: str
    parent: str  # a frame or page; empty for the form
    left: float
    top: float
    width: float
    height: float
    caption: str = ""
    tooltip: str = ""
    stretches: bool = False
    events: dict = field(default_factory=dict)  # event -> procedure of the export table
    properties: dict = field(default_factory=dict)  # whole numbers and Booleans, by their names in the forms library


CONTROLS = []


def add(kind, name, place, caption="", tooltip="", *, parent="", stretches=False, on=None, **properties):
    CONTROLS.append(Control(kind, name, parent, *place, caption, tooltip, stretches, on or {}, properties))


def button(name, place, caption, tooltip, procedure, **more):
    add("CommandButton", name, place, caption, tooltip, on={"Click": procedure}, **more)


def combo(name, place, tooltip, columns, list_width, changes=True):
    """Of several columns it shows the second. A list narrower than its columns would scroll sideways,
    and a column that is given no width takes 72 points."""
    on = {"Change": f"{name}_Change"} if changes else None
    # Excel refuses a TextColumn that the box does not have yet.
    add("ComboBox", name, place, "", tooltip, on=on, Style=DROP_DOWN_LIST, ListRows=16, SelectionMargin=False,
        ColumnCount=columns, TextColumn=min(columns, 2), ListWidth=list_width)


def calendar():
    """What fits into 225 x 225, of which Excel's frame leaves 213 x 196."""
    button("btnMonatZurueck", (3, 3, 22.5, 18), "<", "Vorheriger Monat", "MonatZurueck")
    combo("cboMonat", (27, 3, 96.75, 18), "Monat", columns=2, list_width=156)
    combo("cboJahr", (125.25, 3, 60.75, 18), "Jahr", columns=1, list_width=78)
    button("btnMonatVor", (187.5, 3, 22.5, 18), ">", "Nächster Monat", "MonatVor")

    left, top, width, height = 26.25, 36, 26.25, 18.75
    for column, weekday in enumerate(("Mo", "Di", "Mi", "Do", "Fr", "Sa", "So")):
        colour = {"ForeColor": DARK_RED} if weekday == "So" else {}
        add("Label", f"lbl{weekday}", (left + column * width, 24.75, width, 10.5), weekday, TextAlign=CENTRED, **colour)
    for row in range(6):
        add("TextBox", f"k{row + 1}", (3, top + row * height + 3, 21, 15), tooltip="Kalenderwoche", Locked=True,
            TabStop=False, TextAlign=CENTRED, SpecialEffect=FLAT, BackColor=BUTTON_FACE, ForeColor=GREY,
            SelectionMargin=False)
    add("Frame", "fraKal", (left, top, 7 * width, 6 * height), SpecialEffect=FLAT)
    for index in range(42):
        day = f"d{index + 1}"
        place = (index % 7 * width + PIXEL, index // 7 * height, width - PIXEL, height - PIXEL)
        add("CommandButton", day, place, parent="fraKal", on={"Click": f"{day}_Click", "MouseMove": f"{day}_MouseMove"})

    button("btnHeute", (3, 153, 40.5, 18), "Heute", "Den heutigen Monat zeigen", "ZeigeHeute")
    button("btnDatum", (45, 153, 19.5, 18), "D", "Heutiges Datum eintragen", "btnDatum_Click")
    button("btnAktuelleZeit", (66, 153, 19.5, 18), "Z", "Aktuelle Uhrzeit eintragen", "btnAktuelleZeit_Click")
    add("Label", "lblRichtung", (87, 156.75, 16.5, 12), "▼", "Richtung zur nächsten Zelle", TextAlign=CENTRED,
        on={"Click": "lblRichtung_Click"})
    button("btnRechner", (108, 153, 42, 18), "Rechner", "Den Taschenrechner starten", "RechnerStarten")
    add("Label", "lbl_Register_onoff", (153, 156.75, 16.5, 12), "▼", "Listen und Notizen ein- oder ausblenden",
        TextAlign=CENTRED, on={"Click": "lbl_Register_onoff_Click"})
    button("btnHoehe", (171, 153, 18.75, 18), "↕", "Höhe umschalten", "HoeheUmschalten")
    button("btnBreite", (191.25, 153, 18.75, 18), "↔", "Breite umschalten", "BreiteUmschalten")
    for index, (_, caption, tooltip) in enumerate(PAGES):
        place = (3 + index * 42, 174, 39 if index == len(PAGES) - 1 else 40.5, 18)
        button(f"btnSeite{index + 1}", place, caption, tooltip, f"Seitenknopf_Click#{index + 1}")
    # Only there to take the focus, which a hidden control cannot.
    add("CommandButton", "cmd_parken", (0, 0, 0, 0), TabStop=False)


def options():
    """What the width 440 adds."""
    add("Label", "lblLand", (225, 6.75, 48, 12), "Bundesland")
    combo("cboLand", (276, 3, 126, 18), "Bundesland für die Feiertage", columns=2, list_width=166)
    button("cmdListe", (405, 3, 19.5, 18), ">", "Mehr oder weniger Platz für lange Einträge", "cmdListe_Click")
    add("Label", "lblFormat", (225, 27.75, 48, 12), "Format")
    combo("cboFormatierungen", (276, 24, 126, 18), "Format der Ausgabe", columns=3, list_width=126, changes=False)
    button("btnFormat", (405, 24, 19.5, 18), "F", "Format auf die Datumswerte der Auswahl anwenden", "FormatAufAuswahl")
    add("CheckBox", "chkAusgabe", (225, 45, 99, 15), "Datum eintragen", "Ein Klick auf einen Tag füllt die Zelle")
    add("CheckBox", "chk_CopyDown", (325.5, 45, 99, 15), "Zur nächsten Zelle", "Nach dem Eintragen weitergehen")
    add("CheckBox", "chk_KW_Anzeigen", (225, 60, 99, 15), "Kalenderwochen", "Kalenderwochen anzeigen",
        on={"Click": "chk_KW_Anzeigen_Click"})
    add("CheckBox", "Chk_Datumswert", (325.5, 60, 99, 15), "Der Zelle folgen", "Den Monat der gewählten Zelle zeigen")
    add("ListBox", "lstFeiertage", (225, 78, 199.5, 81), tooltip="Feiertage des gezeigten Jahres", stretches=True,
        ColumnCount=2, IntegralHeight=False)
    add("Label", "lbl_Copyright", (225, 162, 120, 31.5), ForeColor=GREY,
        on={"Click": "LeeresEreignis2", "MouseDown": "KurzSperren"})
    add("Label", "lblWebseite", (360, 162, 64.5, 12), "Webseite", "Unsere Webseite öffnen", ForeColor=LINK_BLUE,
        TextAlign=RIGHT, on={"Click": "WebseiteOeffnen"})
    add("Label", "lblSupport", (360, 177, 64.5, 12), "E-Mail an uns", "Dem Support schreiben", ForeColor=LINK_BLUE,
        TextAlign=RIGHT, on={"Click": "SupportMailSenden"})


PAGES = (
    ("pgDaten", "Termine", "Gemerkte Termine"),
    ("pgNotiz1", "Notiz 1", "Erste Notiz"),
    ("pgNotiz2", "Notiz 2", "Zweite Notiz"),
    ("pgUrls", "Web", "Webadressen"),
    ("pgDateien", "Dateien", "Gemerkte Dateien"),
)


def list_page(page, stem, title, topic, save, opens=None, tooltip=""):
    """Twelve rows. The long text stands on the right, where the box can stretch."""
    short, long = (f"{stem}Info", stem) if opens else (stem, f"{stem}Info")
    split = 141 if opens else 78
    heads = {stem: title, f"{stem}Info": "Infotext"}
    columns = ((short, 3, split - 6), (long, split, 423 - split))
    for box, left, width in columns:
        add("Label", f"lbl_{box}", (left, 3, width, 10.5), heads[box], parent=page)
    for row in range(1, 13):
        for box, left, width in columns:
            on = {"Enter": f"{box}{row}_Enter"}
            if opens and box == stem:
                on["DblClick"] = f"{opens}#{row}"
            add("TextBox", f"{box}{row}", (left, 15 + (row - 1) * 20.25, width, 18), tooltip=tooltip if box == stem else "",
                parent=page, stretches=box == long, on=on, MaxLength=LONGEST_CELL_TEXT)
    button(f"btn{topic}Speichern", (3, 261, 72, 21), "Speichern", "Prüfen, sortieren und speichern", save, parent=page)
    button(f"btn{topic}Loeschen", (78, 261, 72, 21), "Feld leeren", "Das zuletzt gewählte Feld leeren",
           f"{topic}EintragLoeschen", parent=page)


def note_page(page, number):
    add("Label", f"lblNotiz{number}", (3, 3, 201, 10.5), f"Notiz {number}", parent=page)
    add("TextBox", f"txtNotiz{number}", (3, 15, 420, 267), parent=page, stretches=True, MultiLine=True,
        EnterKeyBehavior=True, ScrollBars=VERTICAL, MaxLength=LONGEST_CELL_TEXT)


def side_panel():
    """What the height 525 shows."""
    add("MultiPage", "MPage1", (0, 202.5, 427.5, 290.25), stretches=True, Style=NO_TABS)
    for name, caption, _ in PAGES:
        add("Page", name, (0, 0, 0, 0), caption, parent="MPage1")
    list_page("pgDaten", "dat", "Datum", "Datum", "DatumslisteSpeichern")
    note_page("pgNotiz1", 1)
    note_page("pgNotiz2", 2)
    list_page("pgUrls", "url", "Webadresse", "Url", "UrllisteSpeichern", "UrlFeldOeffnen",
              "Ein Doppelklick öffnet die Adresse")
    list_page("pgDateien", "file", "Datei", "Datei", "DateilisteSpeichern", "DateiFeldOeffnen",
              "Ein Doppelklick öffnet die Datei oder lässt eine auswählen")


calendar()
options()
side_panel()
