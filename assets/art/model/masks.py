"""Mask shapes: where one worn item lets another show.

A mask keeps what lies under its opaque pixels. Hats and boots keep everything but the place they
cover; a bottom's shape keeps a tucked top above its waistband; a dress or top keeps the underwear
only where the garment does not hide it anyway, so straps never poke out past a neckline.
"""
from face import TILT
from figure import FEET
from pen import layer

WHOLE = "M-10,-10 H810 V1710 H-10 Z"
# A corner that nothing is ever drawn in: a mask that must keep nothing still needs one opaque
# pixel, since a blank shape clips nothing.
NOTHING = "M0,1696 H4 V1700 H0 Z"
# The sun hat sits tipped a little further than the head.
SUN_HAT_TILT = TILT + " rotate(-5)"


def cut(a, hole):
    """Everything but the hole."""
    a.add(f'<path fill="#ffffff" fill-rule="evenodd" d="{WHOLE} {hole}"/>')


def keep(a, shape):
    a.add(f'<path fill="#ffffff" d="{shape}"/>')


def masked(name, draw):
    layer(f"mask/{name}")(draw)


def tuck(waist_left, waist_right):
    """A bottom's shape: the torso from its waistband down is taken out, so a tucked top ends there."""
    def draw(a):
        hole = (f"M334,{waist_left} L469,{waist_right} L494,662 L523,720 L534,790 L536,1000 "
                f"L294,1000 L295,810 L304,738 L322,676 Z")
        cut(a, hole)
    return draw


def hat(edge, reach=70, drop=30, frame=TILT):
    """Hair that the hat covers is cut away: everything above the hat's lower edge, across the whole
    head. Beyond the hat's sides the cut falls a little and is scalloped, so big hair that shows
    under the hat ends in rounded puffs instead of a straight cut or a slot."""
    points = [tuple(map(float, p.split(","))) for p in edge.split()]
    left = list(reversed(beyond(points[0], -1, reach, drop)))
    right = beyond(points[-1], 1, reach, drop)
    hole = (f"M-420,-420 L-420,{left[0][1]:.1f} " + bumps(left + points[:1]) + " "
            + " ".join(f"L{x:.1f},{y:.1f}" for x, y in points) + " " + bumps([points[-1]] + right)
            + f" L420,{right[-1][1]:.1f} L420,-420 Z")
    return lambda a: cut_with_layer(a, hole, frame)


SCALLOP = 14


def beyond(start, side, reach, drop):
    """Points of the cut beyond one side of a hat, outward from its end (which is left out)."""
    x0, y0 = start
    count = max(1, round(reach / (2 * SCALLOP)))
    return [(x0 + side * reach * k / count, y0 + drop * (k / count) ** 1.5) for k in range(1, count + 1)]


def bumps(points):
    """Rounded bumps between the points, bulging up into the hole, so what stays below has puffed tops."""
    return " ".join(f"Q{(x0 + x1) / 2:.1f},{min(y0, y1) - SCALLOP * .9:.1f} {x1:.1f},{y1:.1f}"
                    for (x0, y0), (x1, y1) in zip(points, points[1:]))


def cut_with_layer(a, hole, frame=TILT):
    key = a.define("hole", f'<mask id="@" maskUnits="userSpaceOnUse" x="-10" y="-10" width="820" height="1720">'
                   f'<path fill="#ffffff" d="{WHOLE}"/><path fill="#000000" transform="{frame}" d="{hole}"/></mask>')
    a.add(f'<path fill="#ffffff" mask="url(#{key})" d="{WHOLE}"/>')


def boots(shaft_top):
    """Trousers go into the boot: their lower legs are cut away inside each shaft."""
    def draw(a):
        holes = "".join(f'<path fill="#000000" transform="{foot}" d="M-36,{shaft_top} H38 V170 H-36 Z"/>' for foot in FEET)
        key = a.define("hole", f'<mask id="@" maskUnits="userSpaceOnUse" x="-10" y="-10" width="820" height="1720">'
                       f'<path fill="#ffffff" d="{WHOLE}"/>{holes}</mask>')
        a.add(f'<path fill="#ffffff" mask="url(#{key})" d="{WHOLE}"/>')
    return draw


def nothing(a):
    keep(a, NOTHING)


def below(y):
    def draw(a):
        keep(a, f"M-10,{y} H810 V1710 H-10 Z")
    return draw


masked("tuck-low-rise", tuck(604, 596))
masked("tuck-high-rise", tuck(600, 592))
masked("boots-mid-calf", boots(-146))
masked("boots-knee", boots(-296))
masked("hat-beanie", hat("-88,-44 -48,-66 0,-73 48,-66 87,-44", reach=80, drop=36))
masked("hat-beret", hat("-81,-67 -12,-89 48,-77 87,-46 106,-52", reach=80, drop=30))
masked("hat-sun", hat("-187,-26 -150,-48 -80,-68 0,-78 80,-68 150,-50 189,-30", reach=30, drop=10, frame=SUN_HAT_TILT))
masked("covers-all", nothing)
masked("covers-above-hips", below(600))
masked("hat-fedora", hat("-162,-72 -150,-62 -100,-67 0,-71 100,-67 150,-62 162,-72", reach=30, drop=10))
masked("hat-bucket", hat("-118,-34 -96,-23 0,-29 96,-23 118,-34", reach=56, drop=30))
