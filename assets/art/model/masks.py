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


def hat(hole):
    """Hair inside a hat's crown, and above it, is cut away."""
    return lambda a: cut_with_layer(a, hole)


def cut_with_layer(a, hole):
    key = a.define("hole", f'<mask id="@" maskUnits="userSpaceOnUse" x="-10" y="-10" width="820" height="1720">'
                   f'<path fill="#ffffff" d="{WHOLE}"/><path fill="#000000" transform="{TILT}" d="{hole}"/></mask>')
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
masked("hat-beanie", hat("M-92,-40 L-92,-420 L92,-420 L92,-40 Z"))
masked("hat-beret", hat("M-84,-94 L-94,-420 L112,-420 L104,-80 Z"))
masked("hat-sun", hat("M-84,-76 L-84,-420 L84,-420 L84,-76 Z"))
masked("covers-all", nothing)
masked("covers-above-hips", below(600))
masked("hat-fedora", hat("M-74,-80 L-74,-420 L74,-420 L74,-80 Z"))
masked("hat-bucket", hat("M-118,-30 L-74,-78 L-74,-420 L74,-420 L74,-78 L118,-30 Z"))
