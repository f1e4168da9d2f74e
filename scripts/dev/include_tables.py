#!/usr/bin/env python3
"""Adds to each source file the table headers it uses now that the hub (data/store/dao.h) only
declares the tables. A file uses a table header when it names a hub slot (`DAO::<table>`) or a
class, alias, enum or namespace that the header declares. Idempotent: present includes are kept.
Usage: include_tables.py [FILE_OR_DIR...] (default: src/ tests/ bench/).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GROUPS = [
    "src/characters/tables.h",
    "src/data/catalogs/tables.h",
    "src/data/club/tables.h",
    "src/data/league/tables.h",
    "src/data/store/tables.h",
    "src/data/world/tables.h",
    "src/story/tables.h",
]
INCLUDE_RE = re.compile(r'^#include "([^"]+)"', re.M)
DECL_RES = [
    re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]", re.M),
    re.compile(r"^\s*using\s+(\w+)\s*=", re.M),
    re.compile(r"VANTARO_(?:NESTED_)?ENUM\((\w+)", re.M),
    re.compile(r"^\s*enum\s+(?:class\s+)?(\w+)", re.M),
    re.compile(r"^namespace\s+(\w+)\s*\{", re.M),
]
SKIP_NAMES = {"DB", "detail", "engine", "std", "RowPtr", "List", "ListPtr", "Key", "Named", "Value", "Predicate",
              "Comparison", "Base"}


def table_headers():
    headers = []
    for group in GROUPS:
        text = open(os.path.join(ROOT, group), encoding="utf-8").read()
        headers += INCLUDE_RE.findall(text)
    return headers


def symbol_map(headers):
    symbols = {}
    for header in headers:
        path = os.path.join(ROOT, "src", header)
        text = open(path, encoding="utf-8").read()
        for regex in DECL_RES:
            for name in regex.findall(text):
                if name not in SKIP_NAMES:
                    symbols.setdefault(name, header)
    return symbols


def needed_headers(text, own_header, symbols):
    code = re.sub(r"//.*", "", text)
    need = set()
    for table in re.findall(r"\bDAO::(\w+)", code):
        header = symbols.get("C%sDAO" % table)
        if header:
            need.add(header)
    for word in set(re.findall(r"\b[A-Za-z_]\w*\b", code)):
        header = symbols.get(word)
        if header:
            need.add(header)
    need.discard(own_header)
    return need


def hub_headers(paths):
    """dao.h and the headers that include it, directly or through one another."""
    includes = {}
    for path in files_under(paths):
        if path.endswith(".h"):
            key = os.path.relpath(path, os.path.join(ROOT, "src"))
            if key.startswith(".."):
                key = os.path.relpath(path, ROOT)
            includes[key] = set(INCLUDE_RE.findall(open(path, encoding="utf-8").read()))
    found = {"data/store/dao.h"}
    while True:
        more = {h for h, inc in includes.items() if inc & found and h != "data/store/dao_ops.h"}
        if more <= found:
            return found
        found |= more


def add_includes(path, symbols, hubs):
    text = open(path, encoding="utf-8").read()
    rel = os.path.relpath(path, os.path.join(ROOT, "src"))
    present = set(INCLUDE_RE.findall(text))
    if not any(h == p or h.endswith("/" + p) for p in present for h in hubs):
        return False
    missing = sorted(needed_headers(text, rel, symbols) - present)
    if not missing:
        return False
    lines = text.split("\n")
    at = max(i for i, line in enumerate(lines) if line.startswith('#include "'))
    lines[at + 1:at + 1] = ['#include "%s"' % h for h in missing]
    open(path, "w", encoding="utf-8").write("\n".join(lines))
    print("%s: +%d" % (os.path.relpath(path, ROOT), len(missing)))
    return True


def files_under(paths):
    for path in paths:
        if os.path.isdir(path):
            for root, _, names in os.walk(path):
                for n in sorted(names):
                    if n.endswith((".h", ".cpp")):
                        yield os.path.join(root, n)
        else:
            yield path


def main():
    headers = table_headers()
    symbols = symbol_map(headers)
    paths = sys.argv[1:] or [os.path.join(ROOT, d) for d in ("src", "tests", "bench")]
    skip = {os.path.join(ROOT, "src", h) for h in headers} | {os.path.join(ROOT, g) for g in GROUPS}
    hubs = hub_headers([os.path.join(ROOT, d) for d in ("src", "tests", "bench")])
    for path in files_under(paths):
        if os.path.abspath(path) not in skip:
            add_includes(path, symbols, hubs)


if __name__ == "__main__":
    main()
