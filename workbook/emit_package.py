"""The base workbook as an Office Open XML package: both sheets, their names, formats and values, and the ribbon."""

import io
import zipfile
from itertools import groupby
from xml.sax.saxutils import escape

import sheets

SCHEMAS = "http://schemas.openxmlformats.org"
MAIN = f"{SCHEMAS}/spreadsheetml/2006/main"
RELATIONSHIP = f"{SCHEMAS}/officeDocument/2006/relationships"
SPREADSHEET_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml"
SHEETS = dict(enumerate((sheets.SETTINGS, sheets.NOTES), start=1))
# Positions in STYLES, where 49 is the built-in format "@".
STYLE_OF = {sheets.GENERAL: 0, sheets.TEXT: 1}

STYLES = f"""<styleSheet xmlns="{MAIN}">
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>
<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>"""

RIBBON = """<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui">
<ribbon><tabs><tab idMso="TabHome"><group id="grpZelvano" label="Zelvano">
<button id="btnZelvano" label="Kalender" size="large" imageMso="DateAndTimeInsert" onAction="KalenderStarten"/>
</group></tab></tabs></ribbon>
</customUI>"""


def place(cell):
    """Row and column; every column in use has one letter."""
    return int(cell.address[1:]), cell.address[0]


def cell_element(cell):
    head = f'<c r="{cell.address}" s="{STYLE_OF[cell.number_format]}"'
    if cell.value is None:
        return f"{head}/>"
    if isinstance(cell.value, str):
        return f'{head} t="inlineStr"><is><t>{escape(cell.value)}</t></is></c>'
    return f'{head} t="{"b" if isinstance(cell.value, bool) else "n"}"><v>{int(cell.value)}</v></c>'


def worksheet(name):
    cells = sorted((cell for cell in sheets.CELLS if cell.sheet == name), key=place)
    rows = "".join(
        f'<row r="{row}">{"".join(map(cell_element, group))}</row>'
        for row, group in groupby(cells, key=lambda cell: place(cell)[0])
    )
    return f'<worksheet xmlns="{MAIN}"><sheetData>{rows}</sheetData></worksheet>'


def workbook():
    listed = "".join(f'<sheet name="{name}" sheetId="{n}" r:id="rId{n}"/>' for n, name in SHEETS.items())
    names = "".join(
        f'<definedName name="{cell.name}">{cell.sheet}!${place(cell)[1]}${place(cell)[0]}</definedName>'
        for cell in sheets.CELLS
        if cell.name
    )
    return (
        f'<workbook xmlns="{MAIN}" xmlns:r="{RELATIONSHIP}"><workbookPr codeName="ThisWorkbook"/>'
        f"<bookViews><workbookView/></bookViews><sheets>{listed}</sheets><definedNames>{names}</definedNames></workbook>"
    )


def relationships(*targets):
    listed = "".join(
        f'<Relationship Id="rId{n}" Type="{kind}" Target="{target}"/>' for n, (kind, target) in enumerate(targets, start=1)
    )
    return f'<Relationships xmlns="{SCHEMAS}/package/2006/relationships">{listed}</Relationships>'


def content_types():
    types = {
        "workbook.xml": "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
        "styles.xml": f"{SPREADSHEET_TYPE}.styles+xml",
        **{f"worksheets/sheet{n}.xml": f"{SPREADSHEET_TYPE}.worksheet+xml" for n in SHEETS},
    }
    return (
        f'<Types xmlns="{SCHEMAS}/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        + "".join(f'<Override PartName="/xl/{name}" ContentType="{kind}"/>' for name, kind in types.items())
        + "</Types>"
    )


def package():
    files = {
        "[Content_Types].xml": content_types(),
        "_rels/.rels": relationships(
            (f"{RELATIONSHIP}/officeDocument", "xl/workbook.xml"),
            ("http://schemas.microsoft.com/office/2006/relationships/ui/extensibility", "customUI/customUI.xml"),
        ),
        "customUI/customUI.xml": RIBBON,
        "xl/workbook.xml": workbook(),
        "xl/_rels/workbook.xml.rels": relationships(
            *((f"{RELATIONSHIP}/worksheet", f"worksheets/sheet{n}.xml") for n in SHEETS),
            (f"{RELATIONSHIP}/styles", "styles.xml"),
        ),
        "xl/styles.xml": STYLES,
        **{f"xl/worksheets/sheet{n}.xml": worksheet(name) for n, name in SHEETS.items()},
    }
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as zipped:
        for name, xml in files.items():
            # A ZipInfo of our own carries no time, so the package is the same from build to build.
            text = f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n{xml}'
            zipped.writestr(zipfile.ZipInfo(name), text, zipfile.ZIP_DEFLATED)
    return archive.getvalue()
