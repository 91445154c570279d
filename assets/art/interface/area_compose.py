"""Sprites of the new-post screen: the send button's two faces and the crop-ratio chips."""
from uikit import ROSE, Sprite, box, button, panel

GREY = "#b9a8b8"


def sprite(address, size, draw, **options):
    return Sprite(address, size, draw, folder="ui", **options)


def draw_button(a, w, h, colour):
    button(a, 0, 0, w, h, colour, r=46, shadow=False)


def draw_ratio(a, w, h, selected):
    """A rounded chip for a crop ratio: rose when chosen, cream with a rose rim otherwise."""
    if selected:
        button(a, 0, 0, w, h, ROSE, r=40, shadow=False)
    else:
        panel(a, 0, 0, w, h, 40, shadow=False)
        box(a, 10, 10, w - 20, h - 20, "none", 30, stroke=ROSE, width=4)


def _draw(draw, *args):
    return lambda a: draw(a, *args)


SPRITES = [
    sprite("ui_btn_send_on", (240, 120), _draw(draw_button, 240, 120, ROSE), border=(54, 50, 54, 50)),
    sprite("ui_btn_send_off", (240, 120), _draw(draw_button, 240, 120, GREY), border=(54, 50, 54, 50)),
    sprite("ui_ratio_selected", (200, 110), _draw(draw_ratio, 200, 110, True), border=(48, 44, 48, 44)),
    sprite("ui_ratio", (200, 110), _draw(draw_ratio, 200, 110, False), border=(48, 44, 48, 44)),
]
