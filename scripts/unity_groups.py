#!/usr/bin/env python3
"""Groups test sources into unity batches that cannot see each other's names.

A unity batch compiles several sources as one: a name a source declares at
file scope (in its anonymous namespace, static, a macro, a using directive)
is visible to every source after it in the batch. Two sources with the same
helper name fail to compile; worse, a helper with another signature becomes a
silent overload of the other source's helper. So two sources go into one
batch only when neither's file-scope names occur anywhere in the other, in the
project headers the other includes, and when both have the same using
directives at file scope. Everything else stays as it would be built alone.

Usage: unity_groups.py OUTPUT PREFIX BATCH_SIZE INCLUDE_DIRS SOURCE...
(INCLUDE_DIRS: the project's include folders joined by ';'). OUTPUT gets one
set_source_files_properties(... UNITY_GROUP ...) per batch of two or more;
sources left alone get none, so CMake compiles them by themselves. It also
names every file it read as a configure dependency: a change regroups.
"""

import os
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|::|\d[\w.']*|\S")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)", re.M)
KEYWORDS = {
    "alignas", "auto", "bool", "char", "class", "const", "constexpr", "consteval", "constinit", "decltype",
    "double", "enum", "extern", "float", "friend", "inline", "int", "long", "mutable", "namespace",
    "noexcept", "operator", "return", "short", "signed", "sizeof", "static", "static_assert", "std", "struct",
    "template", "thread_local", "typedef", "typename", "union", "unsigned", "using", "void", "volatile",
    "true", "false", "nullptr", "default", "delete", "this", "override", "final", "size_t", "ptrdiff_t",
    "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
}


def strip_source(text):
    """A source's code without comments, literals and preprocessor lines (with their continuations)."""
    lines, keep = text.split("\n"), []
    cont = False
    for line in lines:
        if cont or line.lstrip().startswith("#"):
            cont = line.endswith("\\")
            keep.append("")
        else:
            keep.append(line)
    return strip_code("\n".join(keep))


LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|(?<![\w])\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip_code(text):
    """The text without comments and string and character literals."""
    return LITERAL.sub(lambda m: " " if m.group(0).startswith("/") else ' "" ', text)


def skip_template_head(toks, i):
    """Past a 'template < ... >' at toks[i], or i itself."""
    while i < len(toks) and toks[i] == "template" and i + 1 < len(toks) and toks[i + 1] == "<":
        depth, i = 0, i + 1
        while i < len(toks):
            depth += {"<": 1, ">": -1}.get(toks[i], 0)
            i += 1
            if depth == 0:
                break
    return i


def declared_names(head):
    """The names a namespace-scope statement (tokens before its body or ';') declares."""
    names, directives = set(), set()
    i = skip_template_head(head, 0)
    toks = head[i:]
    if not toks:
        return names, directives
    # Attributes [[...]] out of the way.
    cleaned, j = [], 0
    while j < len(toks):
        if toks[j] == "[" and j + 1 < len(toks) and toks[j + 1] == "[":
            k = j
            while k + 1 < len(toks) and not (toks[k] == "]" and toks[k + 1] == "]"):
                k += 1
            j = k + 2
            continue
        cleaned.append(toks[j])
        j += 1
    toks = cleaned
    if not toks:
        return names, directives
    first = toks[0]
    if first == "using":
        if len(toks) > 1 and toks[1] == "namespace":
            directives.add("".join(toks[2:]))
        elif "=" in toks:
            names.add(toks[1])
        else:
            names.add(toks[-1])
        return names, directives
    if first == "namespace" and len(toks) > 1:
        names.add(toks[1])
        return names, directives
    if first == "typedef":
        ids = [t for t in toks if re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS]
        if ids:
            names.add(ids[-1])
        return names, directives
    # Macro calls at file scope (TEST, TEST_F, INSTANTIATE_TEST_SUITE_P, ...):
    # what they declare is global already and would clash at link time.
    if re.match(r"[A-Z][A-Z0-9_]*$", first) and len(toks) > 1 and toks[1] == "(":
        return names, directives
    k = 0
    while k < len(toks) and toks[k] in ("static", "inline", "constexpr", "const", "extern", "thread_local",
                                        "typename", "volatile", "consteval", "constinit"):
        k += 1
    if k < len(toks) and toks[k] in ("struct", "class", "union", "enum"):
        k += 1
        if k < len(toks) and toks[k] in ("class", "struct"):
            k += 1
        if k < len(toks) and re.match(r"[A-Za-z_]\w*$", toks[k]):
            names.add(toks[k])
            # 'struct X {...} y' declares y as well: the caller hands the tail separately.
        return names, directives
    # A function or variables: the name before the first '(' '=' '[' '{' ',' at depth 0,
    # and after each ',' at depth 0 the next declarator's name. A parameter
    # list ends the search: what follows it (a body, an initialiser list) declares nothing here.
    depth, last_id, prev, in_init = 0, None, None, False
    rest = toks[k:]
    for j, t in enumerate(rest):
        if depth == 0 and not in_init and t == "(" and rest[j + 1:j + 2] in (["*"], ["&"]):
            # A declarator in parentheses, as of a pointer to a function: its name is inside.
            inner = [x for x in rest[j + 1:] if re.match(r"[A-Za-z_]\w*$", x) and x not in KEYWORDS]
            if inner:
                names.add(inner[0])
            break
        if depth == 0 and not in_init and t in ("(", "[", "{", "=", ",", ";"):
            if last_id:
                names.add(last_id)
            last_id = None
            if t == "(":
                break
            in_init = t == "="
        if t in ("(", "[", "{", "<"):
            depth += 1
        elif t in (")", "]", "}", ">"):
            depth = max(0, depth - 1)
        elif depth == 0 and t == ",":
            in_init = False
        elif depth == 0 and not in_init and re.match(r"[A-Za-z_]\w*$", t) and t not in KEYWORDS:
            last_id = t if prev != "::" else None
        elif t == "operator":
            last_id = None
            break
        prev = t
    if last_id:
        names.add(last_id)
    return names, directives


def enumerators(body):
    """The names an unscoped enumeration's body (tokens between its braces) brings to file scope."""
    names, depth, expect = set(), 0, True
    for t in body:
        if t in ("(", "[", "{", "<"):
            depth += 1
        elif t in (")", "]", "}", ">"):
            depth -= 1
        elif depth == 0 and t == ",":
            expect = True
        elif expect and depth == 0 and re.match(r"[A-Za-z_]\w*$", t):
            names.add(t)
            expect = False
    return names


def file_scope(text):
    """File-scope names and using directives of one source."""
    toks = TOKEN.findall(strip_source(text))
    names, directives = set(), set()
    # Per open brace: its kind ('ns' or 'block'), the index of the token after
    # it, whether it is an unscoped enumeration's body and whether the
    # statement goes on after it.
    stack = []
    head = []
    for i, t in enumerate(toks):
        if stack_is_block(stack):
            if t == "{":
                stack.append(("block", i + 1, False, False))
            elif t == "}":
                _, start, unscoped_enum, goes_on = stack.pop()
                if not stack_is_block(stack):
                    if unscoped_enum:
                        names.update(enumerators(toks[start:i]))
                    head = ["}"] if goes_on else []
            continue
        if t == "{":
            if head[:1] == ["namespace"] or (head[-1:] == ['""'] and "extern" in head):
                names.update(t for t in head[1:] if re.match(r"[A-Za-z_]\w*$", t))
                stack.append(("ns", 0, False, False))
            else:
                decl = head[1:] if head[:1] == ["}"] else head
                n, d = declared_names(decl)
                names |= n
                directives |= d
                plain = [x for x in decl if x not in ("typedef", "static", "const", "constexpr", "inline")]
                unscoped_enum = plain[:1] == ["enum"] and plain[1:2] not in (["class"], ["struct"])
                # After a class body or an initialiser the statement goes on ('} x;'); a function's
                # body (or a macro's, as TEST's) ends it.
                goes_on = plain[:1] in (["struct"], ["class"], ["union"], ["enum"]) or "=" in decl or "(" not in decl
                stack.append(("block", i + 1, unscoped_enum, goes_on))
            head = []
        elif t == "}":
            stack.pop()
            head = []
        elif t == ";":
            n, d = declared_names(head[1:] if head[:1] == ["}"] else head)
            names |= n
            directives |= d
            head = []
        else:
            head.append(t)
    return names, directives


def stack_is_block(stack):
    return any(entry[0] == "block" for entry in stack)


def main():
    out, prefix, size, include_dirs = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4].split(";")
    sources = sorted(s for s in sys.argv[5:] if s.endswith(".cpp"))
    texts, includes, tokens = {}, {}, {}

    def read(path):
        if path not in texts:
            with open(path, encoding="utf-8", errors="replace") as f:
                texts[path] = f.read()
        return texts[path]

    def direct_includes(path):
        if path not in includes:
            found = []
            for name in INCLUDE.findall(read(path)):
                for d in [os.path.dirname(path)] + include_dirs:
                    candidate = os.path.normpath(os.path.join(d, name))
                    if os.path.isfile(candidate):
                        found.append(candidate)
                        break
            includes[path] = found
        return includes[path]

    def closure(path):
        seen, todo = set(), [path]
        while todo:
            for q in direct_includes(todo.pop()):
                if q not in seen:
                    seen.add(q)
                    todo.append(q)
        return seen

    def tokens_of(path):
        if path not in tokens:
            text = read(path)
            tokens[path] = set(TOKEN.findall(strip_code(text))) | set(DEFINE.findall(text))
        return tokens[path]

    info = {}
    for src in sources:
        text = read(src)
        names, directives = file_scope(text)
        names |= set(DEFINE.findall(text))
        info[src] = (names, frozenset(directives), tokens_of(src), closure(src))

    def sees(a, b):
        """Whether a name of a's file scope can reach b's code or a header b alone includes."""
        names = info[a][0]
        if names & info[b][2]:
            return True
        return any(names & tokens_of(h) for h in info[b][3] - info[a][3])

    def clash(a, b):
        return info[a][1] != info[b][1] or sees(a, b) or sees(b, a)

    batches = []
    for src in sources:
        for batch in batches:
            if len(batch) < size and not any(clash(src, other) for other in batch):
                batch.append(src)
                break
        else:
            batches.append([src])

    lines = ["# Written by scripts/unity_groups.py at configure time.\n"]
    for n, batch in enumerate(b for b in batches if len(b) > 1):
        files = " ".join(f'"{s}"' for s in batch)
        lines.append(f"set_source_files_properties({files} PROPERTIES UNITY_GROUP {prefix}{n})\n")
    # A changed header can change what may share a batch: CMake groups again.
    read_files = " ".join(f'"{p}"' for p in sorted(set(texts) - {out}))
    lines.append(f"set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS {read_files})\n")
    text = "".join(lines)
    if not os.path.exists(out) or read(out) != text:
        with open(out + ".new", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(out + ".new", out)
    alone = sum(1 for b in batches if len(b) == 1)
    print(f"{prefix}: {len(sources)} sources, {len(batches) - alone} unity batches, {alone} alone")


if __name__ == "__main__":
    main()
