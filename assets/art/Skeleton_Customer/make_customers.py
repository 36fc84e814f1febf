#!/usr/bin/env python3
"""Generates the five customer characters: their SVG parts (this folder) and
their rig files (assets/SkeletonData/customer1..5.json).

All five share one skeleton, one slot list and one set of animations; only the
parts differ (hair, colours, clothes, accessories). Run from anywhere:

    python3 assets/art/Skeleton_Customer/make_customers.py

Coordinates: every part is drawn in the "canvas" of the bone it hangs on,
design pixels with y pointing down, where canvas (0, 0) is a chosen point of
that bone (Part.origin, in bone space, y up). The rig gets the attachment
offset from the part's bounding box, so art and rig cannot drift apart.
Each SVG's width/height is its size in design pixels. Standing, a customer is
about 260 px tall with the rig origin between the feet on the ground.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
RIG_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'SkeletonData'))

OUTLINE = '#3b2a20'
STROKE = 3


# --------------------------------------------------------------------------
# colour helpers

def _rgb(hexcolour):
    h = hexcolour.lstrip('#')
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return '#' + ''.join('%02x' % max(0, min(255, int(round(c)))) for c in rgb)


def shade(c, f):
    """Darker (f < 1) towards a warm brown rather than grey, so shadows stay warm."""
    r, g, b = _rgb(c)
    warm = (70, 40, 30)
    return _hex([warm[i] + (v - warm[i]) * f for i, v in enumerate((r, g, b))])


def tint(c, f):
    r, g, b = _rgb(c)
    return _hex([v + (255 - v) * f for v in (r, g, b)])


# --------------------------------------------------------------------------
# path helpers (canvas coordinates, y down)

def ellipse(cx, cy, rx, ry):
    return (f'M{cx - rx:.1f},{cy:.1f} a{rx:.1f},{ry:.1f} 0 1,0 {2 * rx:.1f},0 '
            f'a{rx:.1f},{ry:.1f} 0 1,0 {-2 * rx:.1f},0 Z')


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return (f'M{x0 + r},{y0} H{x1 - r} Q{x1},{y0} {x1},{y0 + r} V{y1 - r} Q{x1},{y1} {x1 - r},{y1} '
            f'H{x0 + r} Q{x0},{y1} {x0},{y1 - r} V{y0 + r} Q{x0},{y0} {x0 + r},{y0} Z')


def stroke(d, width=STROKE, colour=OUTLINE, extra=''):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def fill(d, colour, extra=''):
    return f'<path d="{d}" fill="{colour}" {extra}/>'


class Ids:
    """Unique ids for gradients, clips and filters inside one sprite."""

    def __init__(self, prefix):
        self.prefix, self.n = prefix, 0

    def __call__(self, what):
        self.n += 1
        return f'{self.prefix}_{what}{self.n}'


def shaded(ids, d, base, light=(5, -5), blur=4.0, shadow=0.78, gloss=None, outline=True):
    """A filled shape with soft shading: the shadow colour everywhere, the base
    colour shifted towards the light (upper right) and blurred, an optional
    soft gloss, then the dark outline."""
    clip, soft = ids('clip'), ids('soft')
    out = [f'<defs><clipPath id="{clip}"><path d="{d}"/></clipPath>'
           f'<filter id="{soft}" x="-50%" y="-50%" width="200%" height="200%">'
           f'<feGaussianBlur stdDeviation="{blur}"/></filter></defs>',
           fill(d, shade(base, shadow)),
           f'<g clip-path="url(#{clip})">',
           fill(d, base, f'transform="translate({light[0]},{light[1]})" filter="url(#{soft})"')]
    if gloss:
        gx, gy, grx, gry = gloss
        out.append(fill(ellipse(gx, gy, grx, gry), '#ffffff', f'opacity="0.45" filter="url(#{soft})"'))
    out.append('</g>')
    if outline:
        out.append(stroke(d))
    return ''.join(out)


# --------------------------------------------------------------------------
# parts

class Part:
    """One sprite: drawn in its bone's canvas inside bbox (x0, y0, x1, y1)."""

    def __init__(self, name, origin, bbox, body):
        self.name, self.origin, self.bbox, self.body = name, origin, bbox, body

    @property
    def size(self):
        x0, y0, x1, y1 = self.bbox
        return x1 - x0, y1 - y0

    def svg(self):
        x0, y0, _, _ = self.bbox
        w, h = self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<g transform="translate({-x0},{-y0})">{self.body}</g>\n</svg>\n')

    def attachment(self):
        x0, y0, x1, y1 = self.bbox
        ox, oy = self.origin
        w, h = self.size
        return {'sprite': self.name, 'x': round(ox + (x0 + x1) / 2, 2), 'y': round(oy - (y0 + y1) / 2, 2),
                'width': w, 'height': h}


# The head canvas is centred on the face; the face is an ellipse 52 x 48.
FACE_ORIGIN = (4, 52)   # face centre in head-bone space
FACE_RX, FACE_RY = 52, 48


def head_part(c, p):
    ids = Ids(f'{p}_head')
    skin = c['skin']
    ear = ellipse(-49, 8, 10, 12)
    face = ellipse(0, 0, FACE_RX, FACE_RY)
    body = (shaded(ids, ear, skin, light=(3, -2), blur=2.5) +
            stroke('M-52,2 q-6,6 -1,13', 2.2, shade(skin, 0.55)) +
            shaded(ids, face, skin, light=(7, -6), blur=6, shadow=0.8, gloss=(24, -22, 14, 9)))
    return Part(f'{p}_head', FACE_ORIGIN, (-62, -51, 55, 51), body)


def eyes_parts(c, p):
    iris = c['eyes']
    glasses = c.get('glasses')
    left, right = (-14, 8), (30, 8)     # the far (right) eye sits a little narrower

    def open_eye(x, y, rx):
        ids = Ids(f'{p}_eye{x}')
        grad = ids('iris')
        ring = f'stroke="{OUTLINE}" stroke-width="2.5"'
        return (f'<defs><linearGradient id="{grad}" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{OUTLINE}"/><stop offset="0.55" stop-color="{iris}"/>'
                f'<stop offset="1" stop-color="{tint(iris, 0.35)}"/></linearGradient></defs>' +
                fill(ellipse(x, y, rx, 10.5), f'url(#{grad})', ring) +
                fill(ellipse(x + rx * 0.3, y - 4.5, rx * 0.38, 3.4), '#ffffff') +
                fill(ellipse(x - rx * 0.35, y + 4.5, rx * 0.2, 1.8), '#ffffff', 'opacity="0.8"'))

    def frames():
        if not glasses:
            return ''
        lens = lambda x, y: rrect(x - 14, y - 11, x + 14, y + 11, 8)
        return (fill(lens(*left), '#ffffff', 'opacity="0.18"') + stroke(lens(*left), 2.8, glasses) +
                fill(lens(*right), '#ffffff', 'opacity="0.18"') + stroke(lens(*right), 2.8, glasses) +
                stroke(f'M{left[0] + 14},{left[1] - 2} Q{(left[0] + right[0]) / 2},{left[1] - 6} {right[0] - 14},{right[1] - 2}', 2.6, glasses) +
                stroke(f'M{left[0] - 14},{left[1] - 3} L-48,{left[1] - 6}', 2.6, glasses))

    bbox = (-50, -6, 46, 22) if glasses else (-24, -5, 40, 21)
    opened = open_eye(*left, 7) + open_eye(*right, 6.3) + frames()
    closed = (stroke(f'M{left[0] - 7},{left[1] + 1} q7,5 14,0', 3) +
              stroke(f'M{right[0] - 6},{right[1] + 1} q6,5 12,0', 3) + frames())
    happy = (stroke(f'M{left[0] - 7},{left[1] + 3} q7,-10 14,0', 3.2) +
             stroke(f'M{right[0] - 6},{right[1] + 3} q6,-9 12,0', 3.2) + frames())
    return [Part(f'{p}_eyes_open', FACE_ORIGIN, bbox, opened),
            Part(f'{p}_eyes_closed', FACE_ORIGIN, bbox, closed),
            Part(f'{p}_eyes_happy', FACE_ORIGIN, bbox, happy)]


def brows_parts(c, p):
    col = shade(c['hair'], 0.7)
    normal = (stroke('M-21,-10 q7,-4 14,-1', 3.4, col) + stroke('M24,-10 q6,-3 12,0', 3.2, col))
    angry = (stroke('M-22,-14 L-7,-7', 3.6, col) + stroke('M23,-7 L37,-14', 3.4, col))
    return [Part(f'{p}_brows_normal', FACE_ORIGIN, (-26, -19, 41, -2), normal),
            Part(f'{p}_brows_angry', FACE_ORIGIN, (-26, -19, 41, -2), angry)]


def mouth_parts(c, p):
    lip = '#c2504a'
    mx, my = 10, 26
    smile = stroke(f'M{mx - 8},{my - 2} q4,6 8,1 q4,5 8,-1', 2.8)
    frown = stroke(f'M{mx - 8},{my + 3} q8,-8 16,0', 2.8)
    mouth_open = (fill(f'M{mx - 9},{my - 4} q9,-2 18,0 q0,12 -9,12 q-9,0 -9,-12 Z', '#8a2f2a',
                       f'stroke="{OUTLINE}" stroke-width="2.6" stroke-linejoin="round"') +
                  fill(ellipse(mx, my + 5, 5, 3), '#f28c8c'))
    chew = (fill(ellipse(mx - 14, my - 3, 6, 5), shade(c['skin'], 0.93)) +     # a puffed cheek
            stroke(f'M{mx - 7},{my} q3,-3 5,0 q3,3 5,0 q3,-3 5,0', 2.6) +
            fill(ellipse(mx + 1, my + 2.5, 2.5, 1.5), lip, 'opacity="0.5"'))
    box = (-12, 17, 26, 40)
    return [Part(f'{p}_mouth_smile', FACE_ORIGIN, box, smile),
            Part(f'{p}_mouth_frown', FACE_ORIGIN, box, frown),
            Part(f'{p}_mouth_open', FACE_ORIGIN, box, mouth_open),
            Part(f'{p}_mouth_chew', FACE_ORIGIN, box, chew)]


def blush_part(c, p):
    ids = Ids(f'{p}_blush')
    soft = ids('soft')
    cheek = f'opacity="0.6" filter="url(#{soft})"'
    body = (f'<defs><filter id="{soft}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="1.6"/></filter></defs>' +
            fill(ellipse(-26, 21, 9, 5), '#ff8f8f', cheek) +
            fill(ellipse(42, 21, 7, 4.5), '#ff8f8f', cheek) +
            stroke('M-31,21 l3,-2 M-25,22 l3,-2', 1.4, '#e06a6a'))
    return Part(f'{p}_blush', FACE_ORIGIN, (-38, 13, 52, 29), body)


# ---- hair styles: (back, front) bodies in the head canvas, with bboxes

def hair_short(c, p):
    hair = c['hair']
    ids_b, ids_f = Ids(f'{p}_hairb'), Ids(f'{p}_hairf')
    back = ellipse(-3, -10, 59, 52)
    front = ('M-57,4 C-62,-40 -30,-66 4,-64 C36,-64 62,-44 57,-6 '
             'L50,-16 L44,-8 L38,-24 L28,-14 L20,-28 L10,-16 L0,-30 L-10,-18 L-20,-30 L-30,-14 '
             'L-40,-24 L-46,-6 L-52,-12 Z')
    tuft = 'M-6,-62 C-4,-76 10,-80 18,-74 C10,-72 6,-68 6,-62 Z'
    return (Part(f'{p}_hair_back', FACE_ORIGIN, (-64, -64, 58, 44), shaded(ids_b, back, shade(hair, 0.85), blur=5)),
            Part(f'{p}_hair_front', FACE_ORIGIN, (-64, -81, 61, 0),
                 shaded(ids_f, tuft, hair, blur=2) +
                 shaded(ids_f, front, hair, light=(4, -6), blur=5, gloss=(18, -50, 16, 6)) +
                 stroke('M-22,-52 q10,-8 22,-6 M12,-56 q10,-2 18,4', 2, tint(hair, 0.35))))


def hair_long(c, p):
    hair = c['hair']
    ids_b, ids_f = Ids(f'{p}_hairb'), Ids(f'{p}_hairf')
    back = ('M-60,-14 C-66,-60 -24,-72 6,-70 C44,-70 66,-46 60,-8 C58,24 62,52 54,78 '
            'C30,86 -30,86 -58,78 C-66,50 -60,20 -60,-14 Z')
    front = ('M-58,10 C-64,-44 -28,-66 6,-64 C40,-64 64,-42 58,-2 C52,-14 46,-22 40,-26 '
             'C30,-14 16,-10 2,-14 C-10,-10 -22,-16 -30,-24 C-36,-14 -42,-4 -44,14 '
             'C-46,30 -48,44 -52,52 C-58,40 -58,24 -58,10 Z')
    bow_l = 'M-34,-56 C-50,-72 -62,-58 -54,-46 C-48,-40 -40,-48 -34,-56 Z'
    bow_r = 'M-34,-56 C-22,-74 -8,-64 -14,-52 C-18,-44 -28,-48 -34,-56 Z'
    bow = c.get('accent', '#ff6f91')
    return (Part(f'{p}_hair_back', FACE_ORIGIN, (-66, -73, 64, 86), shaded(ids_b, back, shade(hair, 0.85), blur=6)),
            Part(f'{p}_hair_front', FACE_ORIGIN, (-66, -75, 62, 55),
                 shaded(ids_f, front, hair, light=(4, -6), blur=5, gloss=(16, -48, 16, 6)) +
                 stroke('M-18,-50 q12,-8 26,-6', 2, tint(hair, 0.35)) +
                 shaded(ids_f, bow_l, bow, blur=2) + shaded(ids_f, bow_r, bow, blur=2) +
                 shaded(ids_f, ellipse(-34, -55, 5, 5), shade(bow, 0.9), blur=1.5)))


def hair_buns(c, p):
    hair = c['hair']
    ids_b, ids_f = Ids(f'{p}_hairb'), Ids(f'{p}_hairf')
    cap = ellipse(-2, -12, 58, 50)
    bun_l, bun_r = ellipse(-44, -52, 19, 18), ellipse(38, -58, 19, 18)
    front = ('M-57,2 C-62,-42 -28,-64 4,-64 C38,-64 62,-42 57,-4 C50,-10 44,-18 40,-30 '
             'C26,-24 10,-26 -2,-34 C-8,-22 -22,-16 -34,-18 C-40,-12 -46,-6 -48,6 Z')
    ribbon = c.get('accent', '#ff6f91')
    return (Part(f'{p}_hair_back', FACE_ORIGIN, (-65, -78, 59, 40),
                 shaded(ids_b, bun_l, hair, blur=3, gloss=(-40, -60, 6, 3)) +
                 shaded(ids_b, bun_r, hair, blur=3, gloss=(42, -66, 6, 3)) +
                 shaded(ids_b, cap, shade(hair, 0.85), blur=5)),
            Part(f'{p}_hair_front', FACE_ORIGIN, (-61, -66, 60, 9),
                 shaded(ids_f, front, hair, light=(4, -6), blur=5, gloss=(18, -50, 15, 6)) +
                 stroke('M-20,-50 q12,-8 24,-6', 2, tint(hair, 0.35)) +
                 shaded(ids_f, rrect(-34, -60, -20, -50, 3), ribbon, blur=1.5) +
                 shaded(ids_f, rrect(28, -64, 42, -54, 3), ribbon, blur=1.5)))


def hair_bob(c, p):
    hair = c['hair']
    ids_b, ids_f = Ids(f'{p}_hairb'), Ids(f'{p}_hairf')
    back = ('M-62,-10 C-66,-58 -26,-70 4,-70 C40,-70 66,-50 62,-8 C62,14 64,30 58,40 '
            'C40,46 -40,46 -60,40 C-66,28 -62,10 -62,-10 Z')
    front = ('M-60,30 C-66,-44 -30,-66 4,-66 C40,-66 66,-44 60,26 C56,14 54,0 52,-16 '
             'L-42,-16 C-46,0 -50,16 -60,30 Z')
    return (Part(f'{p}_hair_back', FACE_ORIGIN, (-66, -72, 66, 48), shaded(ids_b, back, shade(hair, 0.85), blur=6)),
            Part(f'{p}_hair_front', FACE_ORIGIN, (-66, -68, 65, 32),
                 shaded(ids_f, front, hair, light=(4, -6), blur=5, gloss=(16, -48, 18, 6)) +
                 stroke('M-24,-50 q14,-10 30,-8 M-10,-16 v-8 M14,-16 v-10 M36,-16 v-8', 2, tint(hair, 0.3))))


def hair_cap(c, p):
    hair = c['hair']
    capc = c.get('accent', '#d9473b')
    ids_b, ids_f = Ids(f'{p}_hairb'), Ids(f'{p}_hairf')
    back = ellipse(-4, -8, 58, 48)
    fringe = ('M-56,6 C-60,-16 -52,-30 -40,-36 L40,-36 C52,-30 58,-18 56,-4 '
              'L48,-14 L40,-6 L30,-20 L18,-12 L8,-24 L-4,-14 L-16,-24 L-28,-12 L-38,-20 L-46,-4 Z')
    crown = 'M-54,-30 C-54,-62 -24,-74 4,-74 C34,-74 58,-60 56,-30 C30,-38 -30,-38 -54,-30 Z'
    brim = 'M20,-36 C40,-42 66,-40 84,-30 C80,-24 60,-24 40,-26 C30,-27 22,-30 20,-36 Z'
    return (Part(f'{p}_hair_back', FACE_ORIGIN, (-64, -58, 56, 42), shaded(ids_b, back, shade(hair, 0.85), blur=5)),
            Part(f'{p}_hair_front', FACE_ORIGIN, (-63, -77, 87, 9),
                 shaded(ids_f, fringe, hair, light=(4, -6), blur=4) +
                 shaded(ids_f, crown, capc, light=(5, -5), blur=5, gloss=(14, -62, 16, 5)) +
                 stroke('M4,-74 V-36', 2, shade(capc, 0.6)) +
                 shaded(ids_f, ellipse(4, -74, 5, 3), shade(capc, 0.85), blur=1) +
                 shaded(ids_f, brim, shade(capc, 0.9), blur=2)))


HAIR = {'short': hair_short, 'long': hair_long, 'buns': hair_buns, 'bob': hair_bob, 'cap': hair_cap}


# ---- body parts (torso canvas: torso bone origin, the neck at (0, -70))

def torso_part(c, p):
    ids = Ids(f'{p}_torso')
    shirt = c['shirt']
    d = ('M-22,-74 C-30,-73 -36,-66 -36,-56 C-38,-36 -42,-14 -40,-2 C-36,6 36,6 40,-2 '
         'C42,-14 38,-36 36,-56 C36,-66 30,-73 22,-74 Z')
    collar = c.get('collar', 'round')
    if collar == 'v':
        neck = fill('M-16,-74 L0,-54 L16,-74 Z', c['skin']) + stroke('M-16,-74 L0,-54 L16,-74', 2.6)
    elif collar == 'shirt':
        neck = (fill('M-14,-74 L0,-64 L14,-74 Z', c['skin']) +
                shaded(ids, 'M-18,-75 L-2,-62 L-10,-54 L-22,-68 Z', tint(shirt, 0.75), blur=1) +
                shaded(ids, 'M18,-75 L2,-62 L10,-54 L22,-68 Z', tint(shirt, 0.75), blur=1))
    else:
        neck = fill('M-14,-74 Q0,-62 14,-74 Z', shade(c['skin'], 0.85)) + stroke('M-15,-73 Q0,-60 15,-73', 2.6)
    detail = c.get('detail', 'buttons')
    if detail == 'buttons':
        extra = ''.join(fill(ellipse(0, y, 2.6, 2.6), tint(shirt, 0.8), f'stroke="{OUTLINE}" stroke-width="1.6"')
                        for y in (-44, -30, -16))
    elif detail == 'pocket':
        extra = shaded(ids, rrect(12, -44, 28, -28, 3), shade(shirt, 0.9), blur=1)
    elif detail == 'apron':
        extra = shaded(ids, 'M-24,-46 L24,-46 L28,2 L-28,2 Z', c.get('accent2', '#fff4e0'), blur=2) + \
            stroke('M-24,-46 L-30,-70 M24,-46 L30,-70', 2.4)
    elif detail == 'heart':
        extra = shaded(ids, 'M0,-26 C-14,-36 -12,-48 -4,-48 C-1,-48 0,-45 0,-44 C0,-45 1,-48 4,-48 C12,-48 14,-36 0,-26 Z',
                       c.get('accent', '#ff6f91'), blur=1.5)
    else:
        extra = stroke('M-38,-24 Q0,-18 38,-24', 2.2, tint(shirt, 0.5)) + \
            stroke('M-39,-14 Q0,-8 39,-14', 2.2, tint(shirt, 0.5))
    body = shaded(ids, d, shirt, light=(6, -4), blur=6, gloss=(18, -56, 10, 6)) + neck + extra + stroke(d)
    return Part(f'{p}_torso', (0, 0), (-43, -77, 43, 8), body)


def pelvis_part(c, p):
    ids = Ids(f'{p}_pelvis')
    if c.get('skirt'):
        d = 'M-30,-6 L30,-6 C36,6 42,16 44,24 C20,30 -20,30 -44,24 C-42,16 -36,6 -30,-6 Z'
        body = shaded(ids, d, c['pants'], blur=4) + stroke('M-20,4 L-24,24 M0,6 V28 M20,4 L24,24', 2, shade(c['pants'], 0.7))
        return Part(f'{p}_pelvis', (0, 0), (-47, -9, 47, 31), body)
    d = rrect(-28, -8, 28, 16, 8)
    return Part(f'{p}_pelvis', (0, 0), (-31, -11, 31, 19), shaded(ids, d, c['pants'], blur=3))


def upper_arm_part(c, p):
    ids = Ids(f'{p}_upperarm')
    d = rrect(-11, -7, 11, 30, 10)
    return Part(f'{p}_arm_upper', (0, 0), (-14, -10, 14, 33), shaded(ids, d, c['shirt'], light=(4, -2), blur=3))


def fore_arm_part(c, p):
    ids = Ids(f'{p}_forearm')
    colour = c['shirt'] if c.get('long_sleeves') else c['skin']
    d = rrect(-8.5, -6, 8.5, 25, 8)
    return Part(f'{p}_arm_fore', (0, 0), (-11, -9, 11, 28), shaded(ids, d, colour, light=(3, -2), blur=2.5))


def hand_part(c, p):
    ids = Ids(f'{p}_hand')
    palm = ellipse(0, 2, 10.5, 10)
    thumb = ellipse(8, -3, 4.5, 5.5)
    body = shaded(ids, thumb, c['skin'], blur=1.5) + shaded(ids, palm, c['skin'], light=(3, -3), blur=2.5)
    return Part(f'{p}_hand', (0, 0), (-13, -11, 15, 14), body)


def leg_part(c, p):
    ids = Ids(f'{p}_leg')
    colour = c['skin'] if c.get('skirt') else c['pants']
    d = rrect(-12, -8, 12, 58, 10)
    body = shaded(ids, d, colour, light=(4, -2), blur=3)
    if c.get('skirt'):   # socks on bare legs
        sock = rrect(-12, 36, 12, 58, 9)
        body += shaded(ids, sock, c.get('socks', '#ffffff'), blur=2) + stroke('M-12,38 H12', 2)
    return Part(f'{p}_leg', (0, 0), (-15, -11, 15, 61), body)


def shoe_part(c, p):
    ids = Ids(f'{p}_shoe')
    d = 'M-14,-6 C-14,-12 2,-12 8,-8 C16,-6 24,-2 24,6 C24,11 -14,11 -15,6 Z'
    body = (shaded(ids, d, c['shoes'], light=(3, -3), blur=2.5, gloss=(10, -4, 5, 2)) +
            stroke('M-14,6 H23', 2.4, tint(c['shoes'], 0.6)))
    return Part(f'{p}_shoe', (0, 0), (-18, -14, 27, 13), body)


# ---- props shared by every customer (prefix "cust_")

def prop_parts():
    parts = []
    ids = Ids('cust_chopsticks')
    sticks = (shaded(ids, 'M-5,-14 L-1,-14 L1,40 L-1,40 Z', '#d39a5c', blur=1) +
              shaded(ids, 'M3,-14 L7,-14 L5,40 L3,40 Z', '#c98a4b', blur=1))
    parts.append(Part('cust_chopsticks', (0, 0), (-8, -17, 10, 43), sticks))
    ids = Ids('cust_anger')
    vein = ''.join(stroke(d, 4.2, '#e8433a') for d in (
        'M-12,-3 Q-4,-4 -3,-12', 'M3,-12 Q4,-4 12,-3', 'M12,3 Q4,4 3,12', 'M-3,12 Q-4,4 -12,3'))
    parts.append(Part('cust_anger', (0, 0), (-16, -16, 16, 16), vein))
    ids = Ids('cust_sweat')
    drop = 'M0,-12 C4,-4 8,0 8,5 C8,10 4,13 0,13 C-4,13 -8,10 -8,5 C-8,0 -4,-4 0,-12 Z'
    parts.append(Part('cust_sweat', (0, 0), (-11, -15, 11, 16),
                      shaded(ids, drop, '#9fd8f5', blur=2, gloss=(-3, 4, 2, 3))))
    ids = Ids('cust_heart')
    heart = 'M0,12 C-18,0 -16,-14 -7,-14 C-3,-14 0,-10 0,-8 C0,-10 3,-14 7,-14 C16,-14 18,0 0,12 Z'
    parts.append(Part('cust_heart', (0, 0), (-15, -17, 15, 15),
                      shaded(ids, heart, '#ff6f91', blur=2, gloss=(6, -8, 3, 2))))
    return parts


# --------------------------------------------------------------------------
# the characters

CUSTOMERS = [
    # 1: a boy in an orange tee and jeans (male)
    dict(skin='#ffd9b8', hair='#8a4b2a', eyes='#5a3a22', shirt='#f08a3c', pants='#5b74b0', shoes='#d9473b',
         hairstyle='short', collar='round', detail='pocket'),
    # 2: a girl with long hair and a bow, pink blouse, berry skirt
    dict(skin='#ffe0c8', hair='#5b3426', eyes='#6b3a2a', shirt='#f4a0b0', pants='#b9546a', shoes='#7a4a3a',
         hairstyle='long', collar='shirt', detail='heart', accent='#ff6f91', skirt=True, long_sleeves=True,
         socks='#ffffff'),
    # 3: a girl with ginger twin buns, yellow top, teal skirt
    dict(skin='#f9d3ae', hair='#d9733a', eyes='#4a6a3a', shirt='#ffd45a', pants='#3f9c8e', shoes='#c4573a',
         hairstyle='buns', collar='round', detail='stripes', accent='#ff8a5c', skirt=True, socks='#fff1d6'),
    # 4: a woman with a black bob and glasses, coral top, plum trousers
    dict(skin='#f3c9a2', hair='#2f2a33', eyes='#3b2a20', shirt='#e8735a', pants='#6b5b95', shoes='#4a3a30',
         hairstyle='bob', collar='v', detail='buttons', glasses='#3b2a20', long_sleeves=True),
    # 5: a man in a red cap, green work shirt and apron (male)
    dict(skin='#e9b48c', hair='#c9a15a', eyes='#4a3222', shirt='#7bbf6a', pants='#8a6a4a', shoes='#5a4a3a',
         hairstyle='cap', collar='shirt', detail='apron', accent='#d9473b', accent2='#fff4e0'),
]


def customer_parts(index, c):
    p = f'cust{index}'
    hair_back, hair_front = HAIR[c['hairstyle']](c, p)
    parts = {
        'head': head_part(c, p), 'hair_back': hair_back, 'hair_front': hair_front,
        'blush': blush_part(c, p), 'torso': torso_part(c, p), 'pelvis': pelvis_part(c, p),
        'arm_upper': upper_arm_part(c, p), 'arm_fore': fore_arm_part(c, p), 'hand': hand_part(c, p),
        'leg': leg_part(c, p), 'shoe': shoe_part(c, p),
    }
    for group in (eyes_parts(c, p), brows_parts(c, p), mouth_parts(c, p)):
        for part in group:
            parts[part.name[len(p) + 1:]] = part
    return parts


# --------------------------------------------------------------------------
# skeleton: bones, slots, draw order (back to front)

HIP_Y = 66
BONES = [
    dict(name='root'),
    dict(name='hip', parent='root', y=HIP_Y, length=20),
    dict(name='torso', parent='hip', y=4, rotation=0, length=70),
    dict(name='head', parent='torso', x=2, y=70, length=100),
    dict(name='fx', parent='head'),
    dict(name='upperB', parent='torso', x=-30, y=58, rotation=-9, length=24),
    dict(name='foreB', parent='upperB', y=-24, rotation=4, length=22),
    dict(name='handB', parent='foreB', y=-22),
    dict(name='upperF', parent='torso', x=30, y=58, rotation=9, length=24),
    dict(name='foreF', parent='upperF', y=-24, rotation=-4, length=22),
    dict(name='handF', parent='foreF', y=-22),
    dict(name='legB', parent='hip', x=-13, rotation=-2, length=54),
    dict(name='footB', parent='legB', y=-54),
    dict(name='legF', parent='hip', x=13, rotation=2, length=54),
    dict(name='footF', parent='legF', y=-54),
]

BACK_TINT = 'e6dcd6ff'   # the far limbs sit a little in shadow

SLOTS = [  # (slot, bone, part key or None, colour)
    ('hairBack', 'head', 'hair_back', None),
    ('upperB', 'upperB', 'arm_upper', BACK_TINT),
    ('foreB', 'foreB', 'arm_fore', BACK_TINT),
    ('handB', 'handB', 'hand', BACK_TINT),
    ('legB', 'legB', 'leg', BACK_TINT),
    ('shoeB', 'footB', 'shoe', BACK_TINT),
    ('legF', 'legF', 'leg', None),
    ('shoeF', 'footF', 'shoe', None),
    ('pelvis', 'hip', 'pelvis', None),
    ('torso', 'torso', 'torso', None),
    ('head', 'head', 'head', None),
    ('blush', 'head', 'blush', None),
    ('eyes', 'head', 'eyes_open', None),
    ('brows', 'head', 'brows_normal', None),
    ('mouth', 'head', 'mouth_smile', None),
    ('hairFront', 'head', 'hair_front', None),
    ('sweat', 'fx', None, None),
    ('upperF', 'upperF', 'arm_upper', None),
    ('foreF', 'foreF', 'arm_fore', None),
    ('chopsticks', 'handF', None, None),
    ('handF', 'handF', 'hand', None),
    ('anger', 'fx', None, None),
    ('heart', 'fx', None, None),
]

# Attachments of each slot: attachment name -> part key (or a shared prop).
SLOT_ATTACHMENTS = {
    'eyes': ['eyes_open', 'eyes_closed', 'eyes_happy'],
    'brows': ['brows_normal', 'brows_angry'],
    'mouth': ['mouth_smile', 'mouth_frown', 'mouth_open', 'mouth_chew'],
}
PROP_PLACES = {   # slot -> (attachment name, sprite, x, y, rotation) in bone space
    'chopsticks': ('chopsticks', 'cust_chopsticks', 2, -2, 0),
    'anger': ('anger', 'cust_anger', 50, 96, 0),
    'sweat': ('sweat', 'cust_sweat', -46, 78, 0),
    'heart': ('heart', 'cust_heart', 58, 104, -12),
}


def skin_for(parts, props):
    skin = {}
    for slot, bone, key, _ in SLOTS:
        entries = {}
        if slot in SLOT_ATTACHMENTS:
            for name in SLOT_ATTACHMENTS[slot]:
                entries[name] = parts[name].attachment()
        elif key:
            entries[key] = parts[key].attachment()
        if slot in PROP_PLACES:
            name, sprite, x, y, rot = PROP_PLACES[slot]
            a = props[sprite].attachment()
            a.update(x=x + a['x'], y=y + a['y'], rotation=rot)
            entries[name] = a
        if entries:
            skin[slot] = entries
    return skin


# --------------------------------------------------------------------------
# animation helpers. Bone values are offsets from the set-up pose.

SMOOTH = 'inOutSine'


def keys(values, curve=SMOOTH):
    """[(time, value), ...] -> rotate keys."""
    return [dict(time=round(t, 4), value=round(v, 3), curve=curve) for t, v in values]


def keys2(values, curve=SMOOTH):
    """[(time, x, y), ...] -> translate/scale keys."""
    return [dict(time=round(t, 4), x=round(x, 3), y=round(y, 3), curve=curve) for t, x, y in values]


def switch(values):
    """[(time, name or None), ...] -> attachment keys."""
    return [dict(time=round(t, 4), name=n) for t, n in values]


def fade(values, curve=SMOOTH):
    """[(time, alpha 0..1), ...] -> colour keys of a white slot."""
    return [dict(time=round(t, 4), color='ffffff%02x' % int(round(a * 255)), curve=curve) for t, a in values]


def cycle(period, samples, fn, curve=SMOOTH):
    """Keys of one loop: fn(phase 0..1) sampled at `samples` points plus the end."""
    return [(period * i / samples, fn(i / samples)) for i in range(samples + 1)]


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots, self.events = {}, {}, []

    def rot(self, bone, values, curve=SMOOTH):
        self.bones.setdefault(bone, {})['rotate'] = keys(values, curve)
        return self

    def move(self, bone, values, curve=SMOOTH):
        self.bones.setdefault(bone, {})['translate'] = keys2(values, curve)
        return self

    def scale(self, bone, values, curve=SMOOTH):
        self.bones.setdefault(bone, {})['scale'] = keys2(values, curve)
        return self

    def show(self, slot, values):
        self.slots.setdefault(slot, {})['attachment'] = switch(values)
        return self

    def alpha(self, slot, values, curve=SMOOTH):
        self.slots.setdefault(slot, {})['color'] = fade(values, curve)
        return self

    def event(self, time, name):
        self.events.append(dict(time=time, name=name))
        return self

    def json(self):
        out = {'duration': self.duration}
        if self.bones:
            out['bones'] = self.bones
        if self.slots:
            out['slots'] = self.slots
        if self.events:
            out['events'] = self.events
        return out


# The seated pose, as offsets from standing. Legs fold towards the viewer, so
# they look shorter; the feet undo that squash so the shoes keep their shape.
SIT_HIP = -24
SIT_LEG = 0.55   # keeps the seated feet at standing height
SIT_LEG_ROT = 9


def sit_legs(a, duration, swing=None):
    """Seated legs for a whole animation; swing(phase) adds foot rotation."""
    a.move('hip', [(0, 0, SIT_HIP), (duration, 0, SIT_HIP)])
    a.scale('legF', [(0, 1, SIT_LEG), (duration, 1, SIT_LEG)])
    a.scale('legB', [(0, 1, SIT_LEG), (duration, 1, SIT_LEG)])
    a.scale('footF', [(0, 1, 1 / SIT_LEG), (duration, 1, 1 / SIT_LEG)])
    a.scale('footB', [(0, 1, 1 / SIT_LEG), (duration, 1, 1 / SIT_LEG)])
    a.rot('legF', [(0, SIT_LEG_ROT), (duration, SIT_LEG_ROT)])
    a.rot('legB', [(0, -SIT_LEG_ROT), (duration, -SIT_LEG_ROT)])
    if swing:
        a.rot('footF', cycle(duration, 8, lambda ph: swing(ph)))
        a.rot('footB', cycle(duration, 8, lambda ph: -swing((ph + 0.5) % 1.0)))
    return a


def rest_arms(a, duration, extra=0.0):
    """Seated hands folded on the counter in front of the belly."""
    a.rot('upperF', [(0, -4), (duration, -4)])
    a.rot('foreF', [(0, -62 + extra), (duration, -62 + extra)])
    a.rot('upperB', [(0, 6), (duration, 6)])
    a.rot('foreB', [(0, 58), (duration, 58)])
    return a


def walk(duration, swing, lean, happy):
    a = Anim(duration)
    half = duration / 2
    s = lambda ph: math.sin(ph * 2 * math.pi)
    a.move('hip', [(t, 0, y) for t, y in cycle(duration, 8, lambda ph: 5 * abs(math.sin(ph * 2 * math.pi)) - 1)])
    a.rot('legF', cycle(duration, 8, lambda ph: swing * s(ph)))
    a.rot('legB', cycle(duration, 8, lambda ph: -swing * s(ph)))
    a.rot('footF', cycle(duration, 8, lambda ph: -0.6 * swing * s(ph) + 8 * max(0.0, -math.cos(ph * 2 * math.pi))))
    a.rot('footB', cycle(duration, 8, lambda ph: 0.6 * swing * s(ph) + 8 * max(0.0, math.cos(ph * 2 * math.pi))))
    # each foot lifts while it swings forward
    a.move('footF', [(t, 0, y) for t, y in cycle(duration, 8, lambda ph: 7 * max(0.0, math.sin(ph * 2 * math.pi + 0.6)))])
    a.move('footB', [(t, 0, y) for t, y in cycle(duration, 8, lambda ph: 7 * max(0.0, -math.sin(ph * 2 * math.pi + 0.6)))])
    arm = swing * (1.0 if happy else 0.45)
    a.rot('upperF', cycle(duration, 8, lambda ph: -arm * s(ph)))
    a.rot('upperB', cycle(duration, 8, lambda ph: arm * s(ph)))
    a.rot('foreF', cycle(duration, 8, lambda ph: 10 + 6 * s(ph)))
    a.rot('foreB', cycle(duration, 8, lambda ph: -10 - 6 * s(ph)))
    a.rot('torso', cycle(duration, 8, lambda ph: lean + 1.5 * math.sin(ph * 4 * math.pi)))
    if happy:
        a.rot('head', cycle(duration, 8, lambda ph: 3 * s(ph)))
        a.show('eyes', [(0, 'eyes_open'), (half * 1.5, 'eyes_closed'), (half * 1.5 + 0.1, 'eyes_open')])
    else:
        a.rot('head', cycle(duration, 8, lambda ph: -7 + 1.5 * s(ph)))
        a.move('head', [(0, 0, -2), (duration, 0, -2)])
        a.show('mouth', [(0, 'mouth_frown')])
        a.show('brows', [(0, 'brows_angry')])
        a.show('anger', [(0, 'anger')])
        a.scale('fx', [(t, v, v) for t, v in cycle(duration, 4, lambda ph: 1 + 0.12 * abs(s(ph)))])
    return a


def shangyizi():
    d = 0.6
    a = Anim(d)
    a.move('hip', [(0, 0, 0), (0.14, 0, 7), (0.42, 0, SIT_HIP - 5), (0.6, 0, SIT_HIP)])
    for leg, sign in (('legF', 1), ('legB', -1)):
        a.scale(leg, [(0, 1, 1), (0.14, 1, 1), (0.42, 1, SIT_LEG - 0.04), (0.6, 1, SIT_LEG)])
        a.rot(leg, [(0, 0), (0.14, -4 * sign), (0.42, SIT_LEG_ROT * sign), (0.6, SIT_LEG_ROT * sign)])
    for foot in ('footF', 'footB'):
        a.scale(foot, [(0, 1, 1), (0.14, 1, 1), (0.42, 1, 1 / (SIT_LEG - 0.04)), (0.6, 1, 1 / SIT_LEG)])
    a.rot('upperF', [(0, 0), (0.2, 40), (0.45, 6), (0.6, -4)])
    a.rot('foreF', [(0, 0), (0.2, 20), (0.45, -40), (0.6, -62)])
    a.rot('upperB', [(0, 0), (0.2, -40), (0.45, 0), (0.6, 6)])
    a.rot('foreB', [(0, 0), (0.2, -20), (0.45, 40), (0.6, 58)])
    a.rot('torso', [(0, 0), (0.2, -4), (0.45, 2), (0.6, 0)])
    a.move('head', [(0, 0, 0), (0.42, 0, -3), (0.6, 0, 0)])
    a.show('eyes', [(0, 'eyes_open'), (0.3, 'eyes_closed'), (0.4, 'eyes_open')])
    return a


def stand_zuozi():
    d = 2.4
    a = Anim(d)
    sit_legs(a, d, swing=lambda ph: 12 * math.sin(ph * 2 * math.pi))
    rest_arms(a, d)
    a.scale('torso', [(t, 1, 1 + v) for t, v in cycle(d, 4, lambda ph: 0.0125 * (1 - math.cos(ph * 2 * math.pi)))])
    a.rot('head', cycle(d, 4, lambda ph: 3 * math.sin(ph * 2 * math.pi)))
    a.move('head', [(t, 0, y) for t, y in cycle(d, 4, lambda ph: 1.5 * (1 - math.cos(ph * 2 * math.pi)) / 2)])
    a.show('eyes', [(0, 'eyes_open'), (1.6, 'eyes_closed'), (1.72, 'eyes_open')])
    return a


def stand_bukaixin():
    d = 1.2
    a = Anim(d)
    sit_legs(a, d)
    # the front foot taps impatiently, twice a loop
    a.rot('footF', [(0, 0), (0.1, 16), (0.2, 0), (0.6, 0), (0.7, 16), (0.8, 0), (1.2, 0)])
    a.rot('upperF', [(0, 14), (d, 14)])
    a.rot('foreF', cycle(d, 8, lambda ph: -92 + 10 * abs(math.sin(ph * 4 * math.pi))))  # drumming fingers
    a.rot('upperB', [(0, -14), (d, -14)])
    a.rot('foreB', [(0, 70), (d, 70)])
    a.rot('head', cycle(d, 4, lambda ph: -4 + 4 * math.sin(ph * 2 * math.pi)))
    a.rot('torso', [(0, 2), (d, 2)])
    a.show('mouth', [(0, 'mouth_frown')])
    a.show('brows', [(0, 'brows_angry')])
    a.show('anger', [(0, 'anger')])
    a.scale('fx', [(t, v, v) for t, v in cycle(d, 4, lambda ph: 1 + 0.15 * abs(math.sin(ph * 2 * math.pi)))])
    a.show('eyes', [(0, 'eyes_open'), (0.9, 'eyes_closed'), (1.0, 'eyes_open')])
    return a


def jujue():
    d = 1.0
    a = Anim(d)
    sit_legs(a, d)
    a.rot('upperB', [(0, 6), (d, 6)])
    a.rot('foreB', [(0, 58), (d, 58)])
    # the front hand comes up and wags "no"
    a.rot('upperF', [(0, -4), (0.18, 70), (0.8, 70), (1.0, -4)])
    a.rot('foreF', [(0, -62), (0.18, 80), (0.8, 80), (1.0, -62)])
    a.rot('handF', [(0, 0), (0.18, 0), (0.3, 25), (0.42, -25), (0.54, 25), (0.66, -25), (0.8, 0), (1.0, 0)])
    a.rot('head', [(0, 0), (0.15, -10), (0.3, 10), (0.45, -10), (0.6, 10), (0.75, -6), (1.0, 0)])
    a.rot('torso', [(0, 0), (0.2, -3), (0.8, -3), (1.0, 0)])
    a.show('mouth', [(0, 'mouth_frown')])
    a.show('brows', [(0, 'brows_angry')])
    a.show('eyes', [(0, 'eyes_closed'), (0.12, 'eyes_open')])
    a.show('sweat', [(0, 'sweat')])
    a.move('fx', [(0, 0, 0), (0.15, 0, 0), (1.0, 0, -10)])
    a.alpha('sweat', [(0, 0), (0.15, 1), (0.75, 1), (1.0, 0)])
    return a


def eat():
    """Three bites: the hand goes to the plate on the counter and up to the
    mouth, then a happy chew. "stop" ends the eating sound a little before
    the end of the animation."""
    d = 3.0
    a = Anim(d)
    sit_legs(a, d, swing=lambda ph: 10 * math.sin(ph * 6 * math.pi))
    plate = (6, 50, 0)     # upperF, foreF, handF: hand low in front, over the plate
    mouth = (63, 120, 40)  # elbow out, hand beside the chin, chopsticks tipped to the mouth
    rest = (-4, -62)
    up_keys, fore_keys, hand_keys = [(0, rest[0])], [(0, rest[1])], [(0, 0)]
    mouth_keys, eyes_keys, head_keys = [], [], [(0, 0)]
    for bite in range(3):
        t0 = 0.1 + bite * 0.8
        for k, i in ((up_keys, 0), (fore_keys, 1), (hand_keys, 2)):
            k += [(t0 + 0.05, plate[i]), (t0 + 0.2, plate[i]), (t0 + 0.4, mouth[i]), (t0 + 0.55, mouth[i])]
        mouth_keys += [(t0 + 0.3, 'mouth_open'), (t0 + 0.45, 'mouth_chew'), (t0 + 0.55, 'mouth_smile'),
                       (t0 + 0.65, 'mouth_chew'), (t0 + 0.75, 'mouth_smile')]
        eyes_keys += [(t0 + 0.42, 'eyes_happy'), (t0 + 0.78, 'eyes_open')]
        head_keys += [(t0 + 0.2, -4), (t0 + 0.42, 4), (t0 + 0.55, -2), (t0 + 0.65, 3), (t0 + 0.78, 0)]
    up_keys += [(2.6, rest[0]), (d, rest[0])]
    fore_keys += [(2.6, rest[1]), (d, rest[1])]
    hand_keys += [(2.6, 0), (d, 0)]
    a.rot('upperF', up_keys)
    a.rot('foreF', fore_keys)
    a.rot('handF', hand_keys)
    a.rot('upperB', [(0, 6), (d, 6)])
    a.rot('foreB', [(0, 58), (d, 58)])
    a.rot('head', head_keys + [(2.7, 6), (d, 0)])
    a.show('mouth', [(0, 'mouth_smile')] + mouth_keys + [(2.6, 'mouth_open'), (2.9, 'mouth_smile')])
    a.show('eyes', [(0, 'eyes_open')] + eyes_keys + [(2.6, 'eyes_happy')])
    a.show('chopsticks', [(0, 'chopsticks'), (2.55, None)])
    a.show('heart', [(0, None), (2.5, 'heart')])
    a.move('fx', [(0, 0, 0), (2.5, 0, 0), (d, 0, 18)])
    a.alpha('heart', [(0, 0), (2.5, 0), (2.65, 1), (2.9, 1), (d, 0)])
    a.event(2.7, 'stop')
    return a


def stand_up(happy):
    d = 0.8
    a = Anim(d)
    if happy:
        a.move('hip', [(0, 0, SIT_HIP), (0.25, 0, SIT_HIP - 3), (0.45, 0, 14), (0.62, 0, -2), (0.8, 0, 0)])
    else:
        a.move('hip', [(0, 0, SIT_HIP), (0.3, 0, SIT_HIP - 2), (0.55, 0, 3), (0.66, 0, -3), (0.8, 0, 0)])
    # the legs straighten while the hip rises, so the feet stay on the ground
    rise, up = (0.25, 0.45) if happy else (0.3, 0.55)
    for leg, sign in (('legF', 1), ('legB', -1)):
        a.scale(leg, [(0, 1, SIT_LEG), (rise, 1, SIT_LEG), (up, 1, 1), (0.8, 1, 1)])
        a.rot(leg, [(0, SIT_LEG_ROT * sign), (rise, SIT_LEG_ROT * sign), (up, 0), (0.8, 0)])
    for foot in ('footF', 'footB'):
        a.scale(foot, [(0, 1, 1 / SIT_LEG), (rise, 1, 1 / SIT_LEG), (up, 1, 1), (0.8, 1, 1)])
    if happy:
        a.rot('upperF', [(0, -4), (0.3, 40), (0.45, 115), (0.62, 40), (0.8, 0)])
        a.rot('foreF', [(0, -62), (0.3, 0), (0.45, 30), (0.8, 0)])
        a.rot('upperB', [(0, 6), (0.3, -40), (0.45, -115), (0.62, -40), (0.8, 0)])
        a.rot('foreB', [(0, 58), (0.3, 0), (0.45, -30), (0.8, 0)])
        a.show('eyes', [(0, 'eyes_happy'), (0.7, 'eyes_open')])
        a.show('mouth', [(0, 'mouth_open'), (0.65, 'mouth_smile')])
        a.show('heart', [(0, 'heart')])
        a.move('fx', [(0, 0, 0), (d, 0, 20)])
        a.alpha('heart', [(0, 0), (0.15, 1), (0.6, 1), (0.8, 0)])
        a.rot('head', [(0, 0), (0.45, 6), (0.8, 0)])
    else:
        a.rot('upperF', [(0, 14), (0.4, 4), (0.8, 0)])
        a.rot('foreF', [(0, -92), (0.4, -20), (0.8, 0)])
        a.rot('upperB', [(0, -14), (0.4, -4), (0.8, 0)])
        a.rot('foreB', [(0, 70), (0.4, 20), (0.8, 0)])
        a.rot('torso', [(0, 2), (0.4, -6), (0.8, -4)])
        a.rot('head', [(0, -4), (0.5, -8), (0.8, -7)])
        a.show('mouth', [(0, 'mouth_frown')])
        a.show('brows', [(0, 'brows_angry')])
        a.show('anger', [(0, 'anger')])
        a.scale('fx', [(0, 1, 1), (0.2, 1.2, 1.2), (0.4, 1, 1), (0.6, 1.2, 1.2), (0.8, 1, 1)])
    return a


def animations():
    return {
        'walk': walk(0.8, 24, 0, happy=True).json(),
        'walk_bukaixin': walk(1.0, 14, -5, happy=False).json(),
        'shangyizi': shangyizi().json(),
        'stand_zuozi': stand_zuozi().json(),
        'stand_bukaixin': stand_bukaixin().json(),
        'jujue': jujue().json(),
        'eat': eat().json(),
        'kaixin_xiayizi': stand_up(True).json(),
        'bukaixin_xiayizi': stand_up(False).json(),
    }


# --------------------------------------------------------------------------

def rig(index, parts, props):
    slots = []
    for slot, bone, key, colour in SLOTS:
        s = {'name': slot, 'bone': bone}
        if key:
            s['attachment'] = key
        if colour:
            s['color'] = colour
        slots.append(s)
    return {
        'skeleton': {'name': f'customer{index}', 'height': 260, 'facing': 'right'},
        'bones': BONES,
        'slots': slots,
        'skins': {'default': skin_for(parts, props)},
        'events': {'stop': {}},
        'animations': animations(),
    }


def write(path, text):
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
        with open(path, 'w') as f:
            f.write(text)


def main():
    props = {p.name: p for p in prop_parts()}
    for p in props.values():
        write(os.path.join(HERE, p.name + '.svg'), p.svg())
    os.makedirs(RIG_DIR, exist_ok=True)
    for i, c in enumerate(CUSTOMERS, start=1):
        parts = customer_parts(i, c)
        for part in parts.values():
            write(os.path.join(HERE, part.name + '.svg'), part.svg())
        write(os.path.join(RIG_DIR, f'customer{i}.json'), json.dumps(rig(i, parts, props), indent=1) + '\n')


if __name__ == '__main__':
    main()
