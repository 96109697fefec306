#!/usr/bin/env python3
"""Writes the tag files of the HTML 4.0 and XHTML 1.0 versions from the W3C DTDs.

Needs Debian's w3c-sgml-lib for the DTDs. Usage: dtd_tags.py OUTPUT_FOLDER
Every element of a DTD becomes a section spelled as inserted markup, every attribute the DTD
allows on it a key; "÷" ends the key of an attribute that takes a value and "×" pre-ticks the
attributes nearly every use of the element needs.
"""
import os
import re
import sys

DTD_ROOT = "/usr/share/xml/w3c-sgml-lib/schema/dtd"

VERSIONS = [
    ("HTML 4.0 Transitional", "REC-html40-19980424/loose.dtd", False),
    ("HTML 4.0 Strict", "REC-html40-19980424/strict.dtd", False),
    ("XHTML 1.0 Transitional", "REC-xhtml1-20020801/xhtml1-transitional.dtd", True),
    ("XHTML 1.0 Strict", "REC-xhtml1-20020801/xhtml1-strict.dtd", True),
]

# Beyond the attributes a DTD marks #REQUIRED: the ones almost every use of the element writes.
USUAL = {
    "a": {"href"},
    "link": {"rel", "href"},
    "input": {"type", "name"},
    "select": {"name"},
    "textarea": {"name"},
    "html": {"xmlns"},
}

TICK = "\u00d7"

NAME = r"[A-Za-z][A-Za-z0-9._:-]*"


class Dtd:
    def __init__(self, text):
        self.entities = {}
        self.elements = {}  # name -> empty?
        self.attributes = {}  # name -> {attribute: (takes_value, required)}
        self.order = []
        self._read(text)

    def expand(self, text):
        """Parameter entities replaced, and the comments that entity texts bring along dropped."""
        for _ in range(50):
            new = re.sub(r"%(" + NAME + r");?", lambda m: self.entities.get(m.group(1), ""), text)
            if new == text:
                return re.sub(r"--.*?--", " ", new, flags=re.S)
            text = new
        raise ValueError("entity expansion does not end")

    def _read(self, text):
        pos = 0
        while True:
            start = text.find("<!", pos)
            if start < 0:
                return
            if text.startswith("<![", start):
                bracket = text.index("[", start + 3)
                keyword = self.expand(text[start + 3:bracket]).strip()
                if keyword == "IGNORE":
                    pos = self._skip_marked(text, bracket + 1)
                else:
                    pos = bracket + 1
                continue
            body, pos = self._declaration(text, start + 2)
            self._declare(body)

    @staticmethod
    def _skip_marked(text, pos):
        depth = 1
        while depth:
            opening = text.find("<![", pos)
            closing = text.find("]]>", pos)
            if opening >= 0 and opening < closing:
                depth += 1
                pos = opening + 3
            else:
                depth -= 1
                pos = closing + 3
        return pos

    @staticmethod
    def _declaration(text, pos):
        """The declaration's text without comments, and the position after its ">"."""
        out = []
        while True:
            c = text[pos]
            if text.startswith("--", pos):
                pos = text.index("--", pos + 2) + 2
                continue
            if c in "\"'":
                end = text.index(c, pos + 1)
                out.append(text[pos:end + 1])
                pos = end + 1
                continue
            if c == ">":
                return "".join(out), pos + 1
            out.append(c)
            pos += 1

    def _declare(self, body):
        parts = body.split(None, 1)
        if not parts:
            return
        kind, rest = parts[0], parts[1] if len(parts) > 1 else ""
        if kind == "ENTITY":
            m = re.match(r"%\s+(" + NAME + r")\s+(.*)$", rest.strip(), re.S)
            if not m:
                return
            name, value = m.group(1), m.group(2).strip()
            if value[:1] in "\"'":
                literal = value[1:value.index(value[0], 1)]
            else:
                literal = ""  # PUBLIC or SYSTEM: an entity set we do not need
            self.entities.setdefault(name, literal)
        elif kind == "ELEMENT":
            names, content = self._names(self.expand(rest))
            empty = re.match(r"^(-\s+O\s+|O\s+O\s+|-\s+-\s+)?EMPTY\b", content.strip()) is not None
            for n in names:
                if n not in self.elements:
                    self.order.append(n)
                self.elements[n] = empty
        elif kind == "ATTLIST":
            names, defs = self._names(self.expand(rest))
            tokens = re.findall(r"\([^)]*\)|\"[^\"]*\"|'[^']*'|#?[^\s()\"']+", defs)
            i = 0
            found = []
            while i < len(tokens):
                attribute, declared = tokens[i], tokens[i + 1]
                i += 2
                if declared == "NOTATION":
                    declared = tokens[i]
                    i += 1
                default = tokens[i]
                i += 1
                if default == "#FIXED":
                    i += 1
                group = [t.strip() for t in declared.strip("()").split("|")] \
                    if declared.startswith("(") else []
                boolean = len(group) == 1 and group[0].lower() == attribute.lower()
                found.append((attribute.lower(), not boolean, default == "#REQUIRED"))
            for n in names:
                table = self.attributes.setdefault(n, {})
                for attribute, takes_value, required in found:
                    table.setdefault(attribute, (takes_value, required))

    @staticmethod
    def _names(text):
        text = text.strip()
        if text.startswith("("):
            end = text.index(")")
            names = [n.strip() for n in re.split(r"[|&,]", text[1:end]) if n.strip()]
            return [n.lower() for n in names], text[end + 1:]
        parts = text.split(None, 1)
        return [parts[0].lower()], parts[1] if len(parts) > 1 else ""


def tag_file(version, dtd, xhtml):
    lines = [f"; {version}: every element of the W3C DTD with the attributes it allows.",
             "; A key ending in \u00f7 takes a value; the value \u00d7 ticks it in advance.",
             "; Written by tools/webdata/dtd_tags.py."]
    sections = []
    for element in sorted(dtd.elements):
        empty = dtd.elements[element]
        name = (f"<{element} />" if xhtml else f"<{element}>") if empty \
            else f"<{element}></{element}>"
        entries = []
        for attribute, (takes_value, required) in sorted(dtd.attributes.get(element, {}).items()):
            # XHTML writes every attribute with a value, even selected="selected".
            key = attribute + ("\u00f7" if takes_value or xhtml else "")
            ticked = required or attribute in USUAL.get(element, set())
            entries.append(key + "=" + (TICK if ticked else ""))
        sections.append([f"[{name}]"] + entries)
    out = lines + sections[0]
    for section in sections[1:]:
        out += [""] + section
    return "\n".join(out) + "\n"


def main():
    folder = sys.argv[1]
    for version, path, xhtml in VERSIONS:
        with open(os.path.join(DTD_ROOT, path), encoding="latin-1") as f:
            dtd = Dtd(f.read())
        with open(os.path.join(folder, version + ".kvw"), "w", encoding="utf-8", newline="\n") as f:
            f.write(tag_file(version, dtd, xhtml))
        print(f"{version}: {len(dtd.elements)} elements")


if __name__ == "__main__":
    main()
