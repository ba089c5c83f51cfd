"""What can be checked of the add-in for real Excel without Excel: add_in_test.py DIST_FOLDER WIDTH OBJDUMP"""

import csv
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from xml.etree import ElementTree

import openpyxl

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "workbook"))
import form  # noqa: E402

DIST, WIDTH, OBJDUMP = Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
MODULES = {path.stem: path.read_text("ascii") for path in (DIST / "addin").glob("*.vba")}
with open(DIST / "exports.tsv", newline="") as table:
    ROWS = [row for row in csv.DictReader(table, delimiter="\t") if row["kind"] != "body"]


def declarations(width):
    """By their VBA names: library, alias, parameters and result."""
    x64, x86 = re.search(r"#If Win64 Then(.*)#Else(.*)#End If", MODULES["modExporte"], re.S).groups()
    pattern = r'Declare PtrSafe \w+ (\w+) Lib "(.*?)" Alias "(.*?)" \((.*)\)(.*)'
    return {name: rest for name, *rest in re.findall(pattern, x64 if width == 64 else x86)}


def procedures(module):
    """Keyword, name and body."""
    pattern = r"^(?:Public|Private) ((Sub|Function|Property)(?: [GLS]et)?) (\w+)\([^\n]*\n(.*?)^End \2"
    return [(keyword, name, body) for keyword, _, name, body in re.findall(pattern, MODULES[module], re.S | re.M)]


class Stubs(unittest.TestCase):
    def test_every_declaration_is_a_real_export_and_has_its_argument_size(self):
        library = f"Zelvano_xlam_{WIDTH}.dll"
        dump = subprocess.run([OBJDUMP, "-p", DIST / library], capture_output=True, text=True, check=True).stdout
        exported = set(re.findall(r"^\t\[ *\d+\] (\S+)$", dump, re.M))
        declared = declarations(WIDTH)
        self.assertCountEqual([d[1] for d in declared.values()], [r["x64" if WIDTH == 64 else "x86"] for r in ROWS])
        x86 = declarations(32)
        for name, (lib, alias, parameters, result) in declared.items():
            self.assertEqual(lib, library)
            self.assertIn(alias, exported)
            self.assertEqual([parameters, result], x86[name][2:])
            self.assertNotIn("As String", parameters + result, "Declare would turn it into ANSI")
            passed = re.findall(r"(ByVal|ByRef) \w+ As (\w+)", parameters)
            size = sum({"Variant": 16, "Date": 8}.get(kind, 4) if how == "ByVal" else 4 for how, kind in passed)
            self.assertEqual(x86[name][1].split("@")[1], str(size), name)

    def test_every_export_has_a_stub_that_passes_all_its_arguments(self):
        declared, called = declarations(WIDTH), set()
        for module in MODULES.keys() - {"modExporte"}:
            for name, enclosed, bare in re.findall(r"\b(x_\w+)(?:\((.*?)\)|(.*))", MODULES[module]):
                passed = (enclosed + bare).strip()
                self.assertEqual(passed.count(",") + bool(passed), declared[name][2].count(" As "), name)
                called.add(name)
        unused = {f"x_library_{name}" for name in ("RegisterValue", "CloseHook", "RuntimeFolder")}
        self.assertEqual(declared.keys() - called, unused)

    def test_every_event_of_the_design_reaches_its_export(self):
        procedure_of = {row["x64"]: row["procedure"] for row in ROWS}
        declared = declarations(64)
        handlers = {name: body for _, name, body in procedures("frmKalender")}
        sources = [("UserForm", form.EVENTS)] + [(control.name, control.events) for control in form.CONTROLS]
        for source, events in sources:
            for event, procedure in events.items():
                (target,) = re.findall(r"x_\w+", handlers[f"{source}_{event}"])
                self.assertEqual(procedure_of[declared[target][1]], procedure)
        # No event procedure is left without a control that raises it.
        unbound = {r["procedure"] for r in ROWS if (r["module"], r["kind"]) == ("frmKalender", "private")}
        unbound -= {procedure for _, events in sources for procedure in events.values()}
        self.assertEqual(
            {name for name in unbound if not name.startswith("UserForm_")},
            {"DatumAusgeben", "TagesknoepfeZuruecksetzen", "CurrentWorksheet_SelectionChange"},
        )

    def test_no_name_clashes_and_no_line_is_too_long(self):
        for module, code in MODULES.items():
            names = [name.lower() for keyword, name, _ in procedures(module) if keyword != "Property Let"]
            names += [control.name.lower() for control in form.CONTROLS if module == "frmKalender"]
            self.assertEqual(len(names), len(set(names)), module)
            self.assertLess(max(map(len, code.splitlines())), 1024)

    def test_the_reset_code_is_the_runtimes(self):
        code = re.search(r"VEXRUN_DISPATCH_END 0x(\w+)", (ROOT / "runtime/vexrun.h").read_text()).group(1)
        self.assertIn(f"DispatchEnd As Long = &H{code}", MODULES["modBibliothek"])


class Package(unittest.TestCase):
    path = DIST / "addin/Vorlage.xlsm"

    def test_an_independent_reader_finds_names_formats_and_values(self):
        workbook = openpyxl.load_workbook(self.path)
        self.assertEqual(workbook.sheetnames, ["Einstellungen", "tabNotiz"])
        defined = workbook.defined_names
        listed = defined.values() if isinstance(defined, dict) else defined.definedName
        names = {name.name: name.attr_text for name in listed}
        self.assertEqual(len(names), 84)
        for name, cell in dict(rngE_BLand="C$4", rngF_FormLeft="C$10", rng_dat3="F$6", rng_fileInfo12="H$47").items():
            self.assertEqual(names[name], f"Einstellungen!${cell}")

        settings = workbook["Einstellungen"]
        self.assertEqual([settings[c].value for c in ("C4", "C7", "C11", "C15")], ["BW", "dd.MM.yyyy", True, 225])
        texts = [c for block in ("C4:C7", "F4:F15", "H20:H31", "F36:F47") for (c,) in settings[block]]
        texts += [workbook["tabNotiz"]["C3"], workbook["tabNotiz"]["C5"]]
        self.assertEqual({cell.number_format for cell in texts}, {"@"})
        self.assertEqual(settings["C8"].number_format, "General")

    def test_the_ribbon_button_calls_a_stub(self):
        with zipfile.ZipFile(self.path) as package:
            related = ElementTree.fromstring(package.read("_rels/.rels"))
            (ribbon,) = (entry.get("Target") for entry in related if entry.get("Type").endswith("extensibility"))
            button = ElementTree.fromstring(package.read(ribbon)).find(".//{*}button")
        self.assertIn(f"Public Sub {button.get('onAction')}(ByRef arg1 As Object)", MODULES["modKalender"])


@unittest.skipUnless(WIDTH == 64, "there is one program for both widths")
class Setup(unittest.TestCase):
    def test_it_asks_before_replacing_and_says_what_is_missing(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = Path(scratch)
            program = shutil.copy(DIST / "Zelvano_einrichten.exe", folder)

            def expect(answer, message):
                command = [ROOT / "scripts/wine.sh", "--prefix", "64-setup", "64", program]
                run = subprocess.run(command, input=answer, capture_output=True, encoding="utf-8")
                self.assertEqual(run.returncode, 1, run.stderr)
                self.assertIn(message, run.stdout)

            expect("", "Vorlage.xlsm fehlt")
            shutil.copytree(DIST / "addin", folder / "addin")
            (folder / "Zelvano.xlam").write_text("alt")
            expect("", "Das vorhandene Add-In bleibt")
            expect("j\n", "Microsoft Excel ist nicht installiert")
            self.assertEqual((folder / "Zelvano.xlam").read_text(), "alt")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
