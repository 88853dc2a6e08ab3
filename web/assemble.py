#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the page together from its template, its script and the core that
emscripten built:
  SITE/fplot3d.html         one file, the WebAssembly inlined (compressed, in
                            base64): opens from a disk
  SITE/server/index.html    for a web server, beside
  SITE/server/fplot3d-core.wasm
Usage: web/assemble.py WEB_DIR BUILD_DIR SITE_DIR"""
import base64
import os
import shutil
import sys
import zlib


def inline(template, scripts):
    for name, text in scripts:
        if "</script" in text.lower():
            sys.exit(f"{name} holds '</script', which would end its inline script")
    tags = "\n".join(f"<script>\n{text}\n</script>" for _, text in scripts)
    if "<!--SCRIPTS-->" not in template:
        sys.exit("the page template has no <!--SCRIPTS--> mark")
    return template.replace("<!--SCRIPTS-->", tags)


def compact(script):
    """The page's own script without its comment lines and indentation: a
    smaller page. Safe for it because none of its strings spans lines."""
    lines = (line.strip() for line in script.splitlines())
    return "\n".join(line for line in lines if line and not line.startswith("//"))


def write(path, text):
    # A new file beside the old one, renamed into place: never a cut page.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    web, build, site = sys.argv[1:4]
    read = lambda p: open(p, encoding="utf-8").read()
    template = read(os.path.join(web, "index.html"))
    page = compact(read(os.path.join(web, "page.js")))
    core = read(os.path.join(build, "fplot3d-core.js"))
    with open(os.path.join(build, "fplot3d-core.wasm"), "rb") as f:
        packed = base64.b64encode(zlib.compress(f.read(), 9)).decode("ascii")
    # The page inflates it before it starts the core (page.js, loadCore).
    wasm = f'window.fplot3dCoreZ = "{packed}";'
    write(os.path.join(site, "fplot3d.html"), inline(template, [("core", core), ("wasm", wasm), ("page.js", page)]))
    write(os.path.join(site, "server", "index.html"), inline(template, [("core", core), ("page.js", page)]))
    shutil.copyfile(os.path.join(build, "fplot3d-core.wasm"), os.path.join(site, "server", "fplot3d-core.wasm"))


if __name__ == "__main__":
    main()
