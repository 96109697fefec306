// Writes the tag file "HTML 5" from the WHATWG HTML standard as published in npm data packages:
// @webref/elements (the elements), html-element-attributes (attributes per element and the global
// ones), @webref/idl (the event handlers of the standard and of the CSS animation, CSS transition,
// pointer, touch and selection specifications), aria-query (the ARIA attributes) and
// html-void-elements.
// Each element lists its own attributes first, then the global attributes, the ARIA attributes
// and last the event handlers; the window's handlers only on body.
// Usage: node html5_tags.mjs NPM_FOLDER OUTPUT_FOLDER (NPM_FOLDER holds node_modules with them).
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

import {eventHandlers} from './event_handlers.mjs';

const [npmFolder, outFolder] = process.argv.slice(2);
const load = async (name) =>
    import(pathToFileURL(path.join(npmFolder, 'node_modules', name, 'index.js')).href);
const {htmlElementAttributes} = await load('html-element-attributes');
const {htmlVoidElements} = await load('html-void-elements');
const webref = JSON.parse(
    fs.readFileSync(path.join(npmFolder, 'node_modules/@webref/elements/html.json'), 'utf8'));

// Attributes that the standard lists only as obsolete and non-conforming.
const obsolete = {
    a: 'charset coords methods name rev shape urn',
    area: 'hreflang nohref type',
    body: 'alink background bgcolor bottommargin leftmargin link marginbottom marginheight ' +
          'marginleft marginright margintop marginwidth rightmargin text topmargin vlink',
    br: 'clear',
    caption: 'align',
    col: 'align char charoff valign width',
    colgroup: 'align char charoff valign width',
    div: 'align',
    dl: 'compact',
    embed: 'align hspace name vspace',
    h1: 'align', h2: 'align', h3: 'align', h4: 'align', h5: 'align', h6: 'align',
    head: 'profile',
    hr: 'align color noshade size width',
    html: 'manifest version',
    form: 'accept',
    iframe: 'align allowpaymentrequest allowtransparency allowusermedia frameborder framespacing ' +
            'hspace longdesc marginheight marginwidth scrolling vspace',
    img: 'align border hspace longdesc lowsrc name vspace',
    input: 'align hspace ismap usemap vspace',
    label: 'form',
    legend: 'align',
    li: 'type',
    link: 'charset methods rev target urn',
    menu: 'compact',
    meta: 'scheme',
    object: 'align archive border classid code codebase codetype declare hspace standby ' +
            'typemustmatch usemap vspace',
    ol: 'compact',
    p: 'align',
    pre: 'width',
    script: 'charset event for language',
    style: 'type',
    table: 'align bgcolor border cellpadding cellspacing frame rules summary width',
    tbody: 'align char charoff valign', thead: 'align char charoff valign',
    tfoot: 'align char charoff valign', tr: 'align bgcolor char charoff valign',
    td: 'abbr align axis bgcolor char charoff height nowrap scope valign width',
    th: 'align axis bgcolor char charoff height nowrap valign width',
    ul: 'compact type',
};

// Boolean attributes: present or absent, written without a value.
const booleans = new Set(('allowfullscreen alpha async autofocus autoplay checked controls ' +
    'default defer disabled formnovalidate headingreset hidden inert ismap itemscope loop ' +
    'multiple muted nomodule ' +
    'novalidate open playsinline readonly required reversed selected shadowrootclonable ' +
    'shadowrootcustomelementregistry shadowrootdelegatesfocus shadowrootserializable').split(' '));

// Attributes nearly every use of the element writes.
const usual = {
    a: ['href'], area: ['alt', 'href'], base: ['href'], embed: ['src'], form: ['action'],
    html: ['lang'], iframe: ['src'], img: ['src', 'alt'], input: ['type', 'name'],
    label: ['for'], link: ['rel', 'href'], meta: ['name', 'content'], optgroup: ['label'],
    select: ['name'], source: ['src'], textarea: ['name'], track: ['src'],
};

// Attributes of the standard that html-element-attributes does not list yet ('*': global ones),
// each checked against the element's interface in the standard's IDL.
const missing = {
    '*': ['headingoffset', 'headingreset'],
    form: ['rel'],
    img: ['controls'],
    template: ['for', 'shadowrootslotassignment'],
};
const interfaces = {'*': 'HTMLElement', form: 'HTMLFormElement', img: 'HTMLImageElement',
                    template: 'HTMLTemplateElement'};
const require = createRequire(path.join(npmFolder, 'package.json'));
const htmlIdl = (await require('@webref/idl').parseAll()).html;
for (const [element, names] of Object.entries(missing)) {
    const idl = htmlIdl.find((i) => i.type === 'interface' && i.name === interfaces[element]);
    const reflected = new Set(idl.members.filter((m) => m.type === 'attribute').flatMap((m) => {
        const reflect = m.extAttrs.find((a) => a.name === 'Reflect');
        const spelled = reflect && reflect.rhs ? [reflect.rhs.value.replace(/"/g, '')] : [];
        return [m.name.toLowerCase(), ...spelled];
    }));
    for (const name of names) {
        if (!reflected.has(name)) throw new Error(`${element}@${name} is not in the standard`);
    }
}

// Elements that take no role and no ARIA attribute (ARIA in HTML).
const withoutAria = new Set(['base', 'col', 'colgroup', 'head', 'html', 'link', 'map', 'meta',
    'noscript', 'picture', 'script', 'slot', 'source', 'style', 'template', 'title', 'track']);

// The ARIA attributes a page author uses most, checked against the ARIA data.
const aria = ['aria-atomic', 'aria-busy', 'aria-checked', 'aria-controls', 'aria-current',
    'aria-describedby', 'aria-disabled', 'aria-expanded', 'aria-haspopup', 'aria-hidden',
    'aria-invalid', 'aria-label', 'aria-labelledby', 'aria-live', 'aria-modal', 'aria-pressed',
    'aria-required', 'aria-selected'];
const ariaNames = new Set(require('aria-query').aria.keys());
for (const name of aria) {
    if (!ariaNames.has(name)) throw new Error(`${name} is no ARIA attribute`);
}

// Event handler attributes: those every element takes, and the window's, which belong on body.
const {element: elementHandlers, window: windowHandlers} = await eventHandlers(npmFolder);

const elements = webref.elements.filter((e) => !e.obsolete).map((e) => e.name).sort();
const global = [...htmlElementAttributes['*'], ...missing['*']].sort();
const out = ['; HTML 5: the elements of the current HTML standard. Each lists its own attributes,',
             '; then the global attributes with role, the common ARIA attributes and the event',
             '; handler attributes; role and ARIA only where ARIA in HTML allows them, the',
             '; window\'s event handlers on body only.',
             '; A key ending in \u00f7 takes a value; the value \u00d7 ticks it in advance.',
             '; Written by tools/webdata/html5_tags.mjs.'];
const sorted = (list) => [...new Set(list)].sort();
elements.forEach((element, index) => {
    if (index > 0) out.push('');
    out.push(htmlVoidElements.includes(element) ? `[<${element}>]` : `[<${element}></${element}>]`);
    const dropped = new Set((obsolete[element] || '').split(' '));
    const own = sorted([...(htmlElementAttributes[element] || []), ...(missing[element] || [])]
        .filter((a) => !dropped.has(a) && !global.includes(a)));
    const events = element === 'body' ? sorted([...elementHandlers, ...windowHandlers])
                                      : elementHandlers;
    const accessible = withoutAria.has(element) ? [] : ['role', ...aria];
    const shared = sorted([...global, ...accessible.slice(0, 1)]);
    for (const attribute of [...own, ...shared, ...accessible.slice(1), ...events]) {
        const key = booleans.has(attribute) ? attribute : attribute + '\u00f7';
        out.push(`${key}=${(usual[element] || []).includes(attribute) ? '\u00d7' : ''}`);
    }
});
fs.writeFileSync(path.join(outFolder, 'HTML 5.kvw'), out.join('\n') + '\n');
console.log(`HTML 5: ${elements.length} elements, ${elementHandlers.length} event handlers, ` +
            `${windowHandlers.length} more on body`);
