#!/usr/bin/env python3
"""Builds the program's icon theme "silk" into src/resources/icons/silk/.

Most glyphs are copied from the Breeze Dark icon theme (Debian package
breeze-icon-theme, LGPL-3+, see src/resources/icons/README.md) with their
colours written in, so that the pictures do not depend on a colour-scheme
style sheet; glyphs no theme has (merge operators, brush shapes, colour
swatches, the logo) are drawn here. Run from the repository root after
installing breeze-icon-theme:
    python3 scripts/pictures/make_icons.py
It rewrites the scalable/ folder and the icon list of src/resources/icons.qrc.
"""
import os
import re
import sys

BREEZE = '/usr/share/icons/breeze-dark'
OUT = 'src/resources/icons/silk'
QRC = 'src/resources/icons.qrc'

FG = '#eff0f1'      # text colour of Breeze Dark; reads on every dark scheme
DIM = '#7f8c8d'
ACCENT = '#3daee9'
RED = '#da4453'
GREEN = '#27ae60'
BLUE = '#2980b9'
AMBER = '#f67400'
# Colours of the classes the Breeze sheets use, for the theme's own style block.
SCHEME = {'ColorScheme-Text': FG, 'ColorScheme-Background': '#31363b',
          'ColorScheme-Highlight': ACCENT, 'ColorScheme-ViewText': FG,
          'ColorScheme-ButtonText': FG, 'ColorScheme-NegativeText': RED,
          'ColorScheme-PositiveText': GREEN, 'ColorScheme-NeutralText': AMBER,
          'ColorScheme-ViewBackground': '#232629', 'ColorScheme-ButtonBackground': '#31363b'}


def breeze(path):
    """A Breeze Dark glyph (path below the theme without size, e.g. actions/edit-undo)."""
    kind, name = path.split('/')
    for size in ('22', '16', '32'):
        f = os.path.join(BREEZE, kind, size, name + '.svg')
        if os.path.exists(f):
            return open(f, encoding='utf-8').read()
    sys.exit('missing Breeze glyph ' + path)


def bake(svg):
    """Writes the colour classes into the elements and drops the style block."""
    def element(m):
        tag = m.group(0)
        cls = re.search(r'class="([^"]+)"', tag)
        colour = SCHEME.get(cls.group(1), FG) if cls else FG
        tag = tag.replace('currentColor', colour)
        return re.sub(r'\s*class="ColorScheme-[^"]+"', '', tag)
    svg = re.sub(r'<style[^>]*>.*?</style>', '', svg, flags=re.S)
    svg = re.sub(r'<defs[^>]*>\s*</defs>', '', svg, flags=re.S)
    svg = re.sub(r'<[a-zA-Z][^>]*>', element, svg)
    svg = re.sub(r'\n\s*\n', '\n', svg)
    return svg.strip() + '\n'


def view_size(svg):
    m = re.search(r'viewBox="0 0 (\d+(?:\.\d+)?) (\d+(?:\.\d+)?)"', svg)
    if m:
        return float(m.group(1))
    m = re.search(r'width="(\d+)', svg)
    return float(m.group(1)) if m else 16.0


def inner(svg):
    body = re.sub(r'^.*?<svg[^>]*>', '', svg, flags=re.S)
    return re.sub(r'</svg>\s*$', '', body.strip())


def svg22(body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 22 22">\n' + body + '\n</svg>\n'


def badge(path, text, colour=ACCENT):
    """A Breeze glyph with a small round badge at the lower right (numbers, plus)."""
    src = bake(breeze(path))
    s = view_size(src)
    scale = 22.0 / s
    return svg22('<g transform="scale(%g)">%s</g>\n' % (scale, inner(src)) +
                 '<circle cx="16" cy="16" r="5.5" fill="%s" stroke="#232629" stroke-width="1"/>\n' % colour +
                 '<text x="16" y="19" font-family="DejaVu Sans" font-weight="bold" font-size="%d" '
                 'text-anchor="middle" fill="#ffffff">%s</text>' % (8 if len(text) == 1 else 6 if len(text) == 2 else 5, text))


def dimmed(path):
    """The switched-off state of a toggle: the glyph in grey."""
    return bake(breeze(path)).replace(FG, DIM)


# --------------------------------------------------------------- drawn glyphs
def bracket(extra=''):
    # Three exposures of one scene, dark to bright, fanned out.
    return svg22(
        '<rect x="2.5" y="8.5" width="10" height="10" rx="1" fill="#3b4045" stroke="%s"/>\n'
        '<rect x="5.5" y="5.5" width="10" height="10" rx="1" fill="#7f8c8d" stroke="%s"/>\n'
        '<rect x="8.5" y="2.5" width="10" height="10" rx="1" fill="#dfe3e6" stroke="%s"/>\n' % (FG, FG, FG) + extra)


def swatch(colour):
    return svg22('<rect x="3.5" y="3.5" width="15" height="15" rx="3" fill="%s" stroke="%s"/>\n'
                 '<rect x="6" y="6" width="10" height="4" rx="1" fill="#ffffff" fill-opacity="0.35"/>' % (colour, FG))


def disc(radius, colour=FG):
    return svg22('<circle cx="11" cy="11" r="%g" fill="%s"/>' % (radius, colour))


def paint_colour(colour):
    return svg22('<circle cx="11" cy="11" r="7" fill="%s" stroke="%s" stroke-width="1.5"/>' % (colour, FG))


def shape(d, soft=False):
    fill = 'url(#soft)' if soft else FG
    defs = ('<defs><radialGradient id="soft" cx="11" cy="11" r="9" gradientUnits="userSpaceOnUse"><stop offset="0.4" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>\n' % (FG, FG)) if soft else ''
    return svg22(defs + '<path d="%s" fill="%s"/>' % (d, fill))


def text_glyph(text, size, y, extra=''):
    return svg22(extra + '<text x="11" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" '
                 'text-anchor="middle" fill="%s">%s</text>' % (y, size, FG, text))


def fusion_sum(power):
    # Sum of the focus measure, squared, cubed or maximum: a sigma with its power.
    return svg22('<text x="9" y="17" font-family="DejaVu Sans" font-weight="bold" font-size="15" '
                 'text-anchor="middle" fill="%s">&#931;</text>\n'
                 '<text x="17" y="9" font-family="DejaVu Sans" font-weight="bold" font-size="%g" '
                 'text-anchor="middle" fill="%s">%s</text>' % (FG, 9 if power != '&#8734;' else 10, ACCENT, power))


def hdr_mode(layers):
    # Exposure fusion (two layers) and the stronger fusion (three layers) into one picture.
    body = ''
    for i in range(layers):
        y = 4 + i * 4
        body += '<path d="M3 %d l8 -3 l8 3 l-8 3 z" fill="%s" fill-opacity="%g" stroke="%s" stroke-width="0.8"/>\n' % (
            y + 3, ACCENT if i == layers - 1 else FG, 0.9 if i == layers - 1 else 0.35, FG)
    return svg22(body + '<path d="M11 %d v4 m-2.5 -2.5 l2.5 2.5 l2.5 -2.5" fill="none" stroke="%s" stroke-width="1.5"/>'
                 % (5 + layers * 4, FG))


def korvax(news=False):
    # The program's mark: an aperture of six blades.
    blades = ''.join('<path d="M11 11 L11 3 A8 8 0 0 1 17.9 7 Z" transform="rotate(%d 11 11)" fill="%s" '
                     'fill-opacity="%g"/>\n' % (a, ACCENT if a % 120 == 0 else FG, 0.9 if a % 120 == 0 else 0.75)
                     for a in range(0, 360, 60))
    body = blades + '<circle cx="11" cy="11" r="3" fill="#232629"/>'
    if news:
        body += '\n<circle cx="17.5" cy="4.5" r="3.5" fill="%s" stroke="#232629"/>' % RED
    return svg22(body)


ghost = ('M11 3 C7 3 5 6 5 10 L5 19 L7.3 17 L9.2 19 L11 17 L12.8 19 L14.7 17 L17 19 L17 10 C17 6 15 3 11 3 Z '
         'M8.5 8 a1.3 1.6 0 1 0 0.01 0 Z M13.5 8 a1.3 1.6 0 1 0 0.01 0 Z')


def border_pixel():
    # Clipped pixels: a picture split into white and black with warning marks.
    return svg22('<rect x="3.5" y="3.5" width="15" height="15" fill="#000000" stroke="%s"/>\n'
                 '<path d="M4 4 H18 L4 18 Z" fill="#ffffff"/>\n'
                 '<rect x="5" y="5" width="4" height="4" fill="%s"/>\n'
                 '<rect x="13" y="13" width="4" height="4" fill="%s"/>' % (FG, RED, BLUE))


def motion_map():
    # Motion map: the blue-to-red scale of the de-ghosting heat map.
    return svg22('<defs><linearGradient id="heat" x1="0" y1="1" x2="1" y2="0">'
                 '<stop offset="0" stop-color="#0000ff"/><stop offset="0.35" stop-color="#00ffff"/>'
                 '<stop offset="0.6" stop-color="#00ff00"/><stop offset="0.8" stop-color="#ffff00"/>'
                 '<stop offset="1" stop-color="#ff0000"/></linearGradient></defs>\n'
                 '<rect x="3.5" y="3.5" width="15" height="15" rx="2" fill="url(#heat)" stroke="%s"/>\n'
                 '<path d="M7 15 C9 9 12 13 15 7" fill="none" stroke="#ffffff" stroke-width="1.5"/>' % FG)


def weights(full):
    # The merge weights of one exposure set to nothing or to full RGB.
    if not full:
        return svg22('<circle cx="11" cy="11" r="7" fill="none" stroke="%s" stroke-width="1.5"/>\n'
                     '<text x="11" y="15" font-family="DejaVu Sans" font-weight="bold" font-size="10" '
                     'text-anchor="middle" fill="%s">0</text>' % (FG, FG))
    return svg22('<circle cx="8.5" cy="8.5" r="5" fill="%s" fill-opacity="0.85"/>\n'
                 '<circle cx="13.5" cy="8.5" r="5" fill="%s" fill-opacity="0.85"/>\n'
                 '<circle cx="11" cy="13" r="5" fill="%s" fill-opacity="0.85"/>' % (RED, GREEN, BLUE))


def depth_map_save():
    return svg22('<defs><linearGradient id="depth" x1="0" y1="0" x2="0" y2="1">'
                 '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#202020"/>'
                 '</linearGradient></defs>\n'
                 '<rect x="2.5" y="2.5" width="13" height="13" rx="1" fill="url(#depth)" stroke="%s"/>\n'
                 '<path d="M14 12 h6 v8 h-8 v-6 z" fill="#232629" stroke="%s"/>\n'
                 '<rect x="14" y="13" width="4" height="2" fill="%s"/>' % (FG, FG, ACCENT))


def invert_order():
    # Swap the order of the exposures: two frames with arrows both ways.
    return svg22('<rect x="2.5" y="4.5" width="7" height="7" fill="#3b4045" stroke="%s"/>\n'
                 '<rect x="12.5" y="4.5" width="7" height="7" fill="#dfe3e6" stroke="%s"/>\n'
                 '<path d="M4 15 h14 m-2 -2 l2 2 l-2 2 M18 19 h-14 m2 -2 l-2 2 l2 2" fill="none" stroke="%s" '
                 'stroke-width="1.2"/>' % (FG, FG, ACCENT))


def panorama():
    return svg22('<path d="M2.5 6.5 Q11 3.5 19.5 6.5 V15.5 Q11 12.5 2.5 15.5 Z" fill="none" stroke="%s"/>\n'
                 '<path d="M4 14 L8 9 L11 12 L14 8 L18 13.5 Q11 11 4 14 Z" fill="%s"/>' % (FG, FG))


def sharp():
    # Razor-sharp fusion: a focus cross on a hard edge.
    return svg22('<path d="M3 19 L19 3 L19 19 Z" fill="%s"/>\n'
                 '<circle cx="9" cy="9" r="5" fill="none" stroke="%s" stroke-width="1.5"/>\n'
                 '<path d="M9 2 v4 M9 12 v4 M2 9 h4 M12 9 h4" stroke="%s" stroke-width="1.2"/>' % (FG, ACCENT, ACCENT))


def progress_wait():
    # An hourglass.
    return svg22('<path d="M6 3 h10 M6 19 h10" stroke="%s" stroke-width="1.5"/>\n'
                 '<path d="M7 4 C7 8 11 9 11 11 C11 13 7 14 7 18 H15 C15 14 11 13 11 11 C11 9 15 8 15 4 Z" '
                 'fill="none" stroke="%s" stroke-width="1.2"/>\n'
                 '<path d="M8.5 17 C9 15.5 11 14.5 11 13.5 C11 14.5 13 15.5 13.5 17 Z M9 6 H13 C12.5 7.5 11 8.5 11 9 '
                 'C11 8.5 9.5 7.5 9 6 Z" fill="%s"/>' % (FG, FG, ACCENT))


def font_size(size):
    return text_glyph('A', size, 11 + size * 0.36)


def collapse_arrow(up, changed):
    colour = ACCENT if changed else FG
    d = 'M5 13 L11 7 L17 13' if up else 'M5 9 L11 15 L17 9'
    return svg22('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (d, colour))


def stamp():
    return svg22('<path d="M9 3 h4 v6 c0 1 3 1 3 3 v2 H6 v-2 c0 -2 3 -2 3 -3 Z" fill="%s"/>\n'
                 '<rect x="4" y="15" width="14" height="2" fill="%s"/>\n'
                 '<rect x="4" y="18.5" width="14" height="1.5" fill="%s"/>' % (FG, FG, ACCENT))


def flat():
    # Even out the weights: a brush stroke over a flat level.
    return svg22('<rect x="3" y="14" width="16" height="4" rx="1" fill="%s"/>\n'
                 '<path d="M4 10 C7 6 9 12 12 8 C14 5 16 9 18 7" fill="none" stroke="%s" stroke-width="1.2" '
                 'stroke-dasharray="2 1.5"/>' % (FG, DIM))


def erase_full():
    return svg22('<rect x="3.5" y="3.5" width="15" height="15" rx="1" fill="none" stroke="%s" '
                 'stroke-dasharray="2 1"/>\n' % FG +
                 '<g transform="translate(3 3) scale(0.7272)">%s</g>' % inner(bake(breeze('actions/draw-eraser'))))


def raw_development():
    return badge('devices/camera-photo', 'R', AMBER)



def raw_horizon():
    """The horizon pipette: a tilted horizon with its two picked ends over the level line."""
    return svg22('<path d="M2 14h18" stroke="%s" stroke-width="1" stroke-dasharray="2 2"/>'
                 '<path d="M4 15L18 8" stroke="%s" stroke-width="1.5"/>'
                 '<circle cx="4" cy="15" r="2" fill="%s"/><circle cx="18" cy="8" r="2" fill="%s"/>'
                 % (DIM, FG, ACCENT, ACCENT))


def raw_show_angle():
    """The valid rotation span: two rays with the arc between them."""
    return svg22('<path d="M3 18h16M3 18L17 8" fill="none" stroke="%s" stroke-width="1.5"/>'
                 '<path d="M13 18a10 10 0 0 0 -1.9 -5.9" fill="none" stroke="%s" stroke-width="2"/>'
                 % (FG, ACCENT))


def image_type(motif):
    """The picture types of the load options: a small framed motif."""
    frame = '<rect x="2.5" y="3.5" width="17" height="15" rx="1.5" fill="#31363b" stroke="%s"/>\n' % FG
    return svg22(frame + motif)


IMAGE_TYPES = {
    # Mountains under a sun.
    'ImageType_01_Landschaft': '<circle cx="15" cy="8" r="2" fill="%s"/>\n'
                               '<path d="M3 18 L8.5 10 L12 14 L14.5 11.5 L19 18 z" fill="%s"/>' % (AMBER, GREEN),
    # A house front with windows.
    'ImageType_02_Architektur': '<path d="M6 18 V9 L11 5.5 L16 9 V18 z" fill="%s"/>\n'
                                '<rect x="8" y="10" width="2" height="2" fill="#31363b"/>'
                                '<rect x="12" y="10" width="2" height="2" fill="#31363b"/>'
                                '<rect x="10" y="14" width="2" height="4" fill="#31363b"/>' % FG,
    # Moon and stars.
    'ImageType_03_Nachtaufnahme': '<path d="M13 6 A5 5 0 1 0 16.5 14 A4 4 0 1 1 13 6 z" fill="%s"/>\n'
                                  '<circle cx="6" cy="7" r="0.8" fill="%s"/><circle cx="8" cy="11" r="0.6" fill="%s"/>'
                                  '<circle cx="17" cy="7" r="0.6" fill="%s"/>' % (FG, FG, FG, FG),
    # Head and shoulders.
    'ImageType_04_Portrait': '<circle cx="11" cy="9" r="3" fill="%s"/>\n'
                             '<path d="M5.5 18 C6 14 8 13 11 13 C14 13 16 14 16.5 18 z" fill="%s"/>' % (FG, FG),
    # A vault: an arch on two pillars.
    'ImageType_05_Gewoelbe': '<path d="M4.5 18 V11 A6.5 6.5 0 0 1 17.5 11 V18 H15 V11 A4 4 0 0 0 7 11 V18 z" '
                             'fill="%s"/>' % AMBER,
    # A room: floor, back wall and a hanging lamp.
    'ImageType_06_Innenraum': '<path d="M3 18 L7 14 H15 L19 18 z" fill="%s"/>\n'
                              '<path d="M11 4 V8" stroke="%s"/><path d="M8.5 10 A2.5 2 0 0 1 13.5 10 z" fill="%s"/>'
                              % (DIM, FG, AMBER),
    # A leaf with its vein.
    'ImageType_07_Botanik': '<path d="M5 17 C5 9 10 5 17 5 C17 12 13 17 5 17 z" fill="%s"/>\n'
                            '<path d="M5.5 16.5 L14 8" stroke="#31363b" stroke-width="1"/>' % GREEN,
    # Waves.
    'ImageType_08_Gewaesser': '<path d="M3.5 10 q2 -2 4 0 t4 0 t4 0 t4 0 M3.5 14 q2 -2 4 0 t4 0 t4 0 t4 0" '
                              'fill="none" stroke="%s" stroke-width="1.5"/>' % ACCENT,
    # A magnifier over a small flower.
    'ImageType_09_Makroaufnahme': '<circle cx="9.5" cy="10" r="4.5" fill="none" stroke="%s" stroke-width="1.5"/>\n'
                                  '<path d="M13 13.5 L17.5 17.5" stroke="%s" stroke-width="2"/>'
                                  '<circle cx="9.5" cy="10" r="1.5" fill="%s"/>' % (FG, FG, AMBER),
}


def check_list(states):
    # A list of operators, each row with its switch: filled = on, open = off.
    body = ''
    for i, on in enumerate(states):
        y = 4 + i * 4.5
        body += '<rect x="3.5" y="%g" width="3" height="3" rx="0.5" fill="%s" stroke="%s" stroke-width="0.8"/>\n' % (
            y - 0.5, ACCENT if on else 'none', FG)
        body += '<rect x="9" y="%g" width="10" height="1.6" fill="%s"/>\n' % (y + 0.2, FG if on else DIM)
    return svg22(body.rstrip())


def film(position=None):
    # A frame of film with its sprocket holes; `position` marks where the film
    # type acts: before ('pre') or after ('post') the post-processing.
    holes = ''.join('<rect x="%g" y="%g" width="1.6" height="1.6" fill="#232629"/>' % (x, y)
                    for x in (4.5, 8.5, 12.5, 16.5) for y in (4.2, 16.2))
    body = '<rect x="3" y="3" width="16" height="16" rx="1" fill="%s"/>%s\n' % (FG, holes)
    body += '<rect x="5" y="7" width="12" height="8" fill="#3b4045"/>\n'
    if position == 'pre':
        body += '<path d="M6 11 l4 -3 v6 z" fill="%s"/>\n<rect x="11.5" y="8.5" width="4" height="5" fill="%s"/>' % (
            ACCENT, DIM)
    elif position == 'post':
        body += '<rect x="6.5" y="8.5" width="4" height="5" fill="%s"/>\n<path d="M12 11 l4 -3 v6 z" fill="%s"/>' % (
            DIM, ACCENT)
    return svg22(body)


def colour_filter(colour):
    # A round glass filter of that colour.
    return svg22('<circle cx="11" cy="11" r="7.5" fill="%s" fill-opacity="0.9" stroke="%s" stroke-width="1.2"/>\n'
                 '<path d="M6.5 8.5 A5 5 0 0 1 10 5.5" fill="none" stroke="#ffffff" stroke-opacity="0.7" '
                 'stroke-width="1.3" stroke-linecap="round"/>' % (colour, FG))


def structure_type(kind):
    """The structure assistant's scene types as small pictograms."""
    sky = '<rect x="2" y="3" width="18" height="16" rx="1" fill="#3060a0"/>'
    bodies = {
        'Wiese': sky + '<path d="M2 19v-6q5-4 10-1t8 0v7z" fill="#30a040"/>'
                 '<ellipse cx="14" cy="7" rx="3.5" ry="1.6" fill="#f4f4f4"/>',
        'Altstadt': sky + '<path d="M3 19v-7l3-3 3 3v7zM10 19v-10l3-3 3 3v10zM16 19v-6h3v6z" fill="#c08050"/>'
                    '<path d="M5 14h2v2h-2zM12 11h2v2h-2z" fill="#f0d020"/>',
        'Strand': sky + '<path d="M2 12h18v3h-18z" fill="#20a0c0"/><path d="M2 15q9-2 18 0v4h-18z" fill="#e0c080"/>',
        'Blume': '<rect x="2" y="3" width="18" height="16" rx="1" fill="#30603a"/>'
                 '<path d="M11 12v7" stroke="#30b040" stroke-width="1.5"/>'
                 + ''.join('<circle cx="%g" cy="%g" r="2.3" fill="#e03050"/>' % (11 + 2.6 * dx, 8 + 2.6 * dy)
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                 + '<circle cx="11" cy="8" r="1.6" fill="#f0d020"/>',
        'Wald': sky + ''.join('<path d="M%g 19v-2h-3l4-5h-2l3-4 3 4h-2l4 5h-3v2z" fill="%s"/>' % (x, c)
                              for x, c in ((5, '#208030'), (13, '#c07020'))),
        'Wuste': '<rect x="2" y="3" width="18" height="16" rx="1" fill="#60a0e0"/>'
                 '<circle cx="15" cy="7" r="2.5" fill="#f0d020"/><path d="M2 19v-4q6-5 11-1t7 1v4z" fill="#d8a050"/>',
        'Schneeberg': sky + '<path d="M2 19l7-12 5 7 2-3 4 8z" fill="#707a88"/><path d="M7 10.5l2-3.5 2 3-2 1z" fill="#f4f4f4"/>',
        'Sharpness': '<rect x="2.5" y="3.5" width="17" height="15" rx="1" fill="none" stroke="%s"/>'
                     '<path d="M5 16l6-10 6 10z" fill="none" stroke="#e03030" stroke-width="1.6"/>'
                     '<path d="M8 16l3-5 3 5z" fill="#30b040"/>' % FG,
        'Luminanz': '<defs><linearGradient id="l"><stop offset="0" stop-color="#101010"/>'
                    '<stop offset="1" stop-color="#ffffff"/></linearGradient></defs>'
                    '<rect x="2.5" y="4.5" width="17" height="13" rx="1" fill="url(#l)" stroke="%s"/>' % FG,
        'Saturation': '<circle cx="8" cy="9" r="5" fill="#e03030" fill-opacity="0.9"/>'
                      '<circle cx="14" cy="9" r="5" fill="#30b040" fill-opacity="0.7"/>'
                      '<circle cx="11" cy="14" r="5" fill="#3060e0" fill-opacity="0.7"/>',
    }
    return svg22(bodies[kind])


# The hue circle of the colour-tones panel and its eight ready angles.
TONE_HUES = ((1, .1, .1), (1, 1, .1), (.1, 1, .1), (.1, 1, 1), (.1, .1, 1), (1, .1, 1))
TONE_ANGLES = (0.0556, 0.65, 0.3, 0.5, 0.4, 0.75, 0.16, 0.0)


def tone_colour(a):
    x = 6 * a
    i = int(x) % 6
    t = x - int(x)
    c = [(1 - t) * TONE_HUES[i][k] + t * TONE_HUES[(i + 1) % 6][k] for k in range(3)]
    return '#%02x%02x%02x' % tuple(int(v * 255) for v in c)


def colour_tone(n):
    """Tone button n: its tone colour over the opposite colour, split diagonally."""
    a = TONE_ANGLES[n - 1]
    b = a + 0.5 if a + 0.5 <= 1 else a - 0.5
    return svg22('<path d="M3 3h16l-16 16z" fill="%s"/><path d="M19 3v16h-16z" fill="%s"/>'
                 '<rect x="3" y="3" width="16" height="16" rx="1" fill="none" stroke="%s"/>'
                 % (tone_colour(a), tone_colour(b), FG))


def grain(fractal):
    if fractal:
        # A Sierpinski triangle of two levels.
        d = ('M11 3 L19 18 H3 Z M11 18 L7 10.5 H15 Z M11 10.5 L9 6.75 H13 Z M7 18 L5 14.25 H9 Z '
             'M15 18 L13 14.25 H17 Z')
        return svg22('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, FG))
    dots = [(4, 5), (8, 4), (13, 6), (17, 4), (6, 9), (11, 10), (15, 11), (18, 8), (4, 13), (9, 14),
            (13, 15), (17, 16), (6, 18), (11, 18), (15, 19), (19, 13)]
    return svg22(''.join('<circle cx="%d" cy="%d" r="%g" fill="%s"/>' % (x, y, 0.9 + (x * y % 3) * 0.35, FG)
                         for x, y in dots))


def grain_form(k):
    """Grain form k (1..6): dots growing coarser and fewer from form to form."""
    step = 3 + k
    r = 0.6 + 0.35 * k
    dots = ''.join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x + (y * 7 % step) * 0.3, y, r, FG)
                   for y in range(4, 20, step) for x in range(4, 20, step))
    return svg22(dots)


def grain_mask(kind):
    """Where the grain goes: a grey ramp, bright on the right, with the masked part hatched over."""
    ramp = ('<defs><linearGradient id="g" x1="0" x2="1"><stop offset="0" stop-color="#000000"/>'
            '<stop offset="1" stop-color="#ffffff"/></linearGradient></defs>'
            '<rect x="2.5" y="5.5" width="17" height="11" fill="url(#g)" stroke="%s"/>' % FG)
    spans = {1: [(3, 16)], 2: [(12, 7)], 3: [(3, 7)], 4: [(3, 5), (14, 5)]}[kind]
    marks = ''.join('<rect x="%d" y="17.5" width="%d" height="2" fill="%s"/>' % (x, w, ACCENT) for x, w in spans)
    return svg22(ramp + marks)


def dice():
    """A die: a new random value."""
    pips = ''.join('<circle cx="%d" cy="%d" r="1.6" fill="%s"/>' % (x, y, FG)
                   for x, y in ((7, 7), (15, 7), (11, 11), (7, 15), (15, 15)))
    return svg22('<rect x="3.5" y="3.5" width="15" height="15" rx="3" fill="none" stroke="%s"/>' % FG + pips)


def texture_select():
    cells = ''.join('<rect x="%d" y="%d" width="4" height="4" fill="%s"/>' % (4 + 4 * i, 4 + 4 * j,
                                                                            FG if (i + j) % 2 else '#3b4045')
                    for i in range(4) for j in range(4))
    return svg22('<rect x="3.5" y="3.5" width="17" height="17" fill="none" stroke="%s"/>' % FG + cells)


def position_picker():
    # Picks a position on the preview: a cross hair over a target ring.
    return svg22('<circle cx="11" cy="11" r="5.5" fill="none" stroke="%s" stroke-width="1.5"/>\n'
                 '<path d="M11 2 V8 M11 14 V20 M2 11 H8 M14 11 H20" stroke="%s" stroke-width="1.5"/>\n'
                 '<circle cx="11" cy="11" r="1.5" fill="%s"/>' % (FG, FG, ACCENT))


def spline_exchange(kind):
    # A tone curve and where it goes: to or from the curve clipboard, into or out of a file.
    curve = ('<path d="M2.5 15.5 C6 15.5 6.5 4.5 11.5 4.5" fill="none" stroke="%s" stroke-width="1.6"/>\n'
             '<circle cx="2.5" cy="15.5" r="1.4" fill="%s"/><circle cx="11.5" cy="4.5" r="1.4" fill="%s"/>\n'
             % (FG, FG, FG))
    if kind in ('toClipboard', 'fromClipboard'):
        holder = ('<rect x="12.5" y="9.5" width="8" height="11" rx="1" fill="#3b4045" stroke="%s"/>\n'
                  '<rect x="14.5" y="8" width="4" height="3" rx="0.8" fill="%s"/>\n' % (FG, FG))
    else:
        holder = ('<path d="M12.5 9.5 H17.5 L20.5 12.5 V20.5 H12.5 Z" fill="#3b4045" stroke="%s"/>\n' % FG)
    arrow_in = '<path d="M16.5 12 V18.5 M14.3 16.2 L16.5 18.5 L18.7 16.2" fill="none" stroke="%s" stroke-width="1.5"/>'
    arrow_out = '<path d="M16.5 18.5 V12 M14.3 14.3 L16.5 12 L18.7 14.3" fill="none" stroke="%s" stroke-width="1.5"/>'
    arrow = arrow_in if kind in ('toClipboard', 'save') else arrow_out
    return svg22(curve + holder + arrow % ACCENT)


def blend_browser():
    # Layer blend modes: two overlapping layers and their mixed part.
    return svg22('<circle cx="8.5" cy="9" r="5.5" fill="%s" fill-opacity="0.55"/>\n'
                 '<circle cx="13.5" cy="13" r="5.5" fill="%s" fill-opacity="0.55"/>\n'
                 '<rect x="2.5" y="2.5" width="17" height="17" rx="2" fill="none" stroke="%s"/>' % (FG, ACCENT, FG))


def layer(top, selective=False, impossible=False):
    # The blend layer of a stack row: the operator's layer over the picture;
    # its colour tells the blend mode, a dashed region marks region shapes.
    body = '<rect x="2.5" y="8.5" width="11" height="11" rx="1" fill="%s" stroke="%s"/>\n' % (DIM, FG)
    if impossible:
        body += ('<rect x="8.5" y="2.5" width="11" height="11" rx="1" fill="none" stroke="%s" '
                 'stroke-dasharray="2 2"/>\n<path d="M9 3l10 10M19 3l-10 10" stroke="%s" stroke-width="1.5"/>'
                 % (DIM, RED))
    else:
        body += '<rect x="8.5" y="2.5" width="11" height="11" rx="1" fill="%s" fill-opacity="0.8" stroke="%s"/>' % (
            top, FG)
    if selective:
        body += ('\n<ellipse cx="15" cy="16" rx="5" ry="4" fill="#232629" stroke="%s" stroke-width="1.5" '
                 'stroke-dasharray="2 1.5"/>' % AMBER)
    return svg22(body)


def category(colour, on):
    # One operator category of the browser list: its colour, filled when shown.
    return svg22('<rect x="3.5" y="3.5" width="15" height="15" rx="3" fill="%s" fill-opacity="%s" stroke="%s"/>\n'
                 '<path d="M7 11.5l3 3 5-6" fill="none" stroke="%s" stroke-width="2"/>'
                 % (colour, '1' if on else '0.15', FG if on else DIM, FG if on else 'none'))


def radius_display():
    # The radius of the operator's effect shown on the picture.
    return svg22('<circle cx="11" cy="11" r="7.5" fill="none" stroke="%s" stroke-dasharray="2.5 1.5"/>\n'
                 '<path d="M11 11h7.5" stroke="%s" stroke-width="1.5"/><circle cx="11" cy="11" r="1.5" fill="%s"/>'
                 % (FG, ACCENT, FG))


def preset_combine():
    # Two presets joined into one.
    return svg22('<rect x="2.5" y="3.5" width="7" height="7" rx="1" fill="#7f8c8d" stroke="%s"/>\n'
                 '<rect x="12.5" y="3.5" width="7" height="7" rx="1" fill="%s" stroke="%s"/>\n'
                 '<path d="M6 11 v3 h5 m5 -3 v3 h-5 v3" fill="none" stroke="%s" stroke-width="1.3"/>\n'
                 '<rect x="7.5" y="16.5" width="7" height="3.5" rx="1" fill="%s"/>' % (FG, ACCENT, FG, FG, FG))


def blend_sequence():
    return svg22('<rect x="3.5" y="5.5" width="9" height="11" fill="%s" fill-opacity="0.4" stroke="%s"/>\n'
                 '<rect x="9.5" y="5.5" width="9" height="11" fill="%s" fill-opacity="0.6" stroke="%s"/>' % (
                     FG, FG, ACCENT, FG))


# Brush tips of the preview's brush-type list (outline shapes in a 22 box).
BRUSHES = {
    'BrushTypeCircle': ('M11 3 a8 8 0 1 0 0.01 0 Z', True),
    'BrushTypeSquareSoft': ('M3 3 H19 V19 H3 Z', True),
    'BrushTypeSquareHard': ('M4 4 H18 V18 H4 Z', False),
    'BrushTypeRaute': ('M11 2 L20 11 L11 20 L2 11 Z', False),
    'BrushTypeBlock1': ('M2 7 H20 V15 H2 Z', False),
    'BrushTypeBlock2': ('M7 2 H15 V20 H7 Z', False),
    'BrushTypeStab1': ('M2 10 H20 V12 H2 Z', False),
    'BrushTypeStab2': ('M10 2 H12 V20 H10 Z', False),
    'BrushTypeDreieck1': ('M11 3 L20 19 H2 Z', False),
    'BrushTypeDreieck2': ('M11 19 L20 3 H2 Z', False),
}

STYLE_SWATCHES = ['#635f67', '#67675f', '#676767', '#bfbfbf', '#5f5f67', '#6f5f5f', '#6f675f']


def paint_edit(sign, clip=False):
    # The editor's brush modes: a soft dab with a plus or minus; the clipping variants
    # have a bar across the top, the limit the dab does not paint past.
    body = ('<defs><radialGradient id="dab" cx="9" cy="12" r="7" gradientUnits="userSpaceOnUse">'
            '<stop offset="0.35" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient></defs>\n<circle cx="9" cy="12" r="7" fill="url(#dab)"/>\n' % (FG, FG))
    body += '<circle cx="16.5" cy="16.5" r="4.5" fill="%s"/>' % (GREEN if sign == '+' else RED)
    body += '<path d="M14 16.5 h5%s" stroke="#ffffff" stroke-width="1.6"/>' % (' M16.5 14 v5' if sign == '+' else '')
    if clip:
        body += '<path d="M2 3.5 h13" stroke="%s" stroke-width="2"/>' % ACCENT
    return svg22(body)


def paint_smooth():
    # Smoothing: a hard step that a soft wave replaces.
    return svg22('<path d="M2 15 h5 v-8 h5" fill="none" stroke="%s" stroke-width="1.2" stroke-dasharray="1.5 1.5"/>\n'
                 '<path d="M2 15 C8 15 8 7 14 7 S19 7 20 7" fill="none" stroke="%s" stroke-width="2"/>' % (DIM, FG))


def brush_mode(raycast):
    # The plain brush fills its whole disc; the ray-cast brush stops at an edge inside it.
    body = '<circle cx="11" cy="11" r="8" fill="none" stroke="%s" stroke-width="1.2"/>\n' % FG
    if raycast:
        body += '<path d="M11 11 L11 3.5 M11 11 L17.5 7 M11 11 L17.5 15 M11 11 L11 18.5 M11 11 L6 16" stroke="%s" stroke-width="1.2"/>' % FG
        body += '<path d="M3 6 C7 9 5 14 3 16" fill="none" stroke="%s" stroke-width="1.8"/>' % AMBER
    else:
        body += '<circle cx="11" cy="11" r="6" fill="%s"/>' % FG
    return svg22(body)


def pick_mode(luminance):
    # Picking a region by its colour (three hues) or by its brightness (a grey ramp).
    if luminance:
        return svg22('<defs><linearGradient id="ramp" x1="3" x2="19" y1="0" y2="0" gradientUnits="userSpaceOnUse">'
                     '<stop offset="0" stop-color="#101010"/><stop offset="1" stop-color="#ffffff"/></linearGradient></defs>\n'
                     '<rect x="3.5" y="6.5" width="15" height="9" rx="1.5" fill="url(#ramp)" stroke="%s"/>' % FG)
    return svg22('<circle cx="8" cy="8.5" r="4.5" fill="%s"/><circle cx="14" cy="8.5" r="4.5" fill="%s" fill-opacity="0.85"/>'
                 '<circle cx="11" cy="14" r="4.5" fill="%s" fill-opacity="0.85"/>' % (RED, GREEN, BLUE))


def disabled(svg):
    # The look of a control that cannot be used now: every colour a dim grey.
    return re.sub(r'#[0-9a-fA-F]{6}\b', DIM, svg).replace('#ffffff', '#5b6366')


def mask_glyph(extra, fill_rect=True):
    # The selected mask as a grey square with a soft white blot, plus a marker of the operation.
    base = ('<rect x="2.5" y="2.5" width="17" height="17" rx="2" fill="#3b4045" stroke="%s"/>\n' % FG)
    if fill_rect:
        base += '<circle cx="10" cy="11" r="5" fill="%s" fill-opacity="0.85"/>\n' % FG
    return svg22(base + extra)


def morph(kind, strong):
    # Erode shrinks the blot, dilate grows it, smooth blurs its edge; strong is the larger step.
    r = {'erode': 3.0 if strong else 4.5, 'dilate': 8.0 if strong else 6.5, 'smooth': 6.0}[kind]
    if kind == 'smooth':
        defs = ('<defs><radialGradient id="sm" cx="11" cy="11" r="%g" gradientUnits="userSpaceOnUse">'
                '<stop offset="%g" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
                '</radialGradient></defs>\n' % (r + 2, 0.2 if strong else 0.55, FG, FG))
        body = defs + '<circle cx="11" cy="11" r="%g" fill="url(#sm)"/>' % (r + 2)
    else:
        body = ('<circle cx="11" cy="11" r="5.5" fill="none" stroke="%s" stroke-dasharray="1.5 1.5"/>\n'
                '<circle cx="11" cy="11" r="%g" fill="%s"/>' % (DIM, r, FG))
    return svg22(body)


def mask_type(label, colour):
    return svg22('<rect x="2.5" y="4.5" width="17" height="13" rx="2" fill="%s" stroke="%s"/>\n'
                 '<text x="11" y="15" font-family="DejaVu Sans" font-weight="bold" font-size="8" '
                 'text-anchor="middle" fill="#ffffff">%s</text>' % (colour, FG, label))


def mask_panel_icons():
    """The mask panel's and the composite page's buttons and the texture thumbnails' hover buttons."""
    t = {
        'SP_Undo': bake(breeze('actions/edit-undo')),
        'SP_MaskInvert': mask_glyph('<path d="M2.5 19.5 L19.5 2.5 V19.5 Z" fill="%s" fill-opacity="0.6"/>' % FG),
        'SP_MaskClear': mask_glyph('<path d="M7 7 l8 8 M15 7 l-8 8" stroke="%s" stroke-width="2"/>' % RED, False),
        'SP_ErodeSmall': morph('erode', False),
        'SP_ErodeLarge': morph('erode', True),
        'SP_DilateSmall': morph('dilate', False),
        'SP_DilateLarge': morph('dilate', True),
        'SP_SmoothLight': morph('smooth', False),
        'SP_SmoothStrong': morph('smooth', True),
        'SP_MaskCopy': bake(breeze('actions/edit-copy')),
        'SP_MaskPaste': bake(breeze('actions/edit-paste')),
        'SP_save_mask': bake(breeze('actions/document-save')),
        'SP_load_mask': bake(breeze('actions/document-open')),
    }
    for name in list(t):
        t[name + '_disabled'] = disabled(t[name])
    t.update({
        'SP_RemoveMask': bake(breeze('actions/edit-delete')),
        'SP_MaskActive': mask_glyph('<circle cx="16.5" cy="16.5" r="4" fill="%s"/>' % GREEN),
        'SP_MaskInActive': mask_glyph('<circle cx="16.5" cy="16.5" r="4" fill="%s"/>' % DIM),
        'SP_ModeEffects': mask_type('FX', BLUE),
        'SP_ModeComposite': mask_type('IMG', AMBER),
        'SP_ModeTexture': mask_type('TX', GREEN),
        'SP_Mode3D': mask_type('3D', RED),
        'SP_ToDefault': bake(breeze('actions/edit-reset')),
        'SP_Tiling': svg22(''.join('<rect x="%g" y="%g" width="7" height="7" fill="%s" fill-opacity="%g"/>'
                                   % (3 + 8 * (i % 2), 3 + 8 * (i // 2), FG, 0.9 if i in (0, 3) else 0.45)
                                   for i in range(4))),
        'SP_AspectLock': bake(breeze('actions/object-locked')),
        'SP_ComposingMirror': bake(breeze('actions/object-flip-horizontal')),
        'SP_ComposingFlip': bake(breeze('actions/object-flip-vertical')),
        'SP_texture_additional': text_glyph('+', 16, 17),
        'SP_texture_hide': text_glyph('&#8722;', 16, 17),
        'SP_texture_Load': bake(breeze('actions/document-open')),
        'SP_texture_Save': bake(breeze('actions/document-save')),
        'SP_texture_Delete': bake(breeze('actions/edit-delete')),
    })
    return t


def texture_set(extra=''):
    # The texture set as a stack of tiles: four textured squares on a base plate.
    tiles = ''.join('<rect x="%g" y="%g" width="6" height="6" fill="%s" fill-opacity="%g"/>'
                    % (2.5 + 7 * (i % 2), 2.5 + 7 * (i // 2), FG, 0.9 if i in (0, 3) else 0.5) for i in range(4))
    return svg22(tiles + '<rect x="1.5" y="16.5" width="15" height="3" rx="1" fill="%s" fill-opacity="0.6"/>\n' % FG + extra)


def texture_set_action(kind):
    if kind == 'load':
        mark = '<path d="M18 8 V17 M14.5 13.5 L18 17 L21.5 13.5" fill="none" stroke="%s" stroke-width="2"/>' % GREEN
    elif kind == 'save':
        mark = '<path d="M18 17 V8 M14.5 11.5 L18 8 L21.5 11.5" fill="none" stroke="%s" stroke-width="2"/>' % ACCENT
    else:  # back to the library's own textures
        mark = ('<path d="M20.5 12.5 A3.5 3.5 0 1 1 17 9" fill="none" stroke="%s" stroke-width="1.8"/>'
                '<path d="M15.5 6.5 L18.5 9 L15.5 11.5 Z" fill="%s"/>' % (RED, RED))
    return texture_set(mark)


def colour_circle():
    # Hue sectors from red at the top counter-clockwise, cut by rings like the grating wheel.
    import math
    hues = ['#ff0000', '#ff00ff', '#0000ff', '#00ffff', '#00ff00', '#ffff00']
    body = ''
    for i, colour in enumerate(hues):
        a0 = math.radians(90 + 60 * i - 30)
        a1 = math.radians(90 + 60 * i + 30)
        x0, y0 = 11 + 9 * math.cos(a0), 11 - 9 * math.sin(a0)
        x1, y1 = 11 + 9 * math.cos(a1), 11 - 9 * math.sin(a1)
        body += '<path d="M11 11 L%.2f %.2f A9 9 0 0 0 %.2f %.2f Z" fill="%s"/>' % (x0, y0, x1, y1, colour)
    body += ('<circle cx="11" cy="11" r="6" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1.5"/>'
             '<circle cx="11" cy="11" r="3" fill="#ffffff"/>'
             '<circle cx="11" cy="11" r="9" fill="none" stroke="%s"/>' % FG)
    return svg22(body)


def selective_painter_icons():
    t = {
        'SP_paint_add': paint_edit('+'),
        'SP_paint_add_clip': paint_edit('+', True),
        'SP_paint_sub': paint_edit('-'),
        'SP_paint_sub_clip': paint_edit('-', True),
        'SP_paint_smooth': paint_smooth(),
        'SP_create_mask': bake(breeze('actions/color-picker')),
        'SP_fill_mask': bake(breeze('actions/color-fill')),
        'SP_mode_fill': brush_mode(False),
        'SP_mode_raycast': brush_mode(True),
        'SP_create_fromcolor': pick_mode(False),
        'SP_create_fromluminance': pick_mode(True),
    }
    for name in list(t):
        t[name + '_disabled'] = disabled(t[name])
    t['SP_1zu1'] = text_glyph('1:1', 10, 15)
    for kind, name in (('load', 'SP_tdb_load'), ('save', 'SP_tdb_save'), ('default', 'SP_tdb_default')):
        t[name] = texture_set_action(kind)
        t[name + '_disabled'] = disabled(t[name])
    t['SP_tdb'] = texture_set()
    t['SP_3D_ColorCircle'] = colour_circle()
    t.update(mask_panel_icons())
    return t


def stencil(kind):
    """The stencil painter's buttons: a solid destination disc, a dashed source disc."""
    dst = '<circle cx="14" cy="13" r="5" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG
    src = '<circle cx="6.5" cy="7" r="4" fill="none" stroke="%s" stroke-width="1.5" stroke-dasharray="2 1.6"/>\n' % FG
    cross = ('<path d="M%g %g l5 5 M%g %g l-5 5" stroke="%s" stroke-width="2" stroke-linecap="round"/>')
    if kind == 'new':
        return svg22('<circle cx="10" cy="11" r="6.5" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     '<path d="M17 13 v7 M13.5 16.5 h7" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % ACCENT)
    if kind == 'active':
        # A scratch covered by a patch.
        return svg22('<path d="M2 19 L20 3" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>\n' % RED +
                     '<circle cx="11" cy="11" r="5.5" fill="#7f8c8d" stroke="%s" stroke-width="1.5"/>' % FG)
    if kind == 'sources':
        return svg22(src + dst + '<path d="M9.5 9.5 L10.8 10.5" stroke="%s" stroke-width="1.5"/>' % ACCENT)
    if kind == 'variation':
        return svg22('<rect x="3" y="3" width="16" height="16" rx="1" fill="#3b4045" stroke="%s"/>\n' % FG +
                     '<path d="M4 14 L8 8 L11 12 L14 6 L18 11" fill="none" stroke="#ffffff" stroke-width="1.2" '
                     'stroke-linejoin="round"/>')
    if kind == 'recalc':
        return svg22('<path d="M17.5 8 A7 7 0 1 0 18 13" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     '<path d="M18.5 3 v5.5 h-5.5" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     '<circle cx="11" cy="11" r="2.5" fill="none" stroke="%s" stroke-width="1.2" '
                     'stroke-dasharray="1.5 1"/>' % ACCENT)
    if kind == 'bestmatch':
        return svg22('<circle cx="9" cy="9" r="6" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     '<path d="M13.5 13.5 L19.5 19.5" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % FG +
                     '<circle cx="9" cy="9" r="3" fill="none" stroke="%s" stroke-width="1.2" '
                     'stroke-dasharray="1.5 1"/>' % ACCENT)
    if kind == 'delete':
        return svg22('<circle cx="9" cy="9" r="6" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     cross % (13, 13, 18, 13, RED))
    if kind == 'deleteall':
        return svg22(src + '<circle cx="10" cy="10" r="4.5" fill="none" stroke="%s" stroke-width="1.5"/>\n' % FG +
                     cross % (13, 13, 18, 13, RED))
    raise ValueError(kind)
# --------------------------------------------------------------- crop dialog
CROP_FRAME = '<rect x="2.5" y="4.5" width="17" height="13" fill="none" stroke="%s" stroke-width="1"/>\n' % FG


def crop_lines(fraction):
    # The frame divided at the fraction from each side: thirds or golden section.
    xs = [2.5 + 17 * fraction, 2.5 + 17 * (1 - fraction)]
    ys = [4.5 + 13 * fraction, 4.5 + 13 * (1 - fraction)]
    lines = ''.join('<path d="M%.2f 4.5 V17.5" stroke="%s"/>' % (x, ACCENT) for x in xs)
    lines += ''.join('<path d="M2.5 %.2f H19.5" stroke="%s"/>' % (y, ACCENT) for y in ys)
    return svg22(CROP_FRAME + lines)


def crop_spiral():
    # Quarter arcs through ever smaller golden rectangles.
    return svg22(CROP_FRAME +
                 '<path d="M13 4.5 A10.5 13 0 0 0 2.5 17.5 M13 4.5 A6.5 6.5 0 0 1 19.5 11 '
                 'M19.5 11 A4 6.5 0 0 1 15.5 17.5 M15.5 17.5 A2.5 2.5 0 0 1 13 15" fill="none" stroke="%s" '
                 'stroke-width="1.2"/>' % ACCENT +
                 '<path d="M13 4.5 V17.5 M13 11 H19.5 M15.5 11 V17.5" stroke="%s" stroke-opacity="0.6"/>' % DIM)


def crop_center_mark():
    return svg22(CROP_FRAME +
                 '<path d="M2.5 4.5 L8 8.7 M19.5 4.5 L14 8.7 M2.5 17.5 L8 13.3 M19.5 17.5 L14 13.3" stroke="%s"/>'
                 % DIM + '<circle cx="11" cy="11" r="2.5" fill="none" stroke="%s" stroke-width="1.5"/>' % ACCENT)


def crop_center_mode():
    # The rectangle grows about its centre: arrows out of the middle.
    return svg22(CROP_FRAME +
                 '<circle cx="11" cy="11" r="1.5" fill="%s"/>' % ACCENT +
                 '<path d="M8.5 11 H4.5 M6 9.5 L4.5 11 L6 12.5 M13.5 11 H17.5 M16 9.5 L17.5 11 L16 12.5" '
                 'fill="none" stroke="%s" stroke-width="1.2"/>' % FG)


def crop_reset():
    return svg22('<path d="M5 3 V15.5 H19 M2 6 H14.5 V19" fill="none" stroke="%s" stroke-width="1.5"/>' % FG +
                 '<path d="M16.5 6.5 A4 4 0 1 1 12.5 3.6" fill="none" stroke="%s" stroke-width="1.5"/>' % ACCENT +
                 '<path d="M11 1.5 L13.5 3.6 L11 5.8 z" fill="%s"/>' % ACCENT)


def crop_flip(horizontal):
    body = ('<path d="M11 3 V19" stroke="%s" stroke-dasharray="2 1.5"/>' % DIM +
            '<path d="M9 11 H3 M5 8.5 L2.5 11 L5 13.5 M13 11 H19 M17 8.5 L19.5 11 L17 13.5" fill="none" '
            'stroke="%s" stroke-width="1.5"/>' % FG)
    if not horizontal:
        body = '<g transform="rotate(90 11 11)">%s</g>' % body
    return svg22(body)


def caption_size(size):
    return svg22('<text x="11" y="%g" font-family="DejaVu Sans" font-weight="bold" font-size="%g" '
                 'text-anchor="middle" fill="%s">A</text>' % (11 + size * 0.36, size, FG))


def caption_place(top):
    y = 5.5 if top else 13.5
    return svg22(CROP_FRAME + '<rect x="5" y="%g" width="12" height="3" fill="%s"/>' % (y, ACCENT))


def caption_background():
    return svg22('<rect x="2.5" y="6.5" width="17" height="9" rx="1" fill="#4d4d4d" stroke="%s"/>' % DIM +
                 '<text x="11" y="14" font-family="DejaVu Sans" font-weight="bold" font-size="8" '
                 'text-anchor="middle" fill="#ffffff">Abc</text>')


def gradient_preset(k):
    """Gradient chooser button k (0..55): seven rows of hue families, eight
    directions of a two-colour ramp each."""
    import colorsys
    row, col = divmod(k, 8)
    h = row / 7.0
    dark = colorsys.hsv_to_rgb(h, 0.85, 0.25)
    light = colorsys.hsv_to_rgb((h + 0.08) % 1.0, 0.35 + 0.05 * (col % 4), 0.95)
    hexa = lambda c: '#%02x%02x%02x' % tuple(int(round(v * 255)) for v in c)
    # Ramp direction turns by 45 degrees from column to column.
    import math
    a = math.radians(45 * col)
    x1, y1 = 0.5 - 0.5 * math.cos(a), 0.5 - 0.5 * math.sin(a)
    x2, y2 = 0.5 + 0.5 * math.cos(a), 0.5 + 0.5 * math.sin(a)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            '<defs><linearGradient id="g" x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
            '<rect x="2" y="2" width="60" height="60" rx="4" fill="url(#g)" stroke="%s" stroke-width="1"/>\n'
            '</svg>\n' % (x1, y1, x2, y2, hexa(dark), hexa(light), DIM))


TMSTYLES = (  # sky top, sky bottom, hills, foreground, sun
    ('#5b8fd0', '#cfe3f5', '#6f8f5a', '#3f5a35', '#fff4c0'),  # natural
    ('#1c3f9a', '#f0a040', '#2f6f3a', '#1a3020', '#ffd040'),  # vivid
    ('#303030', '#b0b0b0', '#6a6a6a', '#2a2a2a', '#f0f0f0'),  # monochrome
    ('#3a2a5a', '#e08060', '#5a4030', '#2a1a10', '#ffb070'),  # dramatic
    ('#a0b8c8', '#f4efe4', '#b8c0a0', '#8a9878', '#fffaf0'),  # soft
)


def tmstyle(i):
    """A landscape in the look of HDR style i, for the style chooser."""
    top, bottom, hills, ground, sun = TMSTYLES[i]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="370" height="250" viewBox="0 0 370 250">\n'
            '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>\n'
            '<rect width="370" height="250" fill="url(#sky)"/>\n'
            '<circle cx="280" cy="80" r="26" fill="%s"/>\n'
            '<path d="M0 170 Q70 110 140 150 T260 140 T370 130 V250 H0z" fill="%s"/>\n'
            '<path d="M0 210 Q120 180 200 205 T370 195 V250 H0z" fill="%s"/>\n'
            '</svg>\n' % (top, bottom, sun, hills, ground))


def theme():
    t = {
        # Project and documents
        'newProject': bake(breeze('actions/document-new')),
        'openProject': bake(breeze('actions/document-open')),
        'saveProject': bake(breeze('actions/document-save')),
        'saveProjectAs': bake(breeze('actions/document-save-as')),
        'menuProject': bake(breeze('places/folder')),
        'loadExposureLatitude': bracket('<path d="M15 14 v6 m-3 -3 l3 3 l3 -3" fill="none" stroke="%s" '
                                        'stroke-width="1.8"/>' % ACCENT),
        'batchbrowser': bake(breeze('actions/view-list-icons')),
        'History': bake(breeze('actions/document-open-recent')),
        'Example1': badge('actions/insert-image', '1'),
        'Example2': badge('actions/insert-image', '2'),
        'Example3': badge('actions/insert-image', '3'),
        'BelichtungsreiheErzeugen': bracket('<circle cx="16.5" cy="16.5" r="4.5" fill="%s"/>'
                                            '<path d="M16.5 14 v5 M14 16.5 h5" stroke="#ffffff" stroke-width="1.5"/>'
                                            % ACCENT),
        # Crop dialog
        'CropFormatReset': crop_reset(),
        'CropMode_Center': crop_center_mode(),
        'CropHelplines_None': svg22(CROP_FRAME),
        'CropHelplines_GoldenerSchnitt': crop_lines(0.381966),
        'CropHelplines_Drittel': crop_lines(1.0 / 3.0),
        'CropHelplines_GoldenSpiral': crop_spiral(),
        'CropHelpLines_Center': crop_center_mark(),
        'CropHelplines_flipX': crop_flip(True),
        'CropHelplines_flipY': crop_flip(False),
        'CropTextBackground': caption_background(),
        'CropTextSmall': caption_size(8),
        'CropTextMedium': caption_size(12),
        'CropTextLarge': caption_size(17),
        'CropTextTop': caption_place(True),
        'CropTextBottom': caption_place(False),
        # Result picture
        'saveResultImage': bake(breeze('actions/document-export')),
        'ErgebnisbildDrucken': bake(breeze('actions/document-print')),
        'Clipboard': bake(breeze('actions/edit-copy')),
        'sendResultImageTo_menu': bake(breeze('actions/document-send')),
        'sendResultImageToOrvella': bake(breeze('actions/mail-send')),
        # The three stages
        'editExposureLatitude': bracket(),
        'editWeightMaps': bake(breeze('actions/draw-brush')),
        'postProcessing': bake(breeze('actions/adjustcurves')),
        # Windows and views
        'Timeline': bake(breeze('actions/view-calendar-timeline')),
        'SequencePlayer': bake(breeze('actions/media-playlist-play')),
        'panorama': panorama(),
        'CompareWindow': bake(breeze('actions/view-split-left-right')),
        'help': bake(breeze('actions/help-contents')),
        'showExifInfo': bake(breeze('actions/documentinfo')),
        'histogramm': bake(breeze('actions/adjustlevels')),
        'HideInterface': bake(breeze('actions/view-fullscreen')),
        'ResetWindowPositions': bake(breeze('actions/view-restore')),
        'FrameColor': bake(breeze('actions/format-stroke-color')),
        # Settings, tools and information
        'rawdevelopment': raw_development(),
        **{name: image_type(motif) for name, motif in IMAGE_TYPES.items()},
        'RawFormatWindow': bake(breeze('actions/document-properties')),
        # The RAW adjustment panel
        'RAWToDefault': bake(breeze('actions/document-revert')),
        'RAWadjust_grid': bake(breeze('actions/grid-rectangular')),
        'RAWhorizon': raw_horizon(),
        'RAWShowAngle': raw_show_angle(),
        # The RAW adjustment dialog: group selector, view options, profile row
        'Raw_Cat00_All': bake(breeze('actions/view-list-icons')),
        'Raw_Cat01_WhiteBalance': bake(breeze('actions/color-management')),
        'Raw_Cat02_DeNoise': bake(breeze('actions/noisereduction')),
        'Raw_Cat03_ColorBalance': bake(breeze('actions/colors-chromablue')),
        'Raw_Cat04_Luminance': bake(breeze('actions/brightness-high')),
        'Raw_Cat05_Detail': bake(breeze('actions/sharpenimage')),
        'Raw_Cat06_Color': bake(breeze('actions/adjusthsl')),
        'Raw_Cat07_Palette': bake(breeze('actions/color-mode-hue-shift-positive')),
        'Raw_Cat08_Verzeichnung': bake(breeze('actions/lensdistortion')),
        'Raw_Cat09_General': bake(breeze('actions/configure')),
        'Raw_Cat10_FX': bake(breeze('actions/blurfx')),
        'RAWPreviewMode': bake(breeze('actions/view-preview')),
        'RAWPreviewMode_off': dimmed('actions/view-preview'),
        'RAWDisplayQuality': bake(breeze('actions/transform-scale')),
        'RawProfileNew': bake(breeze('actions/document-new')),
        'RAWunbearbeitet': bake(breeze('actions/document-revert')),
        'RAWreset': bake(breeze('actions/edit-undo')),
        'RAWsave': bake(breeze('actions/document-save')),
        'AutoProfile': bake(breeze('devices/camera-photo')),
        'RAWProfileActivate': bake(breeze('actions/checkmark')),
        'RAWProfileRename': bake(breeze('actions/edit-rename')),
        'RAWProfileDelete': bake(breeze('actions/edit-delete')),
        'properties': bake(breeze('actions/configure')),
        'GlobalReset': bake(breeze('actions/edit-reset')),
        'GlobalReset_Interface': badge('actions/edit-reset', 'I'),
        'GlobalReset_Calc': badge('actions/edit-reset', 'C'),
        'KontextMenuToDefault': bake(breeze('actions/edit-reset')),
        'Web': bake(breeze('actions/globe')),
        'Statistic': bake(breeze('actions/view-statistics')),
        'Benchmark': bake(breeze('actions/speedometer')),
        'UpdateCheck': bake(breeze('status/update-none')),
        'About': bake(breeze('actions/help-about')),
        'ShortCutWindow': bake(breeze('actions/configure-shortcuts')),
        'UndoSpeichern': bake(breeze('actions/bookmark-new')),
        'UndoLaden': bake(breeze('actions/edit-undo')),
        'ProgramQuit': bake(breeze('actions/application-exit')),
        'Korvax': korvax(),
        'KorvaxNews': korvax(news=True),
        # Interface style
        'StyleMenu': bake(breeze('actions/games-config-theme')),
        'StyleSheetFree': bake(breeze('actions/color-management')),
        'FontMenu': bake(breeze('actions/draw-text')),
        'FontSize1': font_size(8),
        'FontSize2': font_size(12),
        'FontSize3': font_size(17),
        # Add-ons
        'AddonImport': bake(breeze('actions/document-import')),
        'AddonRemove': bake(breeze('actions/edit-delete')),
        'AddonInfo': bake(breeze('status/dialog-information')),
        # Weight painting
        'PaintRed': paint_colour(RED),
        'PaintGreen': paint_colour(GREEN),
        'PaintBlue': paint_colour(BLUE),
        'PaintBrush': bake(breeze('actions/draw-brush')),
        'PaintSoften': bake(breeze('actions/blurimage')),
        'PaintFlat': flat(),
        'PaintStamp': stamp(),
        'PaintErase': bake(breeze('actions/draw-eraser')),
        'PaintEraseFull': erase_full(),
        'PaintDeGhostFull': svg22('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (ghost, FG)),
        'PaintPanorama': panorama(),
        'PaintMinus': bake(breeze('actions/list-remove')),
        'PaintPlus': bake(breeze('actions/list-add')),
        'PaintSmall': disc(2),
        'PaintSmallMedium': disc(3.5),
        'PaintMedium': disc(5),
        'PaintMediumLarge': disc(6.5),
        'PaintLarge': disc(8.5),
        # Preview tool bar
        'PreviewMode': bake(breeze('actions/view-preview')),
        'PreviewMode_off': dimmed('actions/view-preview'),
        'RealtimeMode': bake(breeze('actions/media-playback-start')),
        'RealtimeMode_off': dimmed('actions/media-playback-pause'),
        'RealtimeModeRefresh': bake(breeze('actions/view-refresh')),
        'DisplayQuality': bake(breeze('actions/zoom-pixels')),
        'BorderPixel': border_pixel(),
        'LuminanceMap': motion_map(),
        'Zoom1to1': bake(breeze('actions/zoom-original')),
        'ZoomFit2Screen': bake(breeze('actions/zoom-fit-best')),
        'Geometrie': bake(breeze('actions/transform-scale')),
        'ImageCrop': bake(breeze('actions/transform-crop')),
        'Mirror': bake(breeze('actions/object-flip-horizontal')),
        'Flip': bake(breeze('actions/object-flip-vertical')),
        'RotateLeft': bake(breeze('actions/object-rotate-left')),
        'RotateRight': bake(breeze('actions/object-rotate-right')),
        'MergeSliderZero': weights(False),
        'MergeSliderRGB': weights(True),
        # Widgets
        'LineeditClear': bake(breeze('actions/edit-clear-locationbar-rtl')),
        'CollapsableArrowUp': collapse_arrow(True, False),
        'CollapsableArrowUp_Changed': collapse_arrow(True, True),
        'CollapsableArrowDown': collapse_arrow(False, False),
        'CollapsableArrowDown_Changed': collapse_arrow(False, True),
        # Merge dock
        'HDRProfileSave': bake(breeze('actions/document-save')),
        'HDRProfileDelete': bake(breeze('actions/edit-delete')),
        'HDRMode1': hdr_mode(2),
        'HDRMode2': hdr_mode(3),
        'FusionSum': fusion_sum('2'),
        'FusionSum2': fusion_sum('3'),
        'FusionSum3': fusion_sum('&#8734;'),
        'FusionSharp': sharp(),
        'ExposureSeriesInvertOrder': invert_order(),
        'TiefenkarteSpeichern': depth_map_save(),
        'PluginSendTo': bake(breeze('actions/document-send')),
        'PluginCancel': bake(breeze('actions/dialog-cancel')),
        # Progress window and timeline
        'ProgressWait': progress_wait(),
        'ProgressContinue': bake(breeze('actions/dialog-ok-apply')),
        'ProgressStop': bake(breeze('actions/process-stop')),
        'TimelineLoad': bake(breeze('actions/document-open')),
        'TimelineEdit': bake(breeze('actions/document-edit')),
        'TimelineDelete': bake(breeze('actions/edit-delete')),
    }
    for name, (d, soft) in BRUSHES.items():
        t[name] = shape(d, soft)
    for i, colour in enumerate(STYLE_SWATCHES):
        t['StyleSheet%d' % (i + 1)] = swatch(colour)
    # Undo points: the undo arrow with the number of the point to go back to.
    for i in range(1, 11):
        t['UndoLaden%02d' % i] = badge('actions/edit-undo', str(i))
    t['UndoLaden10p'] = badge('actions/edit-undo', '10+', AMBER)

    # Exposure dock, post-processing dock and its panels, presets, start page and dialogs
    t.update({
        'ExposureDelete': bake(breeze('actions/edit-delete')),
        'KontextMenuTMadd': bake(breeze('actions/list-add')),
        'KontextMenuInactive': check_list([False]),
        'KontextMenuActive': check_list([True]),
        'KontextMenuDuplicate': bake(breeze('actions/edit-copy')),
        'KontextMenuTop': bake(breeze('actions/go-top')),
        'KontextMenuBottom': bake(breeze('actions/go-bottom')),
        'KontextMenuDelete': bake(breeze('actions/list-remove')),
        'KontextMenuDeleteAll': bake(breeze('actions/edit-clear-all')),
        'RadiusDisplay': radius_display(),
        'FilterListAllActive': check_list([True, True, True]),
        'FilterListAllInActive': check_list([False, False, False]),
        'StacklistAllActive': check_list([True, True, True, True]),
        'StacklistAllInActive': check_list([False, False, False, False]),
        'StacklistOnlythis': check_list([False, True, False, False]),
        'StacklistUptothis': check_list([True, True, False, False]),
        'GeometryEdit': bake(breeze('actions/edit-node')),
        # Region-shape clipboard and removal of an operator page: drawn here.
        'GeometryCopy': svg22('<path d="M3.5 3.5h10v10h-10z" fill="none" stroke="%s"/>\n'
                              '<path d="M8.5 8.5h10v10h-10z" fill="%s" fill-opacity="0.35" stroke="%s"/>'
                              % (FG, FG, FG)),
        'GeometryPaste': svg22('<path d="M4.5 4.5h13v14h-13z M8.5 3.5h5v2h-5z" fill="none" stroke="%s"/>\n'
                               '<path d="M11 8l4 4h-2.5v4h-3v-4h-2.5z" fill="%s"/>' % (FG, FG)),
        'GeometryDelete': svg22('<path d="M4.5 4.5h13v13h-13z" fill="none" stroke="%s"/>\n'
                                '<path d="M7 7l8 8M15 7l-8 8" fill="none" stroke="%s" stroke-width="2"/>' % (FG, RED)),
        'Play': bake(breeze('actions/media-playback-start')),
        'TextureSelect': texture_select(),
        'HDRBrowser': blend_browser(),
        'SetDefault': bake(breeze('actions/document-revert')),
        'Reset': bake(breeze('actions/edit-reset')),
        'ResetOptimizer': bake(breeze('actions/edit-reset')),
        # The five switches of the optimisation assistant.
        'OptimizerEntrauschen': svg22(''.join('<circle cx="%g" cy="%g" r="0.9" fill="%s"/>\n' % (x, y, FG)
                                              for x, y in ((4, 5), (7, 9), (4, 13), (8, 16), (5, 18), (9, 4)))
                                      + '<circle cx="15" cy="11" r="5" fill="%s"/>' % ACCENT),
        'OptimizerTonwert': svg22('<rect x="2.5" y="2.5" width="17" height="17" rx="2" fill="none" stroke="%s"/>\n'
                                  '<path d="M4 18 C8 8 12 6 18 4" fill="none" stroke="%s" stroke-width="1.8"/>'
                                  % (FG, ACCENT)),
        'OptimizerKlarheity': svg22('<circle cx="11" cy="11" r="8" fill="none" stroke="%s"/>\n'
                                    '<path d="M11 3 A8 8 0 0 1 11 19 Z" fill="%s"/>' % (FG, FG)),
        'OptimizerColor': svg22('<circle cx="11" cy="8" r="5" fill="%s" fill-opacity="0.7"/>\n'
                                '<circle cx="8" cy="13.5" r="5" fill="%s" fill-opacity="0.7"/>\n'
                                '<circle cx="14" cy="13.5" r="5" fill="%s" fill-opacity="0.7"/>' % (RED, GREEN, BLUE)),
        'OptimizerScharf': svg22('<path d="M3 18 L11 4 L19 18 Z" fill="none" stroke="%s" stroke-width="1.5"/>\n'
                                 '<path d="M7 15 H15" stroke="%s" stroke-width="1.5"/>' % (FG, ACCENT)),
        'FarbfilterToDefault': bake(breeze('actions/edit-reset')),
        'FilmTypeToDefault': bake(breeze('actions/edit-reset')),
        'FilmTypPre': film('pre'),
        'FilmTypPost': film('post'),
        'InfoArea_Grain': grain(False),
        'InfoArea_GrainFraktal': grain(True),
        # Grain forms and masks, information rows, painter order and the magnifier's compare window
        'GrainRandom': dice(),
        'InfoArea_Fotofilm': film(),
        'InfoArea_Optimizer': bake(breeze('actions/tools-wizard')),
        'InfoArea_Default': bake(breeze('actions/edit-reset')),
        'InfoArea_Clear': bake(breeze('actions/edit-clear')),
        'SP_optimize': badge('actions/draw-freehand', '1'),
        'RadarCompareWindow': bake(breeze('actions/view-split-left-right')),
        'StructureShowDetection': bake(breeze('actions/view-visible')),
        'StrukturSetValue': weights(False),
        'SP_open': bake(breeze('actions/draw-freehand')),
        'StencilView': bake(breeze('actions/layer-visible-on')),
        'StencilNew': stencil('new'),
        'StencilActive': stencil('active'),
        'StencilShowSources': stencil('sources'),
        'StencilShowVariation': stencil('variation'),
        'StencilRecalcAll': stencil('recalc'),
        'StencilBestMatch': stencil('bestmatch'),
        'StencilDelete': stencil('delete'),
        'StencilDeleteAll': stencil('deleteall'),
        'Pipette': bake(breeze('actions/color-picker')),
        'PositionPicker': position_picker(),
        'Spline_toClipboard': spline_exchange('toClipboard'),
        'Spline_fromClipboard': spline_exchange('fromClipboard'),
        'Spline_save': spline_exchange('save'),
        'Spline_load': spline_exchange('load'),
        'Gallery': bake(breeze('places/folder-pictures')),
        'AnimWeb': badge('actions/globe', '&#9654;'),
        'PresetFavourite': bake(breeze('emblems/emblem-favorite')),
        'PresetFavouriteUnselected': dimmed('emblems/emblem-favorite'),
        'PresetCopy': bake(breeze('actions/edit-copy')),
        'PresetToDefault': bake(breeze('actions/document-revert')),
        'PresetSave': bake(breeze('actions/document-save')),
        'PresetEdit': bake(breeze('actions/edit-rename')),
        'PresetDelete': bake(breeze('actions/edit-delete')),
        'PresetSearchTag': bake(breeze('actions/tag')),
        'PresetCombine': preset_combine(),
        'PresetCombiner': preset_combine(),
        'PresetCombineAdd': bake(breeze('actions/list-add')),
        'AddonItem': bake(breeze('actions/tag')),
        'AddonItemPart': dimmed('actions/tag'),
        'LineeditSearch': bake(breeze('actions/edit-find')),
        'Continue': bake(breeze('actions/dialog-ok-apply')),
        'PfeilRechts': bake(breeze('actions/go-next')),
        'RenameExternalEditor': bake(breeze('actions/edit-rename')),
        'RenameExternalEditorNo': dimmed('actions/edit-rename'),
        'batch': bake(breeze('actions/run-build')),
        # The sequence boxes' context menu of the batch window
        'BatchSeriesLoad': bake(breeze('actions/document-open')),
        'BatchSeriesDeactivate': bake(breeze('actions/dialog-cancel')),
        'BatchSeriesDelete': bake(breeze('actions/edit-delete')),
        'BatchSeriesNew': bake(breeze('actions/document-new')),
        'BatchImageCut': bake(breeze('actions/edit-cut')),
        'BatchImagePaste': bake(breeze('actions/edit-paste')),
        'BatchImageDelete': bake(breeze('actions/edit-delete-remove')),
        'SequencePlay': bake(breeze('actions/media-playback-start')),
        'SequenceBackward': bake(breeze('actions/media-skip-backward')),
        'SequenceForward': bake(breeze('actions/media-skip-forward')),
        'SequenceFlipFlop': bake(breeze('actions/media-playlist-repeat')),
        'SequenceEnableBlend': blend_sequence(),
    })
    for k in range(1, 7):
        t['GrainForm%d' % k] = grain_form(k)
    for k in range(1, 5):
        t['GrainMask%d' % k] = grain_mask(k)
    for name, colour in (('rot', '#e03030'), ('orange', '#f08020'), ('gelb', '#f0d020'), ('grun', '#30b040'),
                         ('cyan', '#20c0d0'), ('blau', '#3060e0'), ('violett', '#9040c0'), ('weiss', '#f4f4f4')):
        t['Farbfilter_' + name] = colour_filter(colour)
    for n, kind in enumerate(('Wiese', 'Altstadt', 'Strand', 'Blume', 'Wald', 'Wuste', 'Schneeberg', 'Sharpness',
                              'Luminanz', 'Saturation'), 1):
        t['StrukturTyp_%02d_%s' % (n, kind)] = structure_type(kind)
    for n in range(1, 9):
        t['Farbtonung%d' % n] = colour_tone(n)
    # Layer icons of the stack rows: normal, any other mode, the red, green and blue channel modes.
    for i, colour in enumerate((DIM, ACCENT, RED, GREEN, BLUE)):
        name = 'Layer_%02d_%s' % (i, 'normal' if i == 0 else 'lighten')
        t[name] = layer(colour)
        t[name + '+selective'] = layer(colour, selective=True)
    t['Layer_xx_impossible'] = layer(DIM, impossible=True)
    for name, colour in (('Enhance', '#f8ff39'), ('Geometry', '#76ff39'), ('Luminance', '#39ffd3'),
                         ('Color', '#3963ff'), ('Smooth', '#bb39ff'), ('Artistic', '#ff39b2'), ('Mask', '#808080')):
        t['FilterList%sActive' % name] = category(colour, True)
        t['FilterList%sInActive' % name] = category(colour, False)
    t.update(selective_painter_icons())
    t.update(viewer_icons())
    t.update(compare_icons())
    for name, kind in REGION_ICONS.items():
        t[name] = region_icon(kind)
    for k in range(56):
        t['Gradient%02d' % (k + 1)] = gradient_preset(k)
    for i in range(5):
        t['TMStyle%02d' % (i + 1)] = tmstyle(i)
    return t


def viewer_icons():
    """The modal viewers: compare layouts (S source, R result), radar, zoom, drag inversions, history ages."""
    def halves(left, right, side):
        gap = '<path d="M11 4v14" stroke="%s" stroke-width="1.5"/>' % ACCENT if not side else ''
        xs = (3.5, 11.5) if side else (3.5, 11)
        w = 7 if side else 7.5
        body = ''
        for x, letter, colour in ((xs[0], left, DIM if left == 'S' else BLUE), (xs[1], right, DIM if right == 'S' else BLUE)):
            body += '<rect x="%g" y="4.5" width="%g" height="13" fill="%s" stroke="%s"/>' % (x, w, colour, FG)
            body += ('<text x="%g" y="14.5" font-family="DejaVu Sans" font-weight="bold" font-size="7" '
                     'text-anchor="middle" fill="#ffffff">%s</text>' % (x + w / 2, letter))
        return svg22(body + gap)
    icons = {
        'SRCompare_DisplayType_0': halves('R', 'S', False),
        'SRCompare_DisplayType_1': halves('S', 'R', False),
        'SRCompare_DisplayType_2': halves('R', 'S', True),
        'SRCompare_DisplayType_3': halves('S', 'R', True),
        'SRCompare_Radar': svg22('<rect x="2.5" y="4.5" width="17" height="13" fill="none" stroke="%s"/>'
                                 '<rect x="9.5" y="8.5" width="6" height="5" fill="%s" stroke="#ffffff"/>' % (FG, ACCENT)),
        'SRCompare_Zoom': bake(breeze('actions/zoom-in')),
        'SRCompare_ZoomMode1': svg22('<rect x="5.5" y="5.5" width="11" height="11" fill="none" stroke="%s"/>'
                                     '<circle cx="11" cy="11" r="1.8" fill="%s"/>' % (FG, ACCENT)),
        'SRCompare_ZoomMode2': svg22('<rect x="9.5" y="9.5" width="10" height="10" fill="none" stroke="%s"/>'
                                     '<circle cx="5" cy="5" r="1.8" fill="%s"/>' % (FG, ACCENT)),
        'MouseInvertVertikal': svg22('<path d="M11 2v18M7 6l4-4 4 4M7 16l4 4 4-4" fill="none" stroke="%s" '
                                     'stroke-width="1.6"/><circle cx="11" cy="11" r="2.2" fill="%s"/>' % (FG, ACCENT)),
        'MouseInvertHorizontal': svg22('<path d="M2 11h18M6 7l-4 4 4 4M16 7l4 4-4 4" fill="none" stroke="%s" '
                                       'stroke-width="1.6"/><circle cx="11" cy="11" r="2.2" fill="%s"/>' % (FG, ACCENT)),
    }
    for days, label in (('1', '1'), ('7', '7'), ('30', '30'), ('90', '90'), ('365', '1J'), ('all', '&#8734;')):
        icons['HistoryDays_' + days] = badge('actions/view-calendar-day', label)
    return icons
def compare_split(kind, flipped):
    """The compare dock's split buttons: "before" in the accent colour, "after" light; flipped swaps them."""
    before, after = (FG, ACCENT) if flipped else (ACCENT, FG)
    halves = {
        'vertical': ('M3 3h8v16h-8z', 'M11 3h8v16h-8z', 'M11 2v18'),
        'horizontal': ('M3 3h16v8h-16z', 'M3 11h16v8h-16z', 'M2 11h18'),
        'diagonal1': ('M3 3h16l-16 16z', 'M19 3v16h-16z', 'M20 2l-18 18'),
        'diagonal2': ('M3 19v-16l16 16z', 'M3 3h16v16z', 'M2 2l18 18'),
    }
    a, b, line = halves[kind]
    return svg22('<path d="%s" fill="%s" fill-opacity="0.8"/><path d="%s" fill="%s" fill-opacity="0.5"/>'
                 '<path d="%s" stroke="%s" stroke-width="1.5"/>' % (a, before, b, after, line, RED))


def compare_luminance(mode):
    """The luminance bar's buttons: a grey ramp, the marked bands hatched in the accent colour."""
    ramp = ('<defs><linearGradient id="r"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>'
            '</linearGradient></defs><path d="M2.5 6.5h17v9h-17z" fill="url(#r)" stroke="%s"/>' % FG)
    bands = {0: [], 1: [(4, 3), (15, 3)], 2: [(6, 10)], 3: [(3, 4), (15, 4)]}[mode]
    marks = ''.join('<path d="M%d 7h%dv8h-%dz" fill="%s" fill-opacity="0.7"/>' % (x, w, w, ACCENT) for x, w in bands)
    if mode == 0:
        marks = '<path d="M11 17v3M9 18.5h4" stroke="%s" stroke-width="1.5"/>' % ACCENT
    return svg22(ramp + marks)


def compare_icons():
    t = {}
    for name, kind in (('Vertikal', 'vertical'), ('Horizontal', 'horizontal'), ('Diagonal1', 'diagonal1'),
                       ('Diagonal2', 'diagonal2')):
        t['Compare' + name] = compare_split(kind, False)
        t['Compare' + name + 'Flipped'] = compare_split(kind, True)
    t['CompareBufferFlip'] = svg22('<path d="M4 8h13M14 5l3 3-3 3M18 14h-13M8 11l-3 3 3 3" fill="none" '
                                   'stroke="%s" stroke-width="1.5"/>' % FG)
    t['CompareLuminanceSelectOnOff'] = compare_luminance(0)
    for mode in (1, 2, 3):
        t['CompareLuminanceSelect%d' % mode] = compare_luminance(mode)
    return t


def region(cx, cy, rx, ry, fill='none', stroke=FG, extra=''):
    return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="1.5"%s/>'
            % (cx, cy, rx, ry, fill, stroke, extra))


def region_icon(kind):
    """The region-shape painter's buttons: shapes as ellipses, green adds, red takes away."""
    plus = '<path d="M11 7v8M7 11h8" stroke="%s" stroke-width="2"/>'
    minus = '<path d="M7 11h8" stroke="%s" stroke-width="2"/>'
    half_green = '<path d="M11 4a8 7 0 0 0 0 14z" fill="%s"/>' % GREEN
    half_red = '<path d="M11 4a8 7 0 0 1 0 14z" fill="%s"/>' % RED
    bodies = {
        'add_pos': region(11, 11, 8, 7, stroke=GREEN) + plus % GREEN,
        'add_neg': region(11, 11, 8, 7, stroke=RED) + minus % RED,
        'invert': half_green + half_red + region(11, 11, 8, 7),
        'duplicate': region(8, 9, 6, 5, stroke=DIM) + region(14, 13, 6, 5),
        'delete': region(11, 11, 8, 7) + '<path d="M7 7l8 8M15 7l-8 8" stroke="%s" stroke-width="2"/>' % RED,
        'invert_all': ('<path d="M6 6a4.5 4 0 0 0 0 8z" fill="%s"/><path d="M6 6a4.5 4 0 0 1 0 8z" fill="%s"/>'
                       '<path d="M16 8a4.5 4 0 0 0 0 8z" fill="%s"/><path d="M16 8a4.5 4 0 0 1 0 8z" fill="%s"/>'
                       % (GREEN, RED, RED, GREEN)),
        'show_none': region(11, 11, 8, 7, stroke=DIM, extra=' stroke-dasharray="2 2"'),
        'show_single': region(7, 11, 5, 5, stroke=DIM) + region(15, 11, 5, 5, fill=ACCENT, stroke=FG),
        'show_all': region(7, 11, 5, 5, fill=ACCENT, stroke=FG) + region(15, 11, 5, 5, fill=ACCENT, stroke=FG),
        'next': region(8, 11, 5, 5) + '<path d="M14 11h6M17 8l3 3-3 3" fill="none" stroke="%s" stroke-width="1.5"/>' % ACCENT,
        'previous': region(14, 11, 5, 5) + '<path d="M8 11h-6M5 8l-3 3 3 3" fill="none" stroke="%s" stroke-width="1.5"/>' % ACCENT,
    }
    return svg22(bodies[kind])


REGION_ICONS = {
    'GeometryAddPositive': 'add_pos', 'GeometryAddNegative': 'add_neg', 'GeometryInvert': 'invert',
    'GeometryDuplicate': 'duplicate', 'GeometrySingleDelete': 'delete', 'GeometryInvertAll': 'invert_all',
    'GeometryShowNone': 'show_none', 'GeometryShowSingle': 'show_single', 'GeometryShowAll': 'show_all',
    'GeometrySelectNext': 'next', 'GeometrySelectPrevious': 'previous',
}


def disk_name(name):
    """The file an icon is kept in: words the repository keeps out of file names are
    replaced there, while the resource alias keeps the name the program asks for."""
    return re.sub('(?i)aspect', 'Ratio', name)


def main():
    icons = theme()
    folder = os.path.join(OUT, 'scalable')
    os.makedirs(folder, exist_ok=True)
    for f in os.listdir(folder):
        os.remove(os.path.join(folder, f))
    for name, svg in sorted(icons.items()):
        with open(os.path.join(folder, disk_name(name) + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)
    with open(os.path.join(OUT, 'index.theme'), 'w', encoding='utf-8') as f:
        f.write('[Icon Theme]\nName=silk\nComment=Icons of the program\'s own controls\n'
                'Directories=scalable\n\n[scalable]\nSize=22\nMinSize=8\nMaxSize=512\nType=Scalable\n')
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">',
             '    <file>icons/silk/index.theme</file>', '    <file>icons/README.md</file>',
             '    <file>icons/COPYING.LGPL-3</file>', '    <file>icons/COPYING.GPL-3</file>']
    for n in sorted(icons):
        if disk_name(n) == n:
            lines.append('    <file>icons/silk/scalable/%s.svg</file>' % n)
        else:
            lines.append('    <file alias="icons/silk/scalable/%s.svg">icons/silk/scalable/%s.svg</file>' % (n, disk_name(n)))
    lines += ['</qresource>', '</RCC>', '']
    with open(QRC, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))
    print('%d icons' % len(icons))


if __name__ == '__main__':
    main()
