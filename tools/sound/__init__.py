"""Makes the game's sounds from text: scores in ABC notation and SoX recipes (see docs/sound.md)."""
