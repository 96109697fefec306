#!/usr/bin/env python3
"""Writes the outline "JavaScript 1.3": the core and client-side objects and the event handlers
of Netscape's JavaScript 1.3 references. Usage: js13_outline.py OUTPUT_FOLDER

Top-level lines are groups; each object lists its properties, then its methods (with "()");
the operators "in" and "instanceof" came with JavaScript 1.4 and are not listed.
"""
import os
import sys

CORE = {
    "Array": ("constructor index input length prototype",
              "concat join pop push reverse shift slice sort splice toSource toString unshift "
              "valueOf"),
    "Boolean": ("constructor prototype", "toSource toString valueOf"),
    "Date": ("constructor prototype",
             "getDate getDay getFullYear getHours getMilliseconds getMinutes getMonth getSeconds "
             "getTime getTimezoneOffset getUTCDate getUTCDay getUTCFullYear getUTCHours "
             "getUTCMilliseconds getUTCMinutes getUTCMonth getUTCSeconds getYear parse setDate "
             "setFullYear setHours setMilliseconds setMinutes setMonth setSeconds setTime "
             "setUTCDate setUTCFullYear setUTCHours setUTCMilliseconds setUTCMinutes setUTCMonth "
             "setUTCSeconds setYear toGMTString toLocaleString toSource toString toUTCString UTC "
             "valueOf"),
    "Function": ("arguments arguments.callee arguments.caller arguments.length arity constructor "
                 "length prototype", "apply call toSource toString valueOf"),
    "Math": ("E LN10 LN2 LOG10E LOG2E PI SQRT1_2 SQRT2",
             "abs acos asin atan atan2 ceil cos exp floor log max min pow random round sin sqrt "
             "tan"),
    "Number": ("constructor MAX_VALUE MIN_VALUE NaN NEGATIVE_INFINITY POSITIVE_INFINITY prototype",
               "toSource toString valueOf"),
    "Object": ("constructor prototype", "eval toSource toString unwatch valueOf watch"),
    "RegExp": ("$1 $2 $3 $4 $5 $6 $7 $8 $9 $_ $* $& $+ $` $' constructor global ignoreCase input "
               "lastIndex lastMatch lastParen leftContext multiline prototype rightContext source",
               "compile exec test toSource toString valueOf"),
    "String": ("constructor length prototype",
               "anchor big blink bold charAt charCodeAt concat fixed fontcolor fontsize "
               "fromCharCode indexOf italics lastIndexOf link match replace search slice small "
               "split strike sub substr substring sup toLowerCase toSource toString toUpperCase "
               "valueOf"),
}

# Members of the constructor itself, not of its instances: inserted with the object's name
# ("Math.abs()", "RegExp.$1").
STATIC = {
    "Date": "parse UTC",
    "Math": CORE["Math"][0] + " " + CORE["Math"][1],
    "Number": "MAX_VALUE MIN_VALUE NaN NEGATIVE_INFINITY POSITIVE_INFINITY",
    "RegExp": "$1 $2 $3 $4 $5 $6 $7 $8 $9 $_ $* $& $+ $` $' input lastMatch lastParen leftContext "
              "multiline rightContext",
    "String": "fromCharCode",
}

FIELD = ("form name type value", "blur focus handleEvent")
BROWSER = {
    "window": ("closed defaultStatus document frames history innerHeight innerWidth length "
               "location locationbar menubar name opener outerHeight outerWidth pageXOffset "
               "pageYOffset parent personalbar scrollbars self status statusbar toolbar top "
               "window",
               "alert back blur captureEvents clearInterval clearTimeout close confirm "
               "disableExternalCapture enableExternalCapture find focus forward handleEvent home "
               "moveBy moveTo open print prompt releaseEvents resizeBy resizeTo routeEvent scroll "
               "scrollBy scrollTo setInterval setTimeout stop"),
    "document": ("alinkColor anchors applets bgColor classes cookie domain embeds fgColor forms "
                 "height ids images lastModified layers linkColor links plugins referrer tags "
                 "title URL vlinkColor width",
                 "captureEvents close getSelection handleEvent open releaseEvents routeEvent "
                 "write writeln"),
    "navigator": ("appCodeName appName appVersion language mimeTypes platform plugins userAgent",
                  "javaEnabled plugins.refresh preference taintEnabled"),
    "location": ("hash host hostname href pathname port protocol search", "reload replace"),
    "history": ("current length next previous", "back forward go"),
    "screen": ("availHeight availLeft availTop availWidth colorDepth height pixelDepth width", ""),
    "event": ("data height layerX layerY modifiers pageX pageY screenX screenY target type which "
              "width x y", ""),
    "Anchor": ("name text x y", ""),
    "Applet": ("", ""),
    "Area": ("hash host hostname href pathname port protocol search target", "handleEvent"),
    "Button": (FIELD[0], FIELD[1] + " click"),
    "Checkbox": ("checked defaultChecked " + FIELD[0], FIELD[1] + " click"),
    "FileUpload": (FIELD[0], FIELD[1] + " select"),
    "Form": ("action elements encoding length method name target", "handleEvent reset submit"),
    "Frame": ("frames name length parent self top window",
              "blur clearInterval clearTimeout focus print setInterval setTimeout"),
    "Hidden": (FIELD[0], ""),
    "Image": ("border complete height hspace lowsrc name src vspace width", "handleEvent"),
    "Layer": ("above background below bgColor clip.bottom clip.height clip.left clip.right "
              "clip.top clip.width document left name pageX pageY parentLayer siblingAbove "
              "siblingBelow src top visibility zIndex",
              "captureEvents handleEvent load moveAbove moveBelow moveBy moveTo moveToAbsolute "
              "releaseEvents resizeBy resizeTo routeEvent"),
    "Link": ("hash host hostname href pathname port protocol search target text", "handleEvent"),
    "MimeType": ("description enabledPlugin suffixes type", ""),
    "Option": ("defaultSelected index length selected selectedIndex text value", ""),
    "Password": ("defaultValue " + FIELD[0], FIELD[1] + " select"),
    "Plugin": ("description filename length name", "refresh"),
    "Radio": ("checked defaultChecked " + FIELD[0], FIELD[1] + " click"),
    "Reset": (FIELD[0], FIELD[1] + " click"),
    "Select": ("form length name options selectedIndex type", "blur focus handleEvent"),
    "Submit": (FIELD[0], FIELD[1] + " click"),
    "Text": ("defaultValue " + FIELD[0], FIELD[1] + " select"),
    "Textarea": ("defaultValue " + FIELD[0], FIELD[1] + " select"),
}

FUNCTIONS = ("escape eval isFinite isNaN Number parseFloat parseInt String taint unescape "
             "untaint")
PROPERTIES = "Infinity NaN undefined"
STATEMENTS = ["break", "continue", "do", "export", "for", "for (... in ...)", "function", "if",
              "else", "import", "return", "switch", "case", "default", "var", "while", "with"]
OPERATORS = ["delete", "new", "this", "typeof", "void"]
EVENTS = ("onAbort onBlur onChange onClick onDblClick onDragDrop onError onFocus onKeyDown "
          "onKeyPress onKeyUp onLoad onMouseDown onMouseMove onMouseOut onMouseOver onMouseUp "
          "onMove onReset onResize onSelect onSubmit onUnload")


def objects(table):
    lines = []
    for name, (properties, methods) in table.items():
        static = STATIC.get(name, "").split()
        spelled = lambda member: f"{name}.{member}" if member in static else member
        lines.append(" " + name)
        lines += ["  " + spelled(p) for p in properties.split()]
        lines += ["  " + spelled(m) + "()" for m in methods.split()]
    return lines


def main():
    lines = ["Core objects"] + objects(CORE)
    lines += ["Top-level functions"] + [" " + f + "()" for f in FUNCTIONS.split()]
    lines += ["Top-level properties"] + [" " + p for p in PROPERTIES.split()]
    lines += ["Statements"] + [" " + s for s in STATEMENTS]
    lines += ["Operators"] + [" " + o for o in OPERATORS]
    lines += ["Browser objects"] + objects(BROWSER)
    lines += ["Event handlers"] + [" " + e for e in EVENTS.split()]
    path = os.path.join(sys.argv[1], "JavaScript 1.3.kvw")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"JavaScript 1.3: {len(lines)} lines")


if __name__ == "__main__":
    main()
