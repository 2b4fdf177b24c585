# SPDX-FileCopyrightText: 2026 The cxxproto developers
# SPDX-License-Identifier: MIT
"""Makes the page one response: index.html with its style sheets, its
scripts, its module and its icon written in, and a security policy that
admits exactly those inline parts, by their hashes.

    one_page.py PAGE STYLE NOSCRIPT ICON WATCHER COMPILER GLUE MODULE OUTPUT

The watcher runs first, in the head. The module, a string inside the script
that compiles it, and then the glue come after the form, so that the
form shows as the first bytes arrive and the program starts with the last.
The same file serves as the site's page and opens from disk.
"""
import base64
import hashlib
import re
import sys


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


# What a byte cannot be as itself inside a JavaScript string in quotes in an
# HTML script element: a NUL, which HTML replaces, line ends, which HTML
# and JavaScript change or refuse, the quote and the backslash, and the
# "<" that could begin "</script".
ESCAPED_BYTES = {0x00: r"\x00", 0x0A: r"\n", 0x0D: r"\r", 0x27: r"\'", 0x5C: r"\\", 0x3C: r"\x3c"}


def as_string(data):
    """Each byte as the character of the same number, in UTF-8: unlike
    base64, it keeps the repeats that compression finds."""
    return "".join(ESCAPED_BYTES.get(byte, chr(byte)) for byte in data)


def read(path):
    return open(path, encoding="utf-8").read()


def main(page_path, style_path, noscript_path, icon_path, watcher_path, compiler_path, glue_path, module_path,
         output):
    page = read(page_path)
    style, noscript = read(style_path), read(noscript_path)
    module = as_string(open(module_path, "rb").read())
    compiler, count = re.subn(r"""(["'])@MODULE_BYTES@\1""", lambda _: f"'{module}'", read(compiler_path))
    if count != 1:
        sys.exit(f"one_page.py: the module's place found {count} times in {compiler_path}")
    scripts = [read(watcher_path), compiler, read(glue_path)]
    icon = base64.b64encode(open(icon_path, "rb").read()).decode()
    if any("</script" in script.lower() for script in scripts) or "</style" in (style + noscript).lower():
        sys.exit("one_page.py: an inline part would end its own element")

    def replace(pattern, new):
        nonlocal page
        page, count = re.subn(pattern, lambda _: new, page)
        if count != 1:
            sys.exit(f"one_page.py: {pattern!r} found {count} times in {page_path}")

    for name, script in zip(["watch_start.js", "compile_module.js", "cxxproto.js"], scripts):
        replace(rf'<script src="{re.escape(name)}"></script>', f"<script>{script}</script>")
    replace(r'<link rel="stylesheet" href="style.css">', f"<style>{style}</style>")
    replace(r'<link rel="stylesheet" href="noscript.css">', f"<style>{noscript}</style>")
    replace(r'href="cxxproto.svg"', f'href="data:image/svg+xml;base64,{icon}"')
    replace(r"@SCRIPTS@", " ".join(map(digest, scripts)))
    replace(r"@STYLES@", f"{digest(style)} {digest(noscript)}")
    open(output, "w", encoding="utf-8").write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
