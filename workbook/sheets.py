"""The two sheets of the add-in workbook: names, cell formats and first values."""

from dataclasses import dataclass

SETTINGS = "Einstellungen"
NOTES = "tabNotiz"
GENERAL = "General"
TEXT = "@"  # keeps "=1+1" or "007" the text that was typed


@dataclass(frozen=True)
class Cell:
    sheet: str
    address: str
    name: str = ""
    number_format: str = TEXT
    value: "str | bool | int | None" = None


CELLS = [
    Cell(SETTINGS, "C4", "rngE_BLand", TEXT, "BW"),
    Cell(SETTINGS, "C5", "rngE_User"),
    Cell(SETTINGS, "C6", "rngE_Logout"),
    Cell(SETTINGS, "C7", "rngE_Formatierung", TEXT, "dd.MM.yyyy"),
    Cell(SETTINGS, "C8", "rngE_KWAnzeigen", GENERAL, True),
    Cell(SETTINGS, "C9", "rngE_CopyDown", GENERAL, False),
    Cell(SETTINGS, "C10", "rngF_FormLeft", GENERAL, 420),
    Cell(SETTINGS, "C11", "rngE_DatAusgabe", GENERAL, True),
    Cell(SETTINGS, "C12", "rngE_KalAktDatum", GENERAL, True),
    Cell(SETTINGS, "C13", "rngF_FormTop", GENERAL, 30),
    Cell(SETTINGS, "C14", "rngF_Breite", GENERAL, 440),
    Cell(SETTINGS, "C15", "rngF_Hoehe", GENERAL, 225),
    # C17 stays free: the library notes an outdated settings file there.
    *(
        Cell(SETTINGS, f"{column}{first_row + row}", f"rng_{stem}{suffix}{row + 1}")
        for stem, first_row in (("dat", 4), ("url", 20), ("file", 36))
        for column, suffix in (("F", ""), ("H", "Info"))
        for row in range(12)
    ),
    Cell(NOTES, "C3"),
    Cell(NOTES, "C5"),
]
