#!/usr/bin/env python3
"""Two sources share a unity batch only when neither can see the other's file-scope names.

Usage: unity_groups_test.py SCRIPT (scripts/unity_groups.py). Each case writes
two sources (and headers) into a fresh folder, groups them and checks whether
they landed in one batch.
"""

import os
import re
import subprocess
import sys
import tempfile

# A header whose call a helper of the other source would take over, were it seen first.
HEADER = {"only_b.h": "#pragma once\nint helperW(long v);\ninline int twice() { return helperW(1) * 2; }\n"}

# name, source a, source b, whether they may share a batch
CASES = [
    ("unrelated helpers", "namespace {\nint makeRamp(int w) { return w; }\n}\nTEST(A, B) { makeRamp(1); }\n",
     "namespace {\nfloat plainSum(float v) { return v; }\n}\nTEST(C, D) { plainSum(1); }\n", True),
    ("same helper, other signature: a silent overload",
     "namespace {\nint helper(int v) { return v; }\n}\n", "namespace {\nfloat helper(float v) { return v; }\n}\n", False),
    ("static variable used by the other", "static const int kSize = 4;\n",
     "TEST(A, B) { int kSize = 2; (void)kSize; }\n", False),
    ("a name of a header only the other includes", "namespace {\nint helperW(int v) { return v; }\n}\n",
     '#include "only_b.h"\nTEST(A, B) { twice(); }\n', False),
    ("different using directives", "using namespace fixture;\nTEST(A, B) {}\n", "TEST(C, D) {}\n", False),
    ("the same using directive", "using namespace fixture;\nint one();\n", "using namespace fixture;\nint two();\n",
     True),
    ("an unscoped enumerator", "namespace {\nenum Colour { Red, Green = 2 };\n}\n", "TEST(A, B) { int x = Red; }\n",
     False),
    ("a macro", "#define SIZE 4\n", "TEST(A, B) { int a[SIZE]; }\n", False),
    ("a name declared after a test's body", "TEST(A, B) { }\nnamespace {\nint late() { return 1; }\n}\n",
     "TEST(C, D) { late(); }\n", False),
    ("a struct declared after a function", "void f() {}\nstruct Scope {\n int v;\n};\n", "Scope s;\n", False),
    ("a pointer to a function", "void (*const kTasks[])(int) = {nullptr};\n", "TEST(A, B) { kTasks[0]; }\n",
     False),
    ("names in comments and strings do not count", "// helper\nconst char* t = \"helper\";\n",
     "namespace {\nint helper();\n}\n", True),
]


def together(script, a, b):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in list(HEADER.items()) + [("a_test.cpp", a), ("b_test.cpp", b)]:
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(text)
        out = os.path.join(folder, "groups.cmake")
        subprocess.run([sys.executable, script, out, "t_", "8", folder, os.path.join(folder, "a_test.cpp"),
                        os.path.join(folder, "b_test.cpp")], check=True, stdout=subprocess.DEVNULL)
        with open(out, encoding="utf-8") as f:
            groups = [line for line in f if "UNITY_GROUP" in line]
        return any(re.search(r"a_test\.cpp.*b_test\.cpp", line) for line in groups)


def main():
    failed = 0
    for name, a, b, expected in CASES:
        if together(sys.argv[1], a, b) != expected:
            print(f"FAIL: {name}: expected {'one batch' if expected else 'apart'}")
            failed += 1
    print(f"{len(CASES) - failed} of {len(CASES)} cases passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
