#!/usr/bin/env python3
"""Draws the program's logos and icons and writes them as PNG files.

usage: make_images.py <folder>                 the images of data/
       make_images.py --icon <file.png> [size]  the program's icon for the desktop's menu and
                                                its windows, size pixels square (64)

Every image is drawn here from simple shapes and a built-in 5x7 letter grid, at four times the
final size and then averaged down, so edges come out smooth. Only the standard library is used
(zlib for the PNG data), and the output is the same on every run.
"""
import os
import struct
import sys
import zlib

SCALE = 4  # sub-pixels per pixel along each axis

# 5x7 capital letters and digits: one string per row, "#" = ink.
GLYPHS = {
    'A': [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    'B': ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    'C': [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    'D': ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    'E': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    'F': ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    'G': [" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"],
    'I': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    'L': ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    'M': ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    'N': ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    'O': [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'P': ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    'Q': [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    'R': ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    'S': [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    'T': ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    'U': ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    'V': ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    'Z': ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    '0': [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    '1': ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    '2': [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    '3': [" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "],
    '4': ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    '5': ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    '6': [" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "],
    '.': ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    '?': [" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "],
    ' ': ["     "] * 7,
}


def hex_colour(text, alpha=255):
    return (int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16), alpha)


class Canvas:
    """An RGBA picture drawn in sub-pixels; coordinates of the drawing calls are in pixels."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.w, self.h = width * SCALE, height * SCALE
        self.px = [[0, 0, 0, 0] for _ in range(self.w * self.h)]

    def _blend(self, x, y, colour):
        r, g, b, a = colour
        p = self.px[y * self.w + x]
        if a == 255:
            p[0], p[1], p[2], p[3] = r, g, b, 255
            return
        fa = a / 255.0
        out_a = fa + p[3] / 255.0 * (1 - fa)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            p[i] = (c * fa + p[i] * (p[3] / 255.0) * (1 - fa)) / out_a
        p[3] = out_a * 255

    def fill(self, inside, box, colour):
        """Paints every sub-pixel whose centre (in pixels) satisfies inside(x, y)."""
        x0, y0, x1, y1 = box
        for sy in range(max(0, int(y0 * SCALE)), min(self.h, int(y1 * SCALE) + 1)):
            y = (sy + 0.5) / SCALE
            for sx in range(max(0, int(x0 * SCALE)), min(self.w, int(x1 * SCALE) + 1)):
                x = (sx + 0.5) / SCALE
                if inside(x, y):
                    c = colour(x, y) if callable(colour) else colour
                    self._blend(sx, sy, c)

    def rounded_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            if not (x0 <= x < x1 and y0 <= y < y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
        self.fill(inside, (x0, y0, x1, y1), colour)

    def circle(self, cx, cy, r, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), colour)

    def ring(self, cx, cy, r, width, colour):
        self.fill(lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                  (cx - r, cy - r, cx + r, cy + r), colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                (xi, yi), (xj, yj) = points[i], points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour)

    def text(self, x, y, words, dot, colour, gap=1, slant=0.0):
        """Writes capitals at (x, y) with each letter cell `dot` pixels square."""
        for ch in words:
            rows = GLYPHS[ch]
            for r, row in enumerate(rows):
                for c, cell in enumerate(row):
                    if cell == '#':
                        shift = slant * (6 - r) * dot
                        x0 = x + c * dot + shift
                        y0 = y + r * dot
                        # Cells a little wider than their pitch give bolder strokes.
                        x1 = x0 + dot * 1.35
                        self.fill(lambda px, py, x0=x0, y0=y0, x1=x1: x0 <= px < x1 and
                                  y0 <= py < y0 + dot, (x0, y0, x1, y0 + dot), colour)
            x += (5 + gap) * dot

    @staticmethod
    def text_width(words, dot, gap=1):
        return len(words) * (5 + gap) * dot - gap * dot

    def png(self):
        rows = []
        for y in range(self.height):
            row = bytearray([0])
            for x in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SCALE):
                    for sx in range(SCALE):
                        p = self.px[(y * SCALE + sy) * self.w + x * SCALE + sx]
                        wa = p[3] / 255.0
                        acc[0] += p[0] * wa
                        acc[1] += p[1] * wa
                        acc[2] += p[2] * wa
                        acc[3] += p[3]
                n = SCALE * SCALE
                alpha = acc[3] / n
                if alpha > 0:
                    colour = [round(acc[i] / (alpha / 255.0) / n) for i in range(3)]
                else:
                    colour = [0, 0, 0]
                row += bytes([min(255, max(0, v)) for v in colour] + [round(alpha)])
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) +
                chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


def vertical(top, bottom, y0, y1):
    """A colour function fading from `top` at y0 to `bottom` at y1."""
    def colour(x, y):
        t = min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
    return colour


def ball(c, cx, cy, r, colour):
    """A lottery ball: a coloured disc with a soft light spot."""
    c.circle(cx, cy, r, colour)
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.32, (255, 255, 255, 110))


def centred_text(c, words, dot, cy, colour, left=0.0, right=None):
    """Writes `words` centred between left and right at the height cy, with cells of `dot`
    pixels or smaller where the words would not fit."""
    right = c.width if right is None else right
    dot = min(dot, (right - left) / (Canvas.text_width(words, 1) + 0.35))
    x = left + (right - left - Canvas.text_width(words, dot)) / 2
    c.text(x, cy - 3.5 * dot, words, dot, colour)


# --- the product logo: three balls and the name, in two colourings that take turns ---------
def product_logo(width, height, variant):
    c = Canvas(width, height)
    navy, gold = hex_colour('#1B3F8B'), hex_colour('#F2C230')
    deep, light = hex_colour('#10285C'), hex_colour('#FFE07A')
    if variant == 1:
        fill, ink, sub = vertical(navy, deep, 0, height), (255, 255, 255, 255), gold
        balls = ['#2FA84F', '#F2C230', '#D8393B']
    else:
        fill, ink, sub = vertical(light, gold, 0, height), navy, deep
        balls = ['#D8393B', '#1B3F8B', '#2FA84F']
    r = height * 0.09
    c.rounded_rect(1, 1, width - 1, height - 1, r, (0, 0, 0, 60))
    c.rounded_rect(0, 0, width - 2, height - 2, r, fill)
    br = height * 0.17
    bx = height * 0.36
    for i, colour in enumerate(balls):
        cy = height * (0.27 + 0.23 * i)
        ball(c, bx + (br * 0.5 if i == 1 else 0), cy, br, hex_colour(colour))
    left = bx + br * 2.1
    dot = min((width - left - 8) / (Canvas.text_width('ZELVORA', 1) + 0.35), height * 0.07)
    centred_text(c, 'ZELVORA', dot, height * 0.40, ink, left, width - 6)
    centred_text(c, 'VS. 4.4', dot * 0.55, height * 0.76, sub, left, width - 6)
    return c


# --- the program's icon in the desktop's menu: the logo's three balls on its navy square ----
def product_icon(size=64):
    c = Canvas(size, size)
    navy, deep = hex_colour('#1B3F8B'), hex_colour('#10285C')
    shadow = max(1, size // 64)  # a pixel's shadow at 64 pixels and below, growing above
    c.rounded_rect(shadow, shadow, size - shadow, size - shadow, size * 0.16, (0, 0, 0, 60))
    c.rounded_rect(0, 0, size - 2 * shadow, size - 2 * shadow, size * 0.16,
                   vertical(navy, deep, 0, size))
    r = size * 0.17
    for i, colour in enumerate(['#2FA84F', '#F2C230', '#D8393B']):
        ball(c, size * (0.28 + 0.22 * i), size * (0.30 + 0.20 * i), r, hex_colour(colour))
    return c


# --- the game logos: a coloured band with a ball holding the count of numbers per draw ------
def game_logo(name, count, colour, width=120, height=36):
    c = Canvas(width, height)
    base = hex_colour(colour)
    dark = tuple(round(v * 0.7) for v in base[:3]) + (255,)
    c.rounded_rect(0, 0, width, height, height / 2, vertical(base, dark, 0, height))
    r = height * 0.36
    c.circle(height / 2, height / 2, r, (255, 255, 255, 255))
    c.ring(height / 2, height / 2, r, 1.2, dark)
    centred_text(c, str(count), height * 0.055, height / 2, dark, height / 2 - r, height / 2 + r)
    centred_text(c, name, height * 0.07, height / 2, (255, 255, 255, 255), height * 0.95,
                 width - height * 0.3)
    return c


# --- the result viewers' logos: the Federal ticket and the Esportiva ball -------------------
def federal_logo(variant, width=153, height=65):
    c = Canvas(width, height)
    green, dark = hex_colour('#1E7B46'), hex_colour('#0F4D2A')
    paper = (250, 246, 230, 255) if variant == 1 else hex_colour('#FFE07A')
    c.rounded_rect(0, 0, width - 1, height - 1, 6, vertical(green, dark, 0, height))
    c.rounded_rect(height * 0.15, height * 0.18, height * 0.95, height * 0.82, 3, paper)
    for i in range(3):
        y = height * (0.33 + 0.15 * i)
        c.rounded_rect(height * 0.25, y, height * 0.85, y + 2, 1, dark)
    ink = (255, 255, 255, 255) if variant == 1 else hex_colour('#FFE07A')
    centred_text(c, 'FEDERAL', height * 0.05, height / 2, ink, height * 1.05, width - 6)
    return c


def esportiva_logo(variant, width=153, height=65):
    c = Canvas(width, height)
    blue, dark = hex_colour('#1B5FA8'), hex_colour('#0E3566')
    c.rounded_rect(0, 0, width - 1, height - 1, 6, vertical(blue, dark, 0, height))
    cx, cy, r = height * 0.5, height * 0.5, height * 0.34
    c.circle(cx, cy, r, (255, 255, 255, 255))
    spot = (20, 20, 20, 255) if variant == 1 else hex_colour('#D8393B')
    pent = [(cx + r * 0.42 * dx, cy + r * 0.42 * dy) for dx, dy in
            ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
    c.polygon(pent, spot)
    c.ring(cx, cy, r, 1.2, (20, 20, 20, 255))
    ink = (255, 255, 255, 255) if variant == 1 else hex_colour('#F2C230')
    centred_text(c, 'ESPORTIVA', height * 0.045, height / 2, ink, height * 0.92, width - 6)
    return c


# --- icons: help (a question mark in a disc) and a text document ----------------------------
def help_icon(size=32):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size * 0.47, hex_colour('#1B3F8B'))
    c.circle(size / 2 - 4, size / 2 - 4, size * 0.2, (255, 255, 255, 60))
    centred_text(c, '?', size * 0.09, size / 2, (255, 255, 255, 255))
    return c


def document_icon(size=32):
    c = Canvas(size, size)
    fold = size * 0.28
    x0, y0, x1, y1 = size * 0.18, size * 0.06, size * 0.82, size * 0.94
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)],
              (90, 90, 90, 255))
    c.polygon([(x0 + 1, y0 + 1), (x1 - fold, y0 + 1), (x1 - 1, y0 + fold), (x1 - 1, y1 - 1),
               (x0 + 1, y1 - 1)], (255, 255, 255, 255))
    c.polygon([(x1 - fold, y0 + 1), (x1 - 1, y0 + fold), (x1 - fold, y0 + fold)],
              (200, 200, 200, 255))
    for i in range(6):
        y = y0 + fold + 2 + i * 3.2
        c.rounded_rect(x0 + 4, y, x1 - 4 - (6 if i == 5 else 0), y + 1.4, 0.5,
                       hex_colour('#1B3F8B'))
    return c


IMAGES = {
    'logo1.png': lambda: product_logo(153, 65, 1),
    'logo2.png': lambda: product_logo(153, 65, 2),
    'about.png': lambda: product_logo(183, 106, 1),
    'megasena.png': lambda: game_logo('MEGA SENA', 6, '#23944F'),
    'supersena.png': lambda: game_logo('SUPER SENA', 6, '#C8352F'),
    'quina.png': lambda: game_logo('QUINA', 5, '#4B3AA8'),
    'trinca.png': lambda: game_logo('TRINCA', 3, '#E07B16'),
    'federal1.png': lambda: federal_logo(1),
    'federal2.png': lambda: federal_logo(2),
    'esporte1.png': lambda: esportiva_logo(1),
    'esporte2.png': lambda: esportiva_logo(2),
    'help.png': help_icon,
    'document.png': document_icon,
}


def main():
    if len(sys.argv) in (3, 4) and sys.argv[1] == '--icon':
        size = int(sys.argv[3]) if len(sys.argv) == 4 else 64
        with open(sys.argv[2], 'wb') as out:
            out.write(product_icon(size).png())
        print('wrote', sys.argv[2])
        return
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: make_images.py <existing folder>')
    for name, draw in IMAGES.items():
        with open(os.path.join(sys.argv[1], name), 'wb') as out:
            out.write(draw().png())
        print('wrote', name)


if __name__ == '__main__':
    main()
