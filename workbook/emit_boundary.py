"""The library's side of the export table: the wrappers, a .def file and exports.tsv."""

from exports import EXPORTS, RECORDS, generated_name

HEADERS = """
    calendar/combo_lists.h calendar/form_life.h calendar/grid.h calendar/holiday_list.h calendar/layout.h
    calendar/marking.h calendar/navigation.h calendar/output.h calendar/small_commands.h calendar/week_numbers.h
    entries/address_page.h entries/dates_page.h entries/entry_boxes.h entries/file_page.h entries/remembered_dates.h
    entries/sorting.h holidays/holidays.h services/boundary.h services/commands.h services/desktop.h
    services/lifecycle.h services/notes.h services/settings_file.h services/settings_sheet.h services/utilities.h
    services/workbook_events.h
""".split()


def wrapper_body(row, names):
    if row.kind == "entry":
        return f"return zelvano::{row.call.format(*names)};"
    record = RECORDS.get(row.module)
    if row.role == "end":
        return f"release<{record}>(self);"
    steps = []
    if row.role == "create":
        steps.append(f"const auto me = createRecord<{record}>(at(self));")
    elif record:
        steps.append(f"const auto me = record<{record}>(self);")
    call = row.call.format(*(argument.to_body.format(name) for argument, name in zip(row.arguments, names)))
    if call:
        steps.append(f"{call};" if row.result.vba is None else f"return {row.result.from_body.format(call)};")
    return f"return ExportWrapper<{row.result.c_type}>([&] {{ {' '.join(steps)} }});"


def wrapper(row, width):
    names = [f"a{index}" for index in range(len(row.arguments))]
    parameters = ", ".join(
        f"[[maybe_unused]] {argument.c_type} {name}"
        for argument, name in zip(row.all_arguments, ["self"] * row.has_me + names)
    )
    return (
        f"// {row.module}.{row.procedure}, {row.kind}\n"
        f'extern "C" {row.result.c_type} __stdcall {row.name(width)}({parameters}) noexcept {{\n'
        f"    {wrapper_body(row, names)}\n}}\n"
    )


def wrappers(width):
    identifiers = ", ".join(f'L"{generated_name("identifier", index, width)}"' for index in range(4))
    return "\n".join(
        [
            "// Generated from workbook/exports.py.",
            *(f'#include "{header}"' for header in HEADERS),
            "\nnamespace zelvano::boundary {\n",
            f"constexpr const wchar_t* identifiers[] = {{{identifiers}}};",
            *(wrapper(row, width) for row in EXPORTS),
            "} // namespace zelvano::boundary\n",
            "const std::span<const wchar_t* const, 4> zelvano::buildIdentifiers{boundary::identifiers};\n",
        ]
    )


def module_definition(width):
    return "EXPORTS\n" + "".join(f"    {row.exported_name(width)}\n" for row in EXPORTS)


def export_list():
    lines = [("module", "procedure", "kind", "x64", "x86")]
    lines += [(row.module, row.procedure, row.kind, row.exported_name(64), row.exported_name(32)) for row in EXPORTS]
    return "".join("\t".join(line) + "\n" for line in lines)
