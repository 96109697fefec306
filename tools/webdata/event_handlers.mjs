// The event handler attributes of the web platform, read from the Web IDL of @webref/idl: those
// every element takes (GlobalEventHandlers and DocumentAndElementEventHandlers) and the window's
// (WindowEventHandlers), from the HTML standard and the CSS animation, CSS transition, pointer,
// touch and selection specifications, which browsers ship. Legacy onwebkit* names are left out.
import path from 'node:path';
import {createRequire} from 'node:module';

const specs = new Set(['html', 'css-animations', 'css-transitions', 'pointerevents',
    'touch-events', 'selection-api']);

export async function eventHandlers(npmFolder) {
    const require = createRequire(path.join(npmFolder, 'package.json'));
    const found = {GlobalEventHandlers: new Set(), DocumentAndElementEventHandlers: new Set(),
        WindowEventHandlers: new Set()};
    for (const [spec, ast] of Object.entries(await require('@webref/idl').parseAll())) {
        if (!specs.has(spec)) continue;
        for (const item of ast) {
            if (!(item.name in found)) continue;
            for (const m of item.members) {
                if (m.type === 'attribute' && /^on[a-z]+$/.test(m.name) &&
                    !m.name.startsWith('onwebkit')) {
                    found[item.name].add(m.name);
                }
            }
        }
    }
    const element = [...found.GlobalEventHandlers, ...found.DocumentAndElementEventHandlers].sort();
    const window = [...found.WindowEventHandlers].filter((h) => !element.includes(h)).sort();
    return {element, window};
}
