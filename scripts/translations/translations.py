#!/usr/bin/env python3
"""Translation tooling of the program.

extract  Writes generated_messages.cpp: one QT_TRANSLATE_NOOP line for every
         message the program looks up at run time that lupdate cannot see in
         the code (catalogue texts, preset names, film types, keys built at
         run time, literals handed to local translating helpers).
check    Runs lupdate on the sources into temporary copies of the .ts files
         and reports missing, unfinished or damaged translations.
pairs    Prints the (context, source) pairs lupdate finds in a source tree.
"""

import argparse
import configparser
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GENERATED = "src/resources/translations/generated_messages.cpp"
LOCALES = ("de_DE", "en_GB", "en_US", "fr_FR")

# ---------------------------------------------------------------- C++ scanning

_STRING = r'"(?:[^"\\\n]|\\.)*"'
_LITERAL = re.compile(_STRING)


def unescape(literal_body):
    """The text of a C++ string literal body (UTF-8 source, simple escapes)."""
    out = []
    i = 0
    escapes = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\", "'": "'", "?": "?"}
    while i < len(literal_body):
        c = literal_body[i]
        if c == "\\" and i + 1 < len(literal_body):
            n = literal_body[i + 1]
            if n in escapes:
                out.append(escapes[n])
                i += 2
                continue
            if n == "x":
                m = re.match(r"[0-9a-fA-F]+", literal_body[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
        out.append(c)
        i += 1
    return "".join(out)


def strip_comments(text):
    """Blanks out comments, keeping string literals and line numbers."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"':
            m = re.compile(_STRING).match(text, i)
            if m:
                out.append(m.group(0))
                i = m.end()
                continue
        if c == "'":
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            if m:
                out.append(m.group(0))
                i = m.end()
                continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
            continue
        out.append(c)
        i += 1
    return "".join(out)


def call_arguments(text, open_paren):
    """The argument texts of the call whose '(' is at open_paren, and the end."""
    depth = 0
    args = []
    start = open_paren + 1
    i = open_paren
    while i < len(text):
        c = text[i]
        if c == '"':
            m = re.compile(_STRING).match(text, i)
            if m:
                i = m.end()
                continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return args, i + 1
        elif c == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
        i += 1
    return None, len(text)


def literal_texts(argument):
    """The texts an argument can be when it is made of literals only:
    "a" "b" (joined), or cond ? "a" : "b" (either). None otherwise."""
    arg = argument.strip()
    if not arg:
        return None
    if "QT_TR" in arg or "QT_TRANSLATE" in arg:
        return None  # lupdate sees it already
    joined = re.fullmatch(r"(?:\s*%s)+\s*" % _STRING, arg)
    if joined:
        return ["".join(unescape(m.group(0)[1:-1]) for m in _LITERAL.finditer(arg))]
    tern = re.fullmatch(r"(.+?)\?\s*((?:\s*%s)+)\s*:\s*((?:\s*%s)+)\s*" % (_STRING, _STRING), arg, re.S)
    if tern and not _LITERAL.search(tern.group(1)):
        return ["".join(unescape(m.group(0)[1:-1]) for m in _LITERAL.finditer(tern.group(k))) for k in (2, 3)]
    return None


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


# A function or lambda definition: return type and name, its parameters, then "{".
_HELPER_DEF = re.compile(
    r"(?:^|\n)[ \t]*(?:(?:static|inline|const|constexpr|auto|[\w:<>]+[ \t]*[*&]?)[ \t]+)*[*&]?"
    r"(?:(\w+)::)?(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?(?:->\s*[\w:*]+\s*)?\{")
_NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "else", "do"}


_TOP_DEFINITION = re.compile(r"^(?![\s#/}])[^;{}\n]*?\b(?:(\w+)::)?(~?\w+)\s*\([^;{}]*\)\s*(?:const\s*)?(?:\n)?\{", re.M)


def enclosing_classes(text):
    """(start, class or None) of every function defined at the left margin, in order."""
    return [(m.start(), m.group(1)) for m in _TOP_DEFINITION.finditer(text)]


def class_at(spans, pos):
    cls = None
    for start, c in spans:
        if start > pos:
            break
        cls = c
    return cls


def find_helpers(path, text, known=None):
    """Local functions that hand one of their parameters to translate():
    name -> (context or None, index of the text parameter, index of a context
    parameter or None, class or None)."""
    known = dict(known or {})
    helpers = {}
    spans = enclosing_classes(text)
    for _pass in range(3):  # helpers that hand their text on to other helpers
        before = len(helpers)
        _find_helpers_pass(text, spans, known, helpers)
        known.update(helpers)
        if len(helpers) == before:
            break
    return helpers


def _find_helpers_pass(text, spans, known, helpers):
    for m in _HELPER_DEF.finditer(text):
        cls, name, params = m.group(1), m.group(2), m.group(3)
        if not cls:
            cls = class_at(spans, m.start())
        if name in _NOT_FUNCTIONS:
            continue
        names = []
        for p in params.split(","):
            pm = re.search(r"(?:const\s+char\s*\*|char\s+const\s*\*)\s*(\w+)\s*$", p.strip())
            names.append(pm.group(1) if pm else None)
        if not any(names):
            continue
        args, end = call_arguments(text, m.end() - 1)
        if args is None:
            continue
        body = text[m.end() - 1:end]
        for idx, pname in enumerate(names):
            if not pname:
                continue
            found = None
            t = re.search(r'translate\(\s*"([^"]+)"\s*,\s*%s\s*\)' % pname, body)
            if t:
                found = (t.group(1), idx, None, cls)
            t = re.search(r"translate\(\s*(\w+)\s*,\s*%s\s*\)" % pname, body)
            if not found and t and t.group(1) in names:
                found = (None, idx, names.index(t.group(1)), cls)
            t = re.search(r"(?:(\w+)::)?\btr\(\s*%s\s*\)" % pname, body)
            if not found and t and (t.group(1) or cls):
                found = (t.group(1) or cls, idx, None, cls)
            if not found:
                for (other, _oidx), h in known.items():
                    if other == name or h[2] is not None:
                        continue
                    call = re.search(r"(?<![\w.>:])%s\s*\(" % re.escape(other), body)
                    while call:
                        cargs, _ = call_arguments(body, call.end() - 1)
                        if cargs and len(cargs) > h[1] and cargs[h[1]].strip() == pname:
                            found = (h[0], idx, None, cls)
                            break
                        call = re.compile(r"(?<![\w.>:])%s\s*\(" % re.escape(other)).search(body, call.end())
                    if found:
                        break
            if found and (name, idx) not in helpers:
                helpers[(name, idx)] = found + (bool(m.group(1)),)


def scan_helper_calls(root):
    """(context, source, where) for literals handed to translating helpers."""
    files = {}
    for base, dirs, names in os.walk(os.path.join(root, "src")):
        dirs.sort()
        for f in sorted(names):
            if f.endswith((".cpp", ".h")):
                p = os.path.join(base, f)
                with open(p, encoding="utf-8") as fh:
                    files[p] = strip_comments(fh.read())
    # Helpers of a header reach the files that include it; member helpers reach
    # the files of the same folder that define members of that class.
    scoped = {}
    header_helpers = {}
    member_helpers = []
    first = {p: find_helpers(p, text) for p, text in files.items()}
    for p, text in files.items():
        known = {}
        for header, hs in ((os.path.basename(q), h) for q, h in first.items() if q.endswith(".h") and h):
            if '#include "%s"' % header in text:
                known.update(hs)
        for q, hs in first.items():
            if os.path.dirname(q) == os.path.dirname(p):
                known.update({n: h for n, h in hs.items() if h[4] and (h[3] + "::") in text})
        known.update(first[p])
        helpers = find_helpers(p, text, known) if known else first[p]
        if not helpers:
            continue
        scoped.setdefault(p, {}).update(helpers)
        if p.endswith(".h"):
            header_helpers[os.path.basename(p)] = helpers
        for name, h in helpers.items():
            if h[4]:
                member_helpers.append((os.path.dirname(p), h[3], name, h))
    for p, text in files.items():
        for header, helpers in header_helpers.items():
            if '#include "%s"' % header in text:
                scoped.setdefault(p, {}).update(helpers)
        for folder, cls, name, h in member_helpers:
            if os.path.dirname(p) == folder and (cls + "::") in text:
                scoped.setdefault(p, {}).setdefault(name, h)
    out = []
    for p, helpers in scoped.items():
        text = files[p]
        rel = os.path.relpath(p, root)
        for (name, _idx), (context, idx, ctx_idx, _cls, _member) in helpers.items():
            for m in re.finditer(r"(?<![\w.>:])%s\s*\(" % re.escape(name), text):
                args, _ = call_arguments(text, m.end() - 1)
                if not args or len(args) <= idx:
                    continue
                texts = literal_texts(args[idx])
                if not texts:
                    continue
                ctx = context
                if ctx_idx is not None:
                    ctxs = literal_texts(args[ctx_idx]) if len(args) > ctx_idx else None
                    if not ctxs or len(ctxs) != 1:
                        continue
                    ctx = ctxs[0]
                for t in texts:
                    if t:
                        out.append((ctx, t, "%s:%d" % (rel, line_of(text, m.start()))))
    for p, text in files.items():
        rel = os.path.relpath(p, root)
        # tr(cond ? "a" : "b") in a member function: lupdate takes neither text.
        spans = enclosing_classes(text)
        for m in re.finditer(r"(?<![\w.>:])(?:(\w+)::)?tr\s*\(", text):
            args, _ = call_arguments(text, m.end() - 1)
            if not args or re.fullmatch(r"(?:\s*%s)+\s*" % _STRING, args[0]) or "?" not in args[0]:
                continue  # plain literals lupdate reads itself
            texts = literal_texts(args[0])
            cls = m.group(1) or class_at(spans, m.start())
            if texts and cls:
                for t in texts:
                    out.append((cls, t, "%s:%d" % (rel, line_of(text, m.start()))))
    return out


# ---------------------------------------------------------------- tables in code


def scan_shortcut_page(root):
    """The shortcut page's headings and descriptions are keys built from its table."""
    rel = "src/settings/hdrshortcutwindow.cpp"
    with open(os.path.join(root, rel), encoding="utf-8") as fh:
        text = strip_comments(fh.read())
    start = text.find("kPage[]")
    end = text.find("};", start)
    out = []
    for m in re.finditer(r'\{\s*"(\w+)"\s*,\s*\{([^}]*)\}', text[start:end]):
        category = m.group(1)
        where = "%s:%d" % (rel, line_of(text, start + m.start()))
        out.append(("HDRShortcutWindow", "Category [%s]" % category, where))
        for action in re.findall(r'"(\w+)"', m.group(2)):
            key = "[%s]%s" % (category, action)
            if key == "[Menu]newProjectAct":
                key = "[Menu]newprojectact"  # spelt so in the translations
            out.append(("HDRShortcutWindow", key, where))
    return out


# ---------------------------------------------------------------- data files


def xml_line_finder(path):
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().split("\n")

    def find(needle, after=0):
        for i in range(after, len(lines)):
            if needle in lines[i]:
                return i + 1
        return after + 1

    return find


def scan_operator_catalogue(root, rel, ctx, max_version, element_texts):
    """Listed operators' names and help keys; element_texts(op, rel, find, line)
    yields the (text, where) pairs of each operator's own elements."""
    path = os.path.join(root, rel)
    find = xml_line_finder(path)
    out = []
    for op in ET.parse(path).getroot().iter("operator"):
        if op.get("visible", "1") != "1" or int(op.get("version", "0") or 0) > max_version:
            continue
        line = find('kernel="%s"' % op.get("kernel"))
        where = "%s:%d" % (rel, line)
        out.append((ctx, op.get("name"), where))
        out.append((ctx, "tooltip " + op.get("kernel"), where))
        for text, w in element_texts(op, rel, find, line):
            out.append((ctx, text, w))
    return out


def scan_hdr_catalogue(root):
    """HDR operators: listed operators' names, help keys and visible sliders' texts."""

    def sliders(op, rel, find, line):
        for p in op.iter("parameter"):
            if p.get("visible", "1") != "1" or p.get("type", "slider") != "slider":
                continue
            w = "%s:%d" % (rel, find('name="%s"' % p.get("name"), line - 1))
            for attr in ("name", "low", "high", "tooltip"):
                yield p.get(attr), w

    return scan_operator_catalogue(
        root, "src/resources/operators/HDROperators_hdr_2normal.xml", "HDROperators.xml", 200, sliders
    )


def scan_pp_catalogue(root):
    """Post-processing operators: taken operators' names, help keys and every element's texts."""

    def elements(op, rel, find, line):
        for e in op:
            attrs = ("tooltip",) if e.tag == "combo" else ("name", "low", "high", "tooltip")
            w = "%s:%d" % (rel, find("<%s " % e.tag, line - 1))
            for attr in attrs:
                if e.get(attr):
                    yield e.get(attr), w

    return scan_operator_catalogue(root, "src/resources/operators/PPOperators.xml", "PPOperators.xml", 2, elements)


FILM_TYPE_CONTEXT = "FilmTypes"


def scan_film_types(root):
    rel = "src/resources/bundle/settings/filmtypes_brova.xml"
    path = os.path.join(root, rel)
    find = xml_line_finder(path)
    out = []
    for op in ET.parse(path).getroot().iter("operator"):
        name = op.get("name", "")
        if op.get("visible") != "1" or "Separator" in name or int(op.get("version", "0") or 0) > 200:
            continue
        out.append((FILM_TYPE_CONTEXT, name, "%s:%d" % (rel, find('name="%s"' % name))))
    return out


def scan_presets(root):
    """Built-in post-processing presets: display names, categories and search tags."""
    folder = os.path.join(root, "src/resources/bundle/settings")
    out = []
    for f in sorted(os.listdir(folder)):
        if not (f.startswith("brovapp_") and f.endswith(".ini")):
            continue
        rel = "src/resources/bundle/settings/" + f
        with open(os.path.join(folder, f), encoding="utf-8") as fh:
            lines = fh.read().split("\n")
        values = {}
        for i, line in enumerate(lines, 1):
            if line.startswith("["):
                if line.strip() != "[General]":
                    break
                continue
            m = re.match(r"(\w+)=(.*)$", line)
            if m:
                v = m.group(2).strip()
                if len(v) >= 2 and v[0] == '"' and v[-1] == '"':
                    v = v[1:-1]
                values[m.group(1)] = (v, "%s:%d" % (rel, i))
        if values.get("Category", ("user",))[0] == "user":
            continue
        for key, ctx in (("DisplayName", "PPPreset"), ("Category", "PPPresetCategory"),
                         ("SearchTag", "PPPresetCategory")):
            if key in values and values[key][0]:
                out.append((ctx, values[key][0], values[key][1]))
    return out


# Keys made at run time from numbers or names the code cannot show as literals.
def hand_kept():
    out = []
    w = "src/views/csrcomparewindow.cpp"
    for mode in range(4):  # the four display-mode buttons
        out.append(("CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode%d" % mode, w))
    w = "src/postprocessing/hdrpostprocessingdockwidget_colortones.cpp"
    for tone in range(1, 9):  # the eight colour-tone buttons
        out.append(("HDRPostProcessingDockWidget", "Tooltip Colortones %d" % tone, w))
    w = "src/painting/SePa_MaskControls.cpp"
    for key in ("mask_composite_%1", "mask_texture_%1"):  # chosen at run time, then numbered
        out.append(("CSePa_MaskControls", key, w))
    return out


def collect(root):
    pairs = []
    pairs += scan_helper_calls(root)
    pairs += scan_shortcut_page(root)
    pairs += scan_hdr_catalogue(root)
    pairs += scan_pp_catalogue(root)
    pairs += scan_film_types(root)
    pairs += scan_presets(root)
    pairs += hand_kept()
    merged = {}
    for ctx, src, where in pairs:
        if not src or not src.strip():
            continue
        merged.setdefault((ctx, src), [])
        if where not in merged[(ctx, src)]:
            merged[(ctx, src)].append(where)
    return merged


def cpp_literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\r":
            out.append("\\r")
        elif c == "\t":
            out.append("\\t")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def render(merged):
    lines = [
        "// Generated by scripts/translations/translations.py extract: do not edit.",
        "// Messages the program looks up at run time under texts that lupdate cannot",
        "// see in the code (catalogues, presets, film types, keys made at run time).",
        "// clang-format off",
        "#include <QtGlobal>",
        "",
        "namespace",
        "{",
        "[[maybe_unused]] const char* const kGeneratedMessages[] = {",
    ]
    for (ctx, src), where in sorted(merged.items()):
        lines.append("    // %s" % ", ".join(where[:3]))
        lines.append("    QT_TRANSLATE_NOOP(%s, %s)," % (cpp_literal(ctx), cpp_literal(src)))
    lines += ["};", "} // namespace", ""]
    return "\n".join(lines)


def cmd_extract(args):
    root = os.path.abspath(args.root)
    text = render(collect(root))
    out = args.output or os.path.join(root, GENERATED)
    old = None
    if os.path.exists(out):
        with open(out, encoding="utf-8") as fh:
            old = fh.read()
    if old != text:
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(text)
    if not getattr(args, "quiet", False):
        print("%s: %d messages" % (out, text.count("QT_TRANSLATE_NOOP(")))
    return 0


# ---------------------------------------------------------------- .ts files


def read_ts(path):
    """(context, source) -> dict(translation, type, numerus forms, locations)."""
    messages = {}
    for c in ET.parse(path).getroot().findall("context"):
        name = c.findtext("name")
        for m in c.findall("message"):
            src = m.findtext("source") or ""
            tr = m.find("translation")
            forms = [f.text or "" for f in tr.findall("numerusform")] if tr is not None else []
            messages[(name, src)] = {
                "translation": (tr.text or "") if tr is not None else "",
                "type": tr.get("type", "") if tr is not None else "unfinished",
                "forms": forms,
                "numerus": m.get("numerus") == "yes",
                "locations": ["%s:%s" % (l.get("filename"), l.get("line")) for l in m.findall("location")],
            }
    return messages


def find_lupdate(explicit):
    for c in (explicit, os.environ.get("LUPDATE"), shutil.which("lupdate"), "/usr/lib/qt6/bin/lupdate"):
        if c and os.path.isfile(c) and os.access(c, os.X_OK):
            return c
    sys.exit("lupdate not found: give --lupdate")


def run_lupdate(lupdate, src, ts_files):
    cmd = [lupdate, "-silent", "-locations", "none", src, "-ts"] + ts_files
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("lupdate failed (%d): %s" % (r.returncode, r.stderr))
    return r.stderr


def source_pairs(lupdate, src):
    """(context, source) -> locations that lupdate finds under src."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "scan_fr_FR.ts")
        cmd = [lupdate, "-silent", "-locations", "absolute", src, "-ts", ts]
        r = subprocess.run(cmd, capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit("lupdate failed (%d): %s" % (r.returncode, r.stderr))
        return {k: v["locations"] for k, v in read_ts(ts).items()}


KEY_PATTERNS = (
    re.compile(r"^[Tt]ooltip "),
    re.compile(r"^KEY_"),
    re.compile(r" brova$|^BROVA | brova [A-Z_]+$|_BROVA\b|BROVA NORMAL"),
    re.compile(r"^VERSION_NAME "),
    re.compile(r"^\[Menu\]"),
    re.compile(r"^\[\w+\]\w|^Category \["),  # the shortcut page's keys, as the menu's
    re.compile(r"^StyleSheet "),
    re.compile(r"^Colorspace "),
)


def is_key(source):
    return any(p.search(source) for p in KEY_PATTERNS)


_PLACEHOLDER = re.compile(r"%L?\d+|%n")
_TAG = re.compile(r"</?\s*([A-Za-z][A-Za-z0-9]*)[^>]*>")


def placeholders(text):
    return sorted(_PLACEHOLDER.findall(text))


def tags(text):
    return sorted(t.lower() for t in (m.group(0).split()[0].strip("<>/").lower() +
                                        ("/" if m.group(0).startswith("</") else "") for m in _TAG.finditer(text)))


def breaks(text):
    return (text.count("\r\n"), text.count("\n"))


def edge_blanks(text):
    return (len(text) - len(text.lstrip(" ")), len(text) - len(text.rstrip(" ")))


def check_message(locale, ctx, src, msg, worded_in_german=False):
    """The faults of one message of a .ts file, as short texts.

    A source with a key's form must be worded. The German file answers every
    lookup too: a German source carries itself as its translation, a key its
    German wording. A source the German file words otherwise is a key too: its
    translation may bring markup, breaks and placeholders the key lacks, and an
    English word may stay as it is."""
    faults = []
    key = is_key(src)
    named = key or worded_in_german
    texts = msg["forms"] if msg["numerus"] and msg["forms"] else [msg["translation"]]
    finished = msg["type"] not in ("unfinished", "vanished", "obsolete")
    if locale == "de_DE":
        if not finished or not any(t.strip() for t in texts):
            faults.append("key without a finished translation" if key else "unfinished")
            return faults
        if key and any(t == src for t in texts):
            faults.append("key left as key")
        return faults
    if not finished:
        faults.append("unfinished")
        return faults
    for t in texts:
        if not t.strip():
            faults.append("empty translation")
            continue
        if key and t == src:
            faults.append("key left as key")
            continue
        # A key's text may carry placeholders the code fills in; a source's must all stay.
        lost = placeholders(src) if named else None
        if named and lost and placeholders(t) != lost:
            faults.append("placeholders %s, source has %s" % (placeholders(t), lost))
        if not named and placeholders(t) != placeholders(src) and not (msg["numerus"] and "%n" in src):
            faults.append("placeholders %s, source has %s" % (placeholders(t), placeholders(src)))
        if msg["numerus"] and "%n" in src and placeholders(t.replace("%n", "")) != placeholders(src.replace("%n", "")):
            faults.append("placeholders differ")
        if named:
            continue  # a key names its text: markup, breaks and blanks come with the translation
        if tags(t) != tags(src):
            faults.append("HTML tags %s, source has %s" % (tags(t), tags(src)))
        if breaks(t) != breaks(src):
            faults.append("line breaks differ")
        if edge_blanks(t) != edge_blanks(src):
            faults.append("leading/trailing blanks differ")
    return faults


def cmd_check(args):
    lupdate = find_lupdate(args.lupdate)
    root = os.path.abspath(args.root)
    ts_dir = os.path.abspath(args.ts_dir or os.path.join(root, "src/resources/translations"))
    src = os.path.abspath(args.src or os.path.join(root, "src"))
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        if not args.no_extract:
            # The committed generated file must be what the extractor makes now.
            fresh = os.path.join(tmp, "generated_messages.cpp")
            cmd_extract(argparse.Namespace(root=root, output=fresh, quiet=True))
            committed = os.path.join(root, GENERATED)
            old = open(committed, encoding="utf-8").read() if os.path.exists(committed) else None
            if old != open(fresh, encoding="utf-8").read():
                faults.append((GENERATED, "", "", "out of date: run scripts/translations/translations.py extract"))
        found = source_pairs(lupdate, src)
        locales = args.locales.split(",") if args.locales else LOCALES
        german = os.path.join(ts_dir, "hdrorvella_de_DE.ts")
        worded = set()
        if os.path.exists(german):
            for k, m in read_ts(german).items():
                texts = m["forms"] if m["numerus"] else [m["translation"]]
                if m["type"] not in ("unfinished", "vanished", "obsolete") and any(t and t != k[1] for t in texts):
                    worded.add(k)
        for locale in locales:
            ts_name = "hdrorvella_%s.ts" % locale
            ts_path = os.path.join(ts_dir, ts_name)
            if not os.path.exists(ts_path):
                faults.append((ts_name, "", "", "file missing"))
                continue
            # lupdate works on a copy: the source tree is never written.
            copy = os.path.join(tmp, ts_name)
            shutil.copyfile(ts_path, copy)
            os.chmod(copy, 0o644)
            run_lupdate(lupdate, src, [copy])
            before = read_ts(ts_path)
            after = read_ts(copy)
            for (ctx, s) in sorted(found):
                if (ctx, s) not in before or (ctx, s) not in after:
                    faults.append((ts_name, ctx, s, "missing from the .ts file"))
                    continue
                for f in check_message(locale, ctx, s, after[(ctx, s)], (ctx, s) in worded):
                    faults.append((ts_name, ctx, s, f))
    for ts_name, ctx, s, f in faults:
        print("%s: [%s] %s: %s" % (ts_name, ctx, json.dumps(s, ensure_ascii=False), f))
    print("%d faults (%d messages in the sources, %d files)" % (len(faults), len(found), len(locales)))
    return 1 if faults else 0


def cmd_pairs(args):
    lupdate = find_lupdate(args.lupdate)
    found = source_pairs(lupdate, os.path.abspath(args.src))
    json.dump([{"context": c, "source": s, "where": w} for (c, s), w in sorted(found.items())], sys.stdout,
              ensure_ascii=False, indent=1)
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    e = sub.add_parser("extract", help="write the generated message file")
    e.add_argument("--root", default=ROOT)
    e.add_argument("--output", help="file to write (default: %s under the root)" % GENERATED)
    c = sub.add_parser("check", help="check the .ts files against the sources")
    c.add_argument("--root", default=ROOT)
    c.add_argument("--src", help="source folder to scan (default: src under the root)")
    c.add_argument("--ts-dir", help="folder of the hdrorvella_<locale>.ts files")
    c.add_argument("--locales", help="comma-separated locales (default: all four)")
    c.add_argument("--lupdate")
    c.add_argument("--no-extract", action="store_true", help="scan the sources only, without the extractor")
    q = sub.add_parser("pairs", help="print the pairs lupdate finds under a folder, as JSON")
    q.add_argument("src")
    q.add_argument("--lupdate")
    args = p.parse_args()
    return {"extract": cmd_extract, "check": cmd_check, "pairs": cmd_pairs}[args.command](args)


if __name__ == "__main__":
    sys.exit(main())
