"""Reading, drawing and packing the sprites of SVG sheets."""
