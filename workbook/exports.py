"""The one table of exports: it gives the wrappers, the .def files, exports.tsv and the stubs' declarations."""

import hashlib
from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Argument:
    """How one argument crosses the boundary."""

    c_type: str
    x86_bytes: int
    vba: str  # its declaration in a stub, {} being its name
    to_body: str = "{}"  # the C++ that makes the body's argument of it
    in_body_export: "Argument | None" = None  # where a body export takes it differently

    def as_type(self, name):
        """The same argument, handed to the body as the C++ type `name`."""
        return replace(self, to_body=f"{name}{{{{{self.to_body}}}}}")


def by_reference(c_type, vba_type, to_body="at({})", **more):
    return Argument(f"{c_type}*", 4, f"ByRef {{}} As {vba_type}", to_body, **more)


OBJECT = by_reference("IDispatch*", "Object", "object({})")
INTEGER = Argument("std::int16_t", 4, "ByVal {} As Integer")
INTEGER_REF = by_reference("std::int16_t", "Integer")
BOOLEAN = Argument("VARIANT_BOOL", 4, "ByVal {} As Boolean")
BOOLEAN_REF = by_reference("VARIANT_BOOL", "Boolean", "at({}) != VARIANT_FALSE")
LONG = Argument("std::int32_t", 4, "ByVal {} As Long")
LONG_REF = by_reference("std::int32_t", "Long")
POINTER = Argument("void*", 4, "ByVal {} As LongPtr")
POINTER_SIZED = Argument("std::intptr_t", 4, "ByVal {} As LongPtr")
SINGLE = Argument("float", 4, "ByVal {} As Single")
DOUBLE_REF = by_reference("double", "Double")
DATE = Argument("DATE", 8, "ByVal {} As Date", "Date{{{}}}")
DATE_REF = by_reference("DATE", "Date", "Date{{at({})}}")
VARIANT = Argument("VARIANT", 16, "ByVal {} As Variant")
TEXT = replace(VARIANT, to_body="text({})")
TEXT_REF = by_reference(
    "VARIANT", "Variant", "text(at({}))", in_body_export=by_reference("BSTR", "String", "vex::view(at({}))")
)
ARRAY = by_reference("VARIANT", "Variant", "vex::Array{{at({})}}")
TYPED_ARRAY = replace(ARRAY, in_body_export=by_reference("SAFEARRAY*", "LongPtr", "vex::Array{{at({})}}"))

CONTROL = OBJECT.as_type("Control")
LIST = OBJECT.as_type("ListControl")
MOUSE = (INTEGER, INTEGER, SINGLE, SINGLE)


@dataclass(frozen=True)
class Result:
    c_type: str
    vba: "str | None"  # None for a Sub
    from_body: str = "{}"
    in_body_export: "Result | None" = None


NOTHING = Result("void", None)
AS_VARIANT = Result("VARIANT", "Variant", "variant({})")
AS_TEXT = replace(AS_VARIANT, in_body_export=Result("BSTR", "LongPtr", "vex::Bstr{{{}}}.detach()"))
AS_BOOLEAN = Result("VARIANT_BOOL", "Boolean", "boolean({})")
AS_INTEGER = Result("std::int16_t", "Integer")
AS_LONG = Result("std::int32_t", "Long")

FORM = "frmKalender"
RECORDS = {FORM: "KalenderForm", "clsArbeitsmappe": "clsArbeitsmappe", "clsLeer": "clsLeer"}


@dataclass(frozen=True)
class Export:
    module: str
    procedure: str
    kind: str
    arguments: tuple  # without the form or class object, which comes first where `has_me`
    result: Result
    call: str  # C++; {0}, {1} ... are the arguments, `me` is the instance's record
    role: str = "member"  # for a form or class: "create" or "end" where the export does so to the record

    @property
    def has_me(self):
        return self.module in RECORDS

    @property
    def all_arguments(self):
        return (OBJECT,) * self.has_me + self.arguments

    def name(self, width):
        """The undecorated name in the library of that width, 64 or 32."""
        if self.procedure in ("SetThisWorkbook", "TearDown"):
            return self.procedure
        build = "" if self.procedure == "CloseHook" else width
        return generated_name(self.module, self.procedure, self.kind, build)

    def exported_name(self, width):
        """As GetProcAddress takes it."""
        if width == 64:
            return self.name(64)
        return f"{self.name(32)}@{sum(argument.x86_bytes for argument in self.all_arguments)}"


def generated_name(*key):
    return "z" + hashlib.sha256("/".join(map(str, key)).encode()).hexdigest()[:11]


EXPORTS = []


def add(module, kind, procedure, *arguments, result=NOTHING, call=None, me=False, role="member"):
    """Adds a row. Its body is the C++ function of the same name unless `call` says otherwise."""
    if call is None:
        passed = ["*me"] * me + [f"{{{index}}}" for index in range(len(arguments))]
        call = f"{procedure}({', '.join(passed)})"
    EXPORTS.append(Export(module, procedure, kind, arguments, result, call, role))


def public(module, procedure, *arguments, result=NOTHING, **more):
    add(module, "procedure" if result is NOTHING else "function", procedure, *arguments, result=result, **more)


def form_private(procedure, *arguments, me=True, **more):
    add(FORM, "private", procedure, *arguments, me=me, **more)


def form_public(procedure, *arguments, me=True, **more):
    """A public procedure of the form is exported twice: for the stub, and its bare body."""
    public(FORM, procedure, *arguments, me=me, **more)
    row = EXPORTS[-1]
    arguments = tuple(argument.in_body_export or argument for argument in row.arguments)
    EXPORTS.append(replace(row, kind="body", arguments=arguments, result=row.result.in_body_export or row.result))


def form_variable(name, argument, result, store="{0}"):
    add(FORM, "get", name, result=result, call=f"me->{name}")
    add(FORM, "let", name, argument, call=f"me->{name} = {store}")


def find(module, procedure, kind):
    (row,) = (row for row in EXPORTS if (row.module, row.procedure, row.kind) == (module, procedure, kind))
    return row


# The library's own entries take their arguments as they come.
for name, arguments, result in (
    ("SetThisWorkbook", (OBJECT,), AS_LONG),
    ("TearDown", (), AS_LONG),
    ("RegisterCallback", (LONG, POINTER), AS_LONG),
    ("RegisterValue", (LONG, POINTER_SIZED), AS_LONG),
    ("CloseHook", (INTEGER_REF,), NOTHING),
    ("Dispatcher", (POINTER, VARIANT, VARIANT, VARIANT, LONG), AS_LONG),
    ("RuntimeFolder", (), AS_VARIANT),
):
    add("library", "entry", name, *arguments, result=result)

# Standard modules

add("modStart", "private", "Autostart")

public("modFeiertage", "IstFeiertag", DATE_REF, TEXT, result=AS_VARIANT)
public("modFeiertage", "FeiertagName", DATE_REF, TEXT, result=AS_VARIANT)

public("modZwischenablage", "TextInZwischenablage", TEXT_REF)
public("modZwischenablage", "SichtbarkeitPruefen")

for name in (
    "ArbeitsmappeVerbinden",
    "NotizenUndEinstellungenSpeichern",
    "EinstellungenSpeichern",
    "EinstellungenExportieren",
    "EinstellungenExportierenAlt",
    "EinstellungenImportieren",
):
    public("modEinstellungen", name)

public("modKalender", "KalenderStarten", OBJECT, call="KalenderStarten()")
for name in ("KalenderSchliessen", "KalenderAnzeigen", "AddinDeinstallieren"):
    public("modKalender", name)
public("modKalender", "IstInListe", LIST, TEXT_REF, result=AS_VARIANT)

public("modFormIcon", "FormIconSetzen", LONG_REF, TEXT)
public("modFormIcon", "FormHandleHolen", TEXT, result=AS_VARIANT)

public("modHilfen", "KalenderZeigen", OBJECT, call="KalenderZeigen()")
public("modHilfen", "IstAddinDatei", result=AS_VARIANT)
public("modHilfen", "IstGueltigeUrl", TEXT, result=AS_VARIANT)
public("modHilfen", "LinkOeffnen", TEXT)
for name in ("UrlFelderAusrichten", "DateiFelderAusrichten", "EintraegeLoeschen"):
    public("modHilfen", name)
for name in ("OrdnerVorhanden", "DateiVorhanden", "ZeilenumbruecheEntfernen"):
    public("modHilfen", name, TEXT_REF, result=AS_VARIANT)
public("modHilfen", "DateiOeffnenOderWaehlen", CONTROL)

# Classes

for name in ("clsArbeitsmappe", "clsLeer"):
    add(name, "constructor", name, call="", role="create")
    add(name, "release", name, call="", role="end")
add("clsArbeitsmappe", "private", "WB_BeforeClose", BOOLEAN_REF, call="WB_BeforeClose()")

# The form: its life and its variables

form_private("UserForm_Initialize", call="UserForm_Initialize(me)", role="create")
form_private("UserForm_Terminate", call="", role="end")
form_private("UserForm_QueryClose", INTEGER_REF, INTEGER_REF, call="UserForm_QueryClose()")
form_public("CopyrightSetzen")

for name in ("m_PfeilUnten", "m_PfeilLinks", "m_PfeilRechts", "m_PfeilOben"):
    form_variable(name, TEXT, AS_VARIANT)
for name in ("m_Tag", "m_Monat", "m_Jahr"):
    form_variable(name, INTEGER, AS_INTEGER)
form_variable("m_BreiteFest", BOOLEAN, replace(AS_BOOLEAN, from_body="{}"))
for name in ("m_FeldDatum", "m_FeldDatei", "m_FeldUrl"):
    form_variable(name, VARIANT, AS_VARIANT, store="Variant::copyOf({0})")

# The form: the calendar

for name in (
    "KalenderAufbauen",
    "KalenderAufbauenSonntag",
    "FaerbeSonntage",
    "FaerbeSpalteSieben",
    "FaerbeSpalteEins",
    "KalenderwochenSetzen",
    "KalenderwochenSpalte1",
    "KalenderwochenSpalte2",
    "BeschriftungAktualisieren",
    "FuelleFormate",
    "LadeEinstellungen",
    "FuelleFeiertage",
    "TagTippsLoeschen",
):
    form_public(name)
form_public("IstImArray", INTEGER_REF, ARRAY, result=AS_BOOLEAN, me=False)
form_public("KWAnzeigen", BOOLEAN_REF)
form_public("KWAnzeigenAlt", BOOLEAN_REF)
form_public("MarkiereTag", INTEGER_REF)
form_public("MarkiereTagFett", INTEGER_REF)
form_public("FuelleLaender", LIST, me=False)
form_public("FuelleMonate", LIST)
form_public("FuelleJahre", LIST, me=False)
form_public("SortiereTexte", TYPED_ARRAY, me=False)
form_public("ZeigeTagTipp", CONTROL)
form_public("ZeigeSeite", INTEGER.as_type("Page"))
form_public("Warte", DOUBLE_REF, me=False)
for name in ("FormZentrieren", "LeereProzedur1", "LeereProzedur2"):
    form_public(name, me=False)

for name in (
    "TagesknoepfeZuruecksetzen",
    "chk_KW_Anzeigen_Click",
    "DatumAusgeben",
    "btnDatum_Click",
    "ZeigeHeute",
    "MonatZurueck",
    "MonatVor",
    "cboJahr_Change",
    "cboMonat_Change",
    "cboLand_Change",
    "HoeheUmschalten",
    "BreiteUmschalten",
    "FokusParken",
    "cmdListe_Click",
    "lblRichtung_Click",
    "lbl_Register_onoff_Click",
):
    form_private(name)
for name in (
    "btnAktuelleZeit_Click",
    "FormatAufAuswahl",
    "WebseiteOeffnen",
    "SupportMailSenden",
    "RechnerStarten",
    "LeeresEreignis1",
    "LeeresEreignis2",
):
    form_private(name, me=False)
form_private("CurrentWorksheet_SelectionChange", OBJECT.as_type("Range"))
form_private("KurzSperren", *MOUSE, call="KurzSperren()")
for day in range(1, 43):
    form_private(f"d{day}_Click", call="DatumAusgeben(*me)")
    form_private(f"d{day}_MouseMove", *MOUSE, call=f'ZeigeTagTipp(*me, me->member(L"d{day}"))')
for page in range(5):
    form_private(f"Seitenknopf_Click#{page + 1}", call=f"ZeigeSeite(*me, Page{{{{{page}}}}})")

# The form: the side panel

for name in (
    "LadeDaten",
    "SpeichereDaten",
    "LadeUrls",
    "SpeichereUrls",
    "LadeDateien",
    "SpeichereDateien",
    "SpeichereDateienAlt",
):
    form_public(name)
form_public("DateiBereicheLeeren", me=False)
form_public("LadeNotizen", me=False)
for name in ("SortiereDaten", "SortiereUrls", "SortiereListe", "SortiereDateien"):
    form_public(name, ARRAY, ARRAY, me=False)
form_public("SortiereDatenAlt", TYPED_ARRAY, TYPED_ARRAY, me=False)
form_public("CursorAnfang", INTEGER_REF.as_type("Page"), TEXT_REF)
form_public("IstGemerktesDatum", DATE, CONTROL, result=AS_BOOLEAN)
form_public("DatumInfo", DATE, result=AS_TEXT)

for name in (
    "DatumslisteSpeichern",
    "UrllisteSpeichern",
    "DateilisteSpeichern",
    "DatumEintragLoeschen",
    "UrlEintragLoeschen",
    "DateiEintragLoeschen",
):
    form_private(name)
for row in range(1, 13):
    form_private(f"UrlFeldOeffnen#{row}", call=f"UrlFeldOeffnen(*me, {row})")
    form_private(f"DateiFeldOeffnen#{row}", call=f"DateiFeldOeffnen(*me, {row})")
    for stem, entries in (("dat", "dateList"), ("url", "addressList"), ("file", "fileList")):
        for box in (f"{stem}{row}", f"{stem}Info{row}"):
            form_private(f"{box}_Enter", call=f'boxEntered(*me, {entries}, L"{box}")')
