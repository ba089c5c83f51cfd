"""The form and the sheets as C++ data for the stand-in host; design.h has the types."""

import json

import form
import sheets


def text(value):
    return "L" + json.dumps(value, ensure_ascii=False)


def signed(number):
    return (int(number) + 2**31) % 2**32 - 2**31


def control(c):
    events = ", ".join(f'{{{text(event)}, "{procedure}"}}' for event, procedure in c.events.items())
    properties = ", ".join(f"{{{text(name)}, {signed(value)}}}" for name, value in c.properties.items())
    fields = [*map(text, (c.kind, c.name, c.parent)), *map(str, (c.left, c.top, c.width, c.height))]
    fields += [text(c.caption), text(c.tooltip), json.dumps(c.stretches), f"{{{events}}}", f"{{{properties}}}"]
    return f"{{{', '.join(fields)}}}"


def value(v):
    if isinstance(v, str):
        return f"std::wstring{{{text(v)}}}"
    return "{}" if v is None else json.dumps(v if isinstance(v, bool) else float(v))


def source():
    window = form.Control("UserForm", "frmKalender", "", 0, 0, form.WIDTH, form.HEIGHT, form.CAPTION, events=form.EVENTS)
    return "\n".join(
        [
            "// Generated from workbook/form.py and workbook/sheets.py.",
            '#include "workbook/design.h"\n',
            "const design::Form& design::form() {",
            "    static const Form described = [] {",
            f"        Form f{{{control(window)}, {text(form.FONT[0])}, {form.FONT[1]}, {{}}}};",
            *(f"        f.controls.push_back({control(c)});" for c in form.CONTROLS),
            "        return f;\n    }();\n    return described;\n}\n",
            "const std::vector<design::Cell>& design::cells() {",
            "    static const auto described = [] {\n        std::vector<Cell> all;",
            *(
                f"        all.push_back({{{', '.join(map(text, (c.sheet, c.address, c.name, c.number_format)))}, "
                f"{value(c.value)}}});"
                for c in sheets.CELLS
            ),
            "        return all;\n    }();\n    return described;\n}\n",
        ]
    )
