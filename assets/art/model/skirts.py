"""Skirts: one waistband and a cut from the shared skirt shapes."""
from cuts import skirt, tiers, waistband
from pen import layer


def with_band(a, colour="main", kind="band"):
    waistband(a, colour, kind)


@layer("skirt/pleated-midi", main="#c8a0b8")
def pleated_midi(a):
    """Knife pleats that swing to mid-calf."""
    skirt(a, "pleats", 1250, 200, "satin", count=22)
    with_band(a)


@layer("skirt/denim-mini", main="#5a7eac", thread="#e6b46a")
def denim_mini(a):
    """A short flared denim skirt with stitched seams."""
    skirt(a, "a-line", 940, 140, "denim", count=8, dip=6)
    with_band(a, kind="stitched")
    a.line("402,628 404,930", "thread", 1, .85, dash="4 2.5")


@layer("skirt/pencil", main="#2e2a3a")
def pencil_skirt(a):
    """A close skirt to the knee, for the office."""
    skirt(a, "pencil", 1120, 0, "cotton")
    with_band(a)


@layer("skirt/tulle-midi", main="#f4c8d8")
def tulle_midi(a):
    """Soft layers of tulle to below the knee."""
    skirt(a, "tulle", 1240, 240, "tulle", count=12)
    with_band(a)


@layer("skirt/satin-midi", main="#d9a24a")
def satin_midi(a):
    """A bias-cut satin skirt with a liquid shine."""
    skirt(a, "a-line", 1300, 200, "satin", count=10, dip=14)
    with_band(a)


@layer("skirt/tiered-maxi", main="#f0e4cc", trim="#c0603a")
def tiered_maxi(a):
    """Three printed tiers to the ankle."""
    tiers(a, [(880, 170), (1180, 240), (1560, 320)], "flowers")
    with_band(a)


@layer("skirt/gingham-skater", main="#f4f0e8", trim="#3a6ac0")
def gingham_skater(a):
    """A full gingham skirt above the knee."""
    skirt(a, "a-line", 1000, 190, "gingham", count=12)
    with_band(a, "trim")
