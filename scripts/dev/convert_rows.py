#!/usr/bin/env python3
"""Rewrites row classes written the old way (members, then a `columns()` list naming each
member again) into one column list per row:

    class CFoo : public DAORow<CFoo> {
      public:
        static constexpr const char* kTableName = "Foo";
        // clang-format off
    #define VANTARO_COLUMNS_CFoo(COLUMN, KEYED) \
        COLUMN(int, id)                         \
        KEYED(float, nariz_pequena, "nariz_pequeña")
        // clang-format on
        VANTARO_COLUMNS(VANTARO_COLUMNS_CFoo)
    };

Rows already in that form are left alone, so the script can run again on rows that other
branches add in the old form. Usage: convert_rows.py [FILE_OR_DIR...] (default: src/).
"""
import os
import re
import sys

CLASS_RE = re.compile(r"class\s+(\w+)\s*:\s*public\s+DAORow<(\w+)>\s*\{")
COLUMNS_RE = re.compile(
    r"\n[ \t]*static const ColumnList<(\w+)>& columns\(\) \{\s*"
    r"static const ColumnList<\w+> list\{(.*?)\};\s*return list;\s*\}[ \t]*\n",
    re.S,
)
ENTRY_RE = re.compile(r'\{"([^"]*)",\s*&(\w+)::(\w+)\}')
MEMBER_RE = re.compile(
    r"^[ \t]*((?:SetOnceId<\w+>)|int|float|bool|DbString)\s+(\w+)\s*(?:=\s*([^;]+?))?\s*;"
    r"[ \t]*(?://\s*(.*))?$"
)
ZERO_DEFAULTS = {"", "0", "0.0f", "0.f", "0.0", "false", "{}"}


def class_body_end(text, start):
    depth = 1
    i = start
    while depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return i - 1  # index of the closing brace


def column_list(name, members, keys):
    macro = "VANTARO_COLUMNS_" + name
    lines = []
    for (ctype, member, default, comment), key in zip(members, keys):
        args = [ctype, member]
        kind = "COLUMN"
        if key != member:
            kind = "KEYED"
            args.append('"%s"' % key)
        if default not in ZERO_DEFAULTS:
            args.append(default)
        entry = "    %s(%s)" % (kind, ", ".join(args))
        if comment:
            entry += " /* %s */" % comment.replace("*/", "* /")
        lines.append(entry)
    head = "#define %s(COLUMN, KEYED)" % macro
    width = max(len(head), *(len(line) for line in lines)) + 1
    out = [head.ljust(width) + "\\"]
    for i, line in enumerate(lines):
        out.append(line if i == len(lines) - 1 else line.ljust(width) + "\\")
    return macro, out


def convert_class(text, match):
    name = match.group(1)
    body_start = match.end()
    body_end = class_body_end(text, body_start)
    body = text[body_start:body_end]
    cols = COLUMNS_RE.search(body)
    if not cols or cols.group(1) != name:
        return None  # already converted, or not a form this script knows
    entries = ENTRY_RE.findall(cols.group(2))
    body_wo_cols = body[: cols.start()] + "\n" + body[cols.end():]
    kept, members = [], []
    for line in body_wo_cols.split("\n"):
        m = MEMBER_RE.match(line)
        if m:
            members.append((m.group(1), m.group(2), (m.group(3) or "").strip(), m.group(4) or ""))
        else:
            kept.append(line)
    if [e[2] for e in entries] != [m[1] for m in members] or any(e[1] != name for e in entries):
        sys.stderr.write("skipped %s: its members and columns differ\n" % name)
        return None
    macro, define = column_list(name, members, [e[0] for e in entries])
    # Put the list where the table name is declared.
    out, placed = [], False
    for line in kept:
        out.append(line)
        if not placed and "static constexpr const char* kTableName" in line:
            indent = re.match(r"[ \t]*", line).group(0)
            out.append(indent + "// clang-format off")
            out.extend(define)
            out.append(indent + "// clang-format on")
            out.append(indent + "VANTARO_COLUMNS(%s)" % macro)
            placed = True
    if not placed:
        sys.stderr.write("skipped %s: no kTableName\n" % name)
        return None
    new_body = "\n".join(out)
    new_body = re.sub(r"\n{3,}", "\n\n", new_body)
    new_body = re.sub(r"\n\s*\n(\s*)$", r"\n\1", new_body)  # no blank line before the brace
    return body_start, body_end, new_body


def convert_text(text):
    changed = 0
    pos = 0
    while True:
        match = CLASS_RE.search(text, pos)
        if not match:
            break
        result = convert_class(text, match)
        if result:
            start, end, body = result
            text = text[:start] + body + text[end:]
            changed += 1
            pos = start + len(body)
        else:
            pos = match.end()
    return text, changed


def files_under(paths):
    for path in paths:
        if os.path.isdir(path):
            for root, _, names in os.walk(path):
                for n in sorted(names):
                    if n.endswith(".h"):
                        yield os.path.join(root, n)
        else:
            yield path


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = sys.argv[1:] or [os.path.join(root, "src")]
    total = 0
    for path in files_under(paths):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new, changed = convert_text(text)
        if changed:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print("%s: %d row class(es)" % (path, changed))
            total += changed
    print("converted %d row class(es)" % total)


if __name__ == "__main__":
    main()
