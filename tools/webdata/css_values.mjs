// Keeps the suggested CSS values that make a valid declaration on their own, once the user has
// typed where they hold a "*" (typed_samples.mjs). The grammar is that of the mdn-data package the
// style files are built from, matched by css-tree.
// Usage: node css_values.mjs NPM_FOLDER < {"property": ["value", ...], ...}
// Prints the same object with only the values that hold, in their order.
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';

import {typedForms} from './typed_samples.mjs';

const npmFolder = process.argv[2];
const require = createRequire(path.resolve(npmFolder, 'package.json'));
const csstree = require('css-tree');
const mdn = (name) => JSON.parse(fs.readFileSync(
    path.join(npmFolder, 'node_modules', 'mdn-data', 'css', name), 'utf8'));
const syntaxOf = (table) =>
    Object.fromEntries(Object.entries(table).map(([name, entry]) => [name, entry.syntax]));
const {lexer} = csstree.fork({properties: syntaxOf(mdn('properties.json')),
                              types: syntaxOf(mdn('syntaxes.json'))});

function holds(property, text) {
    let failed = false;
    const ast = csstree.parse(`${property}: ${text}`,
                              {context: 'declaration', onParseError: () => { failed = true; }});
    return !failed && !lexer.matchDeclaration(ast).error;
}

const given = JSON.parse(fs.readFileSync(0, 'utf8'));
const kept = {};
for (const [property, values] of Object.entries(given)) {
    kept[property] = values.filter((value) => {
        const forms = typedForms(value);
        return forms !== null && forms.some((form) => holds(property, form));
    });
}
process.stdout.write(JSON.stringify(kept));
