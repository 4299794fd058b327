#!/usr/bin/env python3
"""The translation checker on tiny fixtures: the good files pass, and each bad
file is caught with the fault it holds. The fixtures are never written."""

import hashlib
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "scripts", "translations", "translations.py")
FIXTURE = os.path.join(HERE, "fixture")

# case folder, locales checked, the fault line expected (None: no fault at all)
CASES = [
    ("good", "de_DE,en_GB", None),
    ("missing_pair", "en_GB", '[Sample] "<b>Achtung</b>": missing from the .ts file'),
    ("unfinished", "en_GB", '[Sample] "Bild speichern": unfinished'),
    ("key_left", "en_GB", '[Sample] "tooltip Bild speichern": key left as key'),
    ("placeholder_lost", "en_GB", '[Sample] "%1 Bilder geladen": placeholders [], source has [\'%1\']'),
    ("tag_lost", "en_GB", '[Sample] "<b>Achtung</b>": HTML tags [], source has [\'b\', \'b/\']'),
    # the German file words "About Liste" in "good", so its markup is the translation's own; here it does not
    ("markup_unworded", "en_GB", '[Sample] "About Liste": HTML tags [\'p\', \'p/\'], source has []'),
    ("de_key_untranslated", "de_DE", '[Sample] "tooltip Bild speichern": key without a finished translation'),
    # the German catalogue answers German sources too, with the source itself
    ("de_unfinished", "de_DE", '[Sample] "Bild speichern": unfinished'),
]


def digest():
    h = hashlib.sha256()
    for base, dirs, files in sorted(os.walk(FIXTURE)):
        dirs.sort()
        for f in sorted(files):
            with open(os.path.join(base, f), "rb") as fh:
                h.update(f.encode() + fh.read())
    return h.hexdigest()


def main():
    lupdate = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"
    before = digest()
    passed = failed = 0
    for case, locales, expected in CASES:
        cmd = [sys.executable, TOOL, "check", "--no-extract", "--lupdate", lupdate, "--src",
               os.path.join(FIXTURE, "src"), "--ts-dir", os.path.join(FIXTURE, case), "--locales", locales]
        r = subprocess.run(cmd, capture_output=True, text=True)
        faults = [l for l in r.stdout.splitlines() if l.startswith("hdrorvella_")]
        if expected is None:
            ok = r.returncode == 0 and not faults
        else:
            # exactly the one fault planted in the file, and a failing exit
            ok = r.returncode == 1 and len(faults) == 1 and expected in faults[0]
        print("%s %s" % ("PASS" if ok else "FAIL", case))
        if not ok:
            print("  exit %d, expected %r\n  %s" % (r.returncode, expected, (r.stdout + r.stderr).replace("\n", "\n  ")))
        passed, failed = passed + ok, failed + (not ok)
    if digest() != before:
        print("FAIL the fixture files were changed")
        failed += 1
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
