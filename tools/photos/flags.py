"""National flags, drawn from their published geometry in each flag's own units."""

import math

WHITE, BLACK = "#FFFFFF", "#000000"
FLAGS = {}


def flag(name, w, h):
    def register(paint):
        FLAGS[name] = (w, h, paint)
        return paint
    return register


def hbands(name, w, h, colours, weights=None):
    FLAGS[name] = (w, h, lambda a: a.hbands(colours, weights))


def vbands(name, w, h, colours, weights=None):
    FLAGS[name] = (w, h, lambda a: a.vbands(colours, weights))


hbands("germany", 5, 3, [BLACK, "#DD0000", "#FFCE00"])
hbands("russia", 3, 2, [WHITE, "#0039A6", "#D52B1E"])
hbands("netherlands", 3, 2, ["#AE1C28", WHITE, "#21468B"])
hbands("austria", 3, 2, ["#C8102E", WHITE, "#C8102E"])
hbands("hungary", 2, 1, ["#CD2A3E", WHITE, "#436F4D"])
hbands("bulgaria", 5, 3, [WHITE, "#00966E", "#D62612"])
hbands("lithuania", 5, 3, ["#FDB913", "#006A44", "#C1272D"])
hbands("estonia", 11, 7, ["#0072CE", BLACK, WHITE])
hbands("luxembourg", 5, 3, ["#EA141D", WHITE, "#51ADDA"])
hbands("poland", 8, 5, [WHITE, "#DC143C"])
hbands("ukraine", 3, 2, ["#0057B7", "#FFD700"])
hbands("indonesia", 3, 2, ["#CE1126", WHITE])
hbands("colombia", 3, 2, ["#FCD116", "#003893", "#CE1126"], [2, 1, 1])
hbands("yemen", 3, 2, ["#CE1126", WHITE, BLACK])
hbands("sierraleone", 3, 2, ["#1EB53A", WHITE, "#0072C6"])
hbands("gabon", 4, 3, ["#009E60", "#FCD116", "#3A75C4"])
hbands("armenia", 2, 1, ["#D90012", "#0033A0", "#F2A800"])
hbands("thailand", 3, 2, ["#A51931", WHITE, "#2D2A4A", WHITE, "#A51931"], [1, 1, 2, 1, 1])
hbands("latvia", 2, 1, ["#9E3039", WHITE, "#9E3039"], [2, 1, 2])
hbands("mauritius", 3, 2, ["#EA2839", "#1A206D", "#FFD500", "#00A551"])
hbands("bolivia", 3, 2, ["#D52B1E", "#F9E300", "#007934"])
vbands("france", 3, 2, ["#002395", WHITE, "#ED2939"])
vbands("italy", 3, 2, ["#009246", WHITE, "#CE2B37"])
vbands("ireland", 2, 1, ["#169B62", WHITE, "#FF883E"])
vbands("belgium", 15, 13, [BLACK, "#FAE042", "#ED2939"])
vbands("romania", 3, 2, ["#002B7F", "#FCD116", "#CE1126"])
vbands("mali", 3, 2, ["#14B53A", "#FCD116", "#CE1126"])
vbands("guinea", 3, 2, ["#CE1126", "#FCD116", "#009460"])
vbands("nigeria", 2, 1, ["#008751", WHITE, "#008751"])
vbands("peru", 3, 2, ["#D91023", WHITE, "#D91023"])
vbands("ivorycoast", 3, 2, ["#F77F00", WHITE, "#009E60"])


def nordic(name, w, h, field, crosses):
    """A Scandinavian cross: `crosses` is a list of (colour, x0, x1, y0, y1), widest first."""
    def paint(a):
        a.rect(0, 0, w, h, field)
        for colour, x0, x1, y0, y1 in crosses:
            a.rect(x0, 0, x1, h, colour)
            a.rect(0, y0, w, y1, colour)
    FLAGS[name] = (w, h, paint)


nordic("sweden", 16, 10, "#006AA7", [("#FECC00", 5, 7, 4, 6)])
nordic("denmark", 37, 28, "#C8102E", [(WHITE, 12, 16, 12, 16)])
nordic("norway", 22, 16, "#BA0C2F", [(WHITE, 6, 10, 6, 10), ("#00205B", 7, 9, 7, 9)])
nordic("finland", 18, 11, WHITE, [("#002F6C", 5, 8, 4, 7)])
nordic("iceland", 25, 18, "#02529C", [(WHITE, 7, 11, 7, 11), ("#DC1E35", 8, 10, 8, 10)])


@flag("japan", 3, 2)
def japan(a):
    a.rect(0, 0, 3, 2, WHITE)
    a.disc(1.5, 1, 0.6, "#BC002D")


@flag("bangladesh", 5, 3)
def bangladesh(a):
    a.rect(0, 0, 5, 3, "#006A4E")
    a.disc(2.25, 1.5, 1, "#F42A41")


@flag("palau", 8, 5)
def palau(a):
    a.rect(0, 0, 8, 5, "#4AADD6")
    a.disc(3.5, 2.5, 1.5, "#FFDE00")


@flag("laos", 3, 2)
def laos(a):
    a.hbands(["#CE1126", "#002868", "#CE1126"], [1, 2, 1])
    a.disc(1.5, 1, 0.4, WHITE)


@flag("switzerland", 32, 32)
def switzerland(a):
    a.rect(0, 0, 32, 32, "#DA291C")
    a.rect(13, 6, 19, 26, WHITE)
    a.rect(6, 13, 26, 19, WHITE)


@flag("england", 5, 3)
def england(a):
    a.rect(0, 0, 5, 3, WHITE)
    a.rect(2.2, 0, 2.8, 3, "#CE1124")
    a.rect(0, 1.2, 5, 1.8, "#CE1124")


@flag("scotland", 5, 3)
def scotland(a):
    a.rect(0, 0, 5, 3, "#005EB8")
    a.band(0, 0, 5, 3, 0.6, WHITE)
    a.band(0, 3, 5, 0, 0.6, WHITE)


@flag("greece", 27, 18)
def greece(a):
    a.hbands(["#0D5EAF", WHITE] * 4 + ["#0D5EAF"])
    a.rect(0, 0, 10, 10, "#0D5EAF")
    a.rect(4, 0, 6, 10, WHITE)
    a.rect(0, 4, 10, 6, WHITE)


@flag("georgia", 30, 20)
def georgia(a):
    red = "#FF0000"
    a.rect(0, 0, 30, 20, WHITE)
    a.rect(13, 0, 17, 20, red)
    a.rect(0, 8, 30, 12, red)
    for cx, cy in ((6.5, 4), (23.5, 4), (6.5, 16), (23.5, 16)):
        # a small cross whose arms widen towards their ends
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            ex, ey = cx + 2.6 * dx, cy + 2.6 * dy
            px, py = -dy, dx
            a.poly([(cx + 0.35 * px, cy + 0.35 * py), (ex + 0.9 * px, ey + 0.9 * py),
                    (ex - 0.9 * px, ey - 0.9 * py), (cx - 0.35 * px, cy - 0.35 * py)], red)


@flag("jamaica", 2, 1)
def jamaica(a):
    a.rect(0, 0, 2, 1, "#009B3A")
    a.poly([(0, 0), (1, 0.5), (0, 1)], BLACK)
    a.poly([(2, 0), (1, 0.5), (2, 1)], BLACK)
    a.band(0, 0, 2, 1, 0.16, "#FFB81C")
    a.band(0, 1, 2, 0, 0.16, "#FFB81C")


@flag("unitedkingdom", 60, 30)
def united_kingdom(a):
    blue, red = "#012169", "#C8102E"
    a.rect(0, 0, 60, 30, blue)
    a.band(0, 0, 60, 30, 6, WHITE)
    a.band(0, 30, 60, 0, 6, WHITE)
    # The red diagonals sit off centre: each touches the edge on the side away from the
    # corner's wider white, the hoist's upper arm below its diagonal.
    d = math.hypot(60, 30)
    ux, uy = 60 / d, 30 / d      # along the falling diagonal
    vx, vy = 60 / d, -30 / d     # along the rising diagonal
    def arm(x0, y0, dx, dy, side):
        nx, ny = -dy * side, dx * side
        a.poly([(x0, y0), (30, 15), (30 + 2 * nx, 15 + 2 * ny), (x0 + 2 * nx, y0 + 2 * ny)], red)
    arm(0, 0, ux, uy, 1)
    arm(60, 30, -ux, -uy, 1)
    arm(0, 30, vx, vy, 1)
    arm(60, 0, -vx, -vy, 1)
    a.rect(25, 0, 35, 30, WHITE)
    a.rect(0, 10, 60, 20, WHITE)
    a.rect(27, 0, 33, 30, red)
    a.rect(0, 12, 60, 18, red)


@flag("czechrepublic", 3, 2)
def czech_republic(a):
    a.hbands([WHITE, "#D7141A"])
    a.poly([(0, 0), (1.5, 1), (0, 2)], "#11457E")


@flag("bahamas", 2, 1)
def bahamas(a):
    a.hbands(["#00778B", "#FFC72C", "#00778B"])
    a.poly([(0, 0), (0.75, 0.5), (0, 1)], BLACK)


@flag("cuba", 2, 1)
def cuba(a):
    a.hbands(["#002A8F", WHITE] * 2 + ["#002A8F"])
    a.poly([(0, 0), (0.866, 0.5), (0, 1)], "#CF142B")
    a.star(0.289, 0.5, 0.15, WHITE)


@flag("chile", 3, 2)
def chile(a):
    a.hbands([WHITE, "#D52B1E"])
    a.rect(0, 0, 1, 1, "#0039A6")
    a.star(0.5, 0.5, 0.25, WHITE)


@flag("unitedstates", 19, 10)
def united_states(a):
    a.hbands(["#B22234", WHITE] * 6 + ["#B22234"])
    cw, ch = 7.6, 10 * 7 / 13
    a.rect(0, 0, cw, ch, "#3C3B6E")
    for row in range(9):
        for col in range(6 if row % 2 == 0 else 5):
            x = cw / 12 * (2 * col + 1 + row % 2)
            y = ch / 10 * (row + 1)
            a.star(x, y, 0.308, WHITE)


@flag("turkey", 3, 2)
def turkey(a):
    red = "#E30A17"
    a.rect(0, 0, 3, 2, red)
    a.disc(1.0, 1, 0.5, WHITE)
    a.disc(1.125, 1, 0.4, red)
    a.star(1.6, 1, 0.25, WHITE, turn=-90)


@flag("vietnam", 3, 2)
def vietnam(a):
    a.rect(0, 0, 3, 2, "#DA251D")
    a.star(1.5, 1, 0.6, "#FFFF00")


@flag("china", 30, 20)
def china(a):
    a.rect(0, 0, 30, 20, "#EE1C25")
    a.star(5, 5, 3, "#FFFF00")
    for x, y in ((10, 2), (12, 4), (12, 7), (10, 9)):
        a.star(x, y, 1, "#FFFF00", turn=math.degrees(math.atan2(5 - x, y - 5)))


@flag("somalia", 3, 2)
def somalia(a):
    a.rect(0, 0, 3, 2, "#4189DD")
    a.star(1.5, 1, 0.5, WHITE)


@flag("israel", 220, 160)
def israel(a):
    blue = "#0038B8"
    a.rect(0, 0, 220, 160, WHITE)
    a.rect(0, 15, 220, 40, blue)
    a.rect(0, 120, 220, 145, blue)
    for turn in (0, 180):
        corners = [(110 + 30 * math.sin(math.radians(turn + k * 120)),
                    80 - 30 * math.cos(math.radians(turn + k * 120))) for k in range(3)]
        a.line(corners + corners[:2], 5.5, blue)


@flag("ghana", 3, 2)
def ghana(a):
    a.hbands(["#CE1126", "#FCD116", "#006B3F"])
    a.star(1.5, 1.03, 0.34, BLACK)


@flag("senegal", 3, 2)
def senegal(a):
    a.vbands(["#00853F", "#FDEF42", "#E31B23"])
    a.star(1.5, 1.03, 0.34, "#00853F")


@flag("cameroon", 3, 2)
def cameroon(a):
    a.vbands(["#007A5E", "#CE1126", "#FCD116"])
    a.star(1.5, 1.03, 0.34, "#FCD116")


@flag("burkinafaso", 3, 2)
def burkina_faso(a):
    a.hbands(["#EF2B2D", "#009E49"])
    a.star(1.5, 1.03, 0.34, "#FCD116")


@flag("morocco", 3, 2)
def morocco(a):
    a.rect(0, 0, 3, 2, "#C1272D")
    points = [(1.5 + 0.5 * math.sin(math.radians(k * 144)),
               1.05 - 0.5 * math.cos(math.radians(k * 144))) for k in range(5)]
    a.line(points + points[:2], 0.07, "#006233")


def serrated(a, w, h, field, teeth, depth):
    """White at the hoist meeting the field in a row of `teeth` points."""
    a.rect(0, 0, w, h, WHITE)
    edge = w * depth
    zig = [(w, 0), (edge, 0)]
    for k in range(teeth):
        zig += [(edge - w * 0.06, h * (k + 0.5) / teeth), (edge, h * (k + 1) / teeth)]
    a.poly(zig + [(w, h)], field)


FLAGS["qatar"] = (28, 11, lambda a: serrated(a, 28, 11, "#8D1B3D", 9, 0.36))
FLAGS["bahrain"] = (5, 3, lambda a: serrated(a, 5, 3, "#CE1126", 5, 0.32))


@flag("kuwait", 2, 1)
def kuwait(a):
    a.hbands(["#007A3D", WHITE, "#CE1126"])
    a.poly([(0, 0), (0.5, 1 / 3), (0.5, 2 / 3), (0, 1)], BLACK)


@flag("unitedarabemirates", 2, 1)
def united_arab_emirates(a):
    a.hbands(["#00732F", WHITE, BLACK])
    a.rect(0, 0, 0.5, 1, "#FF0000")


@flag("panama", 3, 2)
def panama(a):
    blue, red = "#005293", "#D21034"
    a.rect(0, 0, 3, 2, WHITE)
    a.rect(1.5, 0, 3, 1, red)
    a.rect(0, 1, 1.5, 2, blue)
    a.star(0.75, 0.5, 0.25, blue)
    a.star(2.25, 1.5, 0.25, red)


@flag("tanzania", 3, 2)
def tanzania(a):
    a.poly([(0, 0), (3, 0), (0, 2)], "#1EB53A")
    a.poly([(3, 0), (3, 2), (0, 2)], "#00A3DD")
    a.band(0, 2, 3, 0, 0.62, "#FCD116")
    a.band(0, 2, 3, 0, 0.42, BLACK)


@flag("congo", 3, 2)
def congo(a):
    a.poly([(0, 0), (3, 0), (0, 2)], "#009543")
    a.poly([(3, 0), (3, 2), (0, 2)], "#DC241F")
    a.band(0, 2.2, 3.3, 0, 0.9, "#FBDE4A")


@flag("benin", 3, 2)
def benin(a):
    a.hbands(["#FCD116", "#E8112D"])
    a.rect(0, 0, 1.2, 2, "#008751")


@flag("madagascar", 3, 2)
def madagascar(a):
    a.hbands(["#FC3D32", "#007E3A"])
    a.rect(0, 0, 1, 2, WHITE)


def crescent_and_star(a, cx, cy, r, colour, field):
    a.disc(cx, cy, r, colour)
    a.disc(cx + r * 0.25, cy, r * 0.8, field)
    a.star(cx + r * 1.05, cy, r * 0.45, colour, turn=-90)


@flag("algeria", 3, 2)
def algeria(a):
    a.vbands(["#006233", WHITE])
    a.disc(1.5, 1, 0.5, "#D21034")
    a.disc(1.625, 1, 0.4, WHITE)
    a.star(1.78, 1, 0.25, "#D21034", turn=-90)


@flag("pakistan", 3, 2)
def pakistan(a):
    green = "#01411C"
    a.rect(0, 0, 3, 2, green)
    a.rect(0, 0, 0.75, 2, WHITE)
    a.disc(1.88, 1, 0.6, WHITE)
    a.disc(2.05, 0.86, 0.53, green)
    a.star(2.22, 0.72, 0.2, WHITE, turn=45)


@flag("trinidadandtobago", 5, 3)
def trinidad_and_tobago(a):
    a.rect(0, 0, 5, 3, "#DA1A35")
    a.band(0, -0.2, 5, 3.2, 1.1, WHITE)
    a.band(0, -0.2, 5, 3.2, 0.8, BLACK)


@flag("libya", 2, 1)
def libya(a):
    a.hbands(["#E70013", BLACK, "#239E46"], [1, 2, 1])
    crescent_and_star(a, 0.95, 0.5, 0.2, WHITE, BLACK)


@flag("honduras", 2, 1)
def honduras(a):
    blue = "#00BCE4"
    a.hbands([blue, WHITE, blue])
    for x, y in ((1, 0.5), (0.82, 0.42), (0.82, 0.58), (1.18, 0.42), (1.18, 0.58)):
        a.star(x, y, 0.055, blue)


@flag("tunisia", 3, 2)
def tunisia(a):
    red = "#E70013"
    a.rect(0, 0, 3, 2, red)
    a.disc(1.5, 1, 0.5, WHITE)
    a.disc(1.45, 1, 0.375, red)
    a.disc(1.56, 1, 0.3, WHITE)
    a.star(1.6, 1, 0.24, red, turn=-90)


@flag("argentina", 14, 9)
def argentina(a):
    a.hbands(["#74ACDF", WHITE, "#74ACDF"])
    gold = "#F6B40E"
    for k in range(32):
        t = math.radians(k * 360 / 32)
        reach = 1.45 if k % 2 == 0 else 1.25
        a.poly([(7 + 0.55 * math.sin(t - 0.09), 4.5 - 0.55 * math.cos(t - 0.09)),
                (7 + reach * math.sin(t), 4.5 - reach * math.cos(t)),
                (7 + 0.55 * math.sin(t + 0.09), 4.5 - 0.55 * math.cos(t + 0.09))], gold)
    a.disc(7, 4.5, 0.62, gold)
    a.ring(7, 4.5, 0.62, 0.05, "#85340A")


@flag("seychelles", 3, 2)
def seychelles(a):
    # five bands fanning out from the lower hoist corner: two end on the top edge, one turns
    # the upper fly corner, two end on the fly edge
    a.poly([(0, 2), (0, 0), (1, 0)], "#003F87")
    a.poly([(0, 2), (1, 0), (2, 0)], "#FCD856")
    a.poly([(0, 2), (2, 0), (3, 0), (3, 2 / 3)], "#D62828")
    a.poly([(0, 2), (3, 2 / 3), (3, 4 / 3)], WHITE)
    a.poly([(0, 2), (3, 4 / 3), (3, 2)], "#007A3D")


@flag("southafrica", 3, 2)
def south_africa(a):
    a.hbands(["#E03C31", "#001489"])
    for colour, width in ((WHITE, 2 / 3), ("#007749", 0.4)):
        a.band(-0.2, -0.2, 1, 1, width, colour)
        a.band(-0.2, 2.2, 1, 1, width, colour)
        a.rect(1, 1 - width / 2, 3, 1 + width / 2, colour)
    a.poly([(0, 0.283), (0.717, 1), (0, 1.717)], "#FFB81C")
    a.poly([(0, 0.47), (0.53, 1), (0, 1.53)], BLACK)


hbands("botswana", 36, 24, ["#75AADB", WHITE, BLACK, WHITE, "#75AADB"], [9, 1, 4, 1, 9])
hbands("gambia", 3, 2, ["#CE1126", WHITE, "#0C1C8C", WHITE, "#3A7728"], [6, 1, 4, 1, 6])
hbands("costarica", 5, 3, ["#002B7F", WHITE, "#CE1126", WHITE, "#002B7F"], [1, 1, 2, 1, 1])


@flag("jordan", 2, 1)
def jordan(a):
    a.hbands([BLACK, WHITE, "#007A3D"])
    a.poly([(0, 0), (1, 0.5), (0, 1)], "#CE1126")
    a.star(0.33, 0.5, 0.075, WHITE, points=7, inner=0.5)


@flag("sudan", 2, 1)
def sudan(a):
    a.hbands(["#D21034", WHITE, BLACK])
    a.poly([(0, 0), (2 / 3, 0.5), (0, 1)], "#007229")


@flag("myanmar", 3, 2)
def myanmar(a):
    a.hbands(["#FECB00", "#34B233", "#EA2839"])
    a.star(1.5, 1.07, 0.75, WHITE)


@flag("suriname", 3, 2)
def suriname(a):
    a.hbands(["#377E3F", WHITE, "#B40A2D", WHITE, "#377E3F"], [2, 1, 4, 1, 2])
    a.star(1.5, 1.03, 0.4, "#ECC81D")


@flag("togo", 5 * 1.618, 5)
def togo(a):
    a.hbands(["#006A4E", "#FFCE00", "#006A4E", "#FFCE00", "#006A4E"])
    a.rect(0, 0, 3, 3, "#D21034")
    a.star(1.5, 1.55, 1, WHITE)


@flag("liberia", 20.9, 11)
def liberia(a):
    a.hbands(["#BF0A30", WHITE] * 5 + ["#BF0A30"])
    a.rect(0, 0, 5, 5, "#002868")
    a.star(2.5, 2.6, 1.6, WHITE)


@flag("guineabissau", 2, 1)
def guinea_bissau(a):
    a.hbands(["#FCD116", "#009E49"])
    a.rect(0, 0, 2 / 3, 1, "#CE1126")
    a.star(1 / 3, 0.52, 0.17, BLACK)


@flag("azerbaijan", 2, 1)
def azerbaijan(a):
    a.hbands(["#00B5E2", "#EF3340", "#509E2F"])
    a.disc(0.94, 0.5, 0.125, WHITE)
    a.disc(0.975, 0.5, 0.104, "#EF3340")
    a.star(1.13, 0.5, 0.06, WHITE, points=8, inner=0.55)
