// Writes the outline "JavaScript ES2023": the ECMAScript 2023 built-in objects (and Intl) as V8
// 11.3, the engine of Node.js 20, lists them, with the members added after ES2023 and the legacy
// web features of Annex B left out; the main interfaces of the web platform from @webref/idl,
// less what no browser ships by @mdn/browser-compat-data, with what it calls deprecated in a group
// of its own; the event handlers and events of the platform.
// Usage: node js_modern_outline.mjs NPM_FOLDER OUTPUT_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';

import {eventHandlers} from './event_handlers.mjs';

// Another engine has other built-ins: the output must not depend on the Node.js that runs this.
if (!process.versions.v8.startsWith('11.3.')) {
    console.error(`js_modern_outline.mjs: needs Node.js 20 (V8 11.3), not V8 ${process.versions.v8}`);
    process.exit(1);
}

const [npmFolder, outFolder] = process.argv.slice(2);
const require = createRequire(path.join(npmFolder, 'package.json'));
const idl = require('@webref/idl');

const functions = ['decodeURI', 'decodeURIComponent', 'encodeURI', 'encodeURIComponent', 'eval',
                   'isFinite', 'isNaN', 'parseFloat', 'parseInt'];
const values = ['globalThis', 'Infinity', 'NaN', 'undefined'];
const builtins = ['AggregateError', 'Array', 'ArrayBuffer', 'Atomics', 'BigInt', 'BigInt64Array',
    'BigUint64Array', 'Boolean', 'DataView', 'Date', 'Error', 'EvalError', 'FinalizationRegistry',
    'Float32Array', 'Float64Array', 'Function', 'Int8Array', 'Int16Array', 'Int32Array', 'Intl',
    'JSON',
    'Map', 'Math', 'Number', 'Object', 'Promise', 'Proxy', 'RangeError', 'ReferenceError',
    'Reflect', 'RegExp', 'Set', 'SharedArrayBuffer', 'String', 'Symbol', 'SyntaxError', 'TypeError',
    'Uint8Array', 'Uint8ClampedArray', 'Uint16Array', 'Uint32Array', 'URIError', 'WeakMap',
    'WeakRef', 'WeakSet'];
// Members a newer engine has that came after ES2023.
const later = new Set(['Object.groupBy', 'Map.groupBy', 'Promise.withResolvers', 'Array.fromAsync',
    'ArrayBuffer.prototype.resize', 'ArrayBuffer.prototype.resizable',
    'ArrayBuffer.prototype.maxByteLength', 'ArrayBuffer.prototype.transfer',
    'ArrayBuffer.prototype.transferToFixedLength', 'ArrayBuffer.prototype.detached',
    'SharedArrayBuffer.prototype.grow', 'SharedArrayBuffer.prototype.growable',
    'SharedArrayBuffer.prototype.maxByteLength', 'String.prototype.isWellFormed',
    'String.prototype.toWellFormed', 'Atomics.waitAsync', 'RegExp.prototype.unicodeSets',
    'Set.prototype.union', 'Set.prototype.intersection', 'Set.prototype.difference',
    'Set.prototype.symmetricDifference', 'Set.prototype.isSubsetOf', 'Set.prototype.isSupersetOf',
    'Set.prototype.isDisjointFrom', 'Math.f16round', 'Promise.try', 'RegExp.escape',
    'Error.captureStackTrace', 'Error.stackTraceLimit', 'Error.prepareStackTrace',
    'Symbol.dispose', 'Symbol.asyncDispose']);
// Annex B: the legacy features kept for old pages only.
const legacy = new Set(['String.prototype.anchor', 'String.prototype.big', 'String.prototype.blink',
    'String.prototype.bold', 'String.prototype.fixed', 'String.prototype.fontcolor',
    'String.prototype.fontsize', 'String.prototype.italics', 'String.prototype.link',
    'String.prototype.small', 'String.prototype.strike', 'String.prototype.sub',
    'String.prototype.sup', 'String.prototype.substr', 'String.prototype.trimLeft',
    'String.prototype.trimRight', 'Date.prototype.getYear', 'Date.prototype.setYear',
    'Date.prototype.toGMTString', 'RegExp.prototype.compile', 'RegExp.input', 'RegExp.lastMatch',
    'RegExp.lastParen', 'RegExp.leftContext', 'RegExp.rightContext']);
const isLegacy = (qualified) => legacy.has(qualified) || /^RegExp\.\$/.test(qualified);

// A constructor's own length, name and prototype are no names one writes; on a prototype, length
// and name are (a string's length, an error's name).
const skipped = (prefix) => prefix.endsWith('.prototype.') ? ['caller', 'arguments', 'constructor']
    : ['length', 'name', 'prototype', 'caller', 'arguments', 'constructor'];
const member = (owner, name) => {
    const d = Object.getOwnPropertyDescriptor(owner, name);
    return d && typeof d.value === 'function' ? name + '()' : name;
};
const names = (owner, prefix) => Object.getOwnPropertyNames(owner)
    .filter((n) => !skipped(prefix).includes(n))
    .filter((n) => !later.has(prefix + n) && !isLegacy(prefix + n) && !n.startsWith('__'))
    .sort().map((n) => member(owner, n));
// What each object of the kind has of its own rather than from its prototype.
const errorOwn = ['cause'];
const instanceOwn = {RegExp: ['lastIndex'], Error: errorOwn,
    AggregateError: [...errorOwn, 'errors'], EvalError: errorOwn, RangeError: errorOwn, ReferenceError: errorOwn, SyntaxError: errorOwn,
    TypeError: errorOwn, URIError: errorOwn};

// The typed arrays share their methods through one hidden parent, %TypedArray%.
const TypedArray = Object.getPrototypeOf(Int8Array);

const lines = ['Global functions', ...functions.map((f) => ` ${f}()`),
               'Global values', ...values.map((v) => ` ${v}`), 'Built-in objects'];
for (const name of builtins) {
    const object = globalThis[name];
    lines.push(` ${name}`);
    for (const n of names(object, `${name}.`)) lines.push(`  ${name}.${n}`);
    const typed = Object.getPrototypeOf(object) === TypedArray;
    if (typed) {
        for (const n of names(TypedArray, 'TypedArray.')) lines.push(`  ${name}.${n}`);
    }
    if (typeof object === 'function' && object.prototype) {
        const members = names(object.prototype, `${name}.prototype.`);
        if (typed) members.push(...names(TypedArray.prototype, 'TypedArray.prototype.'));
        members.push(...(instanceOwn[name] || []));
        for (const n of [...new Set(members)].sort()) lines.push(`  ${n}`);
    }
}
lines.push('Statements and keywords');
for (const k of ['async function', 'await', 'break', 'case', 'catch', 'class', 'const', 'continue',
                 'debugger', 'default', 'delete', 'do', 'else', 'export', 'extends', 'false',
                 'finally', 'for', 'for...in', 'for...of', 'function', 'function*', 'get', 'if',
                 'import', 'import.meta', 'in', 'instanceof', 'let', 'new', 'new.target', 'null',
                 'of', 'return', 'set', 'static', 'super', 'switch', 'this', 'throw', 'true',
                 'try', 'typeof', 'var', 'void', 'while', 'with', 'yield', 'yield*']) {
    lines.push(` ${k.replace('...', ' ... ')}`);
}

// The DOM: each interface with its members, those of its mixins and partials included.
const all = await idl.parseAll();
const interfaces = new Map();
const includes = [];
for (const ast of Object.values(all)) {
    for (const item of ast) {
        if (item.type === 'includes') includes.push(item);
        if (item.type !== 'interface' && item.type !== 'interface mixin' &&
            item.type !== 'namespace') continue;
        const entry = interfaces.get(item.name) || {members: new Set(), type: item.type};
        for (const m of item.members) {
            if (!m.name || m.special === 'static') continue;
            if (m.type === 'attribute' || m.type === 'const') entry.members.add(m.name);
            if (m.type === 'operation') entry.members.add(m.name + '()');
        }
        interfaces.set(item.name, entry);
    }
}
for (const inc of includes) {
    const target = interfaces.get(inc.target);
    const mixin = interfaces.get(inc.includes);
    if (target && mixin) mixin.members.forEach((m) => target.members.add(m));
}
// Whether browsers know a member of an interface, by the compat data: two of Chrome, Firefox and
// Safari in their current release need not ship it, but one must.
const bcd = JSON.parse(fs.readFileSync(
    path.join(npmFolder, 'node_modules/@mdn/browser-compat-data/data.json'), 'utf8'));
const engines = ['chrome', 'firefox', 'safari'];
const releaseOf = (text) => text.replace('\u2264', '').split('.').map(Number);
const notLater = (a, b) => {
    const [x, y] = [releaseOf(a), releaseOf(b)];
    const at = [...Array(Math.max(x.length, y.length)).keys()]
        .find((i) => (x[i] || 0) !== (y[i] || 0));
    return at === undefined || (x[at] || 0) < (y[at] || 0);
};
const shippedBy = (compat) => engines.filter((engine) => {
    const current = Object.entries(bcd.browsers[engine].releases)
        .find(([, release]) => release.status === 'current')[0];
    return [compat.support[engine] || []].flat().some((s) =>
        typeof s.version_added === 'string' && s.version_added !== 'preview' && !s.flags &&
        !s.prefix && !s.alternative_name && !s.version_removed &&
        notLater(s.version_added, current));
}).length;
// The compat entry of a member, also where the data records it under its other name
// (pageXOffset under scrollX), or null.
// A webkit-prefixed other name is the old spelling of a name the list has unprefixed.
const compatOf = (type, name) => {
    const features = bcd.api[type] || {};
    const found = features[name] || features[`${name}_static`] || bcd.api[name];
    if (found && found.__compat) return found.__compat;
    if (name.startsWith('webkit')) return null;
    return Object.values(features).map((f) => f.__compat).find((c) => c &&
        Object.values(c.support).flat().some((s) => s.alternative_name === name)) || null;
};
// 'kept', 'deprecated' or 'unknown'. Constants and event handlers the data does not record;
// the onwebkit* handlers are the old spellings of the animation and transition ones.
const standing = (type, memberName) => {
    const name = memberName.replace('()', '');
    if (name.startsWith('onwebkit')) return 'unknown';
    if (/^[A-Z][A-Z0-9_]*$/.test(name) || name.startsWith('on')) return 'kept';
    const compat = compatOf(type, name);
    if (!compat || shippedBy(compat) === 0) return 'unknown';
    return compat.status.deprecated ? 'deprecated' : 'kept';
};
const deprecated = [];
const membersOf = (type, label, spell) => {
    const kept = [];
    const old = [];
    for (const m of [...interfaces.get(type).members].sort()) {
        const how = standing(type, m);
        if (how === 'kept') kept.push(spell(m));
        if (how === 'deprecated') old.push(spell(m));
    }
    if (old.length) deprecated.push(` ${label}`, ...old.map((m) => `  ${m}`));
    return kept.map((m) => `  ${m}`);
};

const dom = ['window', 'document', 'navigator', 'location', 'history', 'screen', 'console',
    'localStorage', 'sessionStorage'];
const domTypes = {window: 'Window', document: 'Document', navigator: 'Navigator',
    location: 'Location', history: 'History', screen: 'Screen', console: 'console',
    localStorage: 'Storage', sessionStorage: 'Storage'};
lines.push('Browser objects');
for (const name of dom) {
    lines.push(` ${name}`, ...membersOf(domTypes[name], name, (m) => `${name}.${m}`));
}
lines.push('DOM interfaces');
for (const name of ['AbortController', 'Blob', 'CanvasRenderingContext2D', 'CSSStyleDeclaration',
                    'CustomEvent', 'DOMTokenList', 'Element', 'Event', 'EventTarget', 'File',
                    'FileReader', 'FormData', 'Headers', 'HTMLCanvasElement', 'HTMLElement',
                    'HTMLFormElement', 'HTMLInputElement', 'HTMLMediaElement',
                    'HTMLSelectElement', 'IntersectionObserver', 'KeyboardEvent', 'MouseEvent',
                    'MutationObserver', 'Node', 'NodeList', 'PointerEvent', 'Request',
                    'ResizeObserver', 'Response', 'TouchEvent', 'URL', 'URLSearchParams',
                    'WebSocket', 'Worker', 'XMLHttpRequest']) {
    lines.push(` ${name}`, ...membersOf(name, name, (m) => m));
}
lines.push('Deprecated', ...deprecated);
lines.push('Global browser functions');
for (const f of ['alert', 'atob', 'btoa', 'cancelAnimationFrame', 'clearInterval',
                 'clearTimeout', 'confirm', 'fetch', 'getComputedStyle', 'prompt',
                 'queueMicrotask', 'requestAnimationFrame', 'setInterval', 'setTimeout',
                 'structuredClone']) {
    lines.push(` ${f}()`);
}
// The events: those with a handler attribute, and those only addEventListener reaches.
const handlers = await eventHandlers(npmFolder);
const handlerNames = [...handlers.element, ...handlers.window].sort();
const events = [...handlerNames.map((h) => h.slice(2)), 'DOMContentLoaded', 'focusin', 'focusout',
    'fullscreenchange', 'readystatechange', 'visibilitychange'];
lines.push('Event handlers', ...handlerNames.map((e) => ` ${e}`));
lines.push('Events', ...[...new Set(events)].sort().map((e) => ` '${e}'`));
fs.writeFileSync(path.join(outFolder, 'JavaScript ES2023.kvw'), lines.join('\n') + '\n');
console.log(`JavaScript ES2023: ${lines.length} lines`);
