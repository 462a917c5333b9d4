"""Every picture's size and every rectangle the game's code takes from the pictures."""

# Picture sizes (width, height).
PICTURES = {
    "letters01.tga": (256, 128),
    "letters02.png": (256, 128),
}
