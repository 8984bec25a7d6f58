#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
# SPDX-License-Identifier: MIT
"""Fails if an installed binary reaches Qt's private API, or a source of one includes a private header.

A binary built against one Qt 6 runs on the later ones only if it uses Qt's public API alone. Debian
gives the private symbols of some Qt libraries the version Qt_6_PRIVATE_API; other Qt libraries have
no symbol versions at all (Qt Quick and Qt Designer on Debian 12), and there a symbol counts as public
only if its class or namespace is defined, or its function named, in a public header: one directly
in a module's include folder, where the private and platform headers sit in subfolders."""
import argparse
import os
import re
import subprocess
import sys

PRIVATE_VERSION = "Qt_6_PRIVATE_API"
# What the demangler puts before the name of the thing a symbol belongs to.
PREFIXES = re.compile(
    r"^(?:vtable for |VTT for |typeinfo for |typeinfo name for |non-virtual thunk to |virtual thunk to |"
    r"covariant return thunk to |guard variable for |construction vtable for |TLS wrapper function for )+")
DEFINED = re.compile(
    r"\b(?:class|struct|union|namespace)\s+(?:(?:Q_\w+|Q_DECL_\w+\([^)]*\))\s+)*(\w+)\s*(?:final\s*)?[:{]")
FORWARD = re.compile(r"^\s*(?:friend\s+)?(?:class|struct)\s+\w+\s*;", re.MULTILINE)
PRIVATE_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]*(?:private/|qpa/)[^>]*|[^>]*_p\.h)>", re.MULTILINE)


def dynamic_symbols(nm, path, which):
    """The binary's defined or undefined dynamic symbols, each with its version or ''."""
    lines = subprocess.run([nm, "-D", which, "--format=posix", path], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    symbols = {}
    for line in lines:
        name = line.split(" ")[0]
        name, _, version = name.partition("@")
        symbols[name] = version.lstrip("@")
    return symbols


def needed_libraries(path):
    dynamic = subprocess.run(["readelf", "--dynamic", "--wide", path], check=True, capture_output=True,
                             text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)


def demangle(names):
    result = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True)
    return result.stdout.splitlines()


def skip_template_arguments(text, i):
    depth = 0
    while i < len(text):
        depth += {"<": 1, ">": -1}.get(text[i], 0)
        i += 1
        if depth == 0:
            break
    return i


def outer_name(demangled):
    """The outermost class or namespace a symbol is in, or the free function or variable it is, with
    which of the two it is; a template function's return type, which leads its name, is passed over."""
    text = PREFIXES.sub("", demangled)
    while True:
        match = re.match(r"(?:const |volatile )*([A-Za-z_]\w*)", text)
        if not match:
            return text, False
        name, i = match.group(1), match.end()
        if name == "operator":
            return name, False
        if text.startswith("<", i):
            i = skip_template_arguments(text, i)
        if text.startswith("::", i):
            return name, True
        if i >= len(text) or text[i] in "([":
            return name, False
        space = text.find(" ", i)
        if space < 0:
            return name, False
        text = text[space + 1:]


def public_names(include_dir):
    """The classes and namespaces public headers define, and every word they hold but forward
    declarations."""
    scopes, words = set(), set()
    for module in os.listdir(include_dir):
        folder = os.path.join(include_dir, module)
        if not os.path.isdir(folder):
            continue
        for entry in os.listdir(folder):
            path = os.path.join(folder, entry)
            if not entry.endswith(".h") or not os.path.isfile(path):
                continue
            text = open(path, encoding="utf-8", errors="replace").read()
            scopes.update(DEFINED.findall(text))
            words.update(re.findall(r"\w+", FORWARD.sub("", text)))
    return scopes, words


def private_symbols(binary, nm, qt_lib_dir, scopes, words):
    """The Qt symbols the binary imports that are not public, and how many Qt symbols it imports."""
    libraries = {}
    for needed in needed_libraries(binary):
        if needed.startswith("libQt6"):
            libraries[needed] = dynamic_symbols(nm, os.path.join(qt_lib_dir, needed), "--defined-only")
    imported = dynamic_symbols(nm, binary, "--undefined-only")
    from_qt, marked, unversioned = [], [], []
    for name, version in imported.items():
        for library, defined in libraries.items():
            if name not in defined:
                continue
            from_qt.append(name)
            if version == PRIVATE_VERSION:
                marked.append((name, library))
            elif not version and not any(defined.values()):
                unversioned.append((name, library))
            break
    for (_, library), shown in zip(marked, demangle([name for name, _ in marked])):
        yield f"{shown} ({library}, version {PRIVATE_VERSION})", None
    for (_, library), shown in zip(unversioned, demangle([name for name, _ in unversioned])):
        outer, is_scope = outer_name(shown)
        if outer not in (scopes if is_scope else words):
            yield f"{shown} ({library}: {outer} is in no public header)", None
    yield None, len(from_qt)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--qt-lib-dir", required=True)
    parser.add_argument("--qt-include-dir", required=True)
    parser.add_argument("--binary", action="append", default=[])
    parser.add_argument("--sources", action="append", default=[], help="a folder of installed code")
    args = parser.parse_args()

    scopes, words = public_names(args.qt_include_dir)
    if "QObject" not in scopes:
        sys.exit(f"no public Qt header defines QObject in {args.qt_include_dir}: the check is not reading them")
    failures = []
    for binary in args.binary:
        for problem, count in private_symbols(binary, args.nm, args.qt_lib_dir, scopes, words):
            if problem:
                failures.append(f"{binary} imports {problem}")
            elif count == 0:
                failures.append(f"{binary} imports nothing from Qt: the check is not reading it")
    for folder in args.sources:
        for root, _, files in os.walk(folder):
            for entry in sorted(files):
                if entry.endswith((".h", ".cpp")):
                    path = os.path.join(root, entry)
                    for header in PRIVATE_INCLUDE.findall(open(path, encoding="utf-8").read()):
                        failures.append(f"{path} includes <{header}>")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
