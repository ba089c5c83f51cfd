"""The design of the calendar form: every control, its place in points, and the export of each event."""

from dataclasses import dataclass, field

CAPTION = "ZVN Kalender"
FONT = ("Tahoma", 8)
# The form as designed, frame included. A control that stretches grows by what the form is wider than this.
WIDTH, HEIGHT = 440, 225
# The form's own events beside Initialize, QueryClose and Terminate.
EVENTS = {"Click": "FokusParken", "Activate": "LeeresEreignis1"}

LONGEST_CELL_TEXT = 32767
DARK_RED, LINK_BLUE, GREY, BUTTON_FACE = 0x00008B, 0xCC6600, 0x6D6D6D, 0x8000000F
CENTRED, DROP_DOWN_LIST, NO_TABS, VERTICAL, FLAT = 2, 2, 2, 2, 0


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


def combo(name, place, tooltip, changes=True, **more):
    on = {"Change": f"{name}_Change"} if changes else None
    add("ComboBox", name, place, "", tooltip, on=on, Style=DROP_DOWN_LIST, ListRows=16, **more)


def calendar():
    """What fits into 225 x 225."""
    button("btnMonatZurueck", (4, 3, 18, 18), "<", "Vorheriger Monat", "MonatZurueck")
    combo("cboMonat", (24, 3, 76, 18), "Monat", TextColumn=2)
    combo("cboJahr", (102, 3, 49, 18), "Jahr")
    button("btnMonatVor", (153, 3, 18, 18), ">", "Nächster Monat", "MonatVor")
    button("btnHeute", (173, 3, 36, 18), "Heute", "Den heutigen Monat zeigen", "ZeigeHeute")

    left, top, width, height = 27, 34, 26, 19.5
    add("Label", "lblKW", (4, 23, 21, 10), "KW", "Kalenderwoche", TextAlign=CENTRED, ForeColor=GREY)
    for column, weekday in enumerate(("Mo", "Di", "Mi", "Do", "Fr", "Sa", "So")):
        colour = {"ForeColor": DARK_RED} if weekday == "So" else {}
        add("Label", f"lbl{weekday}", (left + column * width, 23, width, 10), weekday, TextAlign=CENTRED, **colour)
    for row in range(6):
        add("TextBox", f"k{row + 1}", (4, top + row * height + 2, 21, 15), tooltip="Kalenderwoche", Locked=True,
            TabStop=False, TextAlign=CENTRED, SpecialEffect=FLAT, BackColor=BUTTON_FACE, ForeColor=GREY,
            SelectionMargin=False)
    add("Frame", "fraKal", (left, top, 7 * width, 6 * height), SpecialEffect=FLAT)
    for index in range(42):
        day = f"d{index + 1}"
        add("CommandButton", day, (index % 7 * width, index // 7 * height, width, height), parent="fraKal",
            on={"Click": f"{day}_Click", "MouseMove": f"{day}_MouseMove"})

    button("btnDatum", (4, 154, 20, 18), "D", "Heutiges Datum eintragen", "btnDatum_Click")
    button("btnAktuelleZeit", (26, 154, 20, 18), "Z", "Aktuelle Uhrzeit eintragen", "btnAktuelleZeit_Click")
    add("Label", "lblRichtung", (48, 157, 16, 12), "▼", "Richtung zur nächsten Zelle", TextAlign=CENTRED,
        on={"Click": "lblRichtung_Click"})
    button("btnRechner", (66, 154, 46, 18), "Rechner", "Den Taschenrechner starten", "RechnerStarten")
    add("Label", "lbl_Register_onoff", (149, 157, 16, 12), "▼", "Listen und Notizen ein- oder ausblenden",
        TextAlign=CENTRED, on={"Click": "lbl_Register_onoff_Click"})
    button("btnHoehe", (167, 154, 20, 18), "↕", "Höhe umschalten", "HoeheUmschalten")
    button("btnBreite", (189, 154, 20, 18), "↔", "Breite umschalten", "BreiteUmschalten")
    for index, (_, caption, tooltip) in enumerate(PAGES):
        button(f"btnSeite{index + 1}", (4 + index * 41, 174, 41, 18), caption, tooltip, f"Seitenknopf_Click#{index + 1}")
    # Only there to take the focus, which a hidden control cannot.
    add("CommandButton", "cmd_parken", (0, 0, 0, 0), TabStop=False)


def options():
    """What the width 440 adds."""
    add("Label", "lblLand", (226, 6, 48, 12), "Bundesland")
    combo("cboLand", (276, 3, 126, 18), "Bundesland für die Feiertage", TextColumn=2)
    button("cmdListe", (404, 3, 20, 18), ">", "Mehr oder weniger Platz für lange Einträge", "cmdListe_Click")
    add("Label", "lblFormat", (226, 26, 48, 12), "Format")
    combo("cboFormatierungen", (276, 23, 126, 18), "Format der Ausgabe", changes=False, TextColumn=2)
    button("btnFormat", (404, 23, 20, 18), "F", "Format auf die Datumswerte der Auswahl anwenden", "FormatAufAuswahl")
    add("CheckBox", "chkAusgabe", (226, 43, 98, 15), "Datum eintragen", "Ein Klick auf einen Tag füllt die Zelle")
    add("CheckBox", "chk_CopyDown", (326, 43, 98, 15), "Zur nächsten Zelle", "Nach dem Eintragen weitergehen")
    add("CheckBox", "chk_KW_Anzeigen", (226, 58, 98, 15), "Kalenderwochen", "Kalenderwochen anzeigen",
        on={"Click": "chk_KW_Anzeigen_Click"})
    add("CheckBox", "Chk_Datumswert", (326, 58, 98, 15), "Der Zelle folgen", "Den Monat der gewählten Zelle zeigen")
    add("ListBox", "lstFeiertage", (226, 75, 198, 82), tooltip="Feiertage des gewählten Jahres", stretches=True,
        ColumnCount=2, IntegralHeight=False)
    add("Label", "lbl_Copyright", (226, 161, 120, 32), ForeColor=GREY,
        on={"Click": "LeeresEreignis2", "MouseDown": "KurzSperren"})
    add("Label", "lblWebseite", (360, 164, 64, 12), "Webseite", "Unsere Webseite öffnen", ForeColor=LINK_BLUE,
        on={"Click": "WebseiteOeffnen"})
    add("Label", "lblSupport", (360, 178, 64, 12), "E-Mail an uns", "Dem Support schreiben", ForeColor=LINK_BLUE,
        on={"Click": "SupportMailSenden"})


PAGES = (
    ("pgDaten", "Termine", "Gemerkte Termine"),
    ("pgNotiz1", "Notiz 1", "Erste Notiz"),
    ("pgNotiz2", "Notiz 2", "Zweite Notiz"),
    ("pgUrls", "Web", "Webadressen"),
    ("pgDateien", "Dateien", "Dateien"),
)


def list_page(page, stem, title, topic, save, opens=None, tooltip=""):
    """Twelve rows. The long text stands on the right, where the box can stretch."""
    short, long = (f"{stem}Info", stem) if opens else (stem, f"{stem}Info")
    split = 140 if opens else 76
    heads = {stem: title, f"{stem}Info": "Infotext"}
    columns = ((short, 4, split - 6), (long, split, 410 - split))
    for box, left, width in columns:
        add("Label", f"lbl_{box}", (left + 2, 5, width - 2, 11), heads[box], parent=page)
    for row in range(1, 13):
        for box, left, width in columns:
            on = {"Enter": f"{box}{row}_Enter"}
            if opens and box == stem:
                on["DblClick"] = f"{opens}#{row}"
            add("TextBox", f"{box}{row}", (left, row * 20 - 2, width, 18), tooltip=tooltip if box == stem else "",
                parent=page, stretches=box == long, on=on, MaxLength=LONGEST_CELL_TEXT)
    button(f"btn{topic}Speichern", (4, 262, 72, 21), "Speichern", "Prüfen, sortieren und speichern", save, parent=page)
    button(f"btn{topic}Loeschen", (80, 262, 72, 21), "Feld leeren", "Das zuletzt gewählte Feld leeren",
           f"{topic}EintragLoeschen", parent=page)


def note_page(page, number):
    add("Label", f"lblNotiz{number}", (6, 5, 200, 11), f"Notiz {number}", parent=page)
    add("TextBox", f"txtNotiz{number}", (4, 18, 406, 265), parent=page, stretches=True, MultiLine=True,
        EnterKeyBehavior=True, ScrollBars=VERTICAL, MaxLength=LONGEST_CELL_TEXT)


def side_panel():
    """What the height 525 shows."""
    add("MultiPage", "MPage1", (4, 201, 420, 291), stretches=True, Style=NO_TABS)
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
