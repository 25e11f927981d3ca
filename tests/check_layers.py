#!/usr/bin/python3
"""Fails when a source file or a CMake list reaches a folder above its own layer.

    check_layers.py [ROOT]     ROOT defaults to the repository holding this script

The layers are those of docs/HACKING.md. A file may include its own folder and the folders of
lower layers; folders of one layer (level/map and level/picture, say) do not include each
other. Of music/, level/ includes only music/cxe and music/sound_ini; music/ never includes
level/. SDL headers and SDL's libraries belong to kit/sdl alone.

Includes are resolved as the compiler finds them: a quoted name beside the including file
first, then from the top of the tree, where angle-bracket names are found too. The CMake lists
are read for the libraries each folder links (DEPS and TEST_DEPS of velora_library, and
target_link_libraries), which obey the same layers.
"""

import os
import re
import sys

# Bottom (0) to top. kit/ and tools/ are one layer each: their own folders are their business.
LAYERS = {
    "kit": 0,
    "music/cxe": 1, "music/sound_ini": 1,
    "music/store": 2, "music/state": 3, "music/play": 4, "music/dialogs": 5,
    "music/edit": 6, "music/record": 7, "music/insert": 8, "music/shell": 9,
    "level/data": 2, "level/controls": 3,
    "level/map": 4, "level/picture": 4, "level/palette": 4, "level/demo": 4,
    "level/tiles": 5, "level/objects": 5, "level/preview": 5,
    "level/shell": 6,
    "tools": 10,
    "apps": 11, "bench": 11, "fuzz": 11,
}
ONE_LAYER = {"kit", "tools", "apps", "bench", "fuzz"}
TOP_FOLDERS = sorted({folder.split("/")[0] for folder in LAYERS})
LEVEL_MAY_INCLUDE = {"music/cxe", "music/sound_ini"}
SDL_FOLDER = "kit/sdl"
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".hh", ".inc")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^SDL2?(/|_[^/]*\.h$|\.h$)")
SDL_LIBRARY = re.compile(r"^(SDL2?::|PkgConfig::SDL2)")
CMAKE_CALL = re.compile(r"\b(velora_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
CMAKE_KEYWORDS = {"PRIVATE", "PUBLIC", "INTERFACE", "DEPS", "TEST_DEPS"}


def in_sdl_folder(path):
    return path.startswith(SDL_FOLDER + "/")


def folder_of(path):
    """The layer folder of a path relative to the root, or None outside the source folders."""
    parts = path.split("/")
    if parts[0] not in TOP_FOLDERS:
        return None
    if parts[0] in ONE_LAYER or len(parts) < 2:
        return parts[0]
    return parts[0] + "/" + parts[1] if len(parts) > 2 else path


def why_not(source, target):
    """Why folder `source` may not depend on folder `target`, or None when it may."""
    if source == target:
        return None
    if source not in LAYERS:
        return source + " is not in the layer list"
    if target not in LAYERS:
        return target + " is not in the layer list"
    if source.startswith("music/") and target.startswith("level/"):
        return "music/ never includes level/"
    if source.startswith("level/") and target.startswith("music/") and \
            target not in LEVEL_MAY_INCLUDE:
        return "level/ includes only music/cxe and music/sound_ini of music/"
    if LAYERS[target] >= LAYERS[source]:
        return target + " is not below " + source
    return None


def resolve(root, including, bracket, name):
    """The path (relative to the root) an include names, or None for a header of the system
    or of the build (velora_version.h)."""
    if bracket == '"':
        beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if name.startswith(("./", "../")) or os.path.isfile(os.path.join(root, beside)):
            return beside
    path = os.path.normpath(name)
    return path if path.split("/")[0] in TOP_FOLDERS else None


def sources(root):
    for top in TOP_FOLDERS:
        for directory, subdirectories, files in os.walk(os.path.join(root, top)):
            subdirectories.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES) or name == "CMakeLists.txt":
                    yield os.path.relpath(os.path.join(directory, name), root)


def include_problems(root, path):
    source = folder_of(path)
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            shown = bracket + name + (">" if bracket == "<" else '"')
            if SDL_HEADER.match(name):
                if not in_sdl_folder(path):
                    yield number, "includes " + shown, "SDL headers belong to " + SDL_FOLDER
                continue
            target = resolve(root, path, bracket, name)
            if target is None:
                continue
            if target.startswith(".."):
                yield number, "includes " + shown, "it leaves the source tree"
                continue
            why = why_not(source, folder_of(target))
            if why:
                yield number, "includes " + shown, why


def strip_cmake_comments(text):
    return re.sub(r"#[^\n]*", lambda m: " " * len(m.group(0)), text)


def cmake_calls(root, path):
    """(line, call, words) of each library call of a CMake list."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
        text = strip_cmake_comments(file.read())
    for match in CMAKE_CALL.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1), match.group(2).split()


def library_folders(root, cmake_lists):
    """Every library name of the tree: a folder's velora_library, and each velora_group, which
    stands for all of its group's folders."""
    libraries = {}
    for path in cmake_lists:
        folder = folder_of(path)
        for _, call, words in cmake_calls(root, path):
            if call == "velora_library" and words:
                libraries[words[0]] = {folder}
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as file:
            for group in re.findall(r"\bvelora_group\s*\(\s*(\S+?)\s*\)",
                                    strip_cmake_comments(file.read())):
                prefix = os.path.dirname(path) + "/"
                libraries[group] = {folder_of(other) for other in cmake_lists
                                    if other.startswith(prefix) and other != path}
    return libraries


def cmake_problems(root, path, libraries):
    source = folder_of(path)
    for line, call, words in cmake_calls(root, path):
        for word in words[1:]:
            if word in CMAKE_KEYWORDS or word.startswith("$<") or word.startswith("${"):
                continue
            shown = "links " + word
            if SDL_LIBRARY.match(word):
                if not in_sdl_folder(path):
                    yield line, shown, "SDL libraries belong to " + SDL_FOLDER
            elif "::" in word:
                continue
            elif word not in libraries:
                yield line, shown, "not a library of the tree"
            else:
                for target in sorted(libraries[word]):
                    why = why_not(source, target)
                    if why:
                        yield line, shown, why
                        break


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    paths = list(sources(root))
    if not paths:
        print("check-layers: no sources under " + root, file=sys.stderr)
        return 2
    cmake_lists = [path for path in paths if path.endswith("CMakeLists.txt")]
    libraries = library_folders(root, cmake_lists)
    bad = 0
    for path in paths:
        if path in cmake_lists:
            problems = cmake_problems(root, path, libraries)
        else:
            problems = include_problems(root, path)
        for line, what, why in problems:
            print("%s:%d: %s: %s" % (path, line, what, why))
            bad += 1
    if bad:
        print("check-layers: %d dependenc%s break the folder layers" %
              (bad, "y" if bad == 1 else "ies"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
