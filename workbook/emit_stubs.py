"""The workbook's VBA: a declaration and a stub for the exports, and a handler for every event of the design."""

import re
from pathlib import Path

import form
from exports import EXPORTS, FORM, RECORDS, find

MOUSE = "ByVal Button As Integer, ByVal Shift As Integer, ByVal X As Single, ByVal Y As Single"
EVENT_PARAMETERS = {
    "Activate": "",
    "Change": "",
    "Click": "",
    "Enter": "",
    "DblClick": "ByVal Cancel As MSForms.ReturnBoolean",
    "MouseDown": MOUSE,
    "MouseMove": MOUSE,
    "QueryClose": "Cancel As Integer, CloseMode As Integer",
    "BeforeClose": "Cancel As Boolean",
    "SelectionChange": "ByVal Target As Range",
}
# These two modules are for cells and the ribbon; the others stay out of Excel's lists.
OFFERED_MODULES = ("modFeiertage", "modKalender")
ARGUMENT_NAMES = {"modFeiertage": ("Datum", "Bundesland")}


def declared_name(row):
    accessor = [row.kind] if row.kind in ("get", "let", "constructor", "release") else []
    return "_".join(["x", row.module, row.procedure.replace("#", "_"), *accessor])


def parameters(arguments, names):
    return ", ".join(argument.vba.format(name) for argument, name in zip(arguments, names))


def argument_names(row):
    return ARGUMENT_NAMES.get(row.module) or [f"arg{index + 1}" for index in range(len(row.arguments))]


def returns(row):
    return f" As {row.result.vba}" if row.result.vba else ""


def declaration(row, width):
    names = ["instance"] * row.has_me + list(argument_names(row))
    return (
        f"Public Declare PtrSafe {'Function' if row.result.vba else 'Sub'} {declared_name(row)} "
        f'Lib "Zelvano_xlam_{width}.dll" Alias "{row.exported_name(width)}" '
        f"({parameters(row.all_arguments, names)}){returns(row)}"
    )


def declarations():
    def branch(width):
        rows = (row for row in EXPORTS if row.kind != "body")
        return [f'Public Const LibraryFile As String = "Zelvano_xlam_{width}.dll"', *(declaration(r, width) for r in rows)]

    return ["Option Private Module", "", "#If Win64 Then", *branch(64), "#Else", *branch(32), "#End If"]


def block(head, *statements):
    keyword = head.split()[1]  # Sub, Function or Property
    return ["", head, *(f"    {statement}" for statement in statements), f"End {keyword}"]


def call(row, names=()):
    # An ending needs no started library, and must not start it again.
    test = "LibraryIsLoaded()" if row.role == "end" else "LibraryIsReady()"
    if row.procedure == "KalenderStarten":
        test = "LibraryIsReady(True)"  # a click on the ribbon deserves an answer every time
    passed = ", ".join(["Me"] * row.has_me + list(names))
    if row.result.vba:
        return f"If {test} Then {row.procedure} = {declared_name(row)}({passed})"
    return f"If {test} Then {declared_name(row)} {passed}".rstrip()


def stub(row):
    """A procedure, function or property of the export's own name and arguments."""
    keyword = {"function": "Function", "get": "Property Get", "let": "Property Let"}.get(row.kind, "Sub")
    scope = "Private" if row.kind == "private" and row.has_me else "Public"
    names = argument_names(row)
    otherwise = [f"{row.procedure} = CVErr(2015)"] if row.result.vba == "Variant" else []
    head = f"{scope} {keyword} {row.procedure}({parameters(row.arguments, names)}){returns(row)}"
    return block(head, *otherwise, call(row, names))


def handler(source, event, row, *then):
    """Answers an event, and passes its arguments on where the export takes them."""
    declared = EVENT_PARAMETERS.get(event, "")
    names = re.findall(r"(\w+) As", declared)[: len(row.arguments)]
    return block(f"Private Sub {source}_{event}({declared})", call(row, names), *then)


def standard_module(name):
    lines = [] if name in OFFERED_MODULES else ["Option Private Module"]
    return lines + [line for row in EXPORTS if row.module == name for line in stub(row)]


def class_module(name):
    return handler("Class", "Initialize", find(name, name, "constructor")) + handler(
        "Class", "Terminate", find(name, name, "release")
    )


def workbook_events():
    name = "clsArbeitsmappe"
    closing = handler("WB", "BeforeClose", find(name, "WB_BeforeClose", "private"), "StopLibrary")
    return ["", "Public WithEvents WB As Workbook", *class_module(name), *closing]


def form_module():
    events = [("UserForm", event, f"UserForm_{event}") for event in ("Initialize", "QueryClose", "Terminate")]
    events += [("UserForm", *event) for event in form.EVENTS.items()]
    events += [("watchedSheet", "SelectionChange", "CurrentWorksheet_SelectionChange")]
    events += [(control.name, *event) for control in form.CONTROLS for event in control.events.items()]

    lines = ["", "Private WithEvents watchedSheet As Worksheet"]
    lines += block(
        "Public Property Set CurrentWorksheet(ByVal sheet As Object)",
        "' It may be Nothing or a chart.",
        'If TypeName(sheet) = "Worksheet" Then Set watchedSheet = sheet Else Set watchedSheet = Nothing',
    )
    lines += block(
        "Private Sub FitToWidth(ByVal stretched As Object, ByVal designedWidth As Single)",
        f"designedWidth = designedWidth + Me.Width - {form.WIDTH}",
        "stretched.Width = IIf(designedWidth > 0, designedWidth, 0)",
    )
    lines += block(
        "Private Sub UserForm_Resize()", *(f"FitToWidth {c.name}, {c.width:g}" for c in form.CONTROLS if c.stretches)
    )
    for source, event, procedure in events:
        then = ["UserForm_Resize"] if event == "Initialize" else []
        lines += handler(source, event, find(FORM, procedure, "private"), *then)
    answered = {procedure for _, _, procedure in events}
    for row in EXPORTS:
        if row.module == FORM and row.kind != "body" and row.procedure not in answered:
            lines += stub(row)
    return lines


def modules():
    """The code of every component of the VBA project, by its name."""
    generated = {name: standard_module(name) for name in {row.module for row in EXPORTS} - {"library", *RECORDS}}
    generated["modExporte"] = declarations()
    generated["clsArbeitsmappe"] = workbook_events()
    generated["clsLeer"] = class_module("clsLeer")
    generated[FORM] = form_module()
    code = {name: ["Option Explicit", *lines] for name, lines in generated.items()}
    code.update({path.stem: path.read_text().splitlines() for path in (Path(__file__).parent / "vba").glob("*.vba")})
    return {name: "\r\n".join(lines) + "\r\n" for name, lines in code.items()}
