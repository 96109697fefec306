// Writes the tag file "HTML 5" from the WHATWG HTML standard as published in npm data packages:
// @webref/elements (the elements), html-element-attributes (attributes per element and the global
// ones), html-event-attributes (event handler attributes, global too) and html-void-elements.
// Usage: node html5_tags.mjs NPM_FOLDER OUTPUT_FOLDER (NPM_FOLDER holds node_modules with them).
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const [npmFolder, outFolder] = process.argv.slice(2);
const load = async (name) =>
    import(pathToFileURL(path.join(npmFolder, 'node_modules', name, 'index.js')).href);
const {htmlElementAttributes} = await load('html-element-attributes');
const {htmlEventAttributes} = await load('html-event-attributes');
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
    iframe: 'align allowtransparency frameborder framespacing hspace longdesc marginheight ' +
            'marginwidth scrolling vspace',
    img: 'align border hspace longdesc lowsrc name vspace',
    input: 'align hspace ismap usemap vspace',
    legend: 'align',
    li: 'type',
    link: 'charset methods rev target urn',
    menu: 'compact',
    meta: 'scheme',
    object: 'align archive border classid code codebase codetype declare hspace standby ' +
            'typemustmatch vspace',
    ol: 'compact',
    p: 'align',
    pre: 'width',
    script: 'charset event for language',
    table: 'align bgcolor cellpadding cellspacing frame rules summary width',
    tbody: 'align char charoff valign', thead: 'align char charoff valign',
    tfoot: 'align char charoff valign', tr: 'align bgcolor char charoff valign',
    td: 'abbr align axis bgcolor char charoff height nowrap scope valign width',
    th: 'align axis bgcolor char charoff height nowrap valign width',
    ul: 'compact type',
};

// Boolean attributes: present or absent, written without a value.
const booleans = new Set(('allowfullscreen alpha async autofocus autoplay checked controls ' +
    'default ' +
    'defer disabled formnovalidate hidden inert ismap itemscope loop multiple muted nomodule ' +
    'novalidate open playsinline readonly required reversed selected shadowrootclonable ' +
    'shadowrootcustomelementregistry shadowrootdelegatesfocus shadowrootserializable').split(' '));

// Attributes nearly every use of the element writes.
const usual = {
    a: ['href'], area: ['alt', 'href'], base: ['href'], embed: ['src'], form: ['action'],
    html: ['lang'], iframe: ['src'], img: ['src', 'alt'], input: ['type', 'name'],
    label: ['for'], link: ['rel', 'href'], meta: ['name', 'content'], optgroup: ['label'],
    select: ['name'], source: ['src'], textarea: ['name'], track: ['src'],
};

const elements = webref.elements.filter((e) => !e.obsolete).map((e) => e.name).sort();
const global = [...htmlElementAttributes['*'], ...htmlEventAttributes];
const out = ['; HTML 5: the elements of the current HTML standard with their own attributes,',
             '; the global attributes and the event handler attributes on every element.',
             '; A key ending in \u00f7 takes a value; the value \u00d7 ticks it in advance.',
             '; Written by tools/webdata/html5_tags.mjs.'];
elements.forEach((element, index) => {
    if (index > 0) out.push('');
    out.push(htmlVoidElements.includes(element) ? `[<${element}>]` : `[<${element}></${element}>]`);
    const dropped = new Set((obsolete[element] || '').split(' '));
    const own = (htmlElementAttributes[element] || []).filter((a) => !dropped.has(a));
    for (const attribute of [...new Set([...own, ...global])].sort()) {
        const key = booleans.has(attribute) ? attribute : attribute + '\u00f7';
        out.push(`${key}=${(usual[element] || []).includes(attribute) ? '\u00d7' : ''}`);
    }
});
fs.writeFileSync(path.join(outFolder, 'HTML 5.kvw'), out.join('\n') + '\n');
console.log(`HTML 5: ${elements.length} elements`);
