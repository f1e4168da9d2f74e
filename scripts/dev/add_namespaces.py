#!/usr/bin/env python3
"""Puts the core, club and house code into namespaces `core`, `club` and `house`.

Idempotent: a file already wrapped is left alone. Run from the repository root:
    scripts/dev/add_namespaces.py [--dry-run]

1. Every top-level run of declarations in src/core, src/club and src/club/house (outside any
   namespace block that is already there, and between #include / #if lines) is wrapped in
   the directory's namespace.
2. The names those headers declare at namespace scope are collected.
3. Elsewhere, uses of them are qualified in headers (`core::GameMode`), and .cpp files get
   using-declarations after their includes. Forward declarations move into the namespace.
   Macro bodies are left alone.
"""
import os
import re
import sys

# The first prefix that matches names the namespace: the club's house before the club.
ROOTS = {"src/core/": "core", "src/club/house/": "house", "src/club/": "club"}
# Files left outside the namespaces.
SKIP = {
    "src/core/util/enum_util.h",
    # defines members of core classes that need the club's types
    "src/club/game_mode_ceo.cpp",
}
SCAN_DIRS = ["src", "tests", "bench", "tools"]
EXTS = (".h", ".cpp", ".inc")
KEYWORDS = set("""alignas alignof and asm auto bool break case catch char char8_t char16_t
char32_t class co_await co_return co_yield concept const consteval constexpr constinit
const_cast continue decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not
nullptr operator or private protected public register reinterpret_cast requires return short
signed sizeof static static_assert static_cast struct switch template this thread_local throw
true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
override final""".split())

TOKEN = re.compile(
    r"""(?P<nl>\n)|(?P<ws>[ \t\r\f\v]+)|(?P<lc>//[^\n]*)|(?P<bc>/\*.*?\*/)"""
    r"""|(?P<raw>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)")"""
    r"""|(?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")|(?P<chr>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')"""
    r"""|(?P<id>[A-Za-z_]\w*)|(?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)"""
    r"""|(?P<p>::|->\*?|\.\.\.|[^\sA-Za-z_0-9])""",
    re.S,
)


class Tok:
    __slots__ = ("kind", "text", "start", "end")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return f"{self.kind}:{self.text!r}"


def lex(src):
    """Tokens of a C++ source; a preprocessor line (with continuations) is one 'pp' token."""
    toks, i, at_line_start = [], 0, True
    n = len(src)
    while i < n:
        if at_line_start:
            m = re.match(r"[ \t]*#", src[i:])
            if m:
                j = i
                while True:
                    k = src.find("\n", j)
                    if k == -1:
                        k = n
                        break
                    if src[k - 1] == "\\":
                        j = k + 1
                        continue
                    # a block comment that opens on the line and goes on
                    line = src[i:k]
                    if line.count("/*") > line.count("*/"):
                        e = src.find("*/", k)
                        if e != -1:
                            j = e + 2
                            continue
                    break
                toks.append(Tok("pp", src[i:k], i, k))
                i = k
                at_line_start = False
                continue
        m = TOKEN.match(src, i)
        if not m:
            toks.append(Tok("p", src[i], i, i + 1))
            i += 1
            continue
        kind = m.lastgroup
        if kind == "delim":
            kind = "raw"
        text = m.group(0)
        if kind in ("raw",):
            kind = "str"
        toks.append(Tok(kind, text, i, m.end()))
        i = m.end()
        if kind == "nl":
            at_line_start = True
        elif kind not in ("ws", "bc"):
            at_line_start = False
    return toks


def code(toks):
    return [t for t in toks if t.kind not in ("nl", "ws", "lc", "bc")]


def namespace_of(path):
    if path in SKIP:
        return None
    for prefix, ns in ROOTS.items():
        if path.startswith(prefix):
            return ns
    return None


# ---------------------------------------------------------------- wrapping

def starts_line(toks, i):
    j = i - 1
    while j >= 0 and toks[j].kind == "ws":
        j -= 1
    return j < 0 or toks[j].kind == "nl"


def forward_declared(toks, i):
    """The class name when tokens from i are `class X;` / `struct X;`, else None."""
    if toks[i].text not in ("class", "struct"):
        return None
    c = [t for t in toks[i + 1:i + 8] if t.kind not in ("ws", "nl")]
    if len(c) >= 2 and c[0].kind == "id" and c[1].text == ";":
        return c[0].text
    return None


def skip_statement(toks, i):
    while toks[i].text != ";":
        i += 1
    return i + 1


def top_level_regions(toks, outside=lambda name: False):
    """Index ranges [a, b) of tokens to wrap: depth-0 code outside namespace blocks and between
    preprocessor lines other than #define/#undef."""
    regions, cur, depth, i = [], None, 0, 0
    n = len(toks)
    while i < n:
        t = toks[i]
        if depth == 0:
            if t.kind == "pp":
                d = re.match(r"\s*#\s*(\w+)", t.text)
                directive = d.group(1) if d else ""
                if directive in ("define", "undef"):
                    if cur is None:
                        cur = [i, i + 1]
                    cur[1] = i + 1
                else:
                    if cur:
                        regions.append(cur)
                    cur = None
                i += 1
                continue
            if t.kind == "id" and t.text in ("namespace", "extern"):
                # an existing namespace block, or extern "C" { }
                j = i + 1
                while j < n and (toks[j].kind in ("ws", "nl", "id", "str", "lc", "bc")
                                 or toks[j].text == "::"):
                    if toks[j].kind == "id" and toks[j].text in ("class", "struct", "template"):
                        break
                    j += 1
                named = any(toks[x].kind == "id" for x in range(i + 1, j))
                if j < n and toks[j].text == "{" and (t.text == "namespace" and named or
                                                      t.text == "extern" and
                                                      toks[i + 2].kind == "str"):
                    k, d2 = j, 0
                    while k < n:
                        if toks[k].text == "{":
                            d2 += 1
                        elif toks[k].text == "}":
                            d2 -= 1
                            if d2 == 0:
                                break
                        k += 1
                    if cur:
                        regions.append(cur)
                    cur = None
                    i = k + 1
                    continue
            if t.kind in ("ws", "nl"):
                i += 1
                continue
            fwd = forward_declared(toks, i)
            if fwd and outside(fwd):
                # a forward declaration of a class that lives elsewhere stays outside
                if cur:
                    regions.append(cur)
                cur = None
                i = skip_statement(toks, i)
                continue
            if cur is None and t.kind in ("lc", "bc") and not starts_line(toks, i):
                # a trailing comment of the line before
                i += 1
                continue
            if cur is None:
                cur = [i, i + 1]
            cur[1] = i + 1
        if t.text == "{":
            depth += 1
        elif t.text == "}":
            depth -= 1
            if depth == 0 and cur:
                cur[1] = i + 1
        if depth > 0 and cur:
            cur[1] = i + 1
        i += 1
    if cur:
        regions.append(cur)
    # keep only regions holding code (not just comments or macros)
    out = []
    for a, b in regions:
        if any(toks[k].kind not in ("lc", "bc", "ws", "nl", "pp") for k in range(a, b)):
            out.append((a, b))
    return out


def wrap(src, ns, outside):
    toks = lex(src)
    regions = top_level_regions(toks, outside)
    if not regions:
        return src
    out, last = [], 0
    for a, b in regions:
        start = toks[a].start
        # the region starts at its line's start
        start = src.rfind("\n", 0, start) + 1
        end = toks[b - 1].end
        # the region ends after its last line
        nl = src.find("\n", end)
        end = len(src) if nl == -1 else nl + 1
        out.append(src[last:start])
        body = src[start:end]
        if not body.endswith("\n"):
            body += "\n"
        out.append(f"namespace {ns} {{\n\n{body}\n}}  // namespace {ns}\n")
        last = end
    out.append(src[last:])
    return "".join(out)


# ---------------------------------------------------------------- declared names

def statements(ctoks):
    """Depth-0 statements of a code-token list (nested content kept for inspection)."""
    stmts, cur, depth = [], [], 0
    for idx, t in enumerate(ctoks):
        cur.append((t, depth))
        if t.text in "([{" and t.kind == "p":
            depth += 1
        elif t.text in ")]}" and t.kind == "p":
            depth -= 1
            if depth == 0 and t.text == "}":
                nxt = ctoks[idx + 1] if idx + 1 < len(ctoks) else None
                if nxt is None or nxt.text not in (";", ",") and nxt.kind != "id":
                    stmts.append(cur)
                    cur = []
                elif nxt is not None and nxt.kind == "id" and cur and \
                        not any(x.text in ("class", "struct", "union", "enum") and d == 0
                                for x, d in cur):
                    stmts.append(cur)
                    cur = []
        elif t.text == ";" and depth == 0:
            stmts.append(cur)
            cur = []
    if cur:
        stmts.append(cur)
    return stmts


def declared_names(src, forward):
    toks = lex(src)
    names = []
    for a, b in top_level_regions(toks):
        ctoks = [t for t in code(toks[a:b]) if t.kind != "pp"]
        for st in statements(ctoks):
            top = [t for t, d in st if d == 0]
            while top and top[0].text == "template":
                # skip template < ... >
                k, ad = 1, 0
                while k < len(top):
                    if top[k].text == "<":
                        ad += 1
                    elif top[k].text == ">":
                        ad -= 1
                        if ad == 0:
                            break
                    elif top[k].text == ">>":
                        ad -= 2
                        if ad <= 0:
                            break
                    k += 1
                top = top[k + 1:]
            if not top:
                continue
            words = [t.text for t in top]
            first = words[0]
            if first in ("static_assert", "using") and len(words) > 2 and words[1] != "namespace":
                if first == "using" and words[2] == "=":
                    names.append(words[1])
                continue
            if first == "typedef":
                ids = [w for w in words if re.match(r"[A-Za-z_]\w*$", w)]
                if ids:
                    names.append(ids[-1])
                continue
            if first.startswith("VANTARO_") and "ENUM" in first:
                full = [t for t, d in st]
                if len(full) > 2:
                    names.append(full[2].text)
                continue
            if first in ("class", "struct", "union", "enum"):
                k = 1
                while k < len(words) and words[k] in ("class", "struct", "alignas", "[["):
                    k += 1
                if k < len(words) and re.match(r"[A-Za-z_]\w*$", words[k]):
                    if k + 1 == len(words) or words[k + 1] == ";":
                        forward.append(words[k])
                    else:
                        names.append(words[k])
                continue
            # function or variable
            if "(" in words:
                p = words.index("(")
                if p > 0 and re.match(r"[A-Za-z_]\w*$", words[p - 1]) and \
                        words[p - 1] not in KEYWORDS and "operator" not in words[:p] and \
                        not (p > 1 and words[p - 2] == "::") and not first.isupper():
                    names.append(words[p - 1])
                continue
            for stop in ("=", "[", "{", ";"):
                if stop in words:
                    p = words.index(stop)
                    if p > 0 and re.match(r"[A-Za-z_]\w*$", words[p - 1]) and \
                            words[p - 1] not in KEYWORDS and not (p > 1 and words[p - 2] == "::"):
                        names.append(words[p - 1])
                    break
            else:
                if len(words) >= 2 and re.match(r"[A-Za-z_]\w*$", words[-1]) and \
                        words[-1] not in KEYWORDS:
                    names.append(words[-1])
    return names


# ---------------------------------------------------------------- uses

def rewrite_uses(path, src, names, own_ns):
    """Qualifies uses in headers and #define bodies; returns (text, names used in a .cpp)."""
    is_header = not path.endswith(".cpp")
    toks = lex(src)
    edits = []  # (start, end, replacement)
    used = {}
    ctoks = [t for t in toks if t.kind not in ("nl", "ws", "lc", "bc")]
    scopes = []  # per open brace: the namespace it opens, or None
    pending_ns = None
    for idx, t in enumerate(ctoks):
        if t.kind == "id" and t.text == "namespace":
            pending_ns = ""
        elif pending_ns is not None and t.kind == "id":
            pending_ns += t.text
        elif pending_ns is not None and t.text == "::":
            pending_ns += "::"
        if t.text == "{":
            scopes.append(pending_ns)
            pending_ns = None
        elif t.text == "}":
            if scopes:
                scopes.pop()
        elif t.text == ";":
            pending_ns = None
        inside = [x for x in scopes if x]
        # the namespace block the token stands in (class bodies looked through)
        current_ns = inside[-1].split("::")[-1] if inside else None
        if t.kind == "pp":
            # macro bodies are left alone: their words are often members
            continue
        if t.kind != "id":
            continue
        ns = names.get(t.text)
        if not ns or ns == current_ns or (ns == own_ns and current_ns is None):
            continue
        prev = ctoks[idx - 1] if idx else None
        nxt = ctoks[idx + 1] if idx + 1 < len(ctoks) else None
        if prev is not None and prev.text in ("::", ".", "->", "~", "namespace"):
            continue
        if nxt is not None and nxt.text == "::" and idx + 2 < len(ctoks) and False:
            continue
        # forward declaration: class X;
        if prev is not None and prev.text in ("class", "struct", "enum") and nxt is not None \
                and nxt.text == ";":
            before = ctoks[idx - 2] if idx >= 2 else None
            if before is not None and before.text == "friend":
                edits.append((t.start, t.end, f"{ns}::{t.text}"))
                continue
            kw = prev
            if before is not None and before.text in ("class", "struct", "enum") and prev.text in ("class", "struct"):
                kw = before
            edits.append((kw.start, nxt.end, f"namespace {ns} {{\n{src[kw.start:nxt.end]}\n}}  // namespace {ns}"))
            continue
        if is_header or own_ns:
            edits.append((t.start, t.end, f"{ns}::{t.text}"))
        else:
            used.setdefault(ns, set()).add(t.text)
    out, last = [], 0
    for s, e, r in sorted(edits):
        if s < last:
            continue
        out.append(src[last:s])
        out.append(r)
        last = e
    out.append(src[last:])
    return "".join(out), used


def add_using(src, used):
    have = set(re.findall(r"^\s*using (\w+::\w+);", src, re.M))
    # names the file declares itself (an alias or a class of its own) are not brought in
    own = set(re.findall(r"\busing (\w+) =", src)) | set(
        re.findall(r"\b(?:class|struct) (\w+)\s*(?:final\s*)?[:{]", src))
    used = {ns: {n for n in names if n not in own} for ns, names in used.items()}
    used = {ns: {n for n in ns_names if f"{ns}::{n}" not in have} for ns, ns_names in used.items()}
    used = {ns: n for ns, n in used.items() if n}
    if not used:
        return src
    toks = lex(src)
    last_inc = None
    depth = 0
    for t in toks:
        if t.text == "{":
            depth += 1
        elif t.text == "}":
            depth -= 1
        elif t.kind == "pp" and depth == 0 and re.match(r"\s*#\s*include\b", t.text):
            last_inc = t
    lines = []
    for ns in sorted(used):
        for name in sorted(used[ns]):
            lines.append(f"using {ns}::{name};")
    block = "\n".join(lines) + "\n"
    if last_inc is None:
        return block + "\n" + src
    pos = src.find("\n", last_inc.end)
    pos = len(src) if pos == -1 else pos + 1
    return src[:pos] + "\n" + block + src[pos:]


def all_files():
    for d in SCAN_DIRS:
        for root, _, files in os.walk(d):
            for f in files:
                if f.endswith(EXTS):
                    yield os.path.join(root, f)


def main():
    dry = "--dry-run" in sys.argv
    files = sorted(all_files())
    texts = {f: open(f, encoding="utf-8").read() for f in files}
    ns_files = [f for f in files if namespace_of(f)]
    # names declared at namespace scope in the namespaced headers
    names, clashes, forwards = {}, set(), {}
    for f in ns_files:
        if not f.endswith(".h"):
            continue
        ns = namespace_of(f)
        forward = []
        # read through the wrapper lines of an earlier run
        bare = re.sub(rf"^(namespace {ns} \{{|\}}  // namespace {ns})\n", "", texts[f], flags=re.M)
        for n in declared_names(bare, forward):
            if n in names and names[n] != ns:
                clashes.add(n)
            names[n] = ns
        for n in forward:
            forwards.setdefault(n, ns)
    others = "\n".join(texts[f] for f in files if not namespace_of(f))
    for n, ns in forwards.items():
        if n in names:
            continue
        if re.search(rf"\b(class|struct)\s+{n}\b[^;{{]*\{{", others):
            continue  # defined outside the namespaced code
        names[n] = ns
    for n in clashes:
        print(f"warning: {n} declared in two namespaces; left unqualified", file=sys.stderr)
        names.pop(n, None)
    if dry:
        for ns in sorted(set(names.values())):
            print(ns, " ".join(sorted(n for n in names if names[n] == ns)))
        return
    for f in files:
        src = texts[f]
        own = namespace_of(f)
        already = own and re.search(rf"^namespace {own} \{{", src, re.M)
        new, used = rewrite_uses(f, src, names, own if not already else own)
        new = add_using(new, used)
        if own and not already:
            new = wrap(new, own, lambda n: names.get(n) != own)
        if new != src:
            with open(f, "w", encoding="utf-8") as out:
                out.write(new)


if __name__ == "__main__":
    main()
