// What a user types where a suggested CSS value holds a "*", so that a suggestion can be checked
// the way it ends up in a style sheet: "*px" becomes "1px", "rgb(*)" becomes "rgb(0 0 0)", a bare
// "*" a number or a name. A function without a sample here is no suggestion we can vouch for.
export const functionSamples = {
    'abs': ['-1px'],
    'anchor': ['top'],
    'anchor-size': ['width'],
    'annotation': ['a'],
    'attr': ['a'],
    'blur': ['1px'],
    'brightness': ['1'],
    'calc': ['1px + 1%', '1 + 1'],
    'calc-size': ['auto, size'],
    'character-variant': ['a'],
    'circle': ['1px'],
    'clamp': ['1px, 2px, 3px', '1, 2, 3'],
    'color': ['srgb 0 0 0'],
    'color-mix': ['in srgb, red, blue'],
    'conic-gradient': ['red, blue'],
    'contrast': ['1'],
    'counter': ['a'],
    'counters': ['a, "."'],
    'cubic-bezier': ['0, 0, 1, 1'],
    'drop-shadow': ['1px 1px #000'],
    'ellipse': ['1px 2px'],
    'env': ['safe-area-inset-top'],
    'fit-content': ['1px'],
    'grayscale': ['1'],
    'hsl': ['0 0% 0%'],
    'hue-rotate': ['1deg'],
    'hwb': ['0 0% 0%'],
    'image-set': ['"a.png" 1x'],
    'inset': ['1px'],
    'invert': ['1'],
    'lab': ['50% 0 0'],
    'lch': ['50% 0 0'],
    'light-dark': ['white, black'],
    'linear': ['0, 1'],
    'linear-gradient': ['red, blue'],
    'local': ['a'],
    'matrix': ['1, 0, 0, 1, 0, 0'],
    'matrix3d': ['1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1'],
    'max': ['1px, 2px', '1, 2'],
    'min': ['1px, 2px', '1, 2'],
    'minmax': ['1px, 1fr'],
    'mod': ['1px, 2px', '1, 2'],
    'oklab': ['0.5 0 0'],
    'oklch': ['0.5 0 0'],
    'opacity': ['1'],
    'ornaments': ['a'],
    'path': ['"M0 0"'],
    'perspective': ['1px'],
    'polygon': ['0 0, 1px 1px, 0 1px'],
    'radial-gradient': ['red, blue'],
    'ray': ['1deg'],
    'rect': ['0 0 0 0', '0, 0, 0, 0'],
    'rem': ['1px, 2px', '1, 2'],
    'repeat': ['2, 1fr'],
    'repeating-conic-gradient': ['red, blue'],
    'repeating-linear-gradient': ['red, blue'],
    'repeating-radial-gradient': ['red, blue'],
    'reversed': ['a'],
    'rgb': ['0 0 0', '0, 0, 0'],
    'rotate': ['1deg'],
    'rotate3d': ['1, 0, 0, 1deg'],
    'rotateX': ['1deg'],
    'rotateY': ['1deg'],
    'rotateZ': ['1deg'],
    'round': ['1px, 2px', '1, 2'],
    'saturate': ['1'],
    'scale': ['1'],
    'scale3d': ['1, 1, 1'],
    'scaleX': ['1'],
    'scaleY': ['1'],
    'scaleZ': ['1'],
    'scroll': ['root'],
    'sepia': ['1'],
    'shape': ['from 0 0, line to 1px 1px'],
    'skew': ['1deg'],
    'skewX': ['1deg'],
    'skewY': ['1deg'],
    'steps': ['4'],
    'styleset': ['a'],
    'stylistic': ['a'],
    'swash': ['a'],
    'symbols': ['cyclic "a"'],
    'translate': ['1px'],
    'translate3d': ['1px, 1px, 1px'],
    'translateX': ['1px'],
    'translateY': ['1px'],
    'translateZ': ['1px'],
    'url': ['a.png'],
    'var': ['--a'],
    'view': ['block'],
    'xywh': ['0 0 1px 1px'],
};

// The texts a suggested value may become once typed, or null when it holds a function we have no
// sample for. Only the first "*" is where the caret goes, but every one must be filled in.
export function typedForms(value) {
    let forms = [''];
    const pattern = /([A-Za-z][\w-]*)\(\*\)|#\*|--\*|"\*"|\*(?=[A-Za-z%])|\*/g;
    let last = 0;
    for (const match of value.matchAll(pattern)) {
        const literal = value.slice(last, match.index);
        last = match.index + match[0].length;
        let fills;
        if (match[1] !== undefined) {
            const samples = functionSamples[match[1]];
            if (!samples) return null;
            fills = samples.map((s) => `${match[1]}(${s})`);
        } else {
            fills = {'#*': ['#000'], '--*': ['--a'], '"*"': ['"a"']}[match[0]] ||
                    (match[0] === '*' && !/[A-Za-z%]/.test(value[last] || '') ? ['1', 'a'] : ['1']);
        }
        forms = forms.flatMap((f) => fills.map((fill) => f + literal + fill));
    }
    return forms.map((f) => f + value.slice(last));
}
