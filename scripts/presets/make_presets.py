#!/usr/bin/env python3
"""Writes the bundle's system presets (src/resources/bundle/settings/brovapp_v2_*.ini).

Each preset is a short stack of operators from the post-processing catalogue
(src/resources/operators/PPOperators.xml); the parameter sets follow the
catalogue's order (sliders, positions, lines, splines, colours, layer combos,
region shapes), sliders at the value given here or the catalogue's default.
Only operators whose sets are sliders, a layer combo and a region shape are
used, so every value a preset stores is one the catalogue documents.
Run from the repository root: python3 scripts/presets/make_presets.py
"""
import os
import xml.etree.ElementTree as ET

CATALOGUE = 'src/resources/operators/PPOperators.xml'
TARGET = 'src/resources/bundle/settings'
TYPES = {'tonemapping': 0, 'enhance': 1, 'geometry': 2, 'exposure': 3, 'color': 4, 'smooth': 5, 'artwork': 6,
         'mask': 7}

DYN = 'VX_calcPixelDynamicLuminance'
AURA = 'VX_calcPixelGaussAura'
PRESETS = [
    # (category, display name, search tag, [(kernel, [slider values; the rest at the catalogue's default])])
    ('natural', 'Ausgewogen', 'Landschaft, Tageslicht', [(DYN, [0.5, 0.3]),
                                                          ('VX_calcPixelLightShadow', [1.0, 0.0, 0.55, 0.55])]),
    ('natural', 'Klar und frisch', 'Landschaft', [('VX_calcPixelReduceFog', [0.3]), ('VX_calcPixelautomaticbwpoint', []),
                                                  ('VX_calcPixelHighlightRecover', [0.4, 0.5, 1.0])]),
    ('natural', 'Sanfte Dynamik', '', [(DYN, [0.5, 0.5]), ('VX_calcPixelautomaticbwpoint', [])]),
    ('color', 'Warme Farben', 'Sonne & Strand', [(DYN, [0.5, 0.3]), ('VX_calcPixelColorBalance', [0.6, 0.5, 0.35])]),
    ('color', 'Kühle Farben', 'Winter', [(DYN, [0.5, 0.3]), ('VX_calcPixelColorBalance', [0.4, 0.5, 0.65])]),
    ('color', 'Goldfilter', 'Sonne & Strand', [(DYN, [0.5, 0.3]), ('VX_calcPixelColorFilter', [0.1, 0.4, 0.0])]),
    ('detail', 'Starke Details', 'Architektur', [(DYN, [0.7, 0.5]), ('VX_calcPixelLightShadow', [1.0, 0.0, 0.65, 0.6]),
                                                  ('VX_calcPixelWeighedBW', [0.3])]),
    ('detail', 'Feine Strukturen', 'Architektur, Stadt', [('VX_calcPixelReduceFog', [0.5]),
                                                          ('VX_calcPixelHighlightRecover', [0.5, 0.5, 1.0])]),
    ('detail', 'Lichter retten', '', [('VX_calcPixelHighlightRecover', [0.7, 0.5, 1.0]),
                                      ('VX_calcPixelWeighedBW', [0.2])]),
    ('soft', 'Weiches Leuchten', 'Portrait', [(DYN, [0.5, 0.3]), (AURA, [0.3, 0.4, 0.0])]),
    ('soft', 'Traumhaft', 'Portrait', [(AURA, [0.5, 0.6, 0.1]), ('VX_calcPixelLightShadow', [0.95, 0.05, 0.5, 0.5])]),
    ('soft', 'Sanfter Kontrast', '', [(DYN, [0.4, 0.2]), (AURA, [0.15, 0.3, 0.0])]),
]


def operator_lines(index, op, values):
    kinds = [c.tag for c in op]
    # The dock's catalogue takes visible operators up to version 2 only; presets with others fail to load.
    assert op.get('visible') == '1' and int(op.get('version')) <= 2, op.get('kernel')
    assert set(kinds) <= {'slider', 'combo', 'geometry'}, op.get('kernel')
    sliders = [c for c in op if c.tag == 'slider']
    assert len(values) <= len(sliders), op.get('kernel')
    flag = lambda name: 'true' if op.get(name) == '1' else 'false'
    out = ['[Operator_%06d]' % index, 'Kernel=' + op.get('kernel'), 'eType=%d' % TYPES[op.get('type')],
           'bActive=true', 'iprecalcSmooth=' + op.get('precalcSmooth', '0'), 'bReadBWPoint=' + flag('readBWpoint'),
           'bCalcBW=' + flag('calcBW'), 'bCalcGradation=' + flag('calcGradation')]
    sets = []
    for i, s in enumerate(sliders):
        sets.append((0, [values[i] if i < len(values) else float(s.get('default'))]))
    sets += [(5, [0.0, 100.0]) for c in op if c.tag == 'combo']
    sets += [(6, []) for c in op if c.tag == 'geometry']
    for j, (kind, vals) in enumerate(sets):
        group = 'Parameter_%x' % j
        out.append('%s\\eType=%d' % (group, kind))
        n = len(vals)
        while n > 0 and vals[n - 1] == 0.0:
            n -= 1
        for k in range(n):
            if vals[k] != 0.0:
                out.append('%s\\pfValues\\%d\\uiValue=%d' % (group, k + 1, int(vals[k] * 1000.0 + 0.5)))
        out.append('%s\\pfValues\\size=%d' % (group, n))
    return out


def main():
    catalogue = {op.get('kernel'): op for op in ET.parse(CATALOGUE).getroot()}
    for old in os.listdir(TARGET):
        if old.startswith('brovapp_v2_') and old.endswith('.ini'):
            os.remove(os.path.join(TARGET, old))
    for number, (category, name, tag, stack) in enumerate(PRESETS, 1):
        # Quoted: an unquoted comma would make the value a list.
        quote = lambda text: '"%s"' % text
        lines = ['[General]', 'TimeStamp=0', 'DisplayName=' + quote(name), 'Category=' + category,
                 'SearchTag=' + quote(tag),
                 'VersionMajor=2', 'VersionMinor=24', 'VersionBuild=2872', 'VersionFamily=10', '']
        for i, (kernel, values) in enumerate(stack):
            lines += operator_lines(i, catalogue[kernel], values) + ['']
        with open(os.path.join(TARGET, 'brovapp_v2_%03d.ini' % number), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
