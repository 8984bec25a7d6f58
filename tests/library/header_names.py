#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""Lists what a translation unit that includes only the wheels' headers sees of ours at global scope.

Clang's syntax tree of the unit gives every declaration at global scope with the file it is in; the
preprocessor's output gives every macro with its file. A declaration or macro from the project's own
files that is not a wheel's class, the namespace ClassLib or a wheel's private part (declared
only) is a leak, and so is a macro without the library's prefix, unless a library the header includes declares the same name (a forward
declaration of a Qt class)."""
import argparse
import json
import re
import shlex
import subprocess
import sys

# The orientation and its values are named through the class; the private part is only declared.
ALLOWED = {"TQuorRotationBtn", "TQuorRotationBtnPrivate", "QuorThumbWheel", "QuorThumbWheelPrivate", "ClassLib"}
# The library's own macros, the export marks and version, all carry its prefix.
MACRO_PREFIX = "QUORROTATIONBTN_"
# Declarations that name nothing of their own.
NAMELESS = {"UsingEnumDecl", "UsingDirectiveDecl", "LinkageSpecDecl", "StaticAssertDecl", "EmptyDecl"}
SKIPPED_WORDS = {"implicit", "used", "referenced", "invalid", "class", "struct", "union", "enum"}

TOP_LEVEL = re.compile(r"^[|`]-(\w+) 0x\w+(?: (?:prev|parent) 0x\w+)* <(.*)$")
FULL_PATH = re.compile(r"(?:^|[<, ])(/[^:<>,\s]+):\d+(?::\d+)?")


def compile_flags(compile_commands, source):
    for entry in json.load(open(compile_commands)):
        if entry["file"] == source:
            words = shlex.split(entry["command"])
            flags, i = [], 1
            while i < len(words):
                word = words[i]
                if word in ("-isystem", "-I", "-D"):
                    flags += [word, words[i + 1]]
                    i += 1
                elif word.startswith(("-I", "-D", "-std=", "-isystem")):
                    flags.append(word)
                i += 1
            return flags
    sys.exit(f"no compile command for {source} in {compile_commands}")


def global_declarations(clang, flags, source):
    """(kind, name, file) for every declaration at global scope."""
    dump = subprocess.run([clang, *flags, "-fsyntax-only", "-fno-color-diagnostics", "-Xclang", "-ast-dump",
                           source], check=True, capture_output=True, text=True).stdout
    current = None
    for line in dump.splitlines():
        paths = FULL_PATH.findall(line)
        top = TOP_LEVEL.match(line)
        if top:
            file = paths[0] if paths else current
            kind, rest = top.groups()
            # What follows the source range and the declaration's own location.
            depth, i = 1, 0
            while i < len(rest) and depth:
                depth += {"<": 1, ">": -1}.get(rest[i], 0)
                i += 1
            words = rest[i:].split()[1:]
            if kind in NAMELESS:
                name = None
            elif kind == "UsingShadowDecl":
                quoted = re.findall(r"'(\w+)'", rest)
                name = quoted[0] if quoted else None
            else:
                words = [w for w in words if w not in SKIPPED_WORDS]
                name = words[0] if words else None
            yield kind, name, file
        if paths:
            current = paths[-1]


def macros(clang, flags, source):
    """(name, file) for every macro the unit defines."""
    text = subprocess.run([clang, *flags, "-E", "-dD", source], check=True, capture_output=True,
                          text=True).stdout
    current = None
    for line in text.splitlines():
        marker = re.match(r'^# \d+ "([^"]+)"', line)
        if marker:
            current = marker.group(1)
            continue
        define = re.match(r"^#define (\w+)", line)
        if define:
            yield define.group(1), current


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clang", required=True)
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--ours", required=True, help="folder whose files are the project's")
    args = parser.parse_args()
    flags = compile_flags(args.compile_commands, args.source)
    ours = args.ours.rstrip("/") + "/"

    declared = list(global_declarations(args.clang, flags, args.source))
    theirs = {name for _, name, file in declared if file and not file.startswith(ours)}
    names = sorted({name for _, name, file in declared if name and file and file.startswith(ours)})
    leaks = [name for name in names if name not in ALLOWED and name not in theirs]
    our_macros = sorted({name for name, file in macros(args.clang, flags, args.source)
                         if file.startswith(ours) and not name.startswith(MACRO_PREFIX)})

    print("global names from our headers:", " ".join(names))
    print("macros from our headers:", " ".join(our_macros) or "none")
    if "TQuorRotationBtn" not in names or "QuorThumbWheel" not in names:
        sys.exit("a wheel's class was not found: the check is not reading the headers")
    if leaks or our_macros:
        sys.exit(f"leaked names: {' '.join(leaks) or 'none'}; leaked macros: {' '.join(our_macros) or 'none'}")


main()
