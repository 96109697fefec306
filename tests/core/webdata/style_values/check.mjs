// Inserts every suggested value of the given style files as the CSS page does (the property with
// its colon, a blank, the value and ";"), types where it holds a "*" and checks the declaration
// with css-tree. Only the exceptions below may fail; an exception that no longer fails is an
// error too, so the list never outlives its reason.
// Usage: node check.mjs NPM_FOLDER STYLE_FILE...
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

const [npmFolder, ...files] = process.argv.slice(2);
const require = createRequire(path.resolve(npmFolder, 'package.json'));
const csstree = require('css-tree');
const here = path.dirname(new URL(import.meta.url).pathname);
const {typedForms} = await import(
    pathToFileURL(path.join(here, '../../../../tools/webdata/typed_samples.mjs')).href);

// The properties whose CSS 2.1 grammar today's CSS no longer has: the aural ones of its appendix
// A, and outlines in the inverted colour.
const css21 = {
    'azimuth': '<angle> | [ [ left-side | far-left | left | center-left | center | ' +
        'center-right | right | far-right | right-side ] || behind ] | leftwards | rightwards',
    'cue-after': '<url> | none',
    'cue-before': '<url> | none',
    'cue': '[ <\'cue-before\'> || <\'cue-after\'> ]',
    'elevation': '<angle> | below | level | above | higher | lower',
    'outline-color': '<color> | invert',
    'outline': "<'outline-color'> || <'outline-style'> || <'outline-width'>",
    'pause-after': '<time> | <percentage>',
    'pause-before': '<time> | <percentage>',
    'pause': '[ <time> | <percentage> ]{1,2}',
    'pitch-range': '<number>',
    'pitch': '<frequency> | x-low | low | medium | high | x-high',
    'play-during': '<url> [ mix || repeat ]? | auto | none',
    'richness': '<number>',
    'speak-header': 'once | always',
    'speak-numeral': 'digits | continuous',
    'speak-punctuation': 'code | none',
    'speak': 'normal | none | spell-out',
    'speech-rate': '<number> | x-slow | slow | medium | fast | x-fast | faster | slower',
    'stress': '<number>',
    'voice-family': '[ [ <family-name> | male | female | child ] , ]* ' +
        '[ <family-name> | male | female | child ]',
    'volume': '<number> | <percentage> | silent | x-soft | soft | medium | loud | x-loud',
};
const lexers = {
    'CSS 1': csstree.lexer,
    'CSS 2': csstree.fork({properties: css21}).lexer,
    'CSS 3': csstree.lexer,
};

// Values css-tree cannot judge. var() and env() stand for any value and a custom property has
// no grammar: they are only parsed. Where browsers ship what css-tree's grammar does not know
// yet, the value is only parsed too; each is listed here.
const substitutions = new Set(['var(*)', 'env(*)']);
const newerThanTheParser = {
    'CSS 3': {
        'color-interpolation:': ['auto', 'sRGB', 'linearRGB', 'inherit', 'initial', 'unset',
                                 'revert'],
        'margin-trim:': ['block', 'block-start', 'block-end'],
        'position-anchor:': ['normal', 'match-parent'],
        'rx:': ['auto'],
        'ry:': ['auto'],
        'text-decoration-inset:': ['*%'],
    },
};

function styleEntries(text) {
    const entries = [];
    let section = '';
    for (const raw of text.split(/\r\n|\r|\n/)) {
        const line = raw.trim();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.slice(1, -1).toLowerCase();
        } else if (section === 'vlastnosti' && !line.startsWith(';') && line.includes('=')) {
            const at = line.indexOf('=');
            let value = line.slice(at + 1).trim();
            if (value.length >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.slice(1, -1);
            }
            entries.push([line.slice(0, at).trim(), value]);
        }
    }
    return entries;
}

// Why the declaration fails, or null when it holds.
function fault(lexer, declaration, matched) {
    let error = null;
    const ast = csstree.parse(`a{${declaration}}`,
                              {onParseError: (e) => { error = error || e.message; }});
    if (error) return error;
    const found = [];
    csstree.walk(ast, {visit: 'Declaration', enter: (node) => found.push(node)});
    if (found.length !== 1) return `${found.length} declarations`;
    if (!matched) return null;
    const result = lexer.matchDeclaration(found[0]);
    return result.error ? result.error.message.split('\n')[0] : null;
}

let failures = 0;
for (const file of files) {
    const version = path.basename(file, '.kvw');
    const lexer = lexers[version];
    if (!lexer) {
        console.log(`${version}: no CSS version of that name`);
        failures++;
        continue;
    }
    const allowed = newerThanTheParser[version] || {};
    let checked = 0;
    const failed = [];
    const excused = new Set();
    for (const [key, values] of styleEntries(fs.readFileSync(file, 'utf8'))) {
        for (const value of values.split('|')) {
            checked++;
            const custom = key.startsWith('--');
            const forms = typedForms(`${key} ${value};`);
            const listed = (allowed[key] || []).includes(value);
            const judged = !custom && !substitutions.has(value);
            const faults = forms === null ? ['no sample for a function of it']
                                          : forms.map((d) => fault(lexer, d, judged));
            const why = faults.includes(null) ? null : faults[0];
            if (listed) {
                excused.add(`${key} ${value}`);
                const parsed = forms !== null && forms.some((d) => !fault(lexer, d, false));
                if (!why) failed.push(`${key} ${value}; listed as too new for the parser, holds`);
                if (!parsed) failed.push(`${key} ${value}; does not even parse`);
            } else if (why) {
                failed.push(`${key} ${value}; ${why}`);
            }
        }
    }
    for (const [key, values] of Object.entries(allowed)) {
        for (const value of values) {
            if (!excused.has(`${key} ${value}`)) {
                failed.push(`${key} ${value}; listed as too new for the parser, but not offered`);
            }
        }
    }
    console.log(`${version}: ${checked} values checked, ${failed.length} failed, ` +
                `${excused.size} excepted`);
    for (const line of failed) console.log(`  ${line}`);
    failures += failed.length;
}
if (!files.length) {
    console.log('no style file given');
    failures++;
}
process.exit(failures ? 1 : 0);
