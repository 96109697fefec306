// Writes the outline "JavaScript ES2023": the ECMAScript 2023 built-in objects as this machine's
// Node.js lists them (members added after ES2023 left out), the main DOM interfaces of the web
// platform from the @webref/idl npm package, and the event handlers from html-event-attributes.
// Usage: node js_modern_outline.mjs NPM_FOLDER OUTPUT_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

const [npmFolder, outFolder] = process.argv.slice(2);
const require = createRequire(path.join(npmFolder, 'package.json'));
const idl = require('@webref/idl');
const {htmlEventAttributes} = await import(
    pathToFileURL(path.join(npmFolder, 'node_modules/html-event-attributes/index.js')).href);

const functions = ['decodeURI', 'decodeURIComponent', 'encodeURI', 'encodeURIComponent', 'eval',
                   'isFinite', 'isNaN', 'parseFloat', 'parseInt'];
const values = ['globalThis', 'Infinity', 'NaN', 'undefined'];
const builtins = ['AggregateError', 'Array', 'ArrayBuffer', 'Atomics', 'BigInt', 'BigInt64Array',
    'BigUint64Array', 'Boolean', 'DataView', 'Date', 'Error', 'EvalError', 'FinalizationRegistry',
    'Float32Array', 'Float64Array', 'Function', 'Int8Array', 'Int16Array', 'Int32Array', 'JSON',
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
    'Error.captureStackTrace', 'Error.stackTraceLimit', 'Error.prepareStackTrace']);

const skipped = ['length', 'name', 'prototype', 'caller', 'arguments', 'constructor'];
const member = (owner, name) => {
    const d = Object.getOwnPropertyDescriptor(owner, name);
    return d && typeof d.value === 'function' ? name + '()' : name;
};
const names = (owner, prefix) => Object.getOwnPropertyNames(owner)
    .filter((n) => !skipped.includes(n))
    .filter((n) => !later.has(prefix + n) && !n.startsWith('__'))
    .sort().map((n) => member(owner, n));

const lines = ['Global functions', ...functions.map((f) => ` ${f}()`),
               'Global values', ...values.map((v) => ` ${v}`), 'Built-in objects'];
for (const name of builtins) {
    const object = globalThis[name];
    lines.push(` ${name}`);
    for (const n of names(object, `${name}.`)) lines.push(`  ${name}.${n}`);
    if (typeof object === 'function' && object.prototype) {
        for (const n of names(object.prototype, `${name}.prototype.`)) lines.push(`  ${n}`);
    }
}
lines.push('Statements and keywords');
for (const k of ['async function', 'await', 'break', 'case', 'catch', 'class', 'const', 'continue',
                 'debugger', 'default', 'delete', 'do', 'else', 'export', 'extends', 'finally',
                 'for', 'for...in', 'for...of', 'function', 'function*', 'if', 'import',
                 'import.meta', 'in', 'instanceof', 'let', 'new', 'new.target', 'return',
                 'static', 'super', 'switch', 'this', 'throw', 'try', 'typeof', 'var', 'void',
                 'while', 'with', 'yield', 'yield*']) {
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
const dom = ['window', 'document', 'navigator', 'location', 'history', 'screen', 'console',
    'localStorage', 'sessionStorage'];
const domTypes = {window: 'Window', document: 'Document', navigator: 'Navigator',
    location: 'Location', history: 'History', screen: 'Screen', console: 'console',
    localStorage: 'Storage', sessionStorage: 'Storage'};
lines.push('Browser objects');
for (const name of dom) {
    lines.push(` ${name}`);
    for (const m of [...interfaces.get(domTypes[name]).members].sort()) {
        lines.push(`  ${name}.${m}`);
    }
}
lines.push('DOM interfaces');
for (const name of ['EventTarget', 'Node', 'Element', 'HTMLElement', 'HTMLInputElement',
                    'HTMLFormElement', 'HTMLSelectElement', 'HTMLCanvasElement',
                    'HTMLMediaElement', 'Event', 'MouseEvent', 'KeyboardEvent', 'NodeList',
                    'DOMTokenList', 'CSSStyleDeclaration', 'XMLHttpRequest', 'Response',
                    'Request', 'Headers', 'URL', 'URLSearchParams', 'FormData', 'AbortController',
                    'WebSocket', 'Worker', 'IntersectionObserver', 'MutationObserver']) {
    lines.push(` ${name}`);
    for (const m of [...interfaces.get(name).members].sort()) lines.push(`  ${m}`);
}
lines.push('Global browser functions');
for (const f of ['alert', 'atob', 'btoa', 'cancelAnimationFrame', 'clearInterval',
                 'clearTimeout', 'confirm', 'fetch', 'getComputedStyle', 'prompt',
                 'queueMicrotask', 'requestAnimationFrame', 'setInterval', 'setTimeout',
                 'structuredClone']) {
    lines.push(` ${f}()`);
}
lines.push('Event handlers', ...[...htmlEventAttributes].sort().map((e) => ` ${e}`));
lines.push('Events', ...[...htmlEventAttributes].sort().map((e) => ` '${e.slice(2)}'`));
fs.writeFileSync(path.join(outFolder, 'JavaScript ES2023.kvw'), lines.join('\n') + '\n');
console.log(`JavaScript ES2023: ${lines.length} lines`);
