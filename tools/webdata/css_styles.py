#!/usr/bin/env python3
"""Writes the style files "CSS 1", "CSS 2" and "CSS 3".

CSS 1 and CSS 2 come from the property tables of the W3C recommendations CSS level 1 and CSS 2.1,
written out below. CSS 3 lists the properties that current browsers ship, as the browser-compat
data of @mdn/browser-compat-data records them, with the value syntax of the mdn-data npm package;
css_values.mjs keeps the values that make a valid declaration on their own.
Usage: css_styles.py NPM_FOLDER OUTPUT_FOLDER

Each property is spelled with its colon, as inserted; its value lists the keywords separated by
"|", and a "*" marks the part the user types (for example "*px").
"""
import json
import os
import re
import subprocess
import sys

COLORS = ("black|silver|gray|white|maroon|red|purple|fuchsia|green|lime|olive|yellow|navy|blue|"
          "teal|aqua")

# Value types and how they are offered.
TYPES = {
    "length": "*px|*em|*pt",
    "percentage": "*%",
    "length-percentage": "*px|*em|*%",
    "color": "#*|rgb(*)",
    "url": "url(*)",
    "image": "url(*)",
    "number": "*",
    "integer": "*",
    "time": "*s|*ms",
    "angle": "*deg",
    "frequency": "*Hz",
    "string": '"*"',
    "shape": "rect(*)",
    "counter": "counter(*)",
    "family-name": '"*"',
    "generic-family": "serif|sans-serif|cursive|fantasy|monospace",
    "border-width": "thin|medium|thick|*px",
    "border-style": "none|dotted|dashed|solid|double|groove|ridge|inset|outset",
}


def expand(values):
    out = []
    for part in values.split("|"):
        if part.startswith("<") and part.endswith(">"):
            out.extend(TYPES[part[1:-1]].split("|"))
        else:
            out.append(part)
    seen = []
    for v in out:
        if v not in seen:
            seen.append(v)
    return "|".join(seen)


# A border shorthand: a whole border, or one part of it.
BORDER = "*px solid black|*px dotted|*px dashed|thin solid|<border-width>|none"

CSS1_PSEUDO = [":link", ":visited", ":active", ":first-line", ":first-letter"]

CSS1 = {
    "font-family": "<generic-family>|<family-name>",
    "font-style": "normal|italic|oblique",
    "font-variant": "normal|small-caps",
    "font-weight": "normal|bold|bolder|lighter|100|200|300|400|500|600|700|800|900",
    "font-size": "xx-small|x-small|small|medium|large|x-large|xx-large|larger|smaller|<length>|"
                 "<percentage>",
    "font": "*pt serif|*px sans-serif|bold *pt/1.2 sans-serif|italic *em serif",
    "color": "<color>|" + COLORS,
    "background-color": "transparent|<color>|" + COLORS,
    "background-image": "none|<url>",
    "background-repeat": "repeat|repeat-x|repeat-y|no-repeat",
    "background-attachment": "scroll|fixed",
    "background-position": "top|center|bottom|left|right|<percentage>|<length>",
    "background": "<color>|url(*)|url(*) no-repeat|url(*) repeat-x|transparent|none",
    "word-spacing": "normal|<length>",
    "letter-spacing": "normal|<length>",
    "text-decoration": "none|underline|overline|line-through|blink",
    "vertical-align": "baseline|sub|super|top|text-top|middle|bottom|text-bottom|<percentage>",
    "text-transform": "capitalize|uppercase|lowercase|none",
    "text-align": "left|right|center|justify",
    "text-indent": "<length>|<percentage>",
    "line-height": "normal|<number>|<length>|<percentage>",
    "margin-top": "auto|<length>|<percentage>",
    "margin-right": "auto|<length>|<percentage>",
    "margin-bottom": "auto|<length>|<percentage>",
    "margin-left": "auto|<length>|<percentage>",
    "margin": "<length>|<percentage>|auto|*px auto|*px *px *px *px",
    "padding-top": "<length>|<percentage>",
    "padding-right": "<length>|<percentage>",
    "padding-bottom": "<length>|<percentage>",
    "padding-left": "<length>|<percentage>",
    "padding": "<length>|<percentage>|*px *px|*px *px *px *px",
    "border-top-width": "<border-width>",
    "border-right-width": "<border-width>",
    "border-bottom-width": "<border-width>",
    "border-left-width": "<border-width>",
    "border-width": "<border-width>",
    "border-color": "<color>|" + COLORS,
    "border-style": "<border-style>",
    "border-top": BORDER,
    "border-right": BORDER,
    "border-bottom": BORDER,
    "border-left": BORDER,
    "border": BORDER,
    "width": "auto|<length>|<percentage>",
    "height": "auto|<length>",
    "float": "left|right|none",
    "clear": "none|left|right|both",
    "display": "block|inline|list-item|none",
    "white-space": "normal|pre|nowrap",
    "list-style-type": "disc|circle|square|decimal|lower-roman|upper-roman|lower-alpha|"
                       "upper-alpha|none",
    "list-style-image": "none|<url>",
    "list-style-position": "inside|outside",
    "list-style": "disc|circle|square|decimal|none|inside|outside|url(*)|square inside",
}

CSS2_PSEUDO = [":first-child", ":link", ":visited", ":hover", ":active", ":focus", ":lang(*)",
               ":first-line", ":first-letter", ":before", ":after"]

SIDES = ("top", "right", "bottom", "left")
CSS2 = {k: v for k, v in CSS1.items()}
CSS2["display"] = ("inline|block|inline-block|list-item|table|inline-table|"
                   "table-row-group|table-header-group|table-footer-group|table-row|"
                   "table-column-group|table-column|table-cell|table-caption|none")
CSS2["white-space"] = "normal|pre|nowrap|pre-wrap|pre-line"
CSS2["height"] = "auto|<length>|<percentage>"
CSS2["background-color"] = "transparent|<color>|" + COLORS
CSS2["font-family"] = "<generic-family>|<family-name>"
CSS2["list-style-type"] = ("disc|circle|square|decimal|decimal-leading-zero|lower-roman|"
                           "upper-roman|lower-greek|lower-alpha|lower-latin|upper-alpha|"
                           "upper-latin|armenian|georgian|none")
for side in SIDES:
    CSS2[f"border-{side}-color"] = "<color>|transparent|" + COLORS
    CSS2[f"border-{side}-style"] = "<border-style>|hidden"
    CSS2[side] = "auto|<length>|<percentage>"
CSS2["border-style"] = "<border-style>|hidden"
CSS2["border-color"] = "<color>|transparent|" + COLORS
CSS2.update({
    "azimuth": "left-side|far-left|left|center-left|center|center-right|right|far-right|"
               "right-side|behind|leftwards|rightwards|<angle>",
    "border-collapse": "collapse|separate",
    "border-spacing": "<length>",
    "caption-side": "top|bottom",
    "clip": "auto|<shape>",
    "content": 'normal|none|<string>|<url>|<counter>|attr(*)|open-quote|close-quote|no-open-quote|'
               'no-close-quote',
    "counter-increment": "none|*",
    "counter-reset": "none|*",
    "cue-after": "none|<url>",
    "cue-before": "none|<url>",
    "cue": "none|url(*)|url(*) url(*)",
    "cursor": "auto|crosshair|default|pointer|move|e-resize|ne-resize|nw-resize|n-resize|"
              "se-resize|sw-resize|s-resize|w-resize|text|wait|help|progress|url(*), auto",
    "direction": "ltr|rtl",
    "elevation": "below|level|above|higher|lower|<angle>",
    "empty-cells": "show|hide",
    "max-height": "none|<length>|<percentage>",
    "max-width": "none|<length>|<percentage>",
    "min-height": "<length>|<percentage>",
    "min-width": "<length>|<percentage>",
    "orphans": "<integer>",
    "outline-color": "invert|<color>|" + COLORS,
    "outline-style": "<border-style>",
    "outline-width": "<border-width>",
    "outline": "*px solid black|*px dotted|invert|none",
    "overflow": "visible|hidden|scroll|auto",
    "page-break-after": "auto|always|avoid|left|right",
    "page-break-before": "auto|always|avoid|left|right",
    "page-break-inside": "auto|avoid",
    "pause-after": "<time>|<percentage>",
    "pause-before": "<time>|<percentage>",
    "pause": "<time>|<percentage>|*s *s",
    "pitch-range": "<number>",
    "pitch": "x-low|low|medium|high|x-high|<frequency>",
    "play-during": "auto|none|url(*)|url(*) mix|url(*) repeat",
    "position": "static|relative|absolute|fixed",
    "quotes": 'none|"*" "*"|"\u201c" "\u201d" "\u2018" "\u2019"',
    "richness": "<number>",
    "speak-header": "once|always",
    "speak-numeral": "digits|continuous",
    "speak-punctuation": "code|none",
    "speak": "normal|none|spell-out",
    "speech-rate": "x-slow|slow|medium|fast|x-fast|faster|slower|<number>",
    "stress": "<number>",
    "table-layout": "auto|fixed",
    "unicode-bidi": "normal|embed|bidi-override",
    "visibility": "visible|hidden|collapse",
    "voice-family": "male|female|child|*",
    "volume": "silent|x-soft|soft|medium|loud|x-loud|<number>|<percentage>",
    "widows": "<integer>",
    "z-index": "auto|<integer>",
})


# CSS 2.1 added orange to the colour keywords; every CSS 2 property takes inherit.
COLORS21 = COLORS + "|orange"
for _name, _value in CSS2.items():
    CSS2[_name] = _value.replace(COLORS, COLORS21) + "|inherit"


def style_file(title, source, pseudo, properties, expanded=False):
    lines = [f"; {title}: the properties, pseudo-classes and pseudo-elements of {source}.",
             "; A property is inserted with its colon; its suggested values are separated by |,",
             "; and a * marks the part to type. Written by tools/webdata/css_styles.py."]
    lines += ["[pseudo]"]
    lines += [f"{p}=" for p in pseudo]
    lines += ["", "[vlastnosti]"]
    lines += [f"{name}:={value if expanded else expand(value)}"
              for name, value in sorted(properties.items())]
    return "\n".join(lines) + "\n"


# The engines whose shipping decides which CSS 3 properties are listed: a property two of them
# ship, without a prefix or a flag, in their current release according to the compat data.
ENGINES = ("chrome", "firefox", "safari")

LENGTHS = ["*px", "*em", "*rem", "*vw", "*vh", "*ch", "*pt", "*vmin", "*vmax", "*dvh", "*svh",
           "*lvh", "*ex", "*lh"]
COLOR_FUNCTIONS = ["rgb(*)", "hsl(*)", "hwb(*)", "lab(*)", "lch(*)", "oklab(*)", "oklch(*)",
                   "color(*)", "color-mix(*)", "light-dark(*)"]
GRADIENTS = ["linear-gradient(*)", "radial-gradient(*)", "conic-gradient(*)",
             "repeating-linear-gradient(*)", "repeating-radial-gradient(*)",
             "repeating-conic-gradient(*)"]
# The predefined counter styles of CSS Counter Styles, which list-style-type names.
COUNTER_STYLES = ["disc", "circle", "square", "decimal", "decimal-leading-zero", "lower-roman",
                  "upper-roman", "lower-greek", "lower-alpha", "lower-latin", "upper-alpha",
                  "upper-latin", "armenian", "georgian", "hebrew", "cjk-ideographic", "hiragana",
                  "hiragana-iroha", "katakana", "katakana-iroha", "disclosure-open",
                  "disclosure-closed"]
# Value types whose properties take the math functions.
NUMERIC = {"length", "percentage", "length-percentage", "number", "integer", "angle", "time",
           "frequency", "resolution", "flex", "dimension", "angle-percentage",
           "time-percentage", "frequency-percentage", "alpha-value"}
MATH = ["calc(*)", "min(*)", "max(*)", "clamp(*)", "round(*)", "mod(*)", "abs(*)"]
# Value types whose properties take env(), the insets of the screen's safe area above all.
ENV_TYPES = {"length", "length-percentage"}
GLOBAL_KEYWORDS = ["inherit", "initial", "unset", "revert"]


# Pseudo-classes of @page rules, which no selector of a page takes.
PAGE_ONLY = {":first", ":left", ":right"}

# Values the grammar has, no browser ships and the compat data does not record.
NOT_SHIPPED = {
    "display": ("run-in", "flow", "inline-list-item"),
    "stroke-linejoin": ("miter-clip", "arcs"),
}

# Whole working values for the properties whose grammar needs more than one part: offered first,
# before the keywords that work alone.
EXAMPLES = {
    "align-content": ["safe center", "first baseline"],
    "align-items": ["safe center", "first baseline", "last baseline"],
    "align-self": ["safe center", "first baseline", "last baseline"],
    "animation": ["--* 1s ease-in-out infinite"],
    "background": ["url(*) center / cover no-repeat", "#* url(*) no-repeat",
                   "linear-gradient(*)"],
    "border": ["*px solid #000", "*px dashed currentcolor"],
    "border-image": ["url(*) 30 round", "url(*) 30 / *px stretch"],
    "border-image-slice": ["*% fill"],
    "box-shadow": ["0 2px 4px #*", "inset 0 0 *px #000", "0 0 0 *px rgb(0 0 0 / 50%)"],
    "color-scheme": ["light dark", "only light"],
    "contain-intrinsic-size": ["auto *px"],
    "contain-intrinsic-block-size": ["auto *px"],
    "contain-intrinsic-height": ["auto *px"],
    "contain-intrinsic-inline-size": ["auto *px"],
    "contain-intrinsic-width": ["auto *px"],
    "cursor": ["url(*), auto", "url(*) 4 4, pointer"],
    "d": ['path("*")'],
    "font": ["*px sans-serif", "bold *px/1.5 system-ui, sans-serif", "italic *em Georgia, serif"],
    "font-feature-settings": ['"*" on', '"*" off'],
    "font-size-adjust": ["ex-height *", "cap-height *"],
    "font-style": ["oblique *deg"],
    "font-variation-settings": ['"*" 400'],
    "grid": ["auto-flow / *fr 1fr", "*px 1fr / auto-flow", '"*" auto / 1fr'],
    "grid-area": ["span *", "1 / 1 / span * / span 1"],
    "grid-column": ["span *", "1 / span *", "1 / -1"],
    "grid-column-end": ["span *"],
    "grid-column-start": ["span *"],
    "grid-row": ["span *", "1 / span *", "1 / -1"],
    "grid-row-end": ["span *"],
    "grid-row-start": ["span *"],
    "grid-template": ["*px 1fr / 1fr 1fr", '"*" auto / 1fr'],
    "grid-template-columns": ["repeat(auto-fill, minmax(*px, 1fr))",
                              "repeat(auto-fit, minmax(*px, 1fr))", "repeat(*, 1fr)",
                              "*fr 1fr"],
    "grid-template-rows": ["repeat(auto-fill, minmax(*px, 1fr))", "repeat(*, 1fr)",
                           "auto 1fr auto"],
    "justify-content": ["safe center"],
    "justify-items": ["safe center", "first baseline", "legacy center"],
    "justify-self": ["safe center", "first baseline"],
    "mask": ["url(*) center / contain no-repeat"],
    "outline": ["*px solid #000", "*px dashed currentcolor"],
    "place-content": ["center start", "space-between center"],
    "place-items": ["center start", "first baseline center"],
    "place-self": ["center start"],
    "position-try": ["most-height flip-block"],
    "quotes": ['"*" "*"', '"\u201c" "\u201d" "\u2018" "\u2019"'],
    "rotate": ["x *deg", "z *deg", "1 1 0 *deg"],
    "scroll-snap-type": ["x mandatory", "y proximity", "both mandatory"],
    "scroll-timeline": ["--* block", "--* inline"],
    "scrollbar-color": ["#* #*", "#* transparent"],
    "scrollbar-gutter": ["stable both-edges"],
    "text-box": ["trim-both cap alphabetic"],
    "text-box-edge": ["cap alphabetic"],
    "text-emphasis-position": ["over right", "under left"],
    "text-indent": ["*em hanging", "*em each-line"],
    "text-shadow": ["1px 1px 2px #*", "0 0 *px currentcolor"],
    "transition": ["all *s ease", "opacity *s ease-in-out", "transform *ms linear"],
    "view-timeline": ["--* block", "--* inline"],
}


def version_tuple(text):
    return tuple(int(part) for part in text.split("."))


def shipping_engines(compat, browsers):
    engines = []
    for engine in ENGINES:
        current = next(v for v, r in browsers[engine]["releases"].items()
                       if r["status"] == "current")
        statements = compat["support"].get(engine, [])
        if isinstance(statements, dict):
            statements = [statements]
        for st in statements:
            added = st.get("version_added")
            if (not isinstance(added, str) or added == "preview" or st.get("flags") or
                    st.get("prefix") or st.get("alternative_name") or st.get("version_removed")):
                continue
            if version_tuple(added.lstrip("≤")) <= version_tuple(current):
                engines.append(engine)
                break
    return engines


def css3(npm_folder):
    modules = os.path.join(npm_folder, "node_modules")
    base = os.path.join(modules, "mdn-data", "css")
    with open(os.path.join(base, "properties.json")) as f:
        props = json.load(f)
    with open(os.path.join(base, "syntaxes.json")) as f:
        syntaxes = json.load(f)
    with open(os.path.join(base, "selectors.json")) as f:
        selectors = json.load(f)
    with open(os.path.join(modules, "@mdn", "browser-compat-data", "data.json")) as f:
        compat = json.load(f)

    named = re.findall(r"[a-z]+", syntaxes["named-color"]["syntax"])
    types = dict(TYPES)
    types.update({
        "length": "|".join(LENGTHS),
        "length-percentage": "|".join(LENGTHS + ["*%"]),
        "color": "|".join(["#*"] + COLOR_FUNCTIONS + ["currentcolor", "transparent"] + named),
        "generic-family": TYPES["generic-family"] + "|system-ui",
        "image": "|".join(["url(*)"] + GRADIENTS + ["image-set(*)"]),
        "angle": "*deg|*turn",
        "flex": "*fr",
        "resolution": "*dppx|*dpi",
        "dashed-ident": "--*",
        "counter-style": "|".join(COUNTER_STYLES),
    })

    def values(syntax, depth, seen_types):
        found = []
        for token in re.findall(r"<'[^']+'>|<[^>]+>|[a-zA-Z-]+\(|[a-zA-Z][a-zA-Z0-9-]*", syntax):
            if token.endswith("("):
                found.append(token + "*)")
            elif token.startswith("<'"):
                name = token[2:-2]
                if depth < 2 and name in props:
                    found += values(props[name]["syntax"], depth + 1, seen_types)
            elif token.endswith("()>"):
                found.append(token[1:-3] + "(*)")
            elif token.startswith("<"):
                name = re.sub(r"\s*\[.*$", "", token[1:-1])
                seen_types.add(name)
                if name in types:
                    found += types[name].split("|")
                elif depth < 3 and name in syntaxes:
                    found += values(syntaxes[name]["syntax"], depth + 1, seen_types)
            elif token != "currentColor":
                found.append(token)
        return found

    candidates = {}
    universal = {}
    for name, prop in props.items():
        entry = compat["css"]["properties"].get(name, {}).get("__compat")
        if (name.startswith("-") or not entry or entry["status"]["deprecated"] or
                len(shipping_engines(entry, compat["browsers"])) < 2):
            continue
        seen_types = set()
        result = EXAMPLES.get(name, []) + (values(prop["syntax"], 0, seen_types) or ["*"])
        if seen_types & NUMERIC:
            result += MATH
        dropped = set(NOT_SHIPPED.get(name, ())) | unshipped_values(name, compat)
        unique = {v.lower(): v for v in reversed(result)}
        candidates[name] = [v for v in dict.fromkeys(result)
                            if unique[v.lower()] == v and v not in dropped and
                            not unshipped_function(v, compat)]
        universal[name] = ["var(*)"] + (["env(*)"] if seen_types & ENV_TYPES else [])
    properties = {}
    for name, kept in working_alone(npm_folder, candidates).items():
        properties[name] = "|".join(kept + universal[name] + GLOBAL_KEYWORDS)
    # A custom property is declared under a name of the author's.
    properties["--*"] = "|".join(["*", "var(*)"] + GLOBAL_KEYWORDS)
    pseudo = []
    for name, selector in selectors.items():
        if (selector.get("status") != "standard" or not name.startswith(":") or
                name in PAGE_ONLY):
            continue
        pseudo.append(name[:-2] + "(*)" if name.endswith("()") else name)
    return sorted(set(pseudo)), properties


def unshipped_values(name, compat):
    """The values of a property that the compat data records as shipped by fewer than two."""
    entries = compat["css"]["properties"].get(name, {})
    return {value for value, entry in entries.items()
            if "__compat" in entry and value != "__compat" and
            len(shipping_engines(entry["__compat"], compat["browsers"])) < 2}


def unshipped_function(value, compat):
    """Whether the value is a function of the compat data's types that two do not ship."""
    entry = compat["css"]["types"].get(value[:-3], {}) if value.endswith("(*)") else {}
    return ("__compat" in entry and
            len(shipping_engines(entry["__compat"], compat["browsers"])) < 2)


def working_alone(npm_folder, candidates):
    """The candidates that make a valid declaration once typed, as css_values.mjs judges."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "css_values.mjs")
    done = subprocess.run(["node", script, npm_folder], input=json.dumps(candidates),
                          capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def main():
    npm_folder, folder = sys.argv[1], sys.argv[2]
    pseudo3, props3 = css3(npm_folder)
    files = {
        "CSS 1": style_file("CSS 1", "the W3C recommendation CSS level 1", CSS1_PSEUDO, CSS1),
        "CSS 2": style_file("CSS 2", "CSS level 2 revision 1 (CSS 2.1)",
                            CSS2_PSEUDO, CSS2),
        "CSS 3": style_file("CSS 3", "today's CSS, as current browsers ship it", pseudo3, props3,
                            expanded=True),
    }
    for name, text in files.items():
        with open(os.path.join(folder, name + ".kvw"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"CSS 1: {len(CSS1)}, CSS 2: {len(CSS2)}, CSS 3: {len(props3)} properties")


if __name__ == "__main__":
    main()
